#pragma once

#include "platform/cloud/cloud_backend.h"

namespace tormalune {

/// The online services on a PostgreSQL server that server/setup.sql has prepared.
std::unique_ptr<CloudBackend> MakePostgresBackend(std::string location);

}  // namespace tormalune

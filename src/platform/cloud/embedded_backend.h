#pragma once

#include "platform/cloud/cloud_backend.h"

namespace tormalune {

/// The online services in one SQLite file, which is made and filled on first use.
std::unique_ptr<CloudBackend> MakeEmbeddedBackend(std::string file);

}  // namespace tormalune

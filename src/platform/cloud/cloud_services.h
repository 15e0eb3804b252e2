#pragma once

#include "platform/cloud/adverts.h"
#include "platform/cloud/cloud_database.h"
#include "platform/cloud/games_service.h"

namespace tormalune {

/// The online services of one game. They outlive its scenes. See docs/online.md.
struct CloudServices {
  CloudServices(Clock& clock, const std::string& database_location, const std::optional<std::string>& profile,
                CloudPacing pacing)
      : link(clock, MakeCloudBackend(database_location, profile), pacing),
        games(link, profile),
        database(link),
        adverts(clock) {}

  CloudLink link;
  GamesService games;
  CloudDatabase database;
  AdvertService adverts;
};

}  // namespace tormalune

#pragma once

#include <string_view>

#include "content/artifact_code.h"
#include "content/vocabulary.h"
#include "map/event_code.h"

namespace tormalune {

/// What an upgrade event makes of which artifacts.
struct UpgradeRecipe {
  MapEventCode code;
  ArtifactCode input;
  /// `None` where one artifact is enough.
  ArtifactCode second_input;
  ArtifactCode result;
  /// The language key of whoever offers it.
  std::string_view name_key;
  /// The artisan's picture, for an upgrade that is paid for.
  std::string_view picture;
  /// The tribe of the princess, for an upgrade that is fought for.
  UnitTribe challenger = UnitTribe::None;
};

/// Null for an event that is no upgrade.
const UpgradeRecipe* FindUpgradeRecipe(MapEventCode code);

/// Whether the event offers a fight: the duel, and the upgrades that a princess guards.
bool IsBattleEvent(MapEventCode code);

}  // namespace tormalune

#pragma once

#include <array>
#include <span>

#include "content/artifacts.h"

namespace tormalune {

/// What an artifact's bonus is multiplied by.
TORMALUNE_NAMED_ENUM(BonusFactor, ArtifactsHeld, DungeonCoins, Tombs, PartyUndead, PartyHasPrincess)

/// A stat bonus that an artifact gives for as long as it is held.
struct ArtifactBonus {
  ArtifactCode code = ArtifactCode::None;
  Stat stat = Stat::None;
  /// Points for a stat that is itself a percentage; otherwise percent of the stat.
  float amount = 0;
  /// When set, only for this tribe.
  UnitTribe tribe = UnitTribe::None;
  /// When any is set, only for these classes.
  std::array<UnitClass, 4> classes{};
  BonusFactor per = BonusFactor::None;

  bool AppliesTo(UnitTribe unit_tribe, UnitClass unit_class) const;
  /// The amount times its factor.
  float AmountNow(const ArtifactCounters& counters) const;
};

/// The bonuses of all artifacts; those of one artifact stand together.
std::span<const ArtifactBonus> ArtifactBonuses();

}  // namespace tormalune

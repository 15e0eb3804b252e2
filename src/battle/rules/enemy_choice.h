#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/rules/fighter.h"

namespace tormalune {

/// The battle as an enemy sees it when it weighs a skill. An empty slot is null.
struct EnemyOutlook {
  const Fighter& self;
  std::array<const Fighter*, kPartySize> allies{};
  std::array<const Fighter*, kPartySize> foes{};
  /// With the reserves.
  int living_allies = 0;
  int living_foes = 0;
  int floor = 1;
};

/// How an enemy means to use a skill that suits the moment.
struct EnemyPlan {
  /// Action points that it wants to have left over; they are not paid.
  int spare_points = 0;
  const Fighter* target = nullptr;
};

/// The skill number that a roll of 1 to 100 picks for an enemy of that class; 0 for no class.
int RollEnemySkillNo(UnitClass unit_class, int roll);

/// Every skill number that enemies of the class pick, in ascending order.
std::vector<int> EnemySkillNumbers(UnitClass unit_class);

/// Nothing when the skill does not suit the moment.
std::optional<EnemyPlan> PlanEnemySkill(SkillCode code, const EnemyOutlook& outlook);

}  // namespace tormalune

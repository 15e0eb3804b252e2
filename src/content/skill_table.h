#pragma once

#include <span>

#include "content/skills.h"

namespace tormalune {

/// A number that changes with a skill's level.
struct LevelCurve {
  float base = 0;
  float per_level = 0;
  /// Drops the fraction, for things that are counted.
  bool whole = false;
};

/// What using an active skill takes.
struct SkillCost {
  int points = 0;
  LevelCurve cooldown;
  int uses = kUnlimitedUses;
};

/// One entry of the skill catalogue.
struct SkillRow {
  SkillCode code = SkillCode::None;
  /// The skill's number within its class; 0 for one that no unit can learn.
  int no = 0;
  /// `None` marks a passive skill.
  SkillArea area = SkillArea::None;
  SkillCost cost;
  /// The figures that the skill's script or buff works with, which the description quotes as {0} and {1}.
  LevelCurve first;
  LevelCurve second;
  /// Quoted as {2}.
  LevelCurve duration;
  /// Quoted as {3}.
  LevelCurve amount;
  int max_level = 10;
};

/// One row for each skill code, in the order of the codes.
std::span<const SkillRow> SkillTable();

}  // namespace tormalune

#pragma once

#include "battle/rules/hit_rules.h"
#include "content/skills.h"

namespace tormalune {

/// One use of a skill: its catalogue values and what its hits carry.
struct SkillCast {
  SkillCode Code = SkillCode::None;
  int LV = 0;
  float Duration = 0;
  float Amount = 0;
  /// The slot that it was used from, counting from 1; 0 for an enemy.
  int SlotNo = 0;
  AttackKind kind = AttackKind::None;
  StatusAmounts amounts;
};

/// The cast of a skill by `user`, whose tribe and buffs decide some of its ailments.
SkillCast SetSkillType(const SkillValues& skill, const Fighter& user, HeldArtifacts held);

}  // namespace tormalune

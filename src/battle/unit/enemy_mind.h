#pragma once

#include <map>

#include "core/skill.h"

namespace tormalune {

class Unit_Cntr;
struct EnemyOutlook;
struct EnemyPlan;

/// How an enemy picks its next skill, shows it and starts it. Enemies have no slots.
class EnemyMind {
 public:
  explicit EnemyMind(Unit_Cntr& unit);

  /// A tick of the cooldowns.
  void CoolDown();
  /// A tick of choosing, weighing or starting a skill.
  void Think();

  /// Hides the intent, which must then show for its full time again. The choice stays.
  void RestartIntent();
  void CancelEnemyNextSkill();
  /// Forgets its choice, cooldowns and spent uses, for a unit that is used again.
  void Reset();

 private:
  void SetEnemyNextSkill();
  bool Choose(int roll);
  EnemyOutlook Outlook() const;
  void DoEnemySkill(const EnemyPlan& plan);

  Unit_Cntr& unit_;
  /// The choice; empty when there is none.
  Skill EnemySkillClass;
  float Enemy_Skill_Icon_Show_Time;
  /// The uses left of the skills that it has used.
  std::map<SkillCode, int> HT_EnemySkillCount;
  /// The seconds left of the skills that are cooling down.
  std::map<SkillCode, float> OD_SkillCool;
};

}  // namespace tormalune

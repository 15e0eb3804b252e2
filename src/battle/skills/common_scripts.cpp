#include "battle/skills/common_scripts.h"

namespace tormalune {

Routine PlainSlash(SkillScript s) {
  s.Animate("atk_sword", 2);
  co_await Wait(0.2f);
  s.StepToFront();
  s.Effect(SlashArc());
  s.Sound("Weapon_Rotate_1");
  s.KeenHit(AttackType::Front, s.LevelDamage(1, 0.1f));
  co_await Wait(0.1f);
}

}  // namespace tormalune

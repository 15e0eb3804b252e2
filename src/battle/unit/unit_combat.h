#pragma once

#include "battle/rules/skill_cast.h"

namespace tormalune {

class Unit_Cntr;

/// One blow as its target receives it.
struct HitRecord {
  HitDamage damage;
  /// Null for a bomb or a burst.
  Unit_Cntr* attacker = nullptr;
  AttackKind kind = AttackKind::None;
  StatusAmounts amounts;
  /// Whether it floats a number and makes its target flinch.
  bool shown = true;
};

struct HitOptions {
  /// Critical whatever the roll.
  bool critical = false;
  /// Without it the hit floats no number and makes nobody flinch.
  bool shown = true;
};

/// The blows that a unit deals and takes.
class UnitCombat {
 public:
  explicit UnitCombat(Unit_Cntr& unit) : unit_(unit) {}

  /// Strikes slots of the other side with one hit of a skill. One roll decides the critical for all of them.
  void AttackByType2(AttackType type, float damage, const SkillCast& cast, HitOptions options = {});
  /// Takes a hit. Nothing happens to the fallen, or outside a battle.
  void Hurt(const HitRecord& hit);

 private:
  bool ShieldBlocks();
  void ShowBlock();
  void Parry(const HitRecord& hit, float damage);
  void Counter(Unit_Cntr& attacker, float hit_damage);
  void TakeHit(const HitRecord& hit, float damage);
  void LoseHp(const HitRecord& hit, float damage);
  void Flinch(const HitRecord& hit);
  void RollProtectShield();

  Unit_Cntr& unit_;
};

}  // namespace tormalune

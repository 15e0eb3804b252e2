/*
 * Carries a blow from its roll to its result. AttackByType2 builds one HitRecord and hands it to
 * Hurt on the struck foes; Hurt asks the shields and sends what gets through to Parry or to
 * TakeHit. Parry keeps the unit alive and may strike back through the attacker's own Hurt. TakeHit
 * lowers HP, then either passes the unit to fate.Die or lets it flinch and applies the hit's
 * ailments. Rolls that affect the outcome use random(), while the tilt of the blood splash uses
 * decor_random().
 */
#include "battle/unit/unit_combat.h"

#include "appearance/figure.h"
#include "battle/flow/battle_clock.h"
#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "battle/view/skill_menu.h"
#include "effects/ani_manager.h"
#include "platform/random.h"

namespace tormalune {
namespace {

using enum SkillCode;

constexpr float kParriedShare = 0.1f;
constexpr float kLargeNumber = 1.5f;
constexpr float kMaxSplashTilt = 40;
constexpr BuffRequest kChanceShield{.code = ShieldSworder_ProtectShield, .duration = 5, .amount = 1};

// The chance grows with the skill's level: with a base of 25 and 2.5 per level, a level 4 skill
// needs a roll below 35.
bool RollsUnder(Random& random, const Buff& skill, float base, float per_level) {
  return static_cast<float>(RollPercent(random)) < base + per_level * static_cast<float>(skill.LV);
}

/// A point beside the unit's body, towards its foes.
Vec2 Ahead(const Unit_Cntr& unit, float distance) {
  return unit.look.BodyPoint() + Vec2{distance * unit.look.facing(), 0};
}

void SplashBlood(Unit_Cntr& unit) {
  const float facing = unit.look.facing();
  unit.battle().effects().CallAni({.name = "Ani_Blood_1",
                                   .position = Ahead(unit, 2),
                                   .scale = {0.7f * facing, 0.7f},
                                   .rotation = -facing * unit.decor_random().Range(0.0f, kMaxSplashTilt)});
}

}  // namespace

void UnitCombat::AttackByType2(AttackType type, float damage, const SkillCast& cast, HitOptions options) {
  const bool rolled_critical = unit_.Critical_Percent >= static_cast<float>(RollPercent(unit_.random()));
  const float seconds = unit_.battle().battle_clock().BattleTime;
  // Holds the attacker's part of the sum, shared by the struck slots; each target works out its
  // own loss in Hurt.
  const HitRecord hit{
      .damage = OutgoingDamage(unit_, damage, rolled_critical || options.critical, seconds, unit_.held()),
      .attacker = &unit_,
      .kind = cast.kind,
      .amounts = cast.amounts,
      .shown = options.shown};
  // One more than the slots: a random attack can miss them all.
  const int aimed = type == AttackType::Random ? unit_.random().Range(0, kPartySize + 1) : static_cast<int>(type);
  for (const FormationPosition slot : kFormationSlots) {
    // Types other than All and Random are compared with slots by number, so the values of
    // AttackType and FormationPosition must keep matching.
    if (type != AttackType::All && aimed != static_cast<int>(slot)) continue;
    if (Unit_Cntr* target = unit_.foes().At(slot)) target->combat.Hurt(hit);
  }
}

void UnitCombat::Hurt(const HitRecord& hit) {
  // The shield is asked last, because asking can spend a charge, which a hit on the fallen or
  // outside a battle must not do.
  if (unit_.Die_Status || !unit_.battle().IsFighting() || ShieldBlocks()) return;
  // This and the portrait shake come before the crystal shield, so a magic hit that it stops still
  // raises the rage, while one stopped by ShieldBlocks does not.
  unit_.buffs.AddStack(Axer_Rage);
  unit_.battle().skill_menu().ShakeUnitPortrait(unit_);
  if (hit.kind == AttackKind::MagicAttack && unit_.HasBuff(ShieldSworder_CrystalShield)) {
    ShowBlock();
    return;
  }
  const float damage = IncomingDamage(unit_, hit.damage.Damage, unit_.held());
  // A unit busy with a skill cannot parry, whatever the roll, and takes the hit in full.
  if (Parries(unit_, hit.kind, RollPercent(unit_.random())) && !unit_.skills.IsBusy()) {
    Parry(hit, damage);
  } else {
    TakeHit(hit, damage);
  }
}

// A test with a side effect: it costs a charge of ProtectShield, and the last charge takes the
// buff off. InvinShield goes first and spends nothing, so a unit with both keeps its charges.
bool UnitCombat::ShieldBlocks() {
  const bool invincible = unit_.HasBuff(ShieldSworder_InvinShield);
  if (!invincible && !unit_.HasBuff(ShieldSworder_ProtectShield)) return false;
  ShowBlock();
  if (!invincible) unit_.buffs.ChangeBuffCount(ShieldSworder_ProtectShield, -1, true);
  return true;
}

void UnitCombat::ShowBlock() {
  unit_.look.PlayEffect(
      {.name = "Ani_NanoShield", .position = Ahead(unit_, -1), .scale = {1.2f * unit_.look.facing(), 1.2f}});
  unit_.battle().PlaySound("NanoShield");
}

void UnitCombat::Parry(const HitRecord& hit, float damage) {
  unit_.look.figure().PlayAnimation("defense_hit", 2);
  unit_.look.ResetBattleMotion();
  unit_.look.PlayEffect(
      {.name = "Ani_DefenceByShield", .position = Ahead(unit_, 1), .scale = {2 * unit_.look.facing(), 2}});
  const float loss = damage * kParriedShare;
  // A parried blow cannot kill: a hit of 50 costs 5, and a unit with 3 HP left stops at 1.
  // Critical and boss amounts and the hit's ailments play no part here.
  unit_.HP = std::max(unit_.HP - loss, 1.0f);
  unit_.UpdateUI();
  if (hit.shown) unit_.bars.ShowNumber(loss, ColorKind::Bleeding, kLargeNumber);
  unit_.battle().PlaySound("Sword_Defence");
  // The counter is reckoned from the damage as dealt, before this unit's defence and the parry cut
  // it down.
  if (hit.attacker) Counter(*hit.attacker, hit.damage.Damage);
}

void UnitCombat::Counter(Unit_Cntr& attacker, float hit_damage) {
  if (const float blow = CounterDamage(unit_, hit_damage, unit_.held()); blow > 0) {
    // Goes through Hurt like other blows, so the attacker's shields can stop it, and a kill is
    // credited to this unit.
    attacker.combat.Hurt({.damage = {blow}, .attacker = &unit_});
  }
  const Buff* frost = unit_.FindBuff(ShieldSworder_ReturnIce);
  // Without the frost buff no shield charge is spent. With it, the attacker's shield is tried
  // before the roll, which at level 2 must be under 30.
  if (!frost || attacker.combat.ShieldBlocks() || !RollsUnder(unit_.random(), *frost, 25, 2.5f)) return;
  unit_.look.PlayEffect({.name = "Ani_IcePunch", .position = Ahead(unit_, 2), .scale = {2.5f, 2.5f}});
  attacker.statuses.Freezing(frost->Amount);
}

void UnitCombat::TakeHit(const HitRecord& hit, float damage) {
  unit_.battle().skill_menu().ChangeUnitPortraitColorRed(unit_);
  if (const Buff* guard = unit_.FindBuff(Hammerer_WeaponDefence)) {
    // The boon's length is the skill's Amount. It cannot soften this hit, whose damage was already
    // worked out in Hurt.
    unit_.buffs.AddBuff({.code = Boon::WeaponDefence, .level = guard->LV, .duration = guard->Amount});
  }
  LoseHp(hit, damage);
  if (hit.amounts.Blood > 0) {
    unit_.statuses.BloodGasDo();
    unit_.statuses.SuckedBlood(hit.amounts.Blood, hit.attacker);
  } else if (hit.shown) {
    SplashBlood(unit_);
  }
  unit_.vitals.CheckLowHp();
  // Blocked and parried hits do not reach this count, but a killing blow does.
  if (!unit_.IsPlayer() && hit.attacker && hit.attacker->Class == UnitClass::Sworder) ++unit_.battle().Combom_Count;
  // If a step above has already felled the unit, it neither flinches nor takes ailments.
  if (unit_.Die_Status) return;

  if (unit_.HP <= 0) {
    unit_.battle().PlaySound("Sword_Hurt");
    unit_.fate.Die(hit.attacker);
    return;
  }
  if (hit.shown) Flinch(hit);
  RollProtectShield();
  unit_.statuses.Apply(hit.amounts);
}

void UnitCombat::LoseHp(const HitRecord& hit, float damage) {
  const bool critical = hit.damage.Critical_Amount > 0;
  // With 20 damage, 10 critical and 5 boss, a leader loses 35 and another unit 30. The floor at 0
  // keeps a negative sum from healing.
  const float loss =
      std::max(damage + hit.damage.Critical_Amount + (unit_.Leader_YN ? hit.damage.Boss_Amount : 0), 0.0f);
  // Immortality holds the unit at 1 HP, so TakeHit does not go on to Die.
  unit_.HP = std::max(unit_.HP - loss, unit_.HasBuff(Axer_Immortality) ? 1.0f : 0.0f);
  if (critical) unit_.SaveUnitStageStatus(StageValue::HP);
  if (!hit.shown) return;
  unit_.bars.ShowNumber(loss, critical ? ColorKind::Stun : ColorKind::Bleeding, critical ? kLargeNumber : 1);
}

void UnitCombat::Flinch(const HitRecord& hit) {
  if (!unit_.skills.IsBusy()) {
    unit_.look.figure().PlayAnimation("hit");
    unit_.look.ResetBattleMotion();
  }
  // The flash would paint over the freezing tint, so a freezing hit or a frozen target goes
  // without it.
  if (hit.amounts.Freezing == 0 && !unit_.HasBuff(UnitStatus::Freezing)) unit_.look.ColorEffect(ColorKind::Bleeding);
  unit_.battle().PlaySound("Sword_Hurt");
}

void UnitCombat::RollProtectShield() {
  const Buff* skill = unit_.FindBuff(ShieldSworder_RandomProtectShield);
  if (!skill || !RollsUnder(unit_.random(), *skill, 10, 2)) return;
  unit_.buffs.AddBuff(kChanceShield);
  // Null when a bubble is already up. The buff has been laid all the same, and the bubble on show
  // serves for it.
  if (Node* bubble = unit_.look.ShowProtectShield()) {
    unit_.battle().PlaySound("ProtectShield");
    unit_.look.figure().FollowerBone(bubble, "body", {0, -1}, {1, 1.5f});
  }
}

}  // namespace tormalune

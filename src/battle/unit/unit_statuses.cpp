/*
 * Puts ailments on a unit, takes their damage second by second, bursts gas charges and shows
 * drains of HP and action points. `Apply()` hands a hit's amounts to the single methods in a fixed
 * order. An ailment first asks `Afflict()` whether and for how long it lands, then shows its signs
 * and lays a buff through `Lay()`; the buff carries the duration. Blockers, upgrades, heal rings
 * and text colors come from one table, which `Afflict()` and `SufferSecondOf()` share.
 */
#include "battle/unit/unit_statuses.h"

#include <cmath>

#include "appearance/figure.h"
#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "battle/view/camera_cntr.h"
#include "effects/ani_manager.h"

namespace tormalune {
namespace {

constexpr float kUpgradeFactor = 1.3f;
constexpr float kCrazeStunShare = 0.5f;
constexpr int kHealRingLevel = 10;
constexpr float kFireGasShare = 0.3f;

constexpr Color kBloodGas = Color::Bytes(255, 0, 0, 150);
constexpr Color kIceGas = Color::Bytes(40, 117, 255, 150);
constexpr Color kFireGas = Color::Bytes(255, 100, 0, 150);
constexpr Color kBloodDrain = Color::Bytes(255, 0, 0);
constexpr Color kBehaviorDrain = Color::Bytes(0, 170, 255);

struct StatusRule {
  UnitStatus status;
  ColorKind color;
  /// Makes it last longer on enemies.
  ArtifactCode upgrade = ArtifactCode::None;
  /// Keeps it off the party.
  ArtifactCode blocker = ArtifactCode::None;
  /// Turns each second of it into a heal for the party.
  ArtifactCode heal_ring = ArtifactCode::None;
};

// An artifact that a row leaves out is `None`, and `held()` is asked about that too, so the rules
// count on it saying no.
constexpr StatusRule kStatusRules[] = {
    {UnitStatus::Stun, ColorKind::Stun, ArtifactCode::None, ArtifactCode::AntiStunHelmet},
    {UnitStatus::Freezing, ColorKind::Freezing, ArtifactCode::FreezingUpgradeBook, ArtifactCode::AntiFreezingHelmet},
    {UnitStatus::Fire, ColorKind::Fire, ArtifactCode::FireUpgradeBook},
    {UnitStatus::Poison, ColorKind::Poison, ArtifactCode::PoisonUpgradeBook, ArtifactCode::AntiPoisonPotion,
     ArtifactCode::PoisonHealRing},
    {UnitStatus::Bleeding, ColorKind::Bleeding, ArtifactCode::BleedingUpgradeTrophy, ArtifactCode::None,
     ArtifactCode::BleedingHealRing},
    {UnitStatus::Elec, ColorKind::Elec, ArtifactCode::ElecUpgradeBook},
};

// Does not check for a missing row, so the status must be in the table. `Tired` is not, and
// therefore never comes here.
const StatusRule& RuleOf(UnitStatus status) { return *std::ranges::find(kStatusRules, status, &StatusRule::status); }

// A charge of level 5 gives 0.4 + 0.2 = 0.6 of the unit's HP. Without the charge the share is 0,
// and `Burst()` does nothing anyway.
float GasShare(const Fighter& unit, BuffCode charge) {
  const Buff* buff = unit.FindBuff(charge);
  return buff ? 0.4f + 0.04f * static_cast<float>(buff->LV) : 0;
}

}  // namespace

// Gas bursts before its ailment is tried, so it goes off even if the unit then resists. Fire comes
// after freezing, so a hit that lands both leaves the unit burning and thawed.
void UnitStatuses::Apply(const StatusAmounts& amounts) {
  if (amounts.Stun > 0) Stun(amounts.Stun);
  if (amounts.Freezing > 0) {
    IceGasDo();
    Freezing(amounts.Freezing);
  }
  if (amounts.Fire > 0) Fire(amounts.Fire);
  if (amounts.Poison > 0) Poison(amounts.Poison);
  if (amounts.Bleeding > 0) {
    BloodGasDo();
    Bleeding(amounts.Bleeding);
  }
  if (amounts.Elec > 0) Elec(amounts.Elec);
  if (amounts.Push > 0) Push(amounts.Push);
}

// A blocker is checked before the roll, so a blocked ailment shows the artifact and no resistance
// text. The upgrade rounds up to whole seconds: 3 seconds become 3.9 and then 4. Callers must test
// for a missing value, not for zero.
std::optional<float> UnitStatuses::Afflict(UnitStatus status, float seconds) {
  if (unit_.Die_Status) return std::nullopt;
  const StatusRule& rule = RuleOf(status);
  if (unit_.held()(rule.blocker, unit_.TeamNo)) {
    unit_.battle().ShowArtifactAtWork(rule.blocker, unit_);
    return std::nullopt;
  }
  if (Resists(ResistanceAgainst(status), rule.color)) return std::nullopt;
  return !unit_.IsPlayer() && unit_.held()(rule.upgrade) ? std::ceil(seconds * kUpgradeFactor) : seconds;
}

bool UnitStatuses::Resists(Stat resistance, ColorKind color) {
  // A resistance of 30 withstands a roll of 29 but not one of 30.
  if (unit_.StatValue(resistance) <= static_cast<float>(RollPercent(unit_.random()))) return false;
  unit_.bars.ShowText(EnumText(resistance), color);
  return true;
}

void UnitStatuses::Lay(UnitStatus status, float seconds) {
  unit_.buffs.AddBuff({.code = status, .duration = seconds, .color = BuffColor::Red});
}

void UnitStatuses::ShowMark(const EffectRequest& request, const BonePin& pin) {
  // Checks by name, so an ailment that is renewed does not stack a second copy of its mark.
  if (!unit_.look.HasEffect(request.name)) unit_.look.PlayPinnedEffect(request, pin);
}

// Affects enemies only. An ailment of 6 seconds brings a stun of 3, which goes through `Afflict()`
// itself and can still be blocked or resisted.
void UnitStatuses::Craze(ArtifactCode mushroom, float seconds) {
  if (unit_.IsPlayer() || !unit_.held()(mushroom)) return;
  unit_.battle().ShowArtifactAtWork(mushroom, unit_);
  Stun(seconds * kCrazeStunShare);
}

// Each mark is shown before its buff is laid: a buff so short that it ends at once then takes the mark with it.

void UnitStatuses::Stun(float seconds) {
  // The running skill is ended only after this check, so a stun that is resisted interrupts
  // nothing.
  const std::optional<float> time = Afflict(UnitStatus::Stun, seconds);
  if (!time) return;
  unit_.skills.ResetSkill();
  const Vec2 head = unit_.look.BonePoint("head");
  const float facing = unit_.look.facing();
  // The mark is mirrored by side: for the party, offset 0.5 and scale -2; for enemies, offset -0.5
  // and scale 2.
  ShowMark({.name = "Ani_Confusion", .position = head, .scale = {2, 2}},
           {"head", {0.5f * facing, 1.5f}, {-2 * facing, 2}});
  // Played on each stun that lands, without the check for an existing effect that `ShowMark()`
  // makes.
  unit_.look.PlayPinnedEffect({.name = "Ani_Stun", .position = head, .scale = {2, 2}}, {"head", {0, 1}, {2, 2}});
  Lay(UnitStatus::Stun, *time);
  unit_.look.ResetBattleMotion();
}

void UnitStatuses::Freezing(float seconds) {
  const std::optional<float> time = Afflict(UnitStatus::Freezing, seconds);
  if (!time) return;
  unit_.skills.ResetSkill();
  unit_.battle().PlaySound("Freezing");
  // Fire and freezing exclude each other: each removes the other, but only once it has landed
  // itself.
  unit_.buffs.RemoveBuff(UnitStatus::Fire);
  unit_.look.ColorEffect(ColorKind::Freezing);
  // A pending return to the resting pose would otherwise start a new animation on the frozen
  // figure. Speed 0 then holds the pose, and nothing in this class sets the speed back.
  unit_.look.StopBattleMotion();
  unit_.look.figure().skeleton().SetSpeed(0);
  Lay(UnitStatus::Freezing, *time);
}

void UnitStatuses::Fire(float seconds) {
  const std::optional<float> time = Afflict(UnitStatus::Fire, seconds);
  if (!time) return;
  unit_.battle().PlaySound("Burn");
  // Passes on the time that `Afflict()` returned, so an upgrade book lengthens the stun as well.
  Craze(ArtifactCode::FireCrazeMushroom, *time);
  ShowMark({.name = "Ani_Fire", .position = unit_.look.BodyPoint(), .scale = {1, 1}},
           {"body", {-0.2f * unit_.look.facing(), 0.5f}, {1.5f, 1.5f}});
  Lay(UnitStatus::Fire, *time);
  unit_.buffs.RemoveBuff(UnitStatus::Freezing);
}

void UnitStatuses::Poison(float seconds) {
  const std::optional<float> time = Afflict(UnitStatus::Poison, seconds);
  if (!time) return;
  Craze(ArtifactCode::CrazeMushroom, *time);
  ShowMark({.name = "Ani_Poison", .position = unit_.look.BodyPoint()}, {"body", {0.3f, 0}, {1.5f, 1.5f}});
  unit_.look.ColorEffect(ColorKind::Poison);
  Lay(UnitStatus::Poison, *time);
}

void UnitStatuses::Bleeding(float seconds) {
  const std::optional<float> time = Afflict(UnitStatus::Bleeding, seconds);
  if (!time) return;
  ShowMark({.name = "Ani_Bleeding2", .position = unit_.look.BodyPoint(), .color = Color::Bytes(255, 255, 255, 200)},
           {"body", {0, -1}, {-0.8f * unit_.look.facing(), 0.8f}});
  Lay(UnitStatus::Bleeding, *time);
}

void UnitStatuses::Elec(float seconds) {
  const std::optional<float> time = Afflict(UnitStatus::Elec, seconds);
  if (!time) return;
  unit_.battle().PlaySound("Electricity");
  ShowMark({.name = "Ani_Elec", .position = unit_.look.BodyPoint()}, {"body", {-0.32f * unit_.look.facing(), 0}});
  Lay(UnitStatus::Elec, *time);
}

// Resistance is rolled before the distance is looked at. A push of `kPartySize` slots or more is
// ignored, not shortened; a push of 2 makes two single moves.
void UnitStatuses::Push(int slots) {
  if (unit_.Die_Status || Resists(Stat::Move_Reg, ColorKind::White)) return;
  if (slots >= kPartySize) return;
  for (int step = 0; step < slots; ++step) unit_.Move(MoveDirection::Back);
}

void UnitStatuses::Tired(float seconds) { Lay(UnitStatus::Tired, seconds); }

void UnitStatuses::SufferSecondOf(UnitStatus status) {
  if (unit_.Die_Status) return;
  const StatusRule& rule = RuleOf(status);
  // With the ring the party heals instead of losing HP, and the ailment runs on.
  if (unit_.held()(rule.heal_ring, unit_.TeamNo)) {
    unit_.battle().run().ArtifactTwinkle(rule.heal_ring);
    unit_.vitals.DotHeal(kHealRingLevel);
    return;
  }
  const float loss = DamageOverTime(unit_, status, unit_.held());
  unit_.bars.ShowDrop(loss, rule.color);
  unit_.HP -= loss;
  // With 5 HP and a loss of 3, the first second leaves 2; the next would leave -1, so HP is set to
  // 1 and the ailment ends. The number shown is still the full loss.
  if (unit_.HP <= 1) {
    unit_.HP = 1;
    unit_.buffs.RemoveBuff(status);
  }
  unit_.UpdateUI();
}

void UnitStatuses::BloodGasDo() {
  Burst(SkillCode::Gunner_BloodGasShot, GasShare(unit_, SkillCode::Gunner_BloodGasShot), kBloodGas);
}

void UnitStatuses::IceGasDo() {
  Burst(SkillCode::Gunner_IceGasShot, GasShare(unit_, SkillCode::Gunner_IceGasShot), kIceGas);
}

// Here the burning itself is the charge: it is used up, and the burst takes 30 percent of current
// HP whatever the level.
void UnitStatuses::FireGasDo() { Burst(UnitStatus::Fire, kFireGasShare, kFireGas); }

void UnitStatuses::Burst(BuffCode charge, float hp_share, Color color) {
  if (!unit_.HasBuff(charge) || unit_.HP <= 0) return;
  Battle_Manager_Cntr& battle = unit_.battle();
  battle.camera().CameraAction(CameraActionType::Launcher);
  battle.effects().CallAni(
      {.name = "Ani_Launcher", .position = unit_.look.BodyPoint() + Vec2{-2, 0}, .scale = {1, 1}, .color = color});
  battle.PlaySound("Weapon_Bomb");
  // The share is of current HP: 200 HP and a share of 0.6 make 120 damage. The charge is removed
  // before the hit, so nothing that follows from `Hurt()` can set it off again.
  const float damage = unit_.HP * hp_share;
  unit_.buffs.RemoveBuff(charge);
  unit_.combat.Hurt({.damage = {damage}});
}

// The gain goes to the attacker's own `UnitStatuses`; this unit only shows the outflow, even when
// there is no attacker.
void UnitStatuses::SuckedBlood(float amount, Unit_Cntr* attacker) {
  if (attacker) attacker->statuses.SuckBlood(amount);
  ShowDrawnOut(kBloodDrain);
}

void UnitStatuses::SuckedBehavior(int amount, Unit_Cntr* attacker, bool show_number) {
  if (attacker) attacker->statuses.SuckBehavior(amount, show_number);
  ShowDrawnOut(kBehaviorDrain);
}

void UnitStatuses::SuckBlood(float amount) {
  ShowDrawnIn(kBloodDrain);
  unit_.vitals.Heal(amount, false);
}

void UnitStatuses::SuckBehavior(int amount, bool show_number) {
  ShowDrawnIn(kBehaviorDrain);
  unit_.vitals.RegenBehavior(amount, {.show = show_number});
}

void UnitStatuses::ShowDrawnIn(Color color) {
  const Vec2 below_body = unit_.look.BonePoint("body") + Vec2{0, -3};
  unit_.look.PlayEffect({.name = "Ani_Suck_Blood", .position = below_body, .scale = {2, 2}, .color = color});
}

// The effect sits one unit in front of the body. Its turn by 90 degrees lays its height along the
// ground, so the side is mirrored through the y scale: -2 for the party, 2 for enemies.
void UnitStatuses::ShowDrawnOut(Color color) {
  const float facing = unit_.look.facing();
  unit_.look.PlayEffect({.name = "Ani_Blood",
                         .position = unit_.look.BodyPoint() + Vec2{facing, 0},
                         .scale = {2, -2 * facing},
                         .rotation = 90,
                         .color = color});
}

}  // namespace tormalune

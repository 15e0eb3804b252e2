/*
 * Plays the hammer skills as coroutines: a strike starts its animation, waits for the moment of
 * the blow, then shows and deals it. The damage to the front foe goes through HammerHit, which
 * asks for the charge buff at that very moment. ElecWeapon grants that buff under its own skill
 * code, so later blows bring the bolt for as long as the buff lasts.
 */
#include "appearance/figure.h"
#include "battle/skills/common_scripts.h"
#include "battle/skills/skill_registry.h"

namespace tormalune {
namespace {

constexpr SkillEffect HammerArc(Mirror mirror = Mirror::All) {
  return {.name = "Ani_Sprite_Slash_4",
          .offset = {2, 0},
          .scale = {3, 3},
          .rotation = 15,
          .weapon_tint = true,
          .mirror = mirror};
}

// Combo hands the address of this swing to a chain that runs across waits, so it has to outlive
// the call. A namespace constant does.
constexpr Swing kSwing{.pause = 0.05f,
                       .animation = "atk_sword",
                       .start_time = 0.2f,
                       .wind_up = 0.1f,
                       .arc = HammerArc(),
                       .sound = "Sword_Rotate"};

/// A blow on the front foe, with a bolt of lightning while the hammers are charged.
void HammerHit(const SkillScript& s, float damage, Mirror mirror = Mirror::All) {
  // The bolt is for show and leaves the damage as it was. With an empty front slot it is skipped,
  // but the hit is still sent.
  if (s.user().HasBuff(SkillCode::Hammerer_ElecWeapon)) {
    s.EffectOn(s.FrontFoe(), {.name = "Ani_ElecAttack", .scale = {1, 1}, .mirror = mirror});
  }
  s.Hit(AttackType::Front, damage);
}

Routine Slash(SkillScript s) {
  s.Animate("atk_sword", 2);
  co_await Wait(0.2f);
  s.StepToFront();
  s.Effect(HammerArc(Mirror::None));
  s.Sound("Sword_Rotate");
  HammerHit(s, s.LevelDamage(1, 0.1f), Mirror::None);
  co_await Wait(0.1f);
}

Routine Push(SkillScript s) {
  s.Animate("atk_dagger2", 0.5f, 0.1f);
  co_await Wait(0.5f);
  // The track ran at half speed through the wind-up and is sped up here for the blow.
  s.TrackSpeed(2);
  s.StepToFront();
  s.Effect({.name = "Ani_ShieldAttack", .offset = {3.5f, -0.5f}, .scale = {2.5f, 2.5f}, .weapon_tint = true});
  s.Sound("Weapon_Rotate_1");
  HammerHit(s, s.LevelDamage(2, 0.2f));
  co_await Wait(0.1f);
}

void ComboHit(const SkillScript& s) { HammerHit(s, s.SkillDamage * 0.6f); }

Routine Combo(SkillScript s) {
  s.Animate("atk_sword", 2);
  co_await Wait(0.2f);
  s.StepToFront();
  LandSwing(s, kSwing);
  // An enemy that the steps did not bring to the front stops here, with its swing shown but no
  // damage dealt. A player's unit goes on from wherever it stands.
  if (!s.user().IsPlayer() && !s.IsAtFront()) co_return;
  HammerHit(s, s.SkillDamage);
  // The level feeds the chain and not the damage: at level 3 the figure passed is 6 for a player
  // and 3 for an enemy, while a chained blow stays at 0.6 of SkillDamage.
  co_await FrontChain(s, {&kSwing, 1}, s.BySide(2, 1) * s.cast.LV, ComboHit);
  co_await Wait(0.1f);
}

Routine ElecWeapon(SkillScript s) {
  s.PinnedEffect(&s.user(), {.name = "Ani_ElecWeapon", .mirror = Mirror::None}, {.bone = "handA", .scale = {2, 2}});
  s.Sound("Thunder");
  s.user().look.figure().TintWeapons(Common::getColor(ColorKind::Elec));
  s.SelfBuff(s.cast.Amount);
  co_await Wait(0.1f);
}

Routine WeaponBreak(SkillScript s) {
  s.Animate("atk_sword", 0.25f, 0.1f);
  co_await Wait(0.5f);
  s.TrackSpeed(2);
  co_await Wait(0.05f);
  s.StepToFront();
  LandSwing(s, kSwing);
  // Looked up after the step and debuffed before HammerHit, so the blow meets a foe that already
  // carries the debuff.
  if (Unit_Cntr* foe = s.FrontFoe()) {
    s.EffectOn(foe, {.name = "Ani_WeaponBreak", .scale = {1, 1}});
    s.Sound("WeaponBreaking");
    s.Debuff(foe);
  }
  HammerHit(s, s.LevelDamage(2, 0.2f));
  co_await Wait(0.1f);
}

Routine ElecAbsorption(SkillScript s) {
  s.Animate("buff2", 0.25f, 0.5f);
  co_await Wait(0.5f);
  s.TrackSpeed(1);
  s.Effect({.name = "Ani_ElecAbsorption", .offset = {10, 0}, .scale = {1.8f, 1.8f}});
  s.Sound("ElecAbsorption");
  co_await Wait(0.8f);
  // The cast drops the fraction: an Amount of 2.9 drains 2 points.
  const auto points_each = static_cast<int>(s.cast.Amount);
  int drained = 0;
  for (const FormationPosition slot : s.SlotsInReach()) {
    Unit_Cntr* foe = s.foes().At(slot);
    if (!foe || foe->Die_Status || !foe->HasBuff(UnitStatus::Elec)) continue;
    // Taking the ailment off spends it, so a second cast drains nothing from this foe until it is
    // electrified again.
    foe->buffs.RemoveBuff(UnitStatus::Elec);
    foe->statuses.SuckedBehavior(points_each, &s.user(), false);
    drained += points_each;
  }
  // This is the amount asked of the foes, not a measured loss: two foes at 3 points show 6. It
  // shows 0 when nobody had the ailment.
  s.user().bars.ShowNumber(static_cast<float>(drained), ColorKind::Behavior);
  co_await Wait(0.1f);
}

Routine LastAttack(SkillScript s) {
  s.Animate("atk_towhand_axe1", 0.2f);
  co_await Wait(0.8f);
  s.TrackSpeed(3);
  s.StepToFront();
  s.Effect({.name = "Ani_Sprite_Slash_11", .offset = {1, 0}, .scale = {5, 5}, .weapon_tint = true});
  s.Sound("Weapon_Rotate_1");
  HammerHit(s, s.LevelDamage(5, 0.5f));
  co_await Wait(0.1f);
}

constexpr SkillScriptEntry kScripts[] = {
    {SkillCode::Hammerer_Slash, Slash},
    {SkillCode::Hammerer_Push, Push},
    {SkillCode::Hammerer_Combo, Combo},
    {SkillCode::Hammerer_ElecWeapon, ElecWeapon, ScriptOpening::AtOnce},
    {SkillCode::Hammerer_WeaponBreak, WeaponBreak},
    {SkillCode::Hammerer_ElecAbsorption, ElecAbsorption},
    {SkillCode::Hammerer_LastAttack, LastAttack},
};

}  // namespace

std::span<const SkillScriptEntry> HammererScripts() { return kScripts; }

}  // namespace tormalune

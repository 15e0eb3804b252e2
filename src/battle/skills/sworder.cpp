/*
 * Scripts a sword class's attacks and boosts as coroutines and binds each one to a skill code in
 * the table at the end. A script takes its SkillScript by value and strings together animation,
 * step to the front, effect, sound and hit, with waits that set the rhythm. AirSlash and WindBlade
 * hand a follow-up routine to SecondStage before their own closing wait. Repeated blows go through
 * FrontChain or Barrage, which are given a plain function that deals a single hit.
 */
#include "battle/skills/common_scripts.h"
#include "battle/skills/skill_registry.h"

namespace tormalune {
namespace {

constexpr float kComboSwordSeconds = 5;

constexpr SkillEffect DownwardArc(Color tint = kWhite) {
  return {.name = "Ani_Sprite_Slash_7", .offset = {4, -4}, .scale = {3, 3}, .tint = tint};
}

Routine NextCritical(SkillScript s) {
  s.PinnedEffect(&s.user(), {.name = "Ani_Energy10", .at = s.Bone("handA"), .scale = {2, 2}, .mirror = Mirror::None},
                 {.bone = "handA", .scale = {2, 2}});
  s.Sound("CriticalUp");
  s.SelfBuff(s.cast.Amount);
  co_await Wait(0.1f);
}

Routine BloodSlash(SkillScript s) {
  s.Animate("atk_towhand_axe1", 2);
  co_await Wait(0.15f);
  s.StepToFront();
  s.Effect(DownwardArc(Color::Bytes(255, 0, 0)));
  s.Sound("Weapon_Rotate_1");
  // BySide picks the growth per level by the caster's side, so the same skill scales by 0.1 on one
  // side and 0.3 on the other.
  s.KeenHit(AttackType::Front, s.LevelDamage(1, s.BySide(0.1f, 0.3f)));
  co_await Wait(0.1f);
}

Routine AirSlashWind(SkillScript s) {
  const Vec2 back = s.foes().PointOf(FormationPosition::Back);
  s.LooseEffect({.name = "Ani_WindAttack", .at = back, .offset = {0, -1}, .scale = {-3, 3}});
  s.Sound("Weapon_Rotate_1");
  // Each slot gets a KeenHit of its own instead of one hit on all.
  for (const FormationPosition slot : kFormationSlots) s.KeenHit(AttackOn(slot), s.LevelDamage(1, 0.1f));
  co_return;
}

Routine AirSlash(SkillScript s) {
  s.Animate("atk_sword", 1);
  co_await Wait(0.4f);
  s.Effect(SlashArc());
  s.SecondStage(AirSlashWind);
  co_await Wait(0.1f);
}

constexpr auto kComboSwings = ComboSwings({SlashArc(10), SlashArc(), DownwardArc()}, "Weapon_Rotate_1");

// A follow-up swing deals 40 percent of the opening blow: with a SkillDamage of 50 the opening
// deals 50 and each swing 20.
void ComboHit(const SkillScript& s) { s.KeenHit(AttackType::Front, s.SkillDamage * 0.4f); }

Routine ComboSlash(SkillScript s) {
  // The wind-up plays at a fifth of normal speed for 0.2 s and at full speed for 0.25 s, so the
  // first hit comes 0.45 s in. A change to either wait or speed must keep the blow on the visible
  // swing.
  s.Animate("atk_sword", 0.2f);
  co_await Wait(0.2f);
  s.TrackSpeed(1);
  co_await Wait(0.25f);
  s.StepToFront();
  s.Effect(SlashArc());
  s.Sound("Weapon_Rotate_1");
  s.KeenHit(AttackType::Front, s.SkillDamage);
  // Three follow-up swings are asked for per level, so level 2 passes 6.
  co_await FrontChain(s, kComboSwings, 3 * s.cast.LV, ComboHit);
  co_await Wait(0.15f);
}

Routine SelfDEFUp(SkillScript s) {
  s.Animate("buff1", 1);
  co_await Wait(1);
  s.Effect({.name = "Ani_SkillDamage_Bounce", .at = s.Bone("body"), .scale = {2.5f, 2.5f}, .mirror = Mirror::None});
  s.Sound("DEFUp");
  s.SelfBuff();
}

Routine ComboSword(SkillScript s) {
  // The duration must be written before PowerUp is called with the script. This function holds no
  // co_await, so it is no coroutine itself: it runs at once and hands on PowerUp's routine.
  s.cast.Duration = kComboSwordSeconds;
  return PowerUp(s, {.name = "Ani_Sworder_ComboSword", .offset = {0, -3.5f}, .scale = {3, 3}});
}

void WindBladeCut(const SkillScript& s) {
  s.KeenHit(AttackType::All, s.BySide(s.LevelDamage(0.4f, 0.04f), s.LevelDamage(0.5f, 0.05f)));
}

Routine WindBladeStorm(SkillScript s) {
  s.LooseEffect(
      {.name = "Ani_WindBlade", .at = s.FoeCentre(), .offset = {0, 4}, .scale = {1, 1}, .mirror = Mirror::None});
  s.Sound("Weapon_Rotate_1");
  co_await Barrage(s, 10, 0.04f, WindBladeCut);
}

Routine WindBlade(SkillScript s) {
  s.Animate("atk_towhand_axe1", 0.5f);
  co_await Wait(0.3f);
  s.TrackSpeed(2);
  co_await Wait(0.05f);
  s.StepToFront();
  s.SecondStage(WindBladeStorm);
  co_await Wait(0.2f);
}

/// One cut through all three foes for each tilt, `pause` apart.
Routine SweepingCuts(SkillScript s, std::string_view effect, std::span<const float> tilts, float damage, float pause) {
  s.Animate("atk_sword", 2);
  co_await Wait(0.15f);
  for (std::size_t i = 0; i < tilts.size(); ++i) {
    // The pause falls only between cuts, and no wait follows the last one. Three tilts 0.08 apart
    // put the last cut at 0.15 + 2 * 0.08 = 0.31 s.
    if (i > 0) co_await Wait(pause);
    s.StepToFront();
    s.LooseEffect({.name = effect,
                   .at = s.FoeCentre(),
                   .offset = {0, 3},
                   .scale = {3, 3},
                   .rotation = tilts[i],
                   .tint = Color::Bytes(255, 255, 255, 150),
                   .mirror = Mirror::KeepRotation});
    s.Sound("Weapon_Rotate_1");
    s.KeenHit(AttackType::All, damage);
  }
}

// The order matters, as TripleSlash takes just the first three: level, 15 and -15. SweepingCuts
// keeps a span and no copy, so the array must outlive the running routine, which static storage
// ensures.
constexpr std::array<float, 5> kCutTilts = {0, 15, -15, 25, -25};

Routine TripleSlash(SkillScript s) {
  co_await SweepingCuts(s, "Ani_Slash", std::span(kCutTilts).first(3), s.LevelDamage(1, 0.1f), 0.08f);
  if (s.user().IsPlayer()) co_await Wait(0.05f);
}

Routine TripleElecSlash(SkillScript s) {
  // Both damage arguments are half of those in TripleSlash, spread over five cuts instead of
  // three.
  return SweepingCuts(s, "Ani_Slash_Blue", kCutTilts, s.LevelDamage(0.5f, 0.05f), 0.05f);
}

constexpr SkillScriptEntry kScripts[] = {
    {SkillCode::Sworder_Slash, PlainSlash},
    {SkillCode::Sworder_NextCritical, NextCritical, ScriptOpening::AtOnce},
    {SkillCode::Sworder_BloodSlash, BloodSlash},
    {SkillCode::Sworder_AirSlash, AirSlash},
    {SkillCode::Sworder_ComboSlash, ComboSlash},
    {SkillCode::Sworder_SelfDEFUp, SelfDEFUp},
    {SkillCode::Sworder_ComboSword, ComboSword},
    {SkillCode::Sworder_WindBlade, WindBlade},
    {SkillCode::Sworder_TripleSlash, TripleSlash},
    {SkillCode::Sworder_TripleElecSlash, TripleElecSlash},
};

}  // namespace

std::span<const SkillScriptEntry> SworderScripts() { return kScripts; }

}  // namespace tormalune

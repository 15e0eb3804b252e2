/*
 * Holds the building blocks of the class scripts: gestures that play an animation and wait, loops
 * that repeat a strike, and ready-made scripts for buffs, marks and contracts. The routines are
 * coroutines that a class script awaits, or returns as its own, while the plain functions show or
 * apply something at once. The loops know nothing of damage and leave it to the Strike they are
 * given.
 */
#include "battle/skills/common_scripts.h"

namespace tormalune {
namespace {

// The wind-up of a swing is waited in real seconds and does not follow this speed, so a change
// here shifts the moment in the animation at which the blow lands.
constexpr float kSwingSpeed = 2;

}  // namespace

void LandSwing(const SkillScript& s, const Swing& swing) {
  s.Effect(swing.arc);
  s.Sound(swing.sound);
  if (swing.shakes) s.Shake();
}

// The span is a view that is read again after each wait, so the swings must outlive the routine;
// the callers pass constants. It must not be empty, because the index is taken modulo its size. A
// count of 0 or less plays nothing.
Routine FrontChain(SkillScript s, std::span<const Swing> swings, int count, Strike strike) {
  for (int i = 0; i < count; ++i) {
    const Swing& swing = swings[static_cast<std::size_t>(i) % swings.size()];
    co_await Wait(swing.pause);
    s.Animate(swing.animation, kSwingSpeed, swing.start_time);
    if (swing.wind_up > 0) co_await Wait(swing.wind_up);
    LandSwing(s, swing);
    // The place is checked anew for each swing, after it is shown and before it strikes, since the
    // user can be moved during the waits.
    if (!s.IsAtFront()) break;
    strike(s);
  }
}

// The last strike is followed by a pause too, so the routine takes passes * pause seconds: 5
// passes of 0.08 last 0.4.
Routine Barrage(SkillScript s, int passes, float pause, Strike strike) {
  for (int i = 0; i < passes; ++i) {
    strike(s);
    co_await Wait(pause);
  }
}

Routine PlainSlash(SkillScript s) {
  s.Animate("atk_sword", 2);
  co_await Wait(0.2f);
  s.StepToFront();
  s.Effect(SlashArc());
  s.Sound("Weapon_Rotate_1");
  s.KeenHit(AttackType::Front, s.LevelDamage(1, 0.1f));
  co_await Wait(0.1f);
}

Routine RaiseWeapon(SkillScript s) {
  s.Animate("buff1", 1, 0.4f);
  co_await Wait(0.63f);
}

Routine PowerUp(SkillScript s, SkillEffect effect) {
  co_await RaiseWeapon(s);
  // Overrides whatever mirroring the caller set in its effect.
  effect.mirror = Mirror::None;
  s.Effect(effect);
  s.Sound("ATKUp");
  s.SelfBuff();
}

Routine Incant(SkillScript s, float seconds) {
  s.Animate("buff2", 1.5f);
  co_await Wait(seconds);
}

Routine MarkTarget(SkillScript s) {
  co_await Incant(s, 0.4f);
  // The reticle is pinned once even if the target is marked again, but the debuff below is laid
  // each time.
  if (Unit_Cntr* target = s.target(); target && !target->look.HasEffect(kWeaknessMark)) {
    s.PinnedEffect(target, {.name = kWeaknessMark, .mirror = Mirror::None},
                   {.bone = "head", .offset = s.Mirrored({0.5f, -1.8f}), .scale = s.Mirrored({1.5f, 1.5f})});
  }
  co_await Wait(0.4f);
  s.Sound("TargetSpell");
  s.Debuff(s.target());
}

void ShowEarthQuake(const SkillScript& s) {
  s.LooseEffect({.name = "Ani_EarthQuake", .at = s.FoeCentre(), .offset = {0, 4}, .scale = {3, 3}});
  s.Sound("EarthQuake");
  s.Shake();
}

void ShowContractCircle(const SkillScript& s, Color tint) {
  s.Effect({.name = "Ani_Contract", .at = s.Feet(), .scale = {1, 1}, .tint = tint, .mirror = Mirror::None});
}

void SealContract(const SkillScript& s, Unit_Cntr& unit, std::string_view wings, Color tint) {
  // The fallen take no buff, so nothing would ever take their wings back.
  if (unit.Die_Status) return;
  if (!unit.look.HasEffect(wings)) {
    s.PinnedEffect(&unit, {.name = wings, .scale = {1, 1}, .tint = tint, .mirror = Mirror::None},
                   {.bone = "body", .offset = {-0.5f, 1}, .scale = {2, 2}});
  }
  // A unit that already wears the wings still receives the buff; only the second pair of wings is
  // left out.
  s.Buff(&unit);
}

}  // namespace tormalune

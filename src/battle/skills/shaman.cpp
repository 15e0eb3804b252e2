/*
 * Plays the shaman's spells and the floors that a second use takes away again. Conjure, Breathe
 * and BloodLust act out the casting and start the spell itself as a second stage, which runs on
 * beside them with its own copy of the context. The lightning, beam and flame stages deal their
 * damage in small pulses through Barrage. The floor skills look for their own buff on the user to
 * decide between laying and lifting.
 */
#include "battle/skills/common_scripts.h"
#include "battle/skills/skill_registry.h"
#include "battle/view/skill_menu.h"

namespace tormalune {
namespace {

// One pulse is weak: at level 10 it deals 0.15 + 0.15 = 0.3 of SkillDamage. A sure critical spent
// on the skill counts for each pulse, because the stage's copy of the context keeps the flag.
void ElecBallPulse(const SkillScript& s) { s.KeenHit(AttackType::All, s.LevelDamage(0.15f, 0.015f)); }

Routine BallLightning(SkillScript s) {
  s.LooseEffect({.name = "Ani_ElecBall", .at = s.FoeCentre(), .offset = {0, 5}, .scale = {5, 5}});
  s.Shake();
  co_await Barrage(s, 10, 0.05f, ElecBallPulse);
}

void OrbitalPulse(const SkillScript& s) {
  s.KeenHit(AttackType::All, s.LevelDamage(0.5f, 0.05f));
  s.Shake();
}

Routine OrbitalBeam(SkillScript s) {
  // The two points differ in height as well, so mirroring one would not give the other. That is
  // why the effect itself is played with no mirror.
  const Vec2 sky = s.BySide(Vec2{5.83f, 4.33f}, Vec2{-5.83f, 5.33f});
  s.LooseEffect({.name = "Ani_Orbital", .at = sky, .scale = {1, 1}, .rotation = -55, .mirror = Mirror::None});
  co_await Wait(1.5f);
  co_await Barrage(s, 10, 0.08f, OrbitalPulse);
}

// A SkillRoutine is a plain function pointer and can carry no extra argument. Taking the spell as
// a template parameter lets Conjure<...> stand in the table as it is.
template <SkillRoutine kSpell>
Routine Conjure(SkillScript s) {
  co_await Incant(s, 0.6f);
  s.SecondStage(kSpell);
  co_await Wait(0.1f);
}

/// A flame reaches three slots ahead of wherever the user stands at that moment.
void Scorch(const SkillScript& s, float damage) {
  // Barrage calls this afresh for a pulse, so a user who is moved in between changes the reach.
  // From slot 1 it strikes slots 0 and 1, one by one; from the front a single attack covers the
  // whole side.
  if (s.IsAtFront()) {
    s.KeenHit(AttackType::All, damage);
    return;
  }
  for (const FormationPosition slot : s.SlotsInReach()) s.KeenHit(AttackOn(slot), damage);
}

// The names are views kept across waits, so callers must pass text that outlives the routine, as
// string literals do.
Routine FlameJet(SkillScript s, std::string_view effect, std::string_view sound, Strike strike) {
  s.Effect({.name = effect, .at = s.Feet(), .offset = {4.7f, 4.3f}, .scale = {3, 3}, .mirror = Mirror::OffsetOnly});
  s.Sound(sound);
  co_await Barrage(s, 5, 0.08f, strike);
}

Routine RedFlame(SkillScript s) {
  return FlameJet(s, "Ani_RedFlame", "FireStart",
                  [](const SkillScript& it) { Scorch(it, it.LevelDamage(0.4f, 0.04f)); });
}

Routine BlueFlame(SkillScript s) {
  return FlameJet(s, "Ani_BlueFlame", "Ice", [](const SkillScript& it) { Scorch(it, it.LevelDamage(0.3f, 0.03f)); });
}

template <SkillRoutine kFlame>
Routine Breathe(SkillScript s) {
  s.Animate("buff2", 1);
  co_await Wait(0.4f);
  s.TrackSpeed(1.5f);
  s.SecondStage(kFlame);
  co_await Wait(0.5f);
}

/// It falls on the party, whoever casts it.
Routine BloodRite(SkillScript s) {
  const BattleSide& party = s.battle().party();
  const Vec2 centre = party.PointOf(FormationPosition::Middle);
  s.LooseEffect({.name = "Ani_BloodLust", .at = centre, .scale = {4, 4}, .mirror = Mirror::None});
  co_await Wait(0.7f);
  s.Sound("BloodExplosion");
  for (Unit_Cntr* member : party.Units()) {
    s.Buff(member);
    member->statuses.Bleeding(s.cast.Amount);
  }
}

Routine BloodLust(SkillScript s) {
  s.Animate("buff1", 0.5f);
  co_await Wait(0.4f);
  s.TrackSpeed(1);
  co_await Wait(0.6f);
  s.SecondStage(BloodRite);
  co_await Wait(0.2f);
}

Routine LayFloor(SkillScript s, std::string_view effect) {
  // Floors open at once, so the step that other scripts are given beforehand is taken here.
  // Lifting skips it and works immediately.
  co_await Wait(0);
  s.Animate("buff1", 1.5f);
  co_await Wait(0.75f);
  // Read once, when the floor is laid: gaining or losing the passive later does not resize it.
  const float size = s.user().HasBuff(SkillCode::Shaman_FloorBuffUp) ? 1.6f : 1.2f;
  s.Effect({.name = effect, .at = s.Bone("body"), .offset = {0, -3.5f}, .scale = {size, size}});
  s.Sound("BuffOn");
  s.SelfBuff();
  // From now on its slot costs nothing, so that it can always be lifted.
  s.user().skills.ResetNeedBehavior();
}

void LiftFloor(const SkillScript& s) {
  // The runner has just started the skill's voice for a player's unit, and lifting a floor should
  // not speak.
  if (s.user().IsPlayer()) s.user().look.UnitVoice_Stop();
  s.Sound("BuffOff");
  // The buff is found by the cast's own code, so a floor lifts itself and leaves the other colours
  // alone.
  s.user().buffs.RemoveBuff(s.cast.Code);
}

Routine ToggleFloor(SkillScript s, std::string_view effect) {
  if (s.user().HasBuff(s.cast.Code)) {
    LiftFloor(s);
  } else {
    co_await LayFloor(s, effect);
  }
  // Refreshed after either branch, once the buff and the slot's cost have settled.
  if (s.user().IsPlayer()) s.battle().skill_menu().SkillMenuUpdate();
  co_await Wait(0.1f);
}

Routine FloorBuffRed(SkillScript s) { return ToggleFloor(s, "Ani_FloorBuffRed"); }

Routine FloorBuffBlue(SkillScript s) { return ToggleFloor(s, "Ani_FloorBuffBlue"); }

Routine FloorBuffGreen(SkillScript s) { return ToggleFloor(s, "Ani_FloorBuffGreen"); }

constexpr SkillScriptEntry kScripts[] = {
    {SkillCode::Shaman_ElecBall, Conjure<BallLightning>},
    {SkillCode::Shaman_Orbital, Conjure<OrbitalBeam>},
    {SkillCode::Shaman_Flame, Breathe<RedFlame>},
    {SkillCode::Shaman_IceFlame, Breathe<BlueFlame>},
    {SkillCode::Shaman_Slash, PlainSlash},
    {SkillCode::Shaman_FloorBuffRed, FloorBuffRed, ScriptOpening::AtOnce},
    {SkillCode::Shaman_FloorBuffBlue, FloorBuffBlue, ScriptOpening::AtOnce},
    {SkillCode::Shaman_FloorBuffGreen, FloorBuffGreen, ScriptOpening::AtOnce},
    {SkillCode::Shaman_BloodLust, BloodLust},
};

}  // namespace

std::span<const SkillScriptEntry> ShamanScripts() { return kScripts; }

}  // namespace tormalune

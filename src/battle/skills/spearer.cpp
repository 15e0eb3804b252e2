/*
 * Plays the spear skills, whose damage passes through WoundDamage for the bonus against bleeding
 * foes. Reach is checked after the step forward, since a user may still stand short of the front:
 * Pierce decides which slots a thrust gets to, and its answer tells the multi-hit skills whether
 * to go on. MagicSpear, DieSpear and TribeSlash strike the whole other side from wherever the user
 * stands.
 */
#include "battle/skills/common_scripts.h"
#include "battle/skills/skill_registry.h"
#include "platform/random.h"

namespace tormalune {
namespace {

constexpr SkillEffect Thrust(float size = 3) {
  return {.name = "Ani_Sprite_Slash_8", .offset = {5.5f, -0.5f}, .scale = {size, size}};
}

/// Every hit of the class is harder on the bleeding, for one who has learnt to aim at wounds.
float WoundDamage(const SkillScript& s, FormationPosition slot, float damage) {
  return s.DamageAgainst(slot, SkillCode::Spearer_AttackWound, damage);
}

void WoundHit(const SkillScript& s, FormationPosition slot, float damage) {
  s.Hit(AttackOn(slot), WoundDamage(s, slot, damage));
}

/// A spear reaches two slots ahead. Answers whether it went through both.
bool Pierce(const SkillScript& s, float damage) {
  // From slot 2 nothing is hit, from slot 1 the front foe alone, and from slot 0 the first two
  // foes. The answer is true in the last case only.
  if (s.SlotsFromFront() > 1) return false;
  WoundHit(s, FormationPosition::Front, damage);
  if (!s.IsAtFront()) return false;
  WoundHit(s, FormationPosition::Middle, damage);
  return true;
}

Routine SingleThrust(SkillScript s, std::string_view animation, float damage) {
  s.Animate(animation, 1);
  co_await Wait(0.3f);
  s.StepToFront();
  s.Effect(Thrust());
  s.Sound("Weapon_Rotate_1");
  WoundHit(s, FormationPosition::Front, damage);
  co_await Wait(0.3f);
}

Routine Sting(SkillScript s) { return SingleThrust(s, "atk_spear", s.LevelDamage(1.5f, 0.15f)); }

Routine BleedingSting(SkillScript s) { return SingleThrust(s, "atk_dagger1", s.LevelDamage(2, 0.2f)); }

Routine ScrewSting(SkillScript s) {
  s.Animate("atk_spear", 0.5f);
  co_await Wait(0.6f);
  s.TrackSpeed(2);
  s.StepToFront();
  s.Effect({.name = "Ani_ColdWind",
            .offset = {6, -0.5f},
            .scale = {3, 3},
            .rotation = 90,
            .tint = Color::Bytes(255, 255, 255, 150)});
  s.Sound("Weapon_Rotate_1");
  // Pierce strikes inside the loop's condition, so a user in slot 1 still lands one hit before the
  // loop ends. From the front it runs five turns, at level 5 for 0.9 of SkillDamage each and 4.5
  // in total.
  for (int turn = 0; turn < 5 && Pierce(s, s.LevelDamage(0.6f, 0.06f)); ++turn) co_await Wait(0.05f);
}

ColorKind MagicSpearColor(const Unit_Cntr& user) {
  // Ice is asked first and wins when both buffs are held. MagicSpear asks again for each spear, so
  // a buff that runs out midway changes the colour of the next one.
  if (user.HasBuff(SkillCode::Spearer_IceMagicSpear)) return ColorKind::Freezing;
  return user.HasBuff(SkillCode::Spearer_FireMagicSpear) ? ColorKind::Fire : ColorKind::White;
}

Routine MagicSpear(SkillScript s) {
  co_await Incant(s, 0.6f);
  for (int spear = 0; spear < 5; ++spear) {
    s.Sound("Spear");
    const float height = s.user().decor_random().Range(-3.0f, 2.0f);
    // RequestFor does not mirror a given point, so it is mirrored by hand: the spear starts at x =
    // -30 for the party and at 30 for a facing of -1.
    s.LooseEffect({.name = "Ani_MagicSpear",
                   .at = s.Mirrored({-30, height}),
                   .scale = {2, 2},
                   .tint = Common::getColor(MagicSpearColor(s.user()))});
    co_await Wait(0.2f);
    // One attack on the whole side takes one damage figure, so the front foe's wounds decide the
    // bonus for everyone.
    s.Hit(AttackType::All, WoundDamage(s, FormationPosition::Front, s.LevelDamage(1, 0.1f)));
  }
  co_await Wait(0.1f);
}

Routine StingCombo(SkillScript s) {
  s.Animate("atk_spear", 1);
  co_await Wait(0.3f);
  s.TrackSpeed(2);
  s.StepToFront();
  for (int thrust = 0; thrust < 5; ++thrust) {
    co_await Wait(0);
    s.Animate("atk_spear", 1.5f, 0.5f);
    s.Effect(Thrust());
    s.Sound("Weapon_Rotate_1");
    // Asked on each turn, because the user can be moved during the waits. Away from the front the
    // thrust is seen but deals nothing, and the script goes straight to the finishing thrust.
    if (!s.IsAtFront()) break;
    WoundHit(s, FormationPosition::Front, s.LevelDamage(0.4f, 0.04f));
    co_await Wait(0.075f);
  }
  co_await Wait(0);
  s.Animate("atk_spear", 0.5f);
  co_await Wait(0.6f);
  s.TrackSpeed(2);
  s.Effect(Thrust(6));
  s.Sound("Weapon_Rotate_1");
  // From slot 1 the finish still strikes the front foe, but the closing wait is left out.
  if (Pierce(s, s.LevelDamage(2, 0.2f))) co_await Wait(0.2f);
}

Routine DieSpear(SkillScript s) {
  s.Animate("atk_spear", 0.2f);
  co_await Wait(0.78f);
  s.TrackSpeed(2);
  s.StepToFront();
  s.Effect({.name = "Ani_DieSpear", .offset = {10, 0}, .scale = {3, 3}});
  s.Sound("Weapon_Rotate_1");
  // The slots are struck one by one, so each foe's own wounds decide its bonus.
  for (const FormationPosition slot : kFormationSlots) WoundHit(s, slot, s.LevelDamage(5, 0.5f));
  co_await Wait(0.2f);
}

ColorKind TribeColor(UnitTribe tribe) {
  // There is no default label, so a compiler that checks enum switches can point out a tribe left
  // out here. None, or a value outside the enum, ends up white.
  switch (tribe) {
    case UnitTribe::Human: return ColorKind::Fire;
    case UnitTribe::Undead: return ColorKind::Poison;
    case UnitTribe::Vampire: return ColorKind::Bleeding;
    case UnitTribe::Dragon:
    case UnitTribe::Other: return ColorKind::Freezing;
    case UnitTribe::None: break;
  }
  return ColorKind::White;
}

// Four skill codes share this routine. The colour comes from the user's tribe and not from the
// code, and Hit passes the cast on, so what sets the four apart travels with it.
Routine TribeSlash(SkillScript s) {
  s.Animate("atk_sword", 2);
  co_await Wait(0.2f);
  s.StepToFront();
  s.Effect({.name = "Ani_Slash_2",
            .offset = {0, 0.4f},
            .scale = {3, -6},
            .rotation = 100,
            .tint = Common::getColor(TribeColor(s.user().Tribe))});
  s.Sound("Weapon_Rotate_2");
  // The other side's slots are all struck, whatever the user's own position after the step.
  for (const FormationPosition slot : kFormationSlots) WoundHit(s, slot, s.LevelDamage(2, 0.2f));
  co_await Wait(0.1f);
}

constexpr SkillScriptEntry kScripts[] = {
    {SkillCode::Spearer_Sting, Sting},
    {SkillCode::Spearer_BleedingSting, BleedingSting},
    {SkillCode::Spearer_ScrewSting, ScrewSting},
    {SkillCode::Spearer_MagicSpear, MagicSpear},
    {SkillCode::Spearer_StingCombo, StingCombo},
    {SkillCode::Spearer_DieSpear, DieSpear},
    {SkillCode::Spearer_BigSlash_Bleeding, TribeSlash},
    {SkillCode::Spearer_BigSlash_Fire, TribeSlash},
    {SkillCode::Spearer_BigSlash_Freezing, TribeSlash},
    {SkillCode::Spearer_BigSlash_Poison, TribeSlash},
};

}  // namespace

std::span<const SkillScriptEntry> SpearerScripts() { return kScripts; }

}  // namespace tormalune

/*
 * Plays the great sworder's skills. Every strike goes through Blow, which adjusts the damage for
 * the foe in that one slot, so attacks on the whole side are made slot by slot instead of as a
 * single hit. The chains hand FrontChain a small strike function and a set of swings and grow with
 * the skill's level. The remaining skills strengthen the user, and LastPower exacts a price for
 * it.
 */
#include "battle/skills/common_scripts.h"
#include "battle/skills/skill_registry.h"

namespace tormalune {
namespace {

// Takes the shared one-handed arc and enlarges it by half, from {3, 5} to {4.5, 7.5}, so a change
// to the shape of SlashArc shows here as well.
constexpr SkillEffect WideArc(float rotation = 25) {
  SkillEffect arc = SlashArc(rotation);
  arc.scale = {4.5f, 7.5f};
  return arc;
}

constexpr Swing kChop{
    .animation = "atk_towhand_axe1", .wind_up = 0.15f, .arc = kHeavyChop, .sound = "Weapon_Bomb", .shakes = true};

constexpr SkillEffect kComboChop{.name = "Ani_Sprite_Slash_7", .offset = {4, -4}, .scale = {4, 4}};
// Must stay a constant with static lifetime, because FrontChain keeps only a view of it while it
// waits.
constexpr auto kComboSwings = ComboSwings({WideArc(10), WideArc(), kComboChop}, "Sword_Rotate");

/// Every blow of the class is harder on the stunned, for one who has learnt to find them.
void Blow(const SkillScript& s, FormationPosition slot, float damage, HitOptions options = {}) {
  // The adjusted damage is worked out before the hit is made, so a stun that this very hit brings
  // does not raise its own damage.
  s.Hit(AttackOn(slot), s.DamageAgainst(slot, SkillCode::GreatSworder_FindStun, damage), options);
}

void FrontBlow(const SkillScript& s, float damage) { Blow(s, FormationPosition::Front, damage); }

Routine Slash(SkillScript s) {
  s.Animate("atk_sword", 2);
  co_await Wait(0.2f);
  s.StepToFront();
  s.Effect(WideArc());
  s.Sound("Sword_Rotate");
  FrontBlow(s, s.LevelDamage(1.5f, 0.15f));
  co_await Wait(0.1f);
}

void ChainChop(const SkillScript& s) { FrontBlow(s, s.SkillDamage * 0.3f); }

// An opening chop at full SkillDamage is followed by 3 * LV - 1 chops at 0.3. Level 2 gives 1 + 5
// * 0.3 = 2.5 times SkillDamage, less if the user is driven from the front.
Routine SlashDown(SkillScript s) {
  s.Animate("atk_towhand_axe1", 2);
  co_await Wait(0.2f);
  s.StepToFront();
  LandSwing(s, kChop);
  FrontBlow(s, s.SkillDamage);
  co_await FrontChain(s, {&kChop, 1}, 3 * s.cast.LV - 1, ChainChop);
  co_await Wait(0.2f);
}

void CycloneGust(const SkillScript& s) {
  for (const FormationPosition slot : kFormationSlots) {
    // The critical flag is handed over from the script, so all gusts and all slots share one
    // value.
    Blow(s, slot, s.LevelDamage(0.3f, 0.03f), {.critical = s.SkillCritical_YN});
  }
}

Routine CycloneStorm(SkillScript s) {
  s.Effect({.name = "Ani_Cyclone", .at = s.FoeCentre(), .scale = {2, 3}});
  s.Sound("WindBig");
  // Ten gusts, 0.05 seconds apart, on each slot of the formation.
  co_await Barrage(s, 10, 0.05f, CycloneGust);
}

Routine Cyclone(SkillScript s) {
  s.Animate("buff2", 0.25f, 0.5f);
  co_await Wait(0.5f);
  s.TrackSpeed(2);
  s.SecondStage(CycloneStorm);
  co_await Wait(0.2f);
}

void ComboBlow(const SkillScript& s) { FrontBlow(s, s.SkillDamage * 0.5f); }

// Each level adds one full round of the three swings. At level 2 the opening slash and six swings
// at half strength make 1 + 6 * 0.5 = 4 times SkillDamage.
Routine Combo(SkillScript s) {
  s.Animate("atk_sword", 1);
  co_await Wait(0.25f);
  s.StepToFront();
  s.Effect(WideArc());
  s.Sound("Sword_Rotate");
  FrontBlow(s, s.SkillDamage);
  co_await FrontChain(s, kComboSwings, 3 * s.cast.LV, ComboBlow);
  co_await Wait(0.15f);
}

Routine SelfATKUp(SkillScript s) { return PowerUp(s, {.name = "Ani_Attack_Up_Red", .scale = {2, 2}}); }

Routine ShieldBreak(SkillScript s) {
  s.Animate("atk_towhand_axe2", 2);
  // The distance must be measured before StepToFront brings it to nothing. From two slots behind
  // the front the first factor is 1 + 2 = 3, from the front itself 1.
  const float damage = s.LevelDamage(static_cast<float>(1 + s.SlotsFromFront()), 0.2f);
  s.StepToFront();
  co_await Wait(0.07f);
  // The animation nearly stops for 0.3 seconds, which holds the weapon in the air, and then runs
  // at double speed into the blow.
  s.TrackSpeed(0.1f);
  co_await Wait(0.3f);
  s.TrackSpeed(2);
  LandSwing(s, kChop);
  FrontBlow(s, damage);
  // The foe is looked up after the blow, so the debuff goes to whoever stands in front at that
  // moment.
  s.Debuff(s.FrontFoe());
  co_await Wait(0.2f);
}

Routine EarthQuake(SkillScript s) {
  s.Animate("atk_towhand_axe1", 0.5f);
  co_await Wait(0.3f);
  s.TrackSpeed(2);
  co_await Wait(0.05f);
  s.StepToFront();
  s.Effect(kHeavyChop);
  s.Sound("Weapon_Bomb");
  // One Blow for each slot, and not one hit of type All, so that every foe's own stun decides
  // about the extra damage.
  for (const FormationPosition slot : kFormationSlots) Blow(s, slot, s.LevelDamage(1.5f, 0.15f));
  ShowEarthQuake(s);
  co_await Wait(0.2f);
}

// The shared opening of OverPower and LastPower, which differ here in the tint alone. It lays no
// buff; the caller does its own part afterwards.
Routine Surge(SkillScript s, Color tint) {
  co_await RaiseWeapon(s);
  s.PinnedEffect(&s.user(), {.name = "Ani_Energy11", .tint = tint, .mirror = Mirror::None},
                 {.bone = "body", .offset = {-0.3f, -0.5f}, .scale = {2, 2}});
  s.Sound("ATKUp");
}

Routine OverPower(SkillScript s) {
  co_await Surge(s, Color::Bytes(255, 255, 255, 200));
  s.SelfBuff();
}

// Restores behaviour by the user's full maximum at once and then tires the user for the skill's
// duration. No buff is laid, so the duration serves the tiredness alone.
Routine LastPower(SkillScript s) {
  co_await Surge(s, Color::Bytes(255, 0, 0, 200));
  s.user().vitals.RegenBehavior(s.user().Max_Behavior);
  s.user().statuses.Tired(s.cast.Duration);
}

constexpr SkillScriptEntry kScripts[] = {
    {SkillCode::GreatSworder_Slash, Slash},           {SkillCode::GreatSworder_SlashDown, SlashDown},
    {SkillCode::GreatSworder_Cyclone, Cyclone},       {SkillCode::GreatSworder_Combo, Combo},
    {SkillCode::GreatSworder_SelfATKUp, SelfATKUp},   {SkillCode::GreatSworder_ShieldBreak, ShieldBreak},
    {SkillCode::GreatSworder_EarthQuake, EarthQuake}, {SkillCode::GreatSworder_OverPower, OverPower},
    {SkillCode::GreatSworder_LastPower, LastPower},
};

}  // namespace

std::span<const SkillScriptEntry> GreatSworderScripts() { return kScripts; }

}  // namespace tormalune

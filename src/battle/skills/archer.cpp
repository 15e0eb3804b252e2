/*
 * Plays the archer's skills as timed scripts. The shooting skills all end in Volley, which draws
 * the bow, looses one arrow for each slot in range and lands the hits after the flight; the arrow
 * constants change only looks and flight time, while the ailments come from the cast. How many
 * slots are in range depends on an artifact and a buff of the user, so these strengthen every
 * shooting skill at once. The other skills lay a buff or mark a target.
 */
#include "battle/skills/common_scripts.h"
#include "battle/skills/skill_registry.h"

namespace tormalune {
namespace {

/// What one kind of arrow looks like, and how long it flies.
struct Arrow {
  std::string_view flash;
  float flash_scale;
  Projectile shaft;
  // The seconds that Volley waits between loosing the arrow and landing its hit, so it has to suit
  // the speed at which the shaft is seen to fly.
  float flight;
};

constexpr Projectile Shaft(std::string_view bullet, std::string_view impact, float impact_scale) {
  return {.bullet = bullet, .muzzle = {2.5f, 0}, .scale = 3, .impact = impact, .impact_scale = impact_scale};
}

constexpr Arrow kPlainArrow{"Ani_ShotArrow", 0.5f, Shaft("Ani_Bullet_12", "Ani_Hit_12", 1.5f), 0.1f};
constexpr Arrow kIceArrow{"Ani_Flash_5", 5, Shaft("Ani_Bullet_5", "Ani_Hit_5", 1.5f), 0.05f};
constexpr Arrow kBloodArrow{"Ani_Flash_2", 5, Shaft("Ani_Bullet_2", "Ani_Hit_2", 1.5f), 0.05f};
constexpr Arrow kFireArrow{"Ani_Flash_4", 2, Shaft("Ani_Bullet_4", "Ani_Hit_4", 1), 0.05f};

bool HoldsShadowArrow(const SkillScript& s) { return s.user().held()(ArtifactCode::ShadowArrow, s.user().TeamNo); }

void TwinkleShadowArrow(const SkillScript& s) {
  if (HoldsShadowArrow(s)) s.battle().run().ArtifactTwinkle(ArtifactCode::ShadowArrow);
}

/// The slots at which a volley sends an arrow.
std::span<const FormationPosition> SlotsInRange(const SkillScript& s) {
  // The artifact outranks the buff: with it a volley reaches three slots whether or not
  // Archer_MultyArrow is active. Otherwise the buff gives two slots and its absence one.
  if (HoldsShadowArrow(s)) return FirstSlots(3);
  return FirstSlots(s.user().HasBuff(SkillCode::Archer_MultyArrow) ? 2 : 1);
}

// The arrow is taken by value so that the coroutine keeps its own copy across the waits. A volley
// lasts the draw plus the flight: 0.2 + 0.1 = 0.3 seconds for a single plain arrow, 0.25 for the
// others.
Routine Volley(SkillScript s, Arrow arrow, float draw_seconds, float damage) {
  s.Animate("atk_bow", 4);
  co_await Wait(draw_seconds);
  s.LooseEffect({.name = arrow.flash,
                 .offset = arrow.shaft.muzzle,
                 .scale = {arrow.flash_scale, arrow.flash_scale},
                 .mirror = Mirror::OffsetOnly});
  for (const FormationPosition slot : SlotsInRange(s)) s.Shoot(arrow.shaft, slot);
  s.Sound("Arrow_4");
  co_await Wait(arrow.flight);
  s.Sound("Arrow_2");
  // The range is asked for again after the flight, so a buff that ends in between narrows the hits
  // although the arrows have been shown.
  for (const FormationPosition slot : SlotsInRange(s)) s.Hit(AttackOn(slot), damage);
}

// The arrow is a template argument so that each kind yields a plain function of one parameter,
// which is what the script table holds.
template <const Arrow& kArrow>
Routine SingleShot(SkillScript s) {
  TwinkleShadowArrow(s);
  co_await Volley(s, kArrow, 0.2f, s.LevelDamage(1, 0.1f));
}

Routine Shot5Arrow(SkillScript s) {
  TwinkleShadowArrow(s);
  for (int volley = 0; volley < 5; ++volley) {
    co_await Wait(0);
    co_await Volley(s, kPlainArrow, 0.1f, s.LevelDamage(0.6f, 0.06f));
  }
}

Routine SelfSPDUp(SkillScript s) {
  s.Animate("buff1", 1.5f);
  co_await Wait(0.75f);
  s.Effect({.name = "Ani_Speed_Up", .scale = {2, 2}, .mirror = Mirror::None});
  s.Sound("STRegenUp");
  s.SelfBuff();
}

Routine MultyArrow(SkillScript s) {
  return PowerUp(s, {.name = "Ani_Archer_MultyArrow", .offset = {0, -3.5f}, .scale = {1, 1}});
}

constexpr SkillScriptEntry kScripts[] = {
    {SkillCode::Archer_ShotArrow, SingleShot<kPlainArrow>},
    {SkillCode::Archer_Shot5Arrow, Shot5Arrow, ScriptOpening::AtOnce},
    {SkillCode::Archer_IceArrow, SingleShot<kIceArrow>},
    {SkillCode::Archer_SelfSPDUp, SelfSPDUp},
    {SkillCode::Archer_TargetArrow, MarkTarget},
    {SkillCode::Archer_BloodArrow, SingleShot<kBloodArrow>},
    {SkillCode::Archer_FireArrow, SingleShot<kFireArrow>},
    {SkillCode::Archer_MultyArrow, MultyArrow},
};

}  // namespace

std::span<const SkillScriptEntry> ArcherScripts() { return kScripts; }

}  // namespace tormalune

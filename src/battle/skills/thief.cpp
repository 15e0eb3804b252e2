/*
 * Scripts dagger stabs and the weapon coatings that strengthen them. A coating lives as a buff on
 * the user: CoatWeapons swaps it, and a later stab looks it up and writes its ailment into the
 * cast. Each stab script calls OpenStrike once, which also adds the last-foe bonus, and then lands
 * its blows through DaggerHit. The element table drives both halves, so a new coating needs an
 * entry there.
 */
#include "appearance/figure.h"
#include "battle/skills/common_scripts.h"
#include "battle/skills/skill_registry.h"

namespace tormalune {
namespace {

constexpr SkillEffect kStab{
    .name = "Ani_Sprite_Slash_8", .offset = {2.5f, -0.5f}, .scale = {3, 3}, .weapon_tint = true};

/// A coating for the daggers. A Thief holds one at a time.
struct Element {
  SkillCode code;
  // A pointer to member, which lets ChargeWithElement fill the right ailment without a branch per
  // element.
  float StatusAmounts::*ailment;
  ColorKind color;
  std::string_view sound;
  std::string_view effect;
  BonePin pin;
};

// clang-format off
constexpr Element kElements[] = {
    {SkillCode::Thief_PoisonWeapon, &StatusAmounts::Poison, ColorKind::Poison, "Poison", "Ani_PoisonWeapon",
     {.bone = "handA", .scale = {2, 2}}},
    {SkillCode::Thief_IceWeapon, &StatusAmounts::Freezing, ColorKind::Freezing, "Ice", "Ani_IceFrost",
     {.bone = "handA", .scale = {1, 1}}},
    {SkillCode::Thief_FireWeapon, &StatusAmounts::Fire, ColorKind::Fire, "Fire", "Ani_FireWeapon",
     {.bone = "handA", .offset = {0, 1.2f}, .scale = {1.5f, 1.5f}}},
};
// clang-format on

void AddLastFoeBonus(SkillScript& s) {
  const Buff* stance = s.user().FindBuff(SkillCode::Thief_BattleMotion);
  // The bonus needs both the stance and exactly one living foe.
  if (!stance || s.foes().CheckAliveCount() != 1) return;
  // At stance level 5 the share is 0.3 + 0.15 = 0.45, so a SkillDamage of 100 becomes 145. The
  // change stays in the script, and a second call on the same script would compound it.
  s.SkillDamage += s.SkillDamage * (0.3f + 0.03f * static_cast<float>(stance->LV));
}

void ChargeWithElement(SkillScript& s) {
  for (const Element& element : kElements) {
    // The first coating found in table order decides, and its amount replaces the one in the cast.
    // Without a coating the cast stays as it was.
    if (const Buff* coating = s.user().FindBuff(element.code)) {
      s.cast.amounts.*element.ailment = coating->Amount;
      return;
    }
  }
}

/// The first blow of a skill, up to its hit. What it adds holds for the blows that follow.
void OpenStrike(SkillScript& s, std::string_view sound) {
  s.StepToFront();
  s.Effect(kStab);
  s.Sound(sound);
  AddLastFoeBonus(s);
  ChargeWithElement(s);
}

void DaggerHit(const SkillScript& s, float damage) {
  // AddStack does nothing for a unit that lacks the buff, so no check is needed here. The stack is
  // renewed before the blow, not after it.
  s.user().buffs.AddStack(SkillCode::Thief_AttackInstinct);
  s.Hit(AttackType::Front, damage);
}

Routine SingleStab(SkillScript s, std::string_view animation, float strength) {
  s.Animate(animation, 2);
  co_await Wait(0.2f);
  OpenStrike(s, "Weapon_Rotate_1");
  DaggerHit(s, strength * s.LevelDamage(1, 0.1f));
  co_await Wait(0.1f);
}

Routine Sting(SkillScript s) { return SingleStab(s, "atk_dagger2", s.BySide(1.0f, 0.5f)); }

Routine BleedingSting(SkillScript s) { return SingleStab(s, "atk_dagger1", 1); }

Routine StingCombo(SkillScript s) {
  s.Animate("atk_dagger1", 1);
  co_await Wait(0.35f);
  OpenStrike(s, "Sword_Rotate");
  // SkillDamage is read after OpenStrike, so this blow and the later half-strength ones include
  // the last-foe bonus.
  DaggerHit(s, s.SkillDamage);
  // An enemy is a step quicker, and stabs on at the air when it has lost the front.
  const bool player = s.user().IsPlayer();
  // At level 3 there are six more stabs at half strength, which makes 1 + 6 * 0.5 = 4 times
  // SkillDamage if the front is held throughout.
  for (int stab = 0; stab < 2 * s.cast.LV; ++stab) {
    co_await Wait(0.075f);
    if (player) co_await Wait(0);
    s.Animate("atk_dagger1", 2, 0.35f);
    s.Effect(kStab);
    s.Sound("Sword_Rotate");
    // The front is checked after the stab is drawn, so a player who has lost it still shows one
    // stab at the air before the chain ends.
    if (s.IsAtFront()) {
      DaggerHit(s, s.SkillDamage * 0.5f);
    } else if (player) {
      break;
    }
  }
  co_await Wait(0.15f);
}

Routine CoatWeapons(SkillScript s) {
  // The result of the search is used unchecked, so this script may only be bound to codes that
  // stand in kElements.
  const Element& element = *std::ranges::find(kElements, s.cast.Code, &Element::code);
  BonePin pin = element.pin;
  if (element.code == SkillCode::Thief_PoisonWeapon) pin.scale = s.Mirrored(pin.scale);
  s.PinnedEffect(&s.user(), {.name = element.effect, .mirror = Mirror::None}, pin);
  for (const Element& other : kElements) {
    if (other.code != element.code) s.user().buffs.RemoveBuff(other.code);
  }
  // The tint must follow the removals: RemoveBuff on another coating turns the weapons white again
  // and would wipe out a colour set earlier.
  s.user().look.figure().TintWeapons(Common::getColor(element.color));
  s.user().buffs.AddStack(SkillCode::Thief_ElementalChange);
  s.Sound(element.sound);
  s.SelfBuff(s.cast.Amount);
  co_await Wait(0.1f);
}

constexpr SkillScriptEntry kScripts[] = {
    {SkillCode::Thief_Sting, Sting},
    {SkillCode::Thief_BleedingSting, BleedingSting},
    {SkillCode::Thief_StingCombo, StingCombo},
    {SkillCode::Thief_PoisonWeapon, CoatWeapons, ScriptOpening::AtOnce},
    {SkillCode::Thief_IceWeapon, CoatWeapons, ScriptOpening::AtOnce},
    {SkillCode::Thief_FireWeapon, CoatWeapons, ScriptOpening::AtOnce},
    {SkillCode::Thief_TargetDagger, MarkTarget},
};

}  // namespace

std::span<const SkillScriptEntry> ThiefScripts() { return kScripts; }

}  // namespace tormalune

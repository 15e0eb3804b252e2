/*
 * Plays the axer's skills, which revolve around rage, a stacking buff on the user that outlasts
 * the single script. The blows add a stack each through RagingHit or directly, and AngerToBlood,
 * RageBomb and AllRageBomb empty the stacks through SpendRage and turn the count into healing or
 * into the strength of a buff. Skills that gain from the user's distance to the front measure it
 * before stepping forward.
 */
#include "battle/skills/common_scripts.h"
#include "battle/skills/skill_registry.h"

namespace tormalune {
namespace {

constexpr SkillCode kRage = SkillCode::Axer_Rage;

constexpr SkillEffect kAxeArc{.name = "Ani_Sprite_Slash_7", .offset = {2, -4}, .scale = {3.5f, 3.5f}};
constexpr Swing kChop{
    .animation = "atk_towhand_axe1", .wind_up = 0.15f, .arc = kAxeArc, .sound = "Weapon_Bomb", .shakes = true};

// Adds one stack for each call, however many foes the hit reaches and even if it reaches none. An
// earthquake on the whole side therefore brings one rage, while a chain brings one for each chop.
void RagingHit(const SkillScript& s, AttackType type, float damage) {
  s.Hit(type, damage);
  s.user().buffs.AddStack(kRage);
}

/// Empties the user's rage and answers how much there was.
float SpendRage(const SkillScript& s) {
  const Buff* rage = s.user().FindBuff(kRage);
  // The count has to be copied before RemoveBuff, after which the pointer may no longer be valid.
  // No rage gives 0.
  const int count = rage ? rage->Count : 0;
  s.user().buffs.RemoveBuff(kRage);
  return static_cast<float>(count);
}

// The user and the neighbours get the same amount. A caller that passes SpendRage has it evaluated
// once, before the first buff is laid.
void BuffWithNeighbours(const SkillScript& s, float amount = 0) {
  s.SelfBuff(amount);
  for (Unit_Cntr* neighbour : s.allies().Neighbours(s.user().Position)) s.Buff(neighbour, amount);
}

Routine Slash(SkillScript s) {
  s.Animate("atk_sword", 2);
  co_await Wait(0.2f);
  s.StepToFront();
  s.Effect({.name = "Ani_Sprite_Slash_4", .offset = {1, -1}, .scale = {3, 3}, .mirror = Mirror::None});
  s.Sound("Sword_Rotate");
  RagingHit(s, AttackType::Front, s.LevelDamage(1.5f, 0.15f));
  co_await Wait(0.1f);
}

void ChainChop(const SkillScript& s) { RagingHit(s, AttackType::Front, s.SkillDamage * 0.4f); }

// One heavy chop is followed by 3 * LV - 1 lighter ones. At level 2 that is five, so the total is
// 1.5 + 5 * 0.4 = 3.5 times SkillDamage and six rage, provided the user stays at the front to the
// end.
Routine SlashDown(SkillScript s) {
  s.Animate("atk_towhand_axe1", 2);
  co_await Wait(0.2f);
  s.StepToFront();
  LandSwing(s, kChop);
  RagingHit(s, AttackType::Front, s.SkillDamage * 1.5f);
  co_await FrontChain(s, {&kChop, 1}, 3 * s.cast.LV - 1, ChainChop);
  co_await Wait(0.2f);
}

Routine AngerToBlood(SkillScript s) {
  s.Effect({.name = "Ani_Transfer", .offset = {-0.5f, 0}, .scale = {2, 2}, .tint = Color::Bytes(255, 0, 0, 200)});
  if (s.user().HasBuff(kRage)) {
    // The healed share of Max_HP is 2% for each level and 1% for each rage spent: level 3 with 10
    // rage gives 0.06 + 0.10 = 0.16. Without rage the skill heals nothing, not even the part that
    // comes from the level.
    const float share = 0.02f * static_cast<float>(s.cast.LV) + 0.01f * SpendRage(s);
    s.user().vitals.Heal(s.user().Max_HP * share, false);
    s.Sound("ATKUp");
  }
  co_await Wait(0.1f);
}

Routine Immortality(SkillScript s) {
  s.Animate("buff1", s.BySide(1.0f, 1.5f), 0.3f);
  co_await Wait(0.5f);
  s.TrackSpeed(2);
  s.Effect({.name = "Ani_Ground_Circle_2", .at = s.Feet(), .offset = {0, 0.5f}, .scale = {2.8f, 2.8f}});
  s.Sound("ATKUp");
  BuffWithNeighbours(s);
  co_await Wait(0.1f);
}

void ShowLightning(const SkillScript& s, FormationPosition slot) {
  for (const std::string_view effect : {"Ani_Laser", "Ani_Mine"}) {
    s.LooseEffect({.name = effect, .at = s.foes().PointOf(slot), .scale = {2, 2}});
  }
  s.Sound("Thunder");
  s.Sound("Weapon_Bomb");
  s.Shake();
}

/// The longer the leap, the harder and the farther it strikes.
Routine ThunderBreak(SkillScript s) {
  s.Animate("atk_towhand_axe2", 2);
  // Both the leap and the struck slots must be worked out before StepToFront, which changes the
  // distance they are measured from. From two slots behind the front, leap is 2, the base damage
  // factor 2.5 + 0.5 * 2 = 3.5, and three slots are struck.
  const auto leap = static_cast<float>(s.SlotsFromFront());
  // One who stands in no slot takes no leap and strikes nobody.
  const std::span<const FormationPosition> struck =
      s.user().Position == FormationPosition::Ready ? FirstSlots(0) : FirstSlots(s.SlotsFromFront() + 1);
  s.StepToFront();
  co_await Wait(0.37f);
  s.TrackSpeed(2);
  s.Effect(kAxeArc);
  // The rage is added once by hand because the loop below hits slot by slot; RagingHit there would
  // give a stack for each slot.
  s.user().buffs.AddStack(kRage);
  for (const FormationPosition slot : struck) s.Hit(AttackOn(slot), s.LevelDamage(2.5f + 0.5f * leap, 0.25f));
  // All the damage has landed by now. The lightning then runs from slot to slot for show and
  // pauses after each one but the rearmost.
  for (const FormationPosition slot : struck) {
    ShowLightning(s, slot);
    if (slot != FormationPosition::Back) co_await Wait(0.1f);
  }
  // A single struck slot waits 0.1 in the loop and 0.1 here, so the shortest strike lasts as long
  // as one on two slots.
  co_await Wait(struck.size() == 1 ? 0.1f : 0);
}

// The axe is raised slowly and comes down fast: the track speeds up after 0.6 seconds and the hit
// falls 0.05 later.
Routine EarthQuake(SkillScript s) {
  s.Animate("atk_towhand_axe1", 0.25f);
  co_await Wait(0.6f);
  s.TrackSpeed(2);
  co_await Wait(0.05f);
  s.StepToFront();
  s.Effect(kHeavyChop);
  s.Sound("Weapon_Bomb");
  RagingHit(s, AttackType::All, s.LevelDamage(1, 0.1f));
  ShowEarthQuake(s);
  co_await Wait(0.1f);
}

Routine Erupt(SkillScript s, float size) {
  s.Animate("buff1", 1, 0.4f);
  co_await Wait(0.6f);
  s.Effect(
      {.name = "Ani_RageBomb", .at = s.Bone("body"), .offset = {0, -3}, .scale = {size, size}, .mirror = Mirror::None});
  s.Sound("ATKUp");
}

// The rage spent becomes the buff's amount: 7 stacks pass 7, and none pass 0. The rage is spent
// only after the eruption, so stacks gained during it still count.
Routine RageBomb(SkillScript s) {
  co_await Erupt(s, 3);
  s.Sound("ATKUp");
  s.SelfBuff(SpendRage(s));
  co_await Wait(0.01f);
}

Routine AllRageBomb(SkillScript s) {
  co_await Erupt(s, 5);
  BuffWithNeighbours(s, SpendRage(s));
  co_await Wait(0.01f);
}

constexpr SkillScriptEntry kScripts[] = {
    {SkillCode::Axer_Slash, Slash},
    {SkillCode::Axer_SlashDown, SlashDown},
    {SkillCode::Axer_AngerToBlood, AngerToBlood, ScriptOpening::AtOnce},
    {SkillCode::Axer_ThunderBreak, ThunderBreak},
    {SkillCode::Axer_RageBomb, RageBomb},
    {SkillCode::Axer_AllRageBomb, AllRageBomb},
    {SkillCode::Axer_EarthQuake, EarthQuake},
    {SkillCode::Axer_Immortality, Immortality},
};

}  // namespace

std::span<const SkillScriptEntry> AxerScripts() { return kScripts; }

}  // namespace tormalune

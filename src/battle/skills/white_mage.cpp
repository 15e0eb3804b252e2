/*
 * Scripts support magic: cleansing, regeneration, a ward, a contract and a heal paid for with the
 * caster's own HP. Single-target spells incant first and look up their target afterwards, while
 * party spells walk through a list of units. PowerSteps links damage to support, as its whole
 * steps raise the level of a buff or the share of a heal.
 */
#include "battle/skills/common_scripts.h"
#include "battle/skills/skill_registry.h"
#include "platform/format.h"

namespace tormalune {
namespace {

constexpr float kCastSeconds = 0.4f;
// The steps are rounded down: a SkillDamage of 250 gives 2 and one of 99 gives none.
constexpr float kDamagePerPowerStep = 100;
constexpr float kSacrificedShare = 0.1f;

/// Each full hundred of the caster's damage strengthens what it gives.
int PowerSteps(const SkillScript& s) { return FloorToInt(s.SkillDamage / kDamagePerPowerStep); }

Routine AngelPact(SkillScript s) {
  ShowContractCircle(s, kWhite);
  co_await Wait(kContractSeconds);
  SealContract(s, s.user(), "Ani_AngelWing", kWhite);
  s.Sound("ATKUp");
}

Routine AngelContract(SkillScript s) {
  s.Animate("buff1", 1, 0.4f);
  co_await Wait(0.4f);
  s.SecondStage(AngelPact);
}

void Cleanse(const SkillScript& s, Unit_Cntr& ally, int count) {
  s.EffectOn(&ally, {.name = "Ani_Recovery",
                     .at = ally.look.BonePoint("body"),
                     .offset = {-0.5f, 0},
                     .scale = {1, 1},
                     .mirror = Mirror::None});
  // The count is an upper limit. Cleaning removes only red buffs, and fewer if the ally holds
  // fewer.
  ally.buffs.Cleaning(count);
}

Routine OneCleaning(SkillScript s) {
  co_await Incant(s, kCastSeconds);
  // The target is asked for only after the incantation. If it is null by then, the spell fades
  // without sound or effect and just the closing wait runs.
  if (Unit_Cntr* target = s.target()) {
    s.Sound("Recovery");
    Cleanse(s, *target, static_cast<int>(s.cast.Amount));
  }
  co_await Wait(0.1f);
}

Routine AllCleaning(SkillScript s) {
  co_await Incant(s, kCastSeconds);
  s.Sound("Recovery");
  // One side removes as many ailments as the cast's amount, cut to a whole number, the other as
  // many as the skill's level.
  for (Unit_Cntr* ally : s.allies().Units()) Cleanse(s, *ally, s.BySide(static_cast<int>(s.cast.Amount), s.cast.LV));
  co_await Wait(0.1f);
}

SkillEffect RegenGlow(const Unit_Cntr& ally) {
  return {.name = "Ani_RegenEnergy", .at = ally.look.BonePoint("body"), .scale = {2, 2}};
}

Routine OneRegenEnergy(SkillScript s) {
  co_await Incant(s, kCastSeconds);
  if (Unit_Cntr* target = s.target()) {
    s.Sound("DotHeal");
    s.EffectOn(target, RegenGlow(*target));
    // The level must rise before Buff is called, so that the buff is given at the raised level:
    // level 3 with a SkillDamage of 250 gives 5.
    s.cast.LV += PowerSteps(s);
    s.Buff(target);
  }
  co_await Wait(0.1f);
}

Routine AllRegenEnergy(SkillScript s) {
  co_await Incant(s, kCastSeconds);
  s.Sound("DotHeal");
  // This stands outside the loop, or each further ally would get a higher level than the one
  // before.
  s.cast.LV += PowerSteps(s);
  for (Unit_Cntr* ally : s.allies().Units()) {
    s.LooseEffect(RegenGlow(*ally));
    s.Buff(ally);
  }
  co_await Wait(0.1f);
}

/// It wards the party, whoever casts it.
Routine AllRegUp(SkillScript s) {
  s.Animate("buff1", 1);
  co_await Wait(1);
  s.Sound("AllRegUp");
  // Steps count double here: level 3 with a SkillDamage of 250 gives 3 + 2 * 2 = 7.
  s.cast.LV += 2 * PowerSteps(s);
  for (Unit_Cntr* member : s.battle().party().Units()) {
    s.EffectOn(member,
               {.name = "Ani_AllRegUp", .at = member->look.BonePoint("body"), .scale = {3, 3}, .mirror = Mirror::None});
    s.Buff(member);
  }
}

float SacrificeHealOf(const SkillScript& s, const Unit_Cntr& target) {
  // At level 4 with two power steps the share is 0.2 + 0.06 + 0.04 = 0.3, so a target with 500
  // Max_HP gets 150. A contract of level 2 on the caster adds 18 percent of that, for 177.
  const float share = 0.2f + 0.015f * static_cast<float>(s.cast.LV) + 0.02f * static_cast<float>(PowerSteps(s));
  const float heal = target.Max_HP * share;
  const Buff* contract = s.user().FindBuff(SkillCode::WhiteMage_AngelContract);
  return contract ? heal + heal * (0.15f + 0.015f * static_cast<float>(contract->LV)) : heal;
}

Routine SacrificeHeal(SkillScript s) {
  Unit_Cntr& caster = s.user();
  // The price is a tenth of Max_HP, but it leaves at least 1 HP, so the caster can't die of it: 15
  // HP of 200 would fall to -5 and becomes 1. It is paid before the incantation, even if the
  // target is gone afterwards.
  caster.HP = std::max(caster.HP - caster.Max_HP * kSacrificedShare, 1.0f);
  co_await Wait(0);
  co_await Incant(s, kCastSeconds);
  if (Unit_Cntr* target = s.target()) {
    // The mark suppresses only the visual effect; the heal below runs either way.
    if (!target->look.HasEffect(kWeaknessMark)) {
      s.EffectOn(target, {.name = "Ani_Treatment",
                          .at = target->look.BonePoint("body"),
                          .offset = {-0.3f, -1},
                          .scale = {1.8f, 1.8f},
                          .mirror = Mirror::None});
    }
    target->vitals.Heal(SacrificeHealOf(s, *target), true);
  }
  co_await Wait(0.4f);
}

constexpr SkillScriptEntry kScripts[] = {
    {SkillCode::WhiteMage_AngelContract, AngelContract},
    {SkillCode::WhiteMage_OneCleaning, OneCleaning},
    {SkillCode::WhiteMage_AllCleaning, AllCleaning},
    {SkillCode::WhiteMage_OneRegenEnergy, OneRegenEnergy},
    {SkillCode::WhiteMage_AllRegenEnergy, AllRegenEnergy},
    {SkillCode::WhiteMage_AllRegUp, AllRegUp},
    {SkillCode::WhiteMage_SacrificeHeal, SacrificeHeal, ScriptOpening::AtOnce},
    {SkillCode::WhiteMage_Slash, PlainSlash},
};

}  // namespace

std::span<const SkillScriptEntry> WhiteMageScripts() { return kScripts; }

}  // namespace tormalune

/*
 * Plays the black mage's spells, most of which open with Incant and hand the main part to a second
 * stage. Some spells lay poison or bleeding, and two others feed on them: BloodBurst doubles its
 * damage on the bleeding, Snakes bites none but the poisoned, and both remove the ailment from the
 * whole side when they end. The link between the spells is thus the ailments left on the foes, and
 * the order of casting decides what the feeding spells are worth. The contract buffs the user or
 * the user's side instead.
 */
#include "battle/skills/common_scripts.h"
#include "battle/skills/skill_registry.h"
#include "platform/random.h"

namespace tormalune {
namespace {

constexpr Color kDemonTint = Color::Bytes(0, 0, 0);
constexpr std::string_view kDemonWings = "Ani_DemonWing";

/// A hit that only carries the skill's ailment.
void StatusHit(const SkillScript& s, AttackType type) { s.Hit(type, 0, {.shown = false}); }

// An empty slot answers false, so callers can go through all slots without checking who stands
// there.
bool FoeSuffers(const SkillScript& s, FormationPosition slot, UnitStatus status) {
  const Unit_Cntr* foe = s.foes().At(slot);
  return foe && foe->HasBuff(status);
}

/// A spell that feeds on an ailment uses it up.
void ConsumeAilment(const SkillScript& s, UnitStatus status) {
  for (Unit_Cntr* foe : s.foes().Units()) foe->buffs.RemoveBuff(status);
}

Routine DemonPact(SkillScript s) {
  // The answer is kept for the whole script, so the circle that is drawn and the units that are
  // sealed agree even if the buff ends during the wait.
  const bool whole_side = s.user().HasBuff(SkillCode::BlackMage_DemonContractUp);
  if (whole_side) {
    s.LooseEffect({.name = "Ani_Contract",
                   .at = s.AllyCentre(),
                   .scale = {1.5f, 1.5f},
                   .tint = kDemonTint,
                   .mirror = Mirror::None});
  } else {
    ShowContractCircle(s, kDemonTint);
  }
  if (s.user().IsPlayer()) s.Sound("DemonContract");
  co_await Wait(kContractSeconds);
  if (whole_side) {
    for (Unit_Cntr* ally : s.allies().Units()) {
      // The side's white mages are passed over when the contract covers everyone.
      if (ally->Class != UnitClass::WhiteMage) SealContract(s, *ally, kDemonWings, kDemonTint);
    }
  } else {
    SealContract(s, s.user(), kDemonWings, kDemonTint);
  }
  s.Sound("ATKUp");
}

Routine DemonContract(SkillScript s) {
  s.Animate("buff1", 1, 0.4f);
  co_await Wait(0.4f);
  s.SecondStage(DemonPact);
}

// Ten passes in half a second. Bleeding is looked up again for each slot in each pass, so a foe
// that stops bleeding midway takes single damage from then on. If LevelDamage gives 20, a foe that
// bleeds throughout is dealt ten hits of 40 and another ten of 20, before anything KeenHit adds.
Routine BloodBurst(SkillScript s) {
  s.LooseEffect({.name = "Ani_BloodBomb", .at = s.FoeCentre(), .scale = {1, 1}});
  s.Sound("BloodBomb");
  const float damage = s.LevelDamage(0.2f, 0.02f);
  for (int pass = 0; pass < 10; ++pass) {
    co_await Wait(0.05f);
    for (const FormationPosition slot : kFormationSlots) {
      s.KeenHit(AttackOn(slot), FoeSuffers(s, slot, UnitStatus::Bleeding) ? 2 * damage : damage);
    }
  }
  // The bleeding may go only after the last pass; removed earlier, it would cost the remaining
  // passes their doubling.
  ConsumeAilment(s, UnitStatus::Bleeding);
}

Routine BloodBomb(SkillScript s) {
  co_await Incant(s, 0.6f);
  s.SecondStage(BloodBurst);
}

Routine PoisonSpit(SkillScript s) {
  co_await Incant(s, 0.2f);
  s.StepToFront();
  co_await Wait(0.1f);
  s.Sound("PoisonSpit");
  s.Effect({.name = "Ani_PoisonSpit",
            .offset = {2.5f, 1.1f},
            .scale = {1, 1},
            .target = s.AimPoint(FormationPosition::Front)});
  StatusHit(s, AttackType::Front);
  co_await Wait(0.1f);
}

Routine ManyPoison(SkillScript s) {
  co_await Incant(s, 0.2f);
  s.StepToFront();
  s.Sound("ManyPoison");
  co_await Wait(0.1f);
  s.Effect({.name = "Ani_ManyPoison", .offset = {s.BySide(2.2f, 2.6f), 1}, .scale = {2.5f, 2.5f}});
  // The cloud lays its ailment slot by slot and leaves out the empty ones.
  for (const FormationPosition slot : kFormationSlots) {
    if (s.foes().At(slot)) StatusHit(s, AttackOn(slot));
  }
  co_await Wait(0.4f);
}

Routine FallingSpear(SkillScript s) {
  s.Sound("Spear");
  co_await Wait(0.3f);
  // The spread comes from decor_random and not from the user's random(), because it moves the
  // picture alone: the hit below strikes all foes wherever the spear seems to fall.
  const float x = s.user().decor_random().Range(-1.0f, 3.0f);
  s.LooseEffect({.name = "Ani_BloodSpear", .at = s.FoeCentre(), .offset = {x, 0}, .scale = {1, 1}});
  co_await Wait(0.3f);
  s.Sound("Weapon_Bomb");
  s.Sound("EarthQuake");
  s.Shake();
  s.KeenHit(AttackType::All, s.LevelDamage(0.5f, 0.05f));
}

// The spears overlap. One starts every 0.1 seconds without being waited for and lands 0.6 seconds
// after its start, so the last lands about a second after the first was thrown, when this routine
// has already ended.
Routine BloodSpear(SkillScript s) {
  co_await Incant(s, 0.6f);
  for (int spear = 0; spear < 5; ++spear) {
    s.SecondStage(FallingSpear);
    co_await Wait(0.1f);
  }
}

// Poison is checked at each bite, so a foe cured between two passes is spared the rest.
void BiteThePoisoned(const SkillScript& s) {
  for (const FormationPosition slot : kFormationSlots) {
    if (FoeSuffers(s, slot, UnitStatus::Poison)) s.KeenHit(AttackOn(slot), s.LevelDamage(0.5f, 0.05f));
  }
}

Routine Snakes(SkillScript s) {
  s.LooseEffect({.name = "Ani_PoisonSnake", .at = s.FoeCentre(), .scale = {3, 3}});
  s.Sound(s.BySide<std::string_view>("Snake", "PoisonSnake"));
  s.Shake();
  co_await Barrage(s, 5, 0.08f, BiteThePoisoned);
  // Barrage has to be awaited first, since the bites depend on the poison that is removed here.
  ConsumeAilment(s, UnitStatus::Poison);
}

Routine PoisonSnake(SkillScript s) {
  co_await Incant(s, 0.6f);
  s.SecondStage(Snakes);
  co_await Wait(0.1f);
}

// Makes no hit at all: the debuff on the target is the whole effect, laid 0.9 seconds after the
// skulls appear.
Routine HeartBreak(SkillScript s) {
  s.battle().TargetMarkOff();
  co_await Wait(0);
  co_await Incant(s, 0.4f);
  s.PinnedEffect(s.target(), {.name = "Ani_ThreeSkull", .mirror = Mirror::None},
                 {.bone = "head", .offset = {-0.4f, 1.5f}, .scale = {1.5f, 1.5f}});
  co_await Wait(0.9f);
  s.Debuff(s.target());
  co_await Wait(0.1f);
}

constexpr SkillScriptEntry kScripts[] = {
    {SkillCode::BlackMage_DemonContract, DemonContract},
    {SkillCode::BlackMage_BloodBomb, BloodBomb},
    {SkillCode::BlackMage_PoisonSpit, PoisonSpit},
    {SkillCode::BlackMage_ManyPoison, ManyPoison},
    {SkillCode::BlackMage_BloodSpear, BloodSpear},
    {SkillCode::BlackMage_PoisonSnake, PoisonSnake},
    {SkillCode::BlackMage_HeartBreak, HeartBreak, ScriptOpening::AtOnce},
};

}  // namespace

std::span<const SkillScriptEntry> BlackMageScripts() { return kScripts; }

}  // namespace tormalune

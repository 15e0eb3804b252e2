/*
 * Computes what buffs do to a fighter: its stats, the counts its buffs carry and how long ailments
 * last on it. BuffedStats is the centre: for each held buff it adds up the matching rows of the
 * kTerms table, plus a few effects that depend on HP, upgrades or other buffs. The sums are
 * applied to the stats at the end, so shares add up and do not multiply. The functions change
 * neither the record nor the fighter; they return new values for the caller to store.
 */
#include "battle/rules/buff_rules.h"

#include <algorithm>

#include "core/artifact_checks.h"
#include "core/keys.h"

namespace tormalune {
namespace {

using enum SkillCode;

constexpr int kMaxComboCount = 5;

// A Share is a fraction of the fighter's own stat, while Points are added as they are. Stats that
// are percentages themselves use Points here: 10 points raise a chance of 20 to 30, where a share
// of 0.1 would give 22.
enum class TermUnit { Share, Points };
enum class Per { Level, Count, Amount };

/// A buff's term: `base`, and `step` more for each level, count or amount.
struct BuffTerm {
  BuffCode code;
  Stat stat;
  TermUnit unit;
  float base;
  float step = 0;
  // Says which number of the buff multiplies `step`. With Per::Count and a base of 0, a buff with
  // count 0 has no effect yet.
  Per per = Per::Level;
};

constexpr TermUnit kShare = TermUnit::Share;
constexpr TermUnit kPoints = TermUnit::Points;

// The order of the rows does not matter. A buff may have several rows, even for one stat: AllSPDUp
// at level 3 adds a full share and 3 points, so an ST_Regen of 10 rises by 13.
constexpr BuffTerm kTerms[] = {
    {Archer_BattleMotion, Stat::Damage, kShare, 0.05f, 0.01f},
    {Sworder_BattleMotion, Stat::Damage, kShare, 0.05f, 0.01f},
    {Shaman_BloodLust, Stat::Damage, kShare, 0.25f, 0.025f},
    {GreatSworder_SelfATKUp, Stat::Damage, kShare, 0.15f, 0.015f},
    {BlackMage_DemonContract, Stat::Damage, kShare, 0.25f, 0.025f},
    {Axer_RageBomb, Stat::Damage, kShare, 0.1f, 0.01f, Per::Amount},
    {Axer_AllRageBomb, Stat::Damage, kShare, 0.1f, 0.01f, Per::Amount},
    {Thief_ElementalChange, Stat::Damage, kShare, 0, 0.01f, Per::Count},
    {Thief_AttackInstinct, Stat::Damage, kShare, 0, 0.01f, Per::Count},
    {ArtifactCode::ComboRing, Stat::Damage, kShare, 0, 0.1f, Per::Count},
    {Boon::FloorBuffRed, Stat::Damage, kShare, 0, 0.1f},
    {Boon::DamageMoreBuff, Stat::Damage, kShare, 0.1f},
    {ArtifactCode::FrontAttackRing, Stat::Damage, kShare, 0.2f},
    {ArtifactCode::MiddleAttackRing, Stat::Damage, kShare, 0.2f},
    {ArtifactCode::BackAttackRing, Stat::Damage, kShare, 0.2f},
    {ArtifactCode::HornTrumpet, Stat::Damage, kShare, 0.2f},
    {ArtifactCode::DashBoots, Stat::Damage, kShare, 0.3f},
    {UnitStatus::Fire, Stat::Damage, kShare, -0.5f},
    {Hammerer_WeaponBreak, Stat::Damage, kShare, -0.5f},

    {Axer_BattleMotion, Stat::Critical_Percent, kPoints, 5, 1},
    {Gunner_AllCriticalUp, Stat::Critical_Percent, kPoints, 15, 1.5f},
    {GreatSworder_BattleMotion, Stat::Critical_Percent, kPoints, 15, 1.5f},
    {Boon::CriticalMoreBuff, Stat::Critical_Percent, kPoints, 10},

    {Sworder_SelfDEFUp, Stat::Defence, kShare, 0, 0.1f},
    {GreatSworder_ShieldBreak, Stat::Defence, kShare, -0.3f, -0.03f},
    {ArtifactCode::FrontDefenceRing, Stat::Defence, kShare, 0.2f},
    {ArtifactCode::MiddleDefenceRing, Stat::Defence, kShare, 0.2f},
    {ArtifactCode::BackDefenceRing, Stat::Defence, kShare, 0.2f},
    {ArtifactCode::DefenceKit, Stat::Defence, kShare, 0.2f},
    {ArtifactCode::BackStepBoots, Stat::Defence, kShare, 0.3f},
    {Boon::DefenceMoreBuff, Stat::Defence, kShare, 0.1f},

    {Archer_SelfSPDUp, Stat::ST_Regen, kShare, 2.5f, 0.25f},
    {GreatSworder_OverPower, Stat::ST_Regen, kShare, 2.5f, 0.25f},
    {Archer_BornSPD, Stat::ST_Regen, kShare, 0.1f, 0.02f},
    {Boon::FloorBuffBlue, Stat::ST_Regen, kShare, 0, 0.1f},
    {Boon::AllSPDUp, Stat::ST_Regen, kShare, 1},
    {Boon::AllSPDUp, Stat::ST_Regen, kPoints, 0, 1},
    {ArtifactCode::FrontSpeedRing, Stat::ST_Regen, kShare, 0.2f},
    {ArtifactCode::MiddleSpeedRing, Stat::ST_Regen, kShare, 0.2f},
    {ArtifactCode::BackSpeedRing, Stat::ST_Regen, kShare, 0.2f},
    {ArtifactCode::Feather2, Stat::ST_Regen, kShare, 0.2f},
    {ArtifactCode::Feather1, Stat::ST_Regen, kShare, 0.1f},
    {Boon::STRegenMoreBuff, Stat::ST_Regen, kShare, 0.1f},

    {ShieldSworder_HPUp, Stat::Max_HP, kShare, 0.25f, 0.025f},
    {Boon::EXPMoreBuff, Stat::EXPMore, kPoints, 10},
    {Sworder_BulletDefence, Stat::DefenceWeapon_Percent, kPoints, 10, 2},
    {ShieldSworder_BattleMotion, Stat::DefenceWeapon_Percent, kPoints, 10, 2},

    {WhiteMage_AntiFreezing, Stat::Freezing_Reg, kPoints, 20, 2},
    {Boon::WhiteMage_AntiStun, Stat::Stun_Reg, kPoints, 20, 2},
    {BlackMage_AntiBleeding, Stat::Bleeding_Reg, kPoints, 20, 2},
    {BlackMage_AntiPoison, Stat::Poison_Reg, kPoints, 20, 2},
    {WhiteMage_AllRegUp, Stat::Fire_Reg, kPoints, 20, 2},
    {WhiteMage_AllRegUp, Stat::Freezing_Reg, kPoints, 20, 2},
    {WhiteMage_AllRegUp, Stat::Stun_Reg, kPoints, 20, 2},
    {WhiteMage_AllRegUp, Stat::Poison_Reg, kPoints, 20, 2},
    {WhiteMage_AllRegUp, Stat::Bleeding_Reg, kPoints, 20, 2},
    {WhiteMage_AllRegUp, Stat::Elec_Reg, kPoints, 20, 2},
    {WhiteMage_AllRegUp, Stat::Move_Reg, kPoints, 20, 2},
};

constexpr BuffCode kTeamAuras[] = {ShieldSworder_BattleMotion, ShieldSworder_HPUp, WhiteMage_AntiFreezing,
                                   BlackMage_AntiBleeding, BlackMage_AntiPoison};

// Tired has no row, so nothing shortens it.
constexpr std::pair<BuffCode, Stat> kResistanceOfStatus[] = {
    {UnitStatus::Stun, Stat::Stun_Reg}, {UnitStatus::Freezing, Stat::Freezing_Reg},
    {UnitStatus::Fire, Stat::Fire_Reg}, {UnitStatus::Poison, Stat::Poison_Reg},
    {UnitStatus::Elec, Stat::Elec_Reg}, {UnitStatus::Bleeding, Stat::Bleeding_Reg},
};

float PerLevel(int level, float base, float step) { return base + step * static_cast<float>(level); }

// Axer_RageBomb with an Amount of 5 gives 0.1 + 0.01 * 5 = 0.15, which is 30 on a basis Damage of
// 200.
float TermValue(const BuffTerm& term, const Buff& buff, const UnitStats& basis) {
  const float steps =
      term.per == Per::Amount ? buff.Amount : static_cast<float>(term.per == Per::Count ? buff.Count : buff.LV);
  const float value = term.base + term.step * steps;
  return term.unit == kShare ? basis.StatValue(term.stat) * value : value;
}

/// The shares of damage that depend on more than the buff itself.
float ExtraDamageShare(const Buff& buff, const UnitStats& record, float hp, std::optional<int> contract_upgrade) {
  // Comes on top of the contract's own row in kTerms. An upgrade of level 2 adds a further share
  // of 0.14.
  if (buff.code == BlackMage_DemonContract && contract_upgrade) return PerLevel(*contract_upgrade, 0.1f, 0.02f);
  // Grows with the missing part of the record's Max_HP, before buffs. At level 2 with 40 of 100 HP
  // the share is 0.3 * 0.6 = 0.18. The test keeps HP raised above that maximum from giving a
  // negative share.
  if (buff.code == Axer_Berserker && hp < record.Max_HP) {
    return PerLevel(buff.LV, 0.25f, 0.025f) * (record.Max_HP - hp) / record.Max_HP;
  }
  return 0;
}

/// The share of its speed that a Shaman gives up to keep a floor going.
float FloorUpkeep(const Buff& buff, const Fighter& fighter) {
  // Applies to the Shaman's own skill buff. The boon of the same colour has a different code and
  // costs its holder nothing.
  if (FloorBoonOf(buff.code) == Boon::None) return 0;
  const float upkeep = buff.code == Shaman_FloorBuffGreen ? 0.4f : 0.3f;
  return fighter.HasBuff(Shaman_FloorBuffUp) ? upkeep - PerLevel(buff.LV, 0.1f, 0.01f) : upkeep;
}

/// The share of its speed that a WhiteMage keeps under the angel's contract.
float SpeedUnderAngelContract(const Fighter& fighter) {
  const Buff* upgrade = fighter.FindBuff(WhiteMage_AngelContractUp);
  // Without the upgrade the contract takes the whole speed; with it at level 2, a share of 0.6
  // remains.
  return upgrade ? PerLevel(upgrade->LV, 0.5f, 0.05f) : 0;
}

}  // namespace

bool IsTeamAura(BuffCode code) { return std::ranges::find(kTeamAuras, code) != std::end(kTeamAuras); }

Boon FloorBoonOf(BuffCode code) {
  if (code == Shaman_FloorBuffRed) return Boon::FloorBuffRed;
  if (code == Shaman_FloorBuffBlue) return Boon::FloorBuffBlue;
  if (code == Shaman_FloorBuffGreen) return Boon::FloorBuffGreen;
  return Boon::None;
}

// `held` is the buff already carried under this code, or null the first time. Codes that are not
// handled here, and the first laying of both Thief buffs, get 0. The amount loses its fraction.
int BuffCountAfter(const BuffRequest& request, const Buff* held, const Store& store) {
  const BuffCode code = request.code;
  const int level = request.level;
  const int amount = static_cast<int>(request.amount);
  if (code == Sworder_NextCritical || code == ShieldSworder_ProtectShield) return amount;
  if (code == ArtifactCode::ComboRing) return held ? std::min(held->Count + 1, kMaxComboCount) : amount;
  if (code == Gunner_WowShot) {
    if (!held) return keys::Gunner_WowShot_Stack().Get(store);
    return held->Count + (Common::CheckArtifactHave(store, ArtifactCode::AnotherBullet) ? 2 : 1);
  }
  if (code == Axer_Rage) {
    // At level 2 the cap is 26, so a count of 24 with an amount of 5 ends at 26. The first laying
    // takes the stored stack instead.
    return held ? std::min(held->Count + amount, 3 * level + 20) : keys::Axer_Rage_Stack().Get(store);
  }
  // At level 3 a renewal adds 13 up to a cap of 26, so two renewals after the first laying fill
  // it.
  if (code == Thief_ElementalChange && held) return std::min(held->Count + level + 10, 2 * level + 20);
  // Here the amount is the cap, and the level is the step.
  if (code == Thief_AttackInstinct && held) return std::min(held->Count + level, amount);
  return 0;
}

Stat ResistanceAgainst(BuffCode code) {
  for (const auto& [status, resistance] : kResistanceOfStatus) {
    if (status == code) return resistance;
  }
  return Stat::None;
}

float ResistedDuration(const UnitStats& stats, const BuffRequest& request) {
  const Stat resistance = ResistanceAgainst(request.code);
  if (resistance == Stat::None) return request.duration;
  // Half the resistance counts as a percentage off: with a resistance of 50, a duration of 10
  // becomes 7.5.
  return request.duration * (100 - 0.5f * stats.StatValue(resistance)) / 100;
}

UnitStats BuffedStats(const UnitStats& record, const Fighter& fighter, std::optional<int> contract_upgrade) {
  UnitStats basis = record;
  UnitStats sums;
  // The order of the buffs matters for the angel's contract: with a speed of 10 and no upgrade, a
  // 0.2 speed share held before it adds 2, but one after it adds 0.
  for (const Buff& buff : fighter.held_buffs) {
    // The contract replaces the speed, so the speed buffs laid after it are shares of what it leaves.
    if (buff.code == WhiteMage_AngelContract) basis.ST_Regen = record.ST_Regen * SpeedUnderAngelContract(fighter);
    for (const BuffTerm& term : kTerms) {
      if (term.code == buff.code) sums.AddStat(term.stat, TermValue(term, buff, basis));
    }
    sums.Damage += record.Damage * ExtraDamageShare(buff, record, fighter.HP, contract_upgrade);
    // Taken from the record's speed, so the angel's contract does not make the upkeep cheaper.
    sums.ST_Regen -= record.ST_Regen * FloorUpkeep(buff, fighter);
  }
  // Applied after the loop so that no buff builds on another's gain: two shares of 0.2 on a Damage
  // of 100 give 140, not 144.
  for (const Stat stat : AllOf<Stat>()) basis.AddStat(stat, sums.StatValue(stat));
  return basis;
}

}  // namespace tormalune

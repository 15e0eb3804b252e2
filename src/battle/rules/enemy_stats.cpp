/*
 * Builds an enemy's record from the current floor and its traits. Base stats grow with floor and
 * power, are scaled by class and leadership, then go through the cap check, and last of all lose
 * what the party's artifacts cut. That order matters: a cut made before the caps could vanish into
 * the excess that the caps remove.
 */
#include "battle/rules/enemy_stats.h"

#include "battle/rules/held_artifacts.h"
#include "core/keys.h"
#include "core/rules.h"
#include "core/skill.h"
#include "platform/format.h"

namespace tormalune {
namespace {

constexpr int kMaxActionPoints = 10;
constexpr float kLeaderFactor = 1.3f;

struct HpStep {
  int above_floor;
  float hp;
};
// Steps add up, and a floor must be past the mark: floor 1000 gains nothing, floor 1001 gains
// 10,000 and floor 2600 has 10,000 + 30,000 + 30,000 = 70,000.
constexpr HpStep kHpSteps[] = {{1000, 10'000}, {2000, 30'000},  {2500, 30'000}, {3000, 60'000},
                               {3500, 60'000}, {4000, 120'000}, {4500, 120'000}};

struct ArtifactCut {
  ArtifactCode artifact;
  Stat stat;
  float points;
};
// Points are taken off one by one, so two artifacts on the same stat stack: both ice pieces
// together cut 60 from `Freezing_Reg`.
constexpr ArtifactCut kArtifactCuts[] = {
    {ArtifactCode::IceCloak, Stat::Freezing_Reg, 30},
    {ArtifactCode::IceBoots, Stat::Freezing_Reg, 30},
    {ArtifactCode::FireGloves, Stat::Fire_Reg, 30},
    {ArtifactCode::FireShoulder, Stat::Fire_Reg, 30},
    {ArtifactCode::PoisonBracer, Stat::Poison_Reg, 30},
    {ArtifactCode::PoisonBoots, Stat::Poison_Reg, 30},
    {ArtifactCode::BleedingBoots, Stat::Bleeding_Reg, 30},
    {ArtifactCode::BleedingShoulder, Stat::Bleeding_Reg, 30},
    {ArtifactCode::ElecBracer, Stat::Elec_Reg, 30},
    {ArtifactCode::ElecHand, Stat::Elec_Reg, 30},
    {ArtifactCode::ShockBracer, Stat::Stun_Reg, 30},
    {ArtifactCode::ShockGloves, Stat::Stun_Reg, 30},
    {ArtifactCode::DestroyerGloves, Stat::DefenceWeapon_Percent, 15},
    {ArtifactCode::DestroyerShoulder, Stat::DefenceWeapon_Percent, 15},
};
constexpr float kBlackMageRingCut = 20;
constexpr float kPrincessCrownCut = 15;

float DeepFloorHp(int floor) {
  float hp = 0;
  for (const HpStep& step : kHpSteps) hp += floor > step.above_floor ? step.hp : 0;
  // By here the steps total 430,000. Floor 5001 adds 1,500,300 - 1,380,000 = 120,300, about the
  // size of the last step, and each floor after it adds 300 more.
  return floor > 5000 ? hp + static_cast<float>(300 * floor - 1'380'000) : hp;
}

/// The factor on HP and defence.
float Toughness(UnitClass unit_class) {
  switch (unit_class) {
    case UnitClass::Sworder:
    case UnitClass::Thief:
    case UnitClass::Gunner:
    case UnitClass::Archer:
    case UnitClass::Axer: return 1.15f;
    case UnitClass::ShieldSworder:
    case UnitClass::GreatSworder:
    case UnitClass::Hammerer:
    case UnitClass::Spearer: return 1.3f;
    default: return 1;
  }
}

UnitStats BaseStats(int floor, const EnemyTraits& enemy) {
  const float f = static_cast<float>(floor);
  const float p = static_cast<float>(enemy.power);
  const float depth = f * 0.01f + 1;
  const bool princess = enemy.skin_type.princess;
  const float deep_guard = floor > 2000 ? (f - 2000) * 0.005f : 0;

  UnitStats stats;
  stats.Max_Behavior = kMaxActionPoints;
  stats.Start_Behavior = RoundToNearest(p * 0.5f + depth);
  stats.ST_Regen = f * 0.01f + 25 + p;
  stats.Damage = f * 0.3f + 15 + depth * (3 * p);
  stats.Critical_Percent = 2 * p + 10;
  stats.Critical_Damage = f * 0.1f + 50 + 5 * p;
  // On floor 100 with power 2, `depth` is 2, so the sum is 1700 + 450 + 2 * 130 = 2410. For a
  // princess the power term alone grows by half, to 390.
  stats.Max_HP = f * 17 + 450 + (princess ? f * 0.005f + 1 : 1) * depth * (65 * p) + DeepFloorHp(floor);
  stats.Defence = f;
  stats.DefenceWeapon_Percent = 2 * p + 5 + deep_guard;
  // The flat 30 begins at floor 1001 and `deep_guard` at 2001; on floor 3000 the latter is 5.
  const float resistance = (princess ? f * 0.1f + 50 : 3 * p + 5) + (floor > 1000 ? 30.0f : 0.0f) + deep_guard;
  for (const Stat stat : kResistances) stats.AddStat(stat, resistance);

  stats.Max_HP *= Toughness(enemy.unit_class);
  stats.Defence *= Toughness(enemy.unit_class);
  // Multiplies on top of the class factor, so a leading Hammerer has 1.3 * 1.3 = 1.69 times the
  // base HP.
  if (enemy.leader) {
    stats.Max_HP *= kLeaderFactor;
    stats.Damage *= kLeaderFactor;
    stats.Defence *= kLeaderFactor;
  }
  return stats;
}

/// These come after the caps, and may take a stat below 0.
void ApplyArtifactCuts(UnitStats& stats, const Store& store, bool party_has_black_mage) {
  const HeldArtifacts held(store);
  if (party_has_black_mage && held(ArtifactCode::BlackMageRing)) {
    // Adds to the single cuts below: with this ring and both ice pieces, `Freezing_Reg` loses 80.
    for (const Stat stat : kResistances) stats.AddStat(stat, -kBlackMageRingCut);
  }
  if (held(ArtifactCode::PrincessDefenceCrown) && Common::CheckTeamSkinTypeCount(store, "Princess") > 0) {
    stats.Critical_Percent -= kPrincessCrownCut;
  }
  for (const ArtifactCut& cut : kArtifactCuts) {
    if (held(cut.artifact)) stats.AddStat(cut.stat, -cut.points);
  }
}

}  // namespace

Unit GetEnemyClass(const Store& store, const EnemyTraits& enemy, bool party_has_black_mage) {
  Unit record;
  record.Leader_YN = enemy.leader;
  record.Tribe = enemy.tribe;
  record.Class = enemy.unit_class;
  record.SkinType = enemy.skin_type;
  record.LV = keys::Dungeon_Floor().Get(store);
  // Assigns only the stats part of the record, so the traits and level set above survive.
  static_cast<UnitStats&>(record) = BaseStats(record.LV, enemy);
  record.HP = record.Max_HP;
  record.Behavior = record.Start_Behavior;
  // Skill numbers start at 1 while the array starts at 0, so the first entry holds the level of
  // skill 1. The skill is looked up at level 1 just to read its `Max_LV`.
  for (int skill_no = 1; int& level : record.Skill_LV) {
    const Skill skill = Common::GetSkillInfo(store, enemy.tribe, enemy.unit_class, skill_no++, 1, enemy.skin_type);
    level = EnemySkillLevel(enemy.power, skill.Max_LV);
  }
  record.CheckMaxStat(Side::Enemy);
  ApplyArtifactCuts(record, store, party_has_black_mage);
  return record;
}

}  // namespace tormalune

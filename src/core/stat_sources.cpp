/*
 * Computes a unit's stats in steps, each adding one source to the stats already in the unit.
 * `SetBaseStats` must come first because it overwrites them, and the sets that `AddEquipment`
 * returns are what `AddSetEffects` needs. The grade, cosmetic and artifact steps take shares of
 * the stats as they find them, so changing the order of the steps changes the result.
 */
#include "core/stat_sources.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/armor_sets.h"
#include "content/artifact_bonuses.h"
#include "core/artifact_checks.h"
#include "core/rules.h"
#include "core/weapon.h"

namespace tormalune {
namespace {

struct GradeStats {
  float damage;
  float defence;
  float max_hp;
  float regen;
  float critical_percent;
  int start_behavior;
  int walk_count;
};

// Indexed by grade minus one, so the rows must stay in order of grade.
constexpr GradeStats kGradeStats[kMaxUnitGrade] = {
    {90, 12, 1000, 35, 5, 4, 165},    // 1 star
    {104, 15, 1150, 36, 6, 4, 170},   // 2
    {120, 18, 1320, 37, 7, 5, 175},   // 3
    {138, 22, 1520, 38, 8, 5, 180},   // 4
    {160, 27, 1750, 39, 10, 5, 185},  // 5
    {188, 33, 2050, 40, 11, 6, 190},  // 6
    {220, 40, 2400, 41, 12, 6, 195},  // 7
    {258, 48, 2800, 42, 13, 6, 200},  // 8
    {302, 58, 3250, 43, 14, 7, 205},  // 9
    {355, 70, 3800, 45, 15, 7, 215},  // 10
};
constexpr float kBaseCriticalDamage = 50;
constexpr int kBaseMaxBehavior = 10;

struct TribeBonus {
  UnitTribe tribe;
  Stat stat;
  float amount;
};

constexpr TribeBonus kTribeBonuses[] = {
    {UnitTribe::Human, Stat::Walk_Count, 10},        {UnitTribe::Human, Stat::EXPMore, 10},
    {UnitTribe::Human, Stat::ST_Regen, 1},           {UnitTribe::Vampire, Stat::Damage, 6},
    {UnitTribe::Vampire, Stat::Critical_Percent, 5}, {UnitTribe::Vampire, Stat::Bleeding_Reg, 15},
    {UnitTribe::Undead, Stat::Defence, 4},           {UnitTribe::Undead, Stat::Stun_Reg, 10},
    {UnitTribe::Undead, Stat::Poison_Reg, 15},       {UnitTribe::Dragon, Stat::Max_HP, 100},
    {UnitTribe::Dragon, Stat::Boss_Add_Damage, 5},   {UnitTribe::Dragon, Stat::Fire_Reg, 15},
};
constexpr float kPrincessTribeFactor = 2;
constexpr float kLeaderFactor = 1.3f;
constexpr float kBonusPerGrade = 0.02f;

void ScaleMainStats(UnitStats& stats, float factor) {
  stats.Damage *= factor;
  stats.Defence *= factor;
  stats.Max_HP *= factor;
}

// The item's own options and its rune options share one array, the runes in the second half.
// `RuneOptionValue` counts runes from 1, which is why the loop does too. The race option counts
// only for a wearer of the item's tribe.
void AddWeapon(Unit& unit, const Weapon& weapon) {
  unit.AddStat(Common::getItemValueType(weapon.Code.type), weapon.Strength());
  for (int k = 1; k <= kRuneSlotCount; ++k) {
    unit.AddStat(weapon.Option[k - 1], weapon.OptionValue[k - 1]);
    unit.AddStat(weapon.Option[kRuneSlotCount + k - 1], weapon.RuneOptionValue(k));
  }
  if (weapon.Race == unit.Tribe) unit.AddStat(weapon.Race_Option, weapon.Race_Value);
}

}  // namespace

void SetBaseStats(Unit& unit) {
  const GradeStats& base = kGradeStats[std::clamp(unit.Grade, 1, kMaxUnitGrade) - 1];
  // Assigns just the `UnitStats` part, so whatever earlier steps had added is dropped, while the
  // unit's tribe, skin type and leader flag stay for the lines below.
  static_cast<UnitStats&>(unit) = {.Damage = base.damage,
                                   .Defence = base.defence,
                                   .Max_HP = base.max_hp,
                                   .ST_Regen = base.regen,
                                   .Critical_Percent = base.critical_percent,
                                   .Critical_Damage = kBaseCriticalDamage,
                                   .Walk_Count = base.walk_count,
                                   .Start_Behavior = base.start_behavior,
                                   .Max_Behavior = kBaseMaxBehavior};

  const float tribe_factor = unit.SkinType.princess ? kPrincessTribeFactor : 1;
  for (const TribeBonus& bonus : kTribeBonuses) {
    if (bonus.tribe == unit.Tribe) unit.AddStat(bonus.stat, bonus.amount * tribe_factor);
  }
  // Comes after the tribe bonuses so that it raises them too: a grade 1 Vampire leader has (90 +
  // 6) x 1.3 = 124.8 damage, or 132.6 as a princess, whose tribe bonus is doubled.
  if (unit.Leader_YN) ScaleMainStats(unit, kLeaderFactor);
}

WornSets AddEquipment(Unit& unit, const Store& store) {
  WornSets worn_sets;
  for (int slot = 1; slot <= kEquipmentSlotCount; ++slot) {
    const Weapon weapon = Weapon::Load(store, WeaponSlot::Worn(unit.UnitNo, slot));
    AddWeapon(unit, weapon);
    // Kept by slot, so that the set bonuses can be worked out once all the pieces are known.
    worn_sets[slot - 1] = weapon.SetCode;
  }
  return worn_sets;
}

// Grade 1 gives a factor of 1 and grade 6 one of 1.1, on top of the higher base values that the
// grade already brought.
void AddGradeBonus(Unit& unit) { ScaleMainStats(unit, 1 + kBonusPerGrade * (static_cast<float>(unit.Grade) - 1)); }

void AddSetEffects(Unit& unit, const WornSets& worn_sets) {
  for (const ArmorSetBonus& bonus : EarnedSetBonuses(worn_sets)) unit.AddStat(bonus.option, bonus.value);
}

void AddCosmeticBonuses(Unit& unit, const Store& store) {
  const auto share = [&](CosmeticKind kind) { return OwnedCosmeticBonusPercent(store, kind, unit.SkinType) / 100; };
  // The shares are added before they are applied: 10% from costumes and 20% from hairs raise
  // damage by 30%, not by the 32% of two successive raises.
  const float costumes_and_hairs = share(CosmeticKind::Skin) + share(CosmeticKind::Hair);
  const float hats = share(CosmeticKind::Hat);

  unit.Damage += unit.Damage * costumes_and_hairs;
  unit.Defence += unit.Defence * costumes_and_hairs;
  unit.Max_HP += unit.Max_HP * (costumes_and_hairs + hats);
  unit.ST_Regen += unit.ST_Regen * hats;
  // The slack keeps a product such as 150 x 0.3f from being rounded up a whole step.
  constexpr float kSlack = 1e-3f;
  // Extra steps are rounded up to whole ones: 165 steps with a 30% share give 49.5, so 50 are
  // added. With no hats the slack makes the product slightly negative, which still rounds up to
  // zero.
  unit.AddStat(Stat::Walk_Count, std::ceil(static_cast<float>(unit.Walk_Count) * hats - kSlack));
}

void AddArtifactBonuses(Unit& unit, const Store& store) {
  // Percentages add up: each is taken of the stat as it was before any artifact.
  const UnitStats before = unit;
  // Filled at the first bonus that counts, so a unit without one never loads the counters, and the
  // others share a single load.
  std::optional<ArtifactCounters> counters;
  for (const ArtifactBonus& bonus : ArtifactBonuses()) {
    if (!bonus.AppliesTo(unit.Tribe, unit.Class) || !Common::CheckArtifactHave(store, bonus.code)) continue;
    if (!counters) counters = LoadArtifactCounters(store);

    const float amount = bonus.AmountNow(*counters);
    const bool in_points = !Common::PercentCheck(bonus.stat).empty();
    // A stat for which `PercentCheck` gives a text takes the amount as it is. Others take it as a
    // percentage of `before`: with 200 damage, bonuses of 10 and 20 add 20 and 40, making 260
    // rather than 264.
    unit.AddStat(bonus.stat, in_points ? amount : before.StatValue(bonus.stat) * amount / 100);
  }
}

}  // namespace tormalune

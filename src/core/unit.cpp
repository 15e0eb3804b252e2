#include "core/unit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "content/cosmetics.h"
#include "content/skills.h"
#include "core/data_manager.h"
#include "core/rules.h"
#include "core/skill.h"
#include "core/stat_sources.h"
#include "platform/format.h"
#include "platform/utf8.h"

namespace tormalune {
namespace {

constexpr float kMaxPercent = 100;
constexpr float kMaxEnemyRegen = 100;
constexpr int kMaxEnemyBehavior = 20;
constexpr float kMaxEnemyResistance = 90;
constexpr float kMaxEnemyParry = 30;

/// Calls `visit(field)` for the field of a stat.
template <typename Stats, typename Visit>
void VisitStat(Stats& stats, Stat stat, Visit visit) {
  switch (stat) {
    case Stat::None: return;
    case Stat::Damage: return visit(stats.Damage);
    case Stat::Defence: return visit(stats.Defence);
    case Stat::Max_HP: return visit(stats.Max_HP);
    case Stat::ST_Regen: return visit(stats.ST_Regen);
    case Stat::Critical_Percent: return visit(stats.Critical_Percent);
    case Stat::Critical_Damage: return visit(stats.Critical_Damage);
    case Stat::Boss_Add_Damage: return visit(stats.Boss_Add_Damage);
    case Stat::DefenceWeapon_Percent: return visit(stats.DefenceWeapon_Percent);
    case Stat::Stun_Reg: return visit(stats.Stun_Reg);
    case Stat::Freezing_Reg: return visit(stats.Freezing_Reg);
    case Stat::Bleeding_Reg: return visit(stats.Bleeding_Reg);
    case Stat::Poison_Reg: return visit(stats.Poison_Reg);
    case Stat::Fire_Reg: return visit(stats.Fire_Reg);
    case Stat::Elec_Reg: return visit(stats.Elec_Reg);
    case Stat::Move_Reg: return visit(stats.Move_Reg);
    case Stat::EXPMore: return visit(stats.EXPMore);
    case Stat::Walk_Count: return visit(stats.Walk_Count);
    case Stat::Start_Behavior: return visit(stats.Start_Behavior);
    case Stat::Max_Behavior: return visit(stats.Max_Behavior);
  }
}

/// Calls `visit(key, field)` for every stored field.
template <typename Record, typename Visit>
void ForEachStoredField(Record& unit, Visit visit) {
  const UnitKeys keys(unit.UnitNo);
  visit(keys.SkinType(), unit.SkinType);
  visit(keys.Name(), unit.Name);
  visit(keys.TypedName(), unit.TypedName);
  visit(keys.Tribe(), unit.Tribe);
  visit(keys.Class(), unit.Class);
  visit(keys.HatNo(), unit.HatNo);
  visit(keys.HairNo(), unit.HairNo);
  visit(keys.SkinNo(), unit.SkinNo);
  visit(keys.CapeNo(), unit.CapeNo);
  visit(keys.WingNo(), unit.WingNo);
  visit(keys.HornNo(), unit.HornNo);
  visit(keys.TailNo(), unit.TailNo);
  visit(keys.Grade(), unit.Grade);
  visit(keys.Max_Floor(), unit.Max_Floor);
  visit(keys.Star_EXP(), unit.Star_EXP);
  visit(keys.LV(), unit.LV);
  visit(keys.Behavior(), unit.Behavior);
  visit(keys.EXP(), unit.EXP);
  visit(keys.Stress(), unit.Stress);
  visit(keys.HP(), unit.HP);
  for (int slot = 1; slot <= kSkillSlotCount; ++slot) {
    visit(keys.SetSkill_No(slot), unit.SetSkill_No[slot - 1]);
    visit(keys.SetSkill_Count(slot), unit.SetSkill_Count[slot - 1]);
  }
  for (int no = 1; no <= kSkillLevelCount; ++no) visit(keys.Skill_LV(no), unit.Skill_LV[no - 1]);
}

/// Longer than any name that the game gives or lets the player type.
constexpr std::size_t kLongestName = 40;

/// A count or an amount as a damaged store may hold it: anything but a finite number at or above 0 reads as 0.
float Amount(float value, float most = std::numeric_limits<float>::max()) {
  return std::isfinite(value) && value > 0 ? std::min(value, most) : 0;
}

/// Brings what a damaged store may hold back into the range that the game can hold, each to its nearest value.
void KeepSound(Unit& unit) {
  using Limits = Data_Manager_Cntr;
  // The skin type names the tribe and the class that the unit was made with.
  if (unit.Tribe == UnitTribe::None) unit.Tribe = unit.SkinType.tribe;
  if (unit.Class == UnitClass::None) unit.Class = unit.SkinType.unit_class;
  // A cosmetic number outside its catalogue wears nothing of that kind.
  const auto wear = [&unit](int& no, int last) {
    if (no < 0 || no > last) no = 0;
  };
  wear(unit.HatNo, CosmeticMaxNo(CosmeticKind::Hat, unit.SkinType));
  wear(unit.HairNo, CosmeticMaxNo(CosmeticKind::Hair, unit.SkinType));
  wear(unit.SkinNo, CosmeticMaxNo(CosmeticKind::Skin, unit.SkinType));
  for (int* accessory : {&unit.CapeNo, &unit.WingNo, &unit.HornNo, &unit.TailNo}) {
    wear(*accessory, std::numeric_limits<int>::max());
  }
  unit.Grade = std::clamp(unit.Grade, 1, kMaxUnitGrade);
  unit.Max_Floor = std::clamp(unit.Max_Floor, 0, Limits::Max_Dungeon_Floor);
  unit.LV = std::clamp(unit.LV, 0, Limits::Max_LV + kOverLVLevels);
  unit.Behavior = std::max(unit.Behavior, 0);
  unit.Star_EXP = Amount(unit.Star_EXP);
  unit.EXP = Amount(unit.EXP);
  unit.Stress = Amount(unit.Stress, Limits::Max_Stress);
  unit.HP = Amount(unit.HP);
  if (unit.Name.size() > kLongestName) {
    const std::u32string name = DecodeUtf8(unit.Name);
    if (name.size() > kLongestName) unit.Name = EncodeUtf8(std::u32string_view(name).substr(0, kLongestName));
  }

  const int skill_count = Common::GetMaxSkillCount(unit.Class);
  for (int& no : unit.SetSkill_No) {
    if (no < 0 || no > skill_count) no = 0;
  }
  for (int& count : unit.SetSkill_Count) count = std::clamp(count, 0, kUnlimitedUses);
  // Each skill keeps to its own levels when it is used; here it is enough that no level is beyond all of them.
  static const int kHighestSkillLevel = [] {
    int highest = 0;
    for (const SkillCode code : AllOf<SkillCode>()) highest = std::max(highest, SkillValuesAt(code, 1).Max_LV);
    return highest + kMostExtraSkillLevels;
  }();
  for (int& level : unit.Skill_LV) level = std::clamp(level, 0, kHighestSkillLevel);
}

void Limit(UnitStats& stats, Stat stat, float most) {
  VisitStat(stats, stat, [most]<typename T>(T& field) { field = std::clamp<T>(field, 0, static_cast<T>(most)); });
}

}  // namespace

float UnitStats::StatValue(Stat stat) const {
  float value = 0;
  VisitStat(*this, stat, [&value](auto field) { value = static_cast<float>(field); });
  return value;
}

void UnitStats::AddStat(Stat stat, float amount) {
  VisitStat(*this, stat, [amount]<typename T>(T& field) {
    if constexpr (std::is_integral_v<T>) {
      field = FloorToInt(static_cast<float>(field) + amount);
    } else {
      field += amount;
    }
  });
}

Unit Unit::Load(const Store& store, int unit_no, bool leader) {
  Unit unit{.UnitNo = unit_no, .Leader_YN = leader};
  unit.LoadInfo(store);
  return unit;
}

Unit Unit::Newcomer(int unit_no, UnitSkinType skin_type, int grade, std::string name) {
  Unit unit{.UnitNo = unit_no,
            .SkinType = skin_type,
            .Name = std::move(name),
            .Tribe = skin_type.tribe,
            .Class = skin_type.unit_class,
            .Grade = grade,
            .Max_Floor = 1};
  unit.SetBasicSkill();
  return unit;
}

void Unit::LoadInfo(const Store& store) {
  AddUnitStat(store);
  if (empty()) return;

  const WornSets worn_sets = AddEquipment(*this, store);
  AddGradeBonus(*this);
  AddSetEffects(*this, worn_sets);
  AddCosmeticBonuses(*this, store);
  AddArtifactBonuses(*this, store);
  CheckMaxStat(Side::Player);
}

void Unit::AddUnitStat(const Store& store) {
  *this = {.UnitNo = UnitNo, .Leader_YN = Leader_YN};
  if (!UnitKeys(UnitNo).InUse(store)) return;

  ForEachStoredField(*this, [&store](const auto& key, auto& field) { field = key.Get(store); });
  KeepSound(*this);
  SetBaseStats(*this);
}

void Unit::Repair(Store& store, int unit_no) {
  const UnitKeys keys(unit_no);
  // A dismissed fighter loses its skin type's key; one whose key is only damaged is still there, and is rebuilt from
  // its tribe and class so that it keeps what it wears.
  if (keys.SkinType().Exists(store) && !keys.InUse(store)) {
    const UnitTribe tribe = keys.Tribe().Get(store);
    const UnitClass unit_class = keys.Class().Get(store);
    if (tribe != UnitTribe::None && unit_class != UnitClass::None) keys.SkinType().Set(store, {tribe, unit_class});
  }
  if (!keys.InUse(store)) return;
  Unit stored{.UnitNo = unit_no};
  ForEachStoredField(stored, [&store](const auto& key, auto& field) { field = key.Get(store); });
  Unit sound = stored;
  KeepSound(sound);
  // NaN differs from itself, so a NaN is written back too.
  if (sound != stored) sound.Save(store);
}

void Unit::Save(Store& store) const {
  ForEachStoredField(*this, [&store](const auto& key, const auto& field) { key.Set(store, field); });
}

void Unit::Delete(Store& store) const { UnitKeys(UnitNo).SkinType().Delete(store); }

void Unit::SetBasicSkill() {
  Skill_LV.fill(1);
  if (Class != UnitClass::None) SetSkill_No = BasicSkillsOf(Class);
}

void Unit::CheckMaxStat(Side side) {
  const bool enemy = side == Side::Enemy;
  if (enemy) {
    ST_Regen = std::min(ST_Regen, kMaxEnemyRegen);
    Max_Behavior = std::min(Max_Behavior, kMaxEnemyBehavior);
  } else {
    Start_Behavior = std::min(Start_Behavior, Max_Behavior);
    Limit(*this, Stat::Critical_Percent, kMaxPercent);
  }
  HP = std::min(HP, Max_HP);
  Behavior = std::min(Behavior, Max_Behavior);
  for (const Stat resistance : kResistances) Limit(*this, resistance, enemy ? kMaxEnemyResistance : kMaxPercent);
  Limit(*this, Stat::DefenceWeapon_Percent, enemy ? kMaxEnemyParry : kMaxPercent);
}

}  // namespace tormalune

#pragma once

#include <array>
#include <string>

#include "content/vocabulary.h"
#include "core/unit_keys.h"

namespace tormalune {

/// Skill numbers that have a stored level; no class uses them all.
inline constexpr int kSkillLevelCount = 12;

/// The derived stats: recomputed at every load and never stored. Chances and resistances are in percentage points.
struct UnitStats {
  float Damage = 0;
  float Defence = 0;
  float Max_HP = 0;
  float ST_Regen = 0;
  float Critical_Percent = 0;
  float Critical_Damage = 0;
  float Boss_Add_Damage = 0;
  float DefenceWeapon_Percent = 0;
  float Stun_Reg = 0;
  float Freezing_Reg = 0;
  float Bleeding_Reg = 0;
  float Poison_Reg = 0;
  float Fire_Reg = 0;
  float Elec_Reg = 0;
  float Move_Reg = 0;
  float EXPMore = 0;
  int Walk_Count = 0;
  int Start_Behavior = 0;
  int Max_Behavior = 0;

  /// 0 for `Stat::None`.
  float StatValue(Stat stat) const;
  /// A whole-number stat takes the whole part of the amount.
  void AddStat(Stat stat, float amount);

  bool operator==(const UnitStats&) const = default;
};

inline constexpr std::array kResistances = {Stat::Stun_Reg, Stat::Freezing_Reg, Stat::Bleeding_Reg, Stat::Poison_Reg,
                                            Stat::Fire_Reg, Stat::Elec_Reg,     Stat::Move_Reg};

/// The record of a fighter. Entry k - 1 of an array is stored under the number k. For one stored field, use UnitKeys.
struct Unit : UnitStats {
  /// 1..56 in the roster, from 1001 among the recruits. Like `Leader_YN` it is the caller's to set, and loading keeps
  /// it.
  int UnitNo = 0;
  bool Leader_YN = false;

  /// Empty when the number is free.
  UnitSkinType SkinType;
  std::string Name;
  /// The name as the player last typed it. While the name is still that, it stays as it is in every language.
  std::string TypedName;
  UnitTribe Tribe = UnitTribe::None;
  UnitClass Class = UnitClass::None;
  int HatNo = 0;
  int HairNo = 0;
  int SkinNo = 0;
  int CapeNo = 0;
  int WingNo = 0;
  int HornNo = 0;
  int TailNo = 0;
  int Grade = 0;
  /// The deepest floor that the unit has reached.
  int Max_Floor = 0;
  float Star_EXP = 0;

  // What a run changes.
  int LV = 0;
  int Behavior = 0;
  float EXP = 0;
  float Stress = 0;
  float HP = 0;
  /// The skill number in each slot; 0 for an empty slot.
  std::array<int, kSkillSlotCount> SetSkill_No{};
  /// The uses left in each slot.
  std::array<int, kSkillSlotCount> SetSkill_Count{};
  std::array<int, kSkillLevelCount> Skill_LV{};

  /// The record of a number after LoadInfo.
  static Unit Load(const Store& store, int unit_no, bool leader = false);
  /// An unsaved newcomer with its class's basic skills, who may start on floor 1.
  static Unit Newcomer(int unit_no, UnitSkinType skin_type, int grade, std::string name);

  /// Reads the stored fields and recomputes every stat: base, equipment, grade, sets, cosmetics, artifacts, caps.
  /// A free number gives an empty record.
  void LoadInfo(const Store& store);
  /// Reads the stored fields and sets only the base stats, those of grade, tribe and leadership.
  void AddUnitStat(const Store& store);
  /// Writes the stored fields; an empty record frees the number.
  void Save(Store& store) const;
  /// Writes back, each at its nearest sound value, the stored fields of a number that a damaged store holds out of
  /// range, so that what reads them one by one agrees with the record. Changes nothing else.
  static void Repair(Store& store, int unit_no);
  /// Frees the number. Its other keys stay until they are overwritten.
  void Delete(Store& store) const;
  /// Sets every skill level to 1 and fills the slots with the class's basic skills, in the record only.
  void SetBasicSkill();
  /// Limits the stats to the caps of a side.
  void CheckMaxStat(Side side);

  bool empty() const { return SkinType.empty(); }

  bool operator==(const Unit&) const = default;
};

}  // namespace tormalune

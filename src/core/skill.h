#pragma once

#include <string>

#include "content/skills.h"

namespace tormalune {

class Store;
struct Unit;

/// The levels that the run's artifacts can add to a skill's maximum: its class's tome and the tome of all.
inline constexpr int kMostExtraSkillLevels = 2;

/// One skill of a unit at a level. Its `Max_LV` includes what the run's artifacts add.
struct Skill : SkillValues {
  /// A player unit's skill is at its stored level, an enemy's at the level that `EnemyPower` gives.
  /// Reads only the unit's number, tribe, class and skin type. A number that the class lacks gives an empty record.
  void LoadSkillInfo(const Store& store, const Unit& unit, int UnitSkillNo, Side side, int EnemyPower = 0);
  void ResetInfo() { *this = {}; }

  bool empty() const { return Code == SkillCode::None; }
  std::string Name(const Lang_Manager_Cntr& lang) const { return SkillName(lang, Code); }
  std::string Desc(const Lang_Manager_Cntr& lang) const { return SkillDesc(lang, Code, LV); }
};

/// A tenth of the maximum per point of power, rounded up, and at most the maximum.
int EnemySkillLevel(int power, int max_level);

namespace Common {

/// A class's skill at a level. An empty slot (number 0) or a number that the class lacks gives an empty record.
Skill GetSkillInfo(const Store& store, UnitTribe tribe, UnitClass unit_class, int UnitSkillNo, int UnitSkillLV,
                   UnitSkinType skin_type);

}  // namespace Common
}  // namespace tormalune

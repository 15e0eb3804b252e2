/*
 * Lists a unit's working values under fixed names, to be read as text or written to the store.
 * `WorkingValues()` builds a fresh list from the unit, its record and, through `AddSkills()`, its
 * skills. `LoadOne()` searches that list for one name, and `SaveInfo_PrevStage()` writes one entry
 * or all of them. The names are part of the store's keys, so renaming one also changes where its
 * value is kept.
 */
#include <variant>

#include "battle/unit/unit_cntr.h"
#include "core/data_manager.h"
#include "platform/format.h"

namespace tormalune {
namespace {

/// A working value under its field name. Not all of them can be asked for by name.
struct NamedValue {
  std::string name;
  // The alternative held here decides both how `LoadOne()` formats the value and which type of key
  // it is stored under.
  std::variant<int, float, std::string> value;
  bool readable = true;
};

// Indexed by the unit's position, so the order must match that enum; `at()` throws for a position
// beyond the four.
constexpr std::array kPositionNames = {"Front", "Middle", "Back", "Ready"};
/// Carried by every unit, though nothing raises them and no rule reads them.
constexpr std::array kIdleStats = {"Hit_Rate",  "Avoid_Percent", "HP_Regen", "Temp2_Reg",
                                   "Temp3_Reg", "Temp4_Reg",     "Temp5_Reg"};

std::string KindLetter(SkillKind kind) {
  return kind == SkillKind::Active ? "A" : kind == SkillKind::Passive ? "P" : "";
}

// Skills and slots are numbered from 1 in the names. Of a slot's values, only the skill number can
// be asked for through `LoadOne()`; the others are just stored.
void AddSkills(const UnitSkills& skills, std::vector<NamedValue>& values) {
  for (int skill_no = 1; const int level : skills.Skill_LV) {
    values.push_back({NumberedKey("Skill_", skill_no++, "_LV"), level});
  }
  for (int slot_no = 1; const SkillSlot& slot : skills.slots) {
    const std::string prefix = NumberedKey("SetSkill_", slot_no++, "_");
    values.push_back({prefix + "No", slot.No});
    values.push_back({prefix + "LV", slot.LV, false});
    values.push_back({prefix + "CoolTime", slot.CoolTime, false});
    values.push_back({prefix + "NeedBehavior", slot.NeedBehavior, false});
    values.push_back({prefix + "Count", slot.Count, false});
    values.push_back({prefix + "APType", KindLetter(slot.APType), false});
  }
}

std::vector<NamedValue> WorkingValues(const Unit_Cntr& unit) {
  const Unit& record = unit.unitClass;
  std::vector<NamedValue> values = {
      {"UnitNo", unit.UnitNo, false},
      {"TeamNo", static_cast<int>(unit.TeamNo), false},
      {"ST", unit.ST, false},
      {"Name", record.Name},
      {"Tribe", ToString(unit.Tribe)},
      {"Class", ToString(unit.Class)},
      {"SkinType", ToString(unit.SkinType)},
      {"Position", kPositionNames.at(static_cast<std::size_t>(unit.Position))},
      {"Leader_YN", unit.Leader_YN ? "Y" : "N"},
      {"Grade", record.Grade},
      {"HatNo", record.HatNo},
      {"HairNo", record.HairNo},
      {"SkinNo", record.SkinNo},
      {"CapeNo", record.CapeNo},
      {"WingNo", record.WingNo},
      {"HornNo", record.HornNo},
      {"TailNo", record.TailNo},
      {"Max_SkillCount", unit.IsPlayer() ? Common::GetMaxSkillCount(unit.Class) : 0},
      {"Max_LV", unit.IsPlayer() ? Data_Manager_Cntr::Max_LV : 0},
      {"LV", unit.LV},
      {"Behavior", unit.Behavior},
      {"EXP", unit.EXP},
      {"Stress", unit.Stress},
      {"HP", unit.HP},
  };
  for (const Stat stat : AllOf<Stat>()) {
    // `StatValue()` gives a float for any stat, but these three are kept as whole numbers.
    // Replacing the value switches the variant to `int`, so 3.0 is stored as the integer 3.
    const bool whole = stat == Stat::Walk_Count || stat == Stat::Start_Behavior || stat == Stat::Max_Behavior;
    values.push_back({ToString(stat), unit.StatValue(stat)});
    if (whole) values.back().value = static_cast<int>(unit.StatValue(stat));
  }
  // The literal must stay a float, as a plain 0 would store these under integer keys.
  for (const char* name : kIdleStats) values.push_back({name, 0.0f});
  AddSkills(unit.skills, values);
  return values;
}

}  // namespace

// Gives an empty text both for an unknown name and for one that is not readable. `TeamNo` is such
// a name, and its number is had under "Team" instead. The whole list is built on each call, which
// matters if many values are asked for in a row.
std::string LoadOne(const Unit_Cntr& unit, std::string_view StatType) {
  if (StatType == "Team") return NumberText(static_cast<int>(unit.TeamNo));
  for (const auto& [name, value, readable] : WorkingValues(unit)) {
    if (name != StatType || !readable) continue;
    if (const int* whole = std::get_if<int>(&value)) return NumberText(*whole);
    if (const float* decimal = std::get_if<float>(&value)) return NumberText(*decimal);
    return std::get<std::string>(value);
  }
  return {};
}

// Ignores `readable`, so values that `LoadOne()` withholds are written too. A name that is not in
// the list writes nothing.
void SaveInfo_PrevStage(const Unit_Cntr& unit, std::string_view Type) {
  for (const auto& [name, value, readable] : WorkingValues(unit)) {
    if (Type != "All" && Type != name) continue;
    // The key joins "UC_", the unit's number, "_" and the name, which keeps the values of
    // different units apart.
    const std::string key = NumberedKey("UC_", unit.UnitNo, "_" + name);
    // `T` is the type the variant holds at that moment, so an `int`, a `float` and a text each go
    // to a key of their own type.
    std::visit([&]<typename T>(const T& typed) { StoreKey<T>(key).Set(unit.store(), typed); }, value);
  }
}

}  // namespace tormalune

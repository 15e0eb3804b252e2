#pragma once

#include <array>
#include <string>

#include "core/unit.h"

namespace tormalune {

class Lang_Manager_Cntr;

/// A stat that has a line to itself, with the name of that line's object.
struct MainStat {
  Stat stat;
  std::string_view object_name;
};

inline constexpr std::array<MainStat, 5> kMainStats = {{
    {Stat::Damage, "Txt_Damage"},
    {Stat::Defence, "Txt_Defence"},
    {Stat::Max_HP, "Txt_HP"},
    {Stat::EXPMore, "Txt_EXPMore"},
    {Stat::Walk_Count, "Txt_WalkCount"},
}};

/// Words a unit's stats. Given what they were before, it marks each with its change.
class StatLines {
 public:
  StatLines(const Lang_Manager_Cntr& lang, const UnitStats& now, const UnitStats* before = nullptr)
      : lang_(lang), now_(now), before_(before) {}

  /// Any stat but the two of action points, which share the first line of Offence().
  std::string Line(Stat stat) const;
  std::string Offence() const;
  std::string Resistance() const;

 private:
  std::string Value(Stat stat) const;
  std::string FirstValue(Stat stat) const;
  std::string Mark(Stat stat) const;

  const Lang_Manager_Cntr& lang_;
  const UnitStats& now_;
  const UnitStats* before_;
};

}  // namespace tormalune

/*
 * Turns stats into rich text, one line per stat, with a dimmed name, the value at the right and,
 * if earlier stats were given, the change after it. Line() is the building block, and Offence()
 * and Resistance() join several with line breaks. The object only refers to the translations and
 * stats it was given, so these must outlive it.
 */
#include "lobby/widgets/stat_lines.h"

#include <algorithm>

#include "content/colors.h"
#include "content/lang_manager.h"

namespace tormalune {
namespace {

struct StatLabel {
  Stat stat;
  std::string_view key;
};

// A stat missing here gets an empty line from Line(). The two action point stats are left out
// because Offence() words them together.
constexpr StatLabel kLabels[] = {
    {Stat::Damage, "Menu_Manager_23"},           {Stat::Defence, "Menu_Manager_24"},
    {Stat::Max_HP, "Menu_Manager_25"},           {Stat::EXPMore, "Menu_Manager_26"},
    {Stat::Walk_Count, "Menu_Manager_27"},       {Stat::ST_Regen, "Menu_Manager_29"},
    {Stat::Critical_Percent, "Menu_Manager_30"}, {Stat::Critical_Damage, "Menu_Manager_31"},
    {Stat::Boss_Add_Damage, "Menu_Manager_32"},  {Stat::DefenceWeapon_Percent, "Menu_Manager_33"},
    {Stat::Stun_Reg, "Menu_Manager_34"},         {Stat::Freezing_Reg, "Menu_Manager_35"},
    {Stat::Bleeding_Reg, "Menu_Manager_36"},     {Stat::Poison_Reg, "Menu_Manager_37"},
    {Stat::Fire_Reg, "Menu_Manager_38"},         {Stat::Elec_Reg, "Menu_Manager_39"},
    {Stat::Move_Reg, "Menu_Manager_40"},
};

// Every language names the stat first. The name is dimmed, and the numbers after it form a column at the right.
constexpr std::string_view kLabelTag = "<color=#CFC5E8>";
// This closes the colour that kLabelTag opens, so the two must be used as a pair: the tag before
// the translated text, and these in front of its first value.
constexpr std::string_view kValueTags = "</color><right>";

}  // namespace

std::string StatLines::Value(Stat stat) const { return lang_.Decimal(now_.StatValue(stat), 1); }

std::string StatLines::FirstValue(Stat stat) const { return std::string(kValueTags) + Value(stat); }

std::string StatLines::Mark(Stat stat) const {
  // The change is now minus before, so a rise from 10 to 12.5 gives 2.5. It reads before_ without
  // a check; callers must make sure it is set.
  return Common::ShowChangeValue(lang_, now_.StatValue(stat) - before_->StatValue(stat));
}

std::string StatLines::Line(Stat stat) const {
  const auto* label = std::ranges::find(kLabels, stat, &StatLabel::stat);
  if (label == std::end(kLabels)) return {};
  const std::string line = std::string(kLabelTag) + lang_.Format(label->key, FirstValue(stat));
  return before_ ? line + " " + Mark(stat) : line;
}

std::string StatLines::Offence() const {
  const Stat start = Stat::Start_Behavior;
  const Stat most = Stat::Max_Behavior;
  std::string text(kLabelTag);
  // With earlier stats the translation itself places the marks, since each has to follow its own
  // value within the line. That is why it takes four arguments instead of two.
  text += before_ ? lang_.Format("Menu_Manager_196", FirstValue(start), Mark(start), Value(most), Mark(most))
                  : lang_.Format("Menu_Manager_28", FirstValue(start), Value(most));
  // Together with the line above these make five, the number of lines that the stat sheet lays out
  // for this block.
  for (const Stat stat : {Stat::ST_Regen, Stat::Critical_Percent, Stat::Critical_Damage, Stat::Boss_Add_Damage}) {
    text += "\n" + Line(stat);
  }
  return text;
}

std::string StatLines::Resistance() const {
  std::string text = Line(Stat::DefenceWeapon_Percent);
  for (const Stat stat : kResistances) text += "\n" + Line(stat);
  return text;
}

}  // namespace tormalune

/*
 * Answers questions about skills by reading the rows of SkillTable. SkillCodeOf turns a unit's
 * class and skill number into a code, with VariantOf settling the numbers that several skills
 * share. From that code RowOf finds the row, and At works out its curves for a level, both for the
 * values and for the description. The buff checks start from a buff's text instead and match it
 * against the skill codes or short lists of names. Nothing here changes state, so the functions
 * may be called in any order.
 */
#include "content/skills.h"

#include <algorithm>
#include <cmath>

#include "content/lang_manager.h"
#include "content/skill_table.h"

namespace tormalune {
namespace {

using enum SkillCode;

// These names are compared whole and with their case, so a buff is found only if its text is
// spelled exactly as here.
constexpr std::string_view kStackBuffs[] = {"Gunner_WowShot", "Thief_ElementalChange", "Thief_AttackInstinct",
                                            "Axer_Rage"};
constexpr std::string_view kStageBuffs[] = {"CriticalMoreBuff", "STRegenMoreBuff", "Feather1",   "Feather2",
                                            "EXPMoreBuff",      "DefenceMoreBuff", "DefenceKit", "DamageMoreBuff"};
/// A passive buff that the battle knows although no class has it as a skill.
constexpr std::string_view kUnlistedPassive = "WhiteMage_AntiStun";

/// The class of each skill, which its code begins with.
constexpr auto kClassOfSkill = [] {
  // The extra entry is for None, as the array is indexed by the code's own value. It stays zero
  // because the loop fills only the entries of the codes it visits.
  std::array<UnitClass, kEnumCount<SkillCode> + 1> classes{};
  for (const SkillCode code : AllOf<SkillCode>()) {
    const std::string_view text = EnumText(code);
    // A code such as Axer_Rage would give "Axer". The first underscore ends the class, so later
    // ones, as in Spearer_BigSlash_Fire, do no harm.
    classes[static_cast<std::size_t>(code)] = ParseEnum<UnitClass>(text.substr(0, text.find('_')));
  }
  return classes;
}();

UnitClass ClassOf(const SkillRow& row) { return kClassOfSkill[static_cast<std::size_t>(row.code)]; }

// Codes count from 1 after None while rows count from 0, hence the subtraction. The code must not
// be None, for which the index would wrap round to a huge number; callers test for it first. The
// table's order must follow the enum's.
const SkillRow& RowOf(SkillCode code) { return SkillTable()[static_cast<std::size_t>(code) - 1]; }

// The level is not limited here. With base 2 and 0.25 per level, level 3 gives 2.75, or 2 if the
// curve is whole.
float At(const LevelCurve& curve, int level) {
  // Rounding to hundredths keeps 1 + 10 x 0.2 from falling just short of 3.
  const float value = std::round((curve.base + curve.per_level * static_cast<float>(level)) * 100) / 100;
  // A falling curve stops at 0: base 20 with -3 per level would reach -4 at level 8. The floor
  // comes after the rounding, or a value just short of a whole number would lose one.
  return std::max(0.0f, curve.whole ? std::floor(value) : value);
}

// A unit without a tribe gets no skill at all, while Dragon and Other share one.
SkillCode BigSlashOf(UnitTribe tribe) {
  switch (tribe) {
    case UnitTribe::Human: return Spearer_BigSlash_Fire;
    case UnitTribe::Vampire: return Spearer_BigSlash_Bleeding;
    case UnitTribe::Undead: return Spearer_BigSlash_Poison;
    case UnitTribe::Dragon:
    case UnitTribe::Other: return Spearer_BigSlash_Freezing;
    case UnitTribe::None: break;
  }
  return None;
}

/// Where several skills share a number, picks among them, given the first.
SkillCode VariantOf(SkillCode first, UnitTribe tribe, bool princess) {
  switch (first) {
    case Sworder_TripleSlash:
      // Being a princess outweighs the tribe, so this test has to come before it. A Human princess
      // gets Sworder_WindBlade, while a Vampire Sworder who is none gets Sworder_TripleElecSlash.
      if (princess) return Sworder_WindBlade;
      return tribe == UnitTribe::Human || tribe == UnitTribe::Undead ? Sworder_TripleSlash : Sworder_TripleElecSlash;
    case GreatSworder_Cyclone: return tribe == UnitTribe::Human ? GreatSworder_Cyclone : GreatSworder_Combo;
    case Axer_Immortality: return tribe == UnitTribe::Undead ? Axer_Immortality : Axer_AngerToBlood;
    case Spearer_BigSlash_Fire: return BigSlashOf(tribe);
    default: return first;
  }
}

}  // namespace

SkillCode SkillCodeOf(UnitTribe tribe, UnitClass unit_class, int skill_no, bool princess) {
  // Rows that no unit can learn carry the number 0, so without this an empty slot could match one
  // of them.
  if (skill_no == 0) return None;
  // The first matching row wins, and VariantOf knows a shared number only by its first code.
  // Moving another variant ahead of it in the table would skip the choice by tribe and princess.
  for (const SkillRow& row : SkillTable()) {
    if (row.no == skill_no && ClassOf(row) == unit_class) return VariantOf(row.code, tribe, princess);
  }
  return None;
}

SkillValues SkillValuesAt(SkillCode code, int level) {
  if (code == None) return {};
  const SkillRow& row = RowOf(code);
  const bool passive = row.area == SkillArea::None;
  // A passive skill ignores its row's duration and reports the endless one. LV repeats the level
  // that was asked for, even above Max_LV.
  return {.Code = code,
          .APType = passive ? SkillKind::Passive : SkillKind::Active,
          .Area = row.area,
          .LV = level,
          .Max_LV = row.max_level,
          .Need_Behavior = row.cost.points,
          .Count = row.cost.uses,
          .CoolTime = At(row.cost.cooldown, level),
          .Duration = passive ? kEndlessDuration : At(row.duration, level),
          .Amount = At(row.amount, level)};
}

std::array<int, kSkillSlotCount> BasicSkillsOf(UnitClass unit_class) {
  // The casters' first five skills would leave them without a cheap attack.
  switch (unit_class) {
    // Zeros stand for empty slots, which SkillCodeOf answers with None.
    case UnitClass::None: return {};
    case UnitClass::WhiteMage: return {9, 3, 5, 6, 8};
    case UnitClass::BlackMage: return {3, 4, 5, 6, 9};
    case UnitClass::Shaman: return {10, 1, 2, 3, 5};
    default: return {1, 2, 3, 4, 5};
  }
}

std::string SkillName(const Lang_Manager_Cntr& lang, SkillCode code) {
  return code == None ? "" : lang.getText("SkillName_" + ToString(code));
}

std::string SkillDesc(const Lang_Manager_Cntr& lang, SkillCode code, int level) {
  if (code == None) return {};
  const SkillRow& row = RowOf(code);
  // The order of the arguments fixes which figure {0} to {3} stand for. The duration is taken from
  // the row even for a passive skill, so the text never quotes kEndlessDuration.
  return lang.Format("SkillDesc_" + ToString(code), At(row.first, level), At(row.second, level),
                     At(row.duration, level), At(row.amount, level));
}

std::string SkillIconPath(SkillCode code) { return code == None ? "" : "Sprite/UI/Icon/Skill/Skill_" + ToString(code); }

int Common::GetMaxSkillCount(UnitClass unit_class) {
  int count = 0;
  for (const SkillRow& row : SkillTable()) {
    // Takes the highest number rather than counting rows, because variants that share a number
    // would be counted more than once.
    if (ClassOf(row) == unit_class) count = std::max(count, row.no);
  }
  return count;
}

bool Common::CheckTargettingSkill(SkillCode code) {
  return code != None && (RowOf(code).area == SkillArea::Target || RowOf(code).area == SkillArea::Ally);
}

bool Common::CheckPassiveBuff(std::string_view BuffCode) {
  const auto code = ParseEnum<SkillCode>(BuffCode);
  // A text that is no skill code parses to None, which must not reach RowOf; it can then be
  // passive only as the one unlisted buff.
  return code == None ? BuffCode == kUnlistedPassive : RowOf(code).area == SkillArea::None;
}

bool Common::CheckStackBuff(std::string_view BuffCode) { return std::ranges::count(kStackBuffs, BuffCode) > 0; }

bool Common::CheckStageBuff(std::string_view BuffCode) { return std::ranges::count(kStageBuffs, BuffCode) > 0; }

}  // namespace tormalune

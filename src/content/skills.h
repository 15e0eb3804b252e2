#pragma once

#include <array>
#include <string>
#include <string_view>

#include "content/skill_code.h"
#include "content/vocabulary.h"

namespace tormalune {

class Lang_Manager_Cntr;

/// A skill with this many uses never runs out.
inline constexpr int kUnlimitedUses = 9999;
/// A buff of this duration never ends.
inline constexpr float kEndlessDuration = 9999;

enum class SkillKind { None, Active, Passive };
/// Whom a skill is aimed at. It describes the skill; the scripts choose their own targets.
enum class SkillArea { None, Self, Ally, Allies, Front, Target, Enemies };

/// A skill's catalogue values at one level. All are zero for `SkillCode::None`.
struct SkillValues {
  SkillCode Code = SkillCode::None;
  SkillKind APType = SkillKind::None;
  SkillArea Area = SkillArea::None;
  int LV = 0;
  int Max_LV = 0;
  int Need_Behavior = 0;
  /// Uses per run.
  int Count = 0;
  float CoolTime = 0;
  /// Seconds of the buff or status that the skill lays.
  float Duration = 0;
  float Amount = 0;
};

/// The skill that a class has under a number; `None` for a number that it lacks. A few differ by tribe or for a
/// princess.
SkillCode SkillCodeOf(UnitTribe tribe, UnitClass unit_class, int skill_no, bool princess);

/// Answers for any level, also 0 and those above the maximum. `Max_LV` leaves artifacts out: see Common::GetSkillInfo.
SkillValues SkillValuesAt(SkillCode code, int level);

/// The skill numbers in a new unit's five slots.
std::array<int, kSkillSlotCount> BasicSkillsOf(UnitClass unit_class);

std::string SkillName(const Lang_Manager_Cntr& lang, SkillCode code);
/// The description with the numbers of that level.
std::string SkillDesc(const Lang_Manager_Cntr& lang, SkillCode code, int level);
/// "Sprite/UI/Icon/Skill/Skill_<code>".
std::string SkillIconPath(SkillCode code);

namespace Common {

int GetMaxSkillCount(UnitClass unit_class);

/// Whether the skill waits for the player to choose a target.
bool CheckTargettingSkill(SkillCode code);

/// Whether the buff is that of a passive skill. A skill's buff has the skill's code.
bool CheckPassiveBuff(std::string_view BuffCode);
/// Whether the buff counts stacks.
bool CheckStackBuff(std::string_view BuffCode);
/// Whether the buff outlasts battles and is saved with the run.
bool CheckStageBuff(std::string_view BuffCode);

}  // namespace Common
}  // namespace tormalune

#pragma once

#include <string_view>

#include "battle/rules/skill_cast.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace tormalune {

class Unit_Cntr;

/// A unit runs one routine of this name at a time,
inline constexpr std::string_view kSkillRoutine = "IE_Skill";
/// and any number of these beside it.
inline constexpr std::string_view kSecondStageRoutine = "IE_Skill_Step_2";

/// Plays one use of a skill: what all skills begin with, then its script, then the return to rest.
Routine IE_Skill(Unit_Cntr& user, SkillCast cast, Ref<Unit_Cntr> target);

}  // namespace tormalune

#pragma once

#include <span>

#include "battle/skills/skill_script.h"

namespace tormalune {

/// Most scripts begin one step after the skill is used.
enum class ScriptOpening { NextStep, AtOnce };

struct SkillScriptEntry {
  SkillCode code;
  SkillRoutine script;
  ScriptOpening opening = ScriptOpening::NextStep;
};

// The scripts of each class, from the file of that name.
std::span<const SkillScriptEntry> SworderScripts();

/// Null for a skill that has no script.
const SkillScriptEntry* FindSkillScript(SkillCode code);

}  // namespace tormalune

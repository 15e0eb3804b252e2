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
std::span<const SkillScriptEntry> ShieldSworderScripts();
std::span<const SkillScriptEntry> GreatSworderScripts();
std::span<const SkillScriptEntry> BlackMageScripts();
std::span<const SkillScriptEntry> ArcherScripts();
std::span<const SkillScriptEntry> GunnerScripts();
std::span<const SkillScriptEntry> ShamanScripts();
std::span<const SkillScriptEntry> WhiteMageScripts();
std::span<const SkillScriptEntry> ThiefScripts();
std::span<const SkillScriptEntry> SpearerScripts();
std::span<const SkillScriptEntry> AxerScripts();
std::span<const SkillScriptEntry> HammererScripts();

/// Null for a skill that has no script.
const SkillScriptEntry* FindSkillScript(SkillCode code);

}  // namespace tormalune

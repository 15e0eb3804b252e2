#include "battle/skills/skill_registry.h"

namespace tormalune {

const SkillScriptEntry* FindSkillScript(SkillCode code) {
  for (const auto scripts : {SworderScripts()}) {
    for (const SkillScriptEntry& entry : scripts) {
      if (entry.code == code) return &entry;
    }
  }
  return nullptr;
}

}  // namespace tormalune

/*
 * Finds the script for a skill code by searching the class tables in turn, where the first match
 * wins.
 */
#include "battle/skills/skill_registry.h"

namespace tormalune {

const SkillScriptEntry* FindSkillScript(SkillCode code) {
  for (const auto scripts : {SworderScripts(), ShieldSworderScripts(), GreatSworderScripts(), BlackMageScripts(),
                             ArcherScripts(), GunnerScripts(), ShamanScripts(), WhiteMageScripts(), ThiefScripts(),
                             SpearerScripts(), AxerScripts(), HammererScripts()}) {
    for (const SkillScriptEntry& entry : scripts) {
      // The span is a copy, but the entry is not in it, so its address outlasts the loop.
      if (entry.code == code) return &entry;
    }
  }
  return nullptr;
}

}  // namespace tormalune

#pragma once

#include "battle/skills/skill_script.h"

// Steps and scripts that several classes share.

namespace tormalune {

/// The arc of a one-handed swing.
constexpr SkillEffect SlashArc(float rotation = 25) {
  return {.name = "Ani_Sprite_Slash_1", .offset = {2, 0.5f}, .scale = {3, 5}, .rotation = rotation};
}

/// Steps to the front and strikes the front foe once.
Routine PlainSlash(SkillScript s);

}  // namespace tormalune

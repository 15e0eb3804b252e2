#pragma once

#include <string_view>

namespace tormalune {

class Assets;
struct IconHue;
struct Recipe;

/// An icon on the square tile of a skill.
Recipe SkillTileRecipe(std::string_view icon, const IconHue& hue);

/// The icons of classes, skills and artifacts.
void AddContentArt(Assets& assets);

}  // namespace tormalune

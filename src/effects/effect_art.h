#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"

namespace tormalune {

class Assets;

/// Adds the recipe that paints any effect shape in any hue.
void AddEffectArt(Assets& assets);

/// The resource path of a shape of assets/shapes/effects/ in a hue.
std::string EffectSpritePath(std::string_view shape, Color hue);

}  // namespace tormalune

#pragma once

#include <algorithm>

#include "platform/color.h"
#include "platform/text.h"

// The game's colours for hits and ailments are pure ones. These are the forms in which a battle draws them.

namespace tormalune {

/// A tint multiplies, so a pure colour would leave a figure one dark channel: it is laid on as a wash.
constexpr Color Wash(Color tint) {
  constexpr float kStrength = 0.5f;
  return Lerp(kWhite, tint, kStrength);
}

/// Letters that run from white down to the colour. A dark colour would be lost in the hall, so it keeps its letters and
/// gets a pale outline: that also tells a poison's bite from a heal.
constexpr TextStyle Glowing(TextStyle style, Color color) {
  constexpr float kDark = 0.5f;
  const bool dark = std::max({color.r, color.g, color.b}) < kDark;
  style.color = dark ? color : kWhite;
  style.gradient = dark ? color : Lerp(color, kWhite, 0.25f);
  if (dark) style.outline_color = Lerp(color, kWhite, 0.85f);
  return style;
}

}  // namespace tormalune

#pragma once

#include "platform/scene.h"

namespace tormalune {

/// The least width and height, in window pixels, of a tappable object to the touch: about a thumb's print.
inline constexpr float kThumbPixels = 46;

/// How the canvas sits in a window: as large as fits, in the middle.
struct Viewport {
  Vec2 pixels = kCanvasSize;

  constexpr float Scale() const { return std::min(pixels.x / kCanvasSize.x, pixels.y / kCanvasSize.y); }
  constexpr Vec2 Margin() const { return (pixels / Scale() - kCanvasSize) / 2; }
  /// A window's pixels count from its top left corner.
  constexpr Affine CanvasToWindow() const { return {{Scale(), 0}, {0, -Scale()}, pixels / 2}; }
  /// A thumb's print in canvas pixels.
  constexpr float ThumbReach() const { return kThumbPixels / Scale(); }
};

}  // namespace tormalune

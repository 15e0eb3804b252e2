#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

namespace tormalune {

class Node;

/// What to play and where. It is read at once, so nothing in it has to outlive the call.
struct EffectRequest {
  std::string_view name;
  Vec2 position;           ///< In the world.
  Vec2 scale{0.5f, 0.5f};  ///< Relative to the parent; a negative x mirrors the effect.
  float rotation = 0;      ///< In the world, in degrees.
  Node* parent = nullptr;  ///< Without one the effect stands alone in the world.
  Color color = kWhite;    ///< Only some effects take a tint. White leaves them in their own colours.
  Vec2 target;             ///< Where a bullet flies to.
};

/// The sorting orders of effects in the world. Figures stand between the first two.
inline constexpr int kEffectOrderBehind = 5;
inline constexpr int kEffectOrderFront = 500;
/// Gas clouds count up from here, each over the last.
inline constexpr int kEffectOrderGas = 1000;

}  // namespace tormalune

#pragma once

#include <string_view>

#include "platform/skeleton_data.h"

namespace tormalune {

class Assets;

/// The one skeleton that every figure shares, with its animations and every look part as a skin.
const SkeletonData& FigureRig(Assets& assets);

// A is the leading side, towards the foe and away from the viewer; B is the near side.
namespace rig {

/// Figures are drawn, and their poses written, in these pixels.
inline constexpr float kPixelsPerUnit = 40;

// clang-format off
enum Bone {
  kRoot, kHip, kTorso, kBody, kNeck, kHead, kHair, kCape, kWings, kHem, kTail,
  kArmA, kForearmA, kHandA, kGripA, kShield, kThighA, kBootA,
  kArmB, kForearmB, kHandB, kGripB, kThighB, kBootB,
};
// clang-format on

/// Where the legs start on the hip, and how high the knees stand.
inline constexpr float kHipHeight = 92;
inline constexpr Vec2 kLegRootA{12, -10};
inline constexpr Vec2 kLegRootB{-13, -11};
inline constexpr float kKneeHeight = 40;
inline constexpr float kThighLength = 42;

/// Every slot shows the attachment of this name, so a later part replaces an earlier one.
inline constexpr std::string_view kWorn = "worn";

}  // namespace rig
}  // namespace tormalune

#pragma once

#include <string_view>
#include <vector>

#include "platform/skeleton_data.h"

// Animations are written as whole-body stances, in degrees and art pixels, and turned into bone timelines here.
namespace tormalune::rig {

struct Arm {
  float raise = 0;  ///< From the shoulder to the hand: 0 is down, 90 forward, 180 up, whatever the lean.
  float bend = 0;   ///< Of the elbow.
  float blade = 0;  ///< Where a held blade points: 0 is up, 90 forward, 180 down.
};

struct Foot {
  float x = 0;
  float lift = 0;
  float toe_down = 0;
};

struct Stance {
  Vec2 hip;         ///< From where it is when standing straight.
  float lean = 0;   ///< Of the torso, forward.
  float nod = 0;    ///< Of the head, forward, whatever the lean.
  float twist = 0;  ///< Brings the near shoulder forward.
  float reach = 0;  ///< Brings the far shoulder forward.
  Arm a;
  Arm b;
  Foot foot_a{23};
  Foot foot_b{-27};
  float wind = 0;  ///< Lifts hair, cape, tail and hem backwards.
  float jump = 0;
  float topple = 0;  ///< The whole figure falls backwards about its heels.
};

enum class Face { Calm, Shut, Shout, Wince, Dizzy };

struct StanceKey {
  float time = 0;
  Stance stance;
  Ease ease = Ease::InOutSine;  ///< Of the way here.
};

struct FaceKey {
  float time = 0;
  Face face = Face::Calm;
};

/// An animation that ends at its last key. Hair and cloth follow each key `cloth_lag` seconds late.
Animation Animate(const SkeletonData& data, std::string_view name, const std::vector<StanceKey>& keys,
                  const std::vector<FaceKey>& faces, float cloth_lag);

}  // namespace tormalune::rig

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/image.h"

namespace tormalune {

/// Each particle takes a value between the two.
struct Spread {
  float low = 0;
  float high = low;
};

/// How a particle system behaves. Lengths are in the node's units, angles in degrees, times in seconds.
struct Emitter {
  std::string_view sprite;
  int count = 12;
  bool loop = false;     ///< A steady stream of `count` particles, or else one burst.
  float burst_time = 0;  ///< The time over which a burst is let out.
  float delay = 0;
  Spread life{0.5f};
  Vec2 area;      ///< The box around the pivot in which they start.
  Spread radius;  ///< How far along their direction they start.
  Spread direction{0, 360};
  Spread speed;
  float drag = 0;  ///< The rate at which they lose speed.
  Vec2 gravity;
  Spread size{1};  ///< Their width.
  float end_scale = 1;
  Spread rotation;
  Spread spin;            ///< Degrees a second.
  bool align = false;     ///< Turns the picture's x axis along the travel.
  float fade_in = 0;      ///< The share of the life spent fading in,
  float fade_out = 0.5f;  ///< and out.
  Color end_tint = kWhite;
  Blend blend = Blend::Normal;
};

/// Particles in the node's own space and colour. They start afresh each time the node comes into view.
/// Their places follow from the time alone, so they cost nothing unless they are drawn.
class Particles : public Node {
 public:
  Particles(Scene& scene, std::string name, const Emitter& emitter);

  void Replay();
  void Draw(Painter& painter) const override;
  bool FollowsTime() const override { return true; }
  bool DrawsAsDrawn() const override;
  std::optional<int> StepsUntilChange(float time_scale) const override;

 private:
  void OnShownChanged(bool shown) override;
  /// The time since the first was let out at which they are shown, at that many window pixels to the node's unit.
  double ShownTime(float pixels_per_unit) const;
  /// What is drawn at that time: none while nothing can be, before the first or after a burst.
  std::optional<double> Look(double time) const;

  Emitter emitter_;
  const Picture* picture_;
  double started_ = 0;
  std::uint64_t seed_ = 0;
  struct Drawn {
    std::optional<double> look;
    float pixels_per_unit;
  };
  mutable std::optional<Drawn> drawn_;  ///< What it was last drawn as, at that many window pixels to the node's unit.
};

}  // namespace tormalune

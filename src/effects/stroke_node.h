#pragma once

#include "effects/painting.h"

namespace tormalune {

struct Picture;

/// Plays a stroke from its start each time it comes into view. As with particles, its pose follows from the time alone,
/// so it costs nothing unless it is drawn, and its picture is made at one size only.
class StrokeNode : public Node {
 public:
  /// The stroke's times are shares of `seconds`.
  StrokeNode(Scene& scene, std::string name, std::string_view sprite, const fx::Stroke& stroke, float seconds);

  bool loop = false;
  /// Light adds to what lies behind it, and is soft enough to be drawn from a coarse picture.
  bool is_light = false;

  void Draw(Painter& painter) const override;

 private:
  void OnShownChanged(bool shown) override;

  const Picture* picture_;
  fx::Stroke stroke_;
  float seconds_;
  double started_ = 0;
};

}  // namespace tormalune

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
  bool FollowsTime() const override { return true; }
  bool DrawsAsDrawn() const override;
  std::optional<int> StepsUntilChange(float time_scale) const override;

 private:
  void OnShownChanged(bool shown) override;
  /// How far along the stroke it is now: below 0 before it begins, past 1 after it ends.
  float Progress() const;

  const Picture* picture_;
  fx::Stroke stroke_;
  float seconds_;
  double started_ = 0;
  /// How far along it was drawn, where it was drawn at all.
  mutable std::optional<std::optional<float>> drawn_;
};

}  // namespace tormalune

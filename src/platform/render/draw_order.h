#pragma once

#include <vector>

#include "platform/scene.h"

namespace tormalune {

/// A shown node with all that it inherits, in canvas pixels.
struct PlacedNode {
  Node* node = nullptr;
  Affine to_canvas;
  Rect clip;
  Color tint;
  Vec2 rest_scale{1, 1};  ///< Of its axes on the canvas, without a press or a passing tween.
  int order = 0;
};

/// The shown nodes of a scene from the back to the front: what drawing and hit-testing both go by. Drawing leaves out
/// whatever lies under an opaque fill of the whole window, such as a screen over the world.
class DrawOrder {
 public:
  /// Presses shrink buttons for the eye only, so hit-testing leaves them out.
  enum class Presses { Shown, Ignored };

  /// The answer holds until the next call.
  const std::vector<PlacedNode>& Collect(const Scene& scene, Presses presses);
  /// Whether the last drawing left out all of the world, as the canvas covers the window.
  bool LeftOutWorld() const { return left_out_world_; }

 private:
  PlacedNode Place(Node& node, const PlacedNode& parent);
  void CollectWorld(Node& node, const PlacedNode& parent);
  void CollectCanvas(Node& node, const PlacedNode& parent);
  void SortFrom(std::size_t first);
  bool CoversWindow(const PlacedNode& placed) const;

  std::vector<PlacedNode> placed_;
  Presses presses_ = Presses::Shown;
  Rect window_;
  bool left_out_world_ = false;
};

}  // namespace tormalune

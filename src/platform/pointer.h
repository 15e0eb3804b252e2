#pragma once

#include "platform/render/draw_order.h"

namespace tormalune {

/// The node that a tap at a point of the canvas goes to; null when there is none. It is the topmost node there that
/// blocks taps, unless that is no button: then a tappable node in front of it whose box, widened about its centre to
/// `reach` canvas pixels on each axis, holds the point takes the tap, the nearest to its drawn box first.
Node* HitTest(const std::vector<PlacedNode>& placed, Vec2 point, float reach);

/// The one finger: turns its moves, in canvas pixels, into presses, taps and drags.
class Pointer {
 public:
  void Press(Scene& scene, Vec2 point);
  void Move(Scene& scene, Vec2 point);
  void Release(Scene& scene, Vec2 point);
  /// Lets go without a tap.
  void Cancel();
  /// Rolls the scroll area at `point`; a notch away from the player is positive.
  void Roll(Scene& scene, Vec2 point, float notches);
  /// The least width and height of a tappable node to the touch, in canvas pixels.
  void SetReach(float reach) { reach_ = reach; }

 private:
  Node* NodeAt(const Scene& scene, Vec2 point);
  void BeginDrag(Scene& scene);

  DrawOrder order_;
  float reach_ = 0;
  bool down_ = false;
  bool moved_far_ = false;
  bool may_pan_ = false;
  Vec2 start_;
  Vec2 last_;
  Ref<Node> held_;
};

}  // namespace tormalune

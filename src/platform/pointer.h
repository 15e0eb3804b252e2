#pragma once

#include "platform/render/draw_order.h"

namespace tormalune {

/// The topmost node that blocks taps at a point of the canvas; null when there is none.
Node* HitTest(const std::vector<PlacedNode>& placed, Vec2 point);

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

 private:
  Node* NodeAt(const Scene& scene, Vec2 point);
  void BeginDrag(Scene& scene);

  DrawOrder order_;
  bool down_ = false;
  bool moved_far_ = false;
  bool may_pan_ = false;
  Vec2 start_;
  Vec2 last_;
  Ref<Node> held_;
};

}  // namespace tormalune

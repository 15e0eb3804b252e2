#pragma once

#include "platform/node.h"

namespace tormalune {

/// The view onto the world. It is the child of a rig, which is the node to shake.
class Camera : public Node {
 public:
  Camera(Scene& scene, std::string name);

  /// The zoom: the world units from the centre to the top of the 1280 x 720 layout.
  float orthographic_size = 10;
  /// The node that it follows, if any, and about how many seconds it lags behind.
  Ref<Node> target;
  float follow_smoothness = 0.15f;
  /// Whether a drag that nothing else takes pans the view: it moves the target, or else the camera.
  bool drag_pans = false;
  /// Where the centre of the view may be dragged; a side of length 0 fixes that axis.
  Rect pan_limits;

  Node& rig() const { return *parent(); }
  float CanvasPixelsPerUnit() const;
  Vec2 WorldToCanvas(Vec2 point) const;
  Vec2 CanvasToWorld(Vec2 point) const;

  /// Follows a drag of that many canvas pixels.
  void Pan(Vec2 dragged);
  void Follow(float seconds);
};

}  // namespace tormalune

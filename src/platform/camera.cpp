/*
 * Converts between world and canvas coordinates by the current zoom, and moves the view by drags
 * or after its target.
 */
#include "platform/camera.h"

#include <cmath>

#include "platform/scene.h"

namespace tormalune {

Camera::Camera(Scene& scene, std::string name) : Node(scene, std::move(name)) {}

float Camera::CanvasPixelsPerUnit() const {
  constexpr float kLeastSize = 0.1f;
  // A size of 10 gives 720 / 2 / 10 = 36 pixels per unit; the floor prevents a division by zero.
  return kCanvasSize.y / 2 / std::max(kLeastSize, orthographic_size);
}

Vec2 Camera::WorldToCanvas(Vec2 point) const { return (point - WorldPosition()) * CanvasPixelsPerUnit(); }

Vec2 Camera::CanvasToWorld(Vec2 point) const { return point / CanvasPixelsPerUnit() + WorldPosition(); }

void Camera::Pan(Vec2 dragged) {
  Node& moved = target ? *target : *this;
  const Vec2 wanted = moved.position - dragged / CanvasPixelsPerUnit();
  moved.position = {std::clamp(wanted.x, pan_limits.x, pan_limits.Max().x),
                    std::clamp(wanted.y, pan_limits.y, pan_limits.Max().y)};
}

void Camera::Follow(float seconds) {
  if (!target) return;
  // Exponential, so the lag hardly depends on the step length: with smoothness 0.15, 0.15 seconds
  // cover about 86% of the gap.
  const float share = follow_smoothness > 0 ? 1 - std::exp(-2 * seconds / follow_smoothness) : 1;
  position = Lerp(position, target->WorldPosition(), share);
}

}  // namespace tormalune

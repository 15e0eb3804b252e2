/*
 * Works out angles, rectangle overlaps and affine transforms. An Affine is built from a Pose, can
 * be inverted to go back from its space, and gives the upright bounds of a transformed Rect.
 */
#include "platform/geometry.h"

#include <cmath>

namespace tormalune {

float Vec2::Length() const { return std::sqrt(x * x + y * y); }

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

float AngleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) * 180 / kPi; }

// Rectangles that lie apart give a negative extent, which IsEmpty reports: spans 0 to 10 and 20 to
// 30 give x 20 and width -10.
Rect Rect::Intersection(const Rect& other) const {
  return Between({std::max(x, other.x), std::max(y, other.y)},
                 {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
}

Rect Rect::Union(const Rect& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return Between({std::min(x, other.x), std::min(y, other.y)},
                 {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
}

Affine::Affine(const Pose& pose) : origin(pose.position) {
  const Vec2 turned = pose.rotation == 0 ? Vec2{1, 0} : Direction(pose.rotation);
  x_axis = turned * pose.scale.x;
  y_axis = Vec2{-turned.y, turned.x} * pose.scale.y;
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // Starts as the identity, so a zero determinant leaves plain axes and the origin is merely
  // negated.
  Affine inverse;
  if (determinant != 0) {
    inverse.x_axis = Vec2{y_axis.y, -x_axis.y} / determinant;
    inverse.y_axis = Vec2{-y_axis.x, x_axis.x} / determinant;
  }
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 centre = Apply(rect.Centre());
  // Half the extent on each axis; without the absolute values a turn or mirroring could cancel the
  // two terms.
  const Vec2 reach = Vec2{std::abs(x_axis.x * rect.width) + std::abs(y_axis.x * rect.height),
                          std::abs(x_axis.y * rect.width) + std::abs(y_axis.y * rect.height)} /
                     2;
  return Rect::Between(centre - reach, centre + reach);
}

}  // namespace tormalune

#pragma once

#include <algorithm>

namespace tormalune {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  float Length() const;
};

inline constexpr float kPi = 3.14159265f;

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr float Radians(float degrees) { return degrees * kPi / 180; }

/// The unit vector at an angle in degrees, counter-clockwise from the x axis.
Vec2 Direction(float degrees);
/// The angle of a vector in degrees; the inverse of Direction.
float AngleOf(Vec2 vector);

/// An upright rectangle: its corner with the least coordinates, and its extent.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;
};

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  constexpr bool operator==(const Insets&) const = default;
};

/// A placement: scaled, then turned (degrees, from the x axis towards the y axis), then moved.
struct Pose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};

/// A 2D transform, given by where it sends the two axes and the origin.
class Affine {
 public:
  constexpr Affine() = default;
  constexpr Affine(Vec2 x, Vec2 y, Vec2 at) : x_axis(x), y_axis(y), origin(at) {}
  Affine(const Pose& pose);  // NOLINT(google-explicit-constructor): every pose is a transform.

  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  constexpr Vec2 ApplyToVector(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
  /// The transform that applies `inner` first and then this one.
  constexpr Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.x_axis), ApplyToVector(inner.y_axis), Apply(inner.origin)};
  }
  constexpr float Determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
  /// A transform that flattens the plane has no inverse; then only its move is undone.
  Affine Inverse() const;
  /// The upright rectangle around the transformed `rect`.
  Rect Bounds(const Rect& rect) const;
  constexpr bool operator==(const Affine&) const = default;

  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;
};

}  // namespace tormalune

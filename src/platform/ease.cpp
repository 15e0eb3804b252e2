/*
 * Bends a linear progress into an eased one. The Out forms of Quad, Cubic, Expo and Back are their
 * In forms run backwards, 1 - f(1 - t).
 */
#include "platform/ease.h"

#include <cmath>

#include "platform/geometry.h"

namespace tormalune {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Dips below 0 before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas of one curvature, each a quarter as high as the one before.
float OutBounce(float t) {
  // Neighbouring arcs meet at height 1, where x is 1, 2 and 2.5; the last one ends there at 2.75.
  const float x = t * 2.75f;
  const auto arc = [x](float top, float height) { return (x - top) * (x - top) + 1 - height; };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 0.25f);
  if (x < 2.5f) return arc(2.25f, 0.0625f);
  return arc(2.625f, 0.015625f);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Makes both ends exact: InExpo alone would give about 0.001 at 0, and Step reaches 1 only here.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InExpo: return std::exp2(-10 * rest);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(rest);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
  }
  return t;
}

}  // namespace tormalune

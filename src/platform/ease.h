#pragma once

namespace tormalune {

enum class Ease {
  Linear,
  Step,  ///< Holds the start value until the end.
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutSine,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
};

/// The eased progress for a linear progress `t` from 0 to 1.
float Eased(Ease ease, float t);

}  // namespace tormalune

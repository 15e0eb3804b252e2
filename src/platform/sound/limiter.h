#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace tormalune {

/// Turns the mix down at once when many sounds pile up, and back up within a moment, so that it never clips.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  void Process(std::span<float> samples) {
    for (float& sample : samples) {
      peak_ = std::max({std::abs(sample), peak_ * kRecovery, kCeiling});
      sample *= kCeiling / peak_;
    }
  }

 private:
  static constexpr float kRecovery = 0.99995f;
  float peak_ = kCeiling;
};

}  // namespace tormalune

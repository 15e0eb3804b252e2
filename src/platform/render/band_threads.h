#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>

namespace tormalune {

/// How many threads draw a frame's bands: as few as draw it within a budget of wall time, judged from what a pixel
/// took to draw in the frames before. Every further thread that a frame wakes costs CPU (its caches are cold on
/// another core, and it must be woken), so a cheap frame is drawn on the calling thread alone.
class BandThreads {
 public:
  /// With nothing to go by, a frame smaller than this is drawn on the calling thread alone, and a larger one on all.
  static constexpr std::size_t kLeastPixelsToShare = 1 << 18;

  BandThreads(unsigned cores, std::chrono::nanoseconds budget)
      : cores_(std::max(cores, 1u)), budget_(static_cast<double>(budget.count())) {}

  /// For a frame of `pixels` in `bands` bands, of which a thread draws one at a time.
  unsigned For(std::size_t pixels, std::size_t bands) const {
    const auto most = static_cast<unsigned>(std::clamp<std::size_t>(bands, 1, cores_));
    if (pixels_ == 0) return pixels < kLeastPixelsToShare ? 1 : most;
    const double threads = std::ceil(static_cast<double>(pixels) * nanoseconds_ / pixels_ / budget_);
    return threads >= most ? most : std::max(static_cast<unsigned>(threads), 1u);
  }

  /// What the bands of a frame of `pixels` took to draw, on whatever threads, all added up. Each frame weighs half of
  /// what the one after it does, for its size, so that the estimate follows a screen that changes within a few frames.
  void Took(std::size_t pixels, std::chrono::nanoseconds bands) {
    if (pixels == 0) return;
    nanoseconds_ = nanoseconds_ / 2 + static_cast<double>(bands.count());
    pixels_ = pixels_ / 2 + static_cast<double>(pixels);
  }

 private:
  unsigned cores_;
  double budget_;  // Nanoseconds.
  // Of the frames so far, each halved at every frame after it: none yet while `pixels_` is 0.
  double nanoseconds_ = 0;
  double pixels_ = 0;
};

}  // namespace tormalune

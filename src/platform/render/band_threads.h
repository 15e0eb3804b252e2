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

  struct Frame {
    std::size_t pixels = 0;
    std::size_t bands = 0;  ///< Of which a thread draws one at a time.
    /// The first of a screen, or one after the window or a page changed: drawn from the background, every layer of
    /// it, where the frames between begin most tiles from a kept copy and cost a pixel another amount.
    bool whole = false;
  };

  BandThreads(unsigned cores, std::chrono::nanoseconds budget)
      : cores_(std::max(cores, 1u)), budget_(static_cast<double>(budget.count())) {}

  unsigned For(const Frame& frame) const {
    const auto most = static_cast<unsigned>(std::clamp<std::size_t>(frame.bands, 1, cores_));
    // A frame with nothing of its kind to go by is as quick as all cores draw it.
    if (frame.whole || pixels_ == 0) return frame.pixels < kLeastPixelsToShare ? 1 : most;
    const double threads = std::ceil(static_cast<double>(frame.pixels) * nanoseconds_ / pixels_ / budget_);
    return threads >= most ? most : std::max(static_cast<unsigned>(threads), 1u);
  }

  /// What the bands of a frame took to draw, on whatever threads, all added up. Each frame weighs half of what the
  /// one after it does, for its size, so that the estimate follows a screen that changes within a few frames.
  void Took(const Frame& frame, std::chrono::nanoseconds bands) {
    if (frame.whole || frame.pixels == 0) return;
    nanoseconds_ = nanoseconds_ / 2 + static_cast<double>(bands.count());
    pixels_ = pixels_ / 2 + static_cast<double>(frame.pixels);
  }

 private:
  unsigned cores_;
  double budget_;  // Nanoseconds.
  // Of the frames drawn in part so far, each halved at every frame after it: none yet while `pixels_` is 0.
  double nanoseconds_ = 0;
  double pixels_ = 0;
};

}  // namespace tormalune

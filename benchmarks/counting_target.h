#pragma once

#include "platform/render/render_target.h"

namespace tormalune {

/// Stands where the graphics card would, so that a benchmark measures the game's own share of a frame.
struct CountingTarget : RenderTarget {
  int draw_calls = 0;
  int uploads = 0;         ///< Pictures and letters made, which a frame does only when it first needs them.
  double page_pixels = 0;  ///< Of the atlas pages that a graphics card, or a software renderer's heap, would hold.
  int restarts = 0;        ///< Of the atlas, which drops all its pages at once.

  void AddPage(int width, int height) override { page_pixels += static_cast<double>(width) * height; }
  void Upload(int /*page*/, int /*x*/, int /*y*/, const Bitmap& /*bitmap*/) override { ++uploads; }
  void DropPages() override {
    page_pixels = 0;
    ++restarts;
  }
  void Draw(const DrawList& frame) override { draw_calls = static_cast<int>(frame.batches.size()); }
};

}  // namespace tormalune

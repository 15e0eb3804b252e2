#pragma once

#include "platform/render/render_target.h"

namespace tormalune {

/// Stands where the graphics card would, so that a benchmark measures the game's own share of a frame.
struct CountingTarget : RenderTarget {
  int draw_calls = 0;
  int uploads = 0;  ///< Pictures and letters made, which a frame does only when it first needs them.

  void AddPage(int /*width*/, int /*height*/) override {}
  void Upload(int /*page*/, int /*x*/, int /*y*/, const Bitmap& /*bitmap*/) override { ++uploads; }
  void DropPages() override {}
  void Draw(const DrawList& frame) override { draw_calls = static_cast<int>(frame.batches.size()); }
};

}  // namespace tormalune

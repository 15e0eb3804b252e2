#pragma once

#include <vector>

#include "platform/render/render_target.h"

namespace tormalune {

/// Draws frames into a bitmap as a graphics card would, filtering included, with no window or driver.
class MemoryTarget : public RenderTarget {
 public:
  void Resize(int width, int height) { bitmap_ = Bitmap(width, height); }
  const Bitmap& bitmap() const { return bitmap_; }

  void AddPage(int width, int height) override { pages_.emplace_back(width, height); }
  void Upload(int page, int x, int y, const Bitmap& bitmap) override;
  void DropPages() override { pages_.clear(); }
  void Draw(const DrawList& frame) override;

 private:
  void DrawTriangle(const Batch& batch, Vertex top, Vertex middle, Vertex bottom);

  Bitmap bitmap_;
  std::vector<Bitmap> pages_;
};

}  // namespace tormalune

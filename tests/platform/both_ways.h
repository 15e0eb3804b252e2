#pragma once

#include <vector>

#include "platform/render/memory_target.h"
#include "platform/render/partial_target.h"

namespace tormalune {

// Every frame drawn twice: whole, and only where it changed.
struct BothWays : RenderTarget {
  BothWays(int width, int height, MemoryTarget::Placement placement = MemoryTarget::Placement::WholePixels)
      : whole(placement), partial(placement) {
    Resize(width, height);
  }

  void Resize(int width, int height) {
    whole.Resize(width, height);
    partial.Resize(width, height);
  }
  void AddPage(int page, int width, int height) override {
    whole.AddPage(page, width, height);
    partial.AddPage(page, width, height);
  }
  void Upload(int page, int x, int y, const Bitmap& bitmap) override {
    whole.Upload(page, x, y, bitmap);
    partial.Upload(page, x, y, bitmap);
  }
  bool TakesUploadsFromAnyThread() const override { return true; }
  bool CopiesBetweenPages() const override { return true; }
  void CopyBetweenPages(int from, const PixelRect& area, int to, int x, int y) override {
    whole.CopyBetweenPages(from, area, to, x, y);
    partial.CopyBetweenPages(from, area, to, x, y);
  }
  void DropPage(int page) override {
    whole.DropPage(page);
    partial.DropPage(page);
  }
  void DropPages() override {
    whole.DropPages();
    partial.DropPages();
  }
  void Draw(const DrawList& frame) override {
    whole.Draw(frame);
    partial.Draw(frame);
  }

  MemoryTarget whole;
  PartialTarget partial;
};

inline int DifferingPixels(const Bitmap& a, const Bitmap& b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] == b.pixels[i] ? 0 : 1;
  return differing;
}

inline long long Pixels(const std::vector<PixelRect>& areas) {
  long long pixels = 0;
  for (const PixelRect& area : areas) pixels += static_cast<long long>(area.width) * area.height;
  return pixels;
}

}  // namespace tormalune

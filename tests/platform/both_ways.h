#pragma once

#include <vector>

#include "platform/render/memory_target.h"
#include "platform/render/partial_target.h"

namespace tormalune {

// Every frame drawn on two targets, with the same pages.
template <typename First, typename Second>
struct DrawnTwice : RenderTarget {
  explicit DrawnTwice(MemoryTarget::Placement placement) : first(placement), second(placement) {}

  void Resize(int width, int height) {
    first.Resize(width, height);
    second.Resize(width, height);
  }
  void AddPage(int page, int width, int height) override {
    first.AddPage(page, width, height);
    second.AddPage(page, width, height);
  }
  void Upload(int page, int x, int y, const Bitmap& bitmap) override {
    first.Upload(page, x, y, bitmap);
    second.Upload(page, x, y, bitmap);
  }
  bool TakesUploadsFromAnyThread() const override { return true; }
  bool CopiesBetweenPages() const override { return true; }
  void CopyBetweenPages(int from, const PixelRect& area, int to, int x, int y) override {
    first.CopyBetweenPages(from, area, to, x, y);
    second.CopyBetweenPages(from, area, to, x, y);
  }
  void DropPage(int page) override {
    first.DropPage(page);
    second.DropPage(page);
  }
  void DropPages() override {
    first.DropPages();
    second.DropPages();
  }
  void Draw(const DrawList& frame) override {
    first.Draw(frame);
    second.Draw(frame);
  }

  First first;
  Second second;
};

// Every frame drawn twice: whole, and only where it changed.
struct BothWays : DrawnTwice<MemoryTarget, PartialTarget> {
  BothWays(int width, int height, MemoryTarget::Placement placement = MemoryTarget::Placement::WholePixels)
      : DrawnTwice(placement) {
    Resize(width, height);
  }

  MemoryTarget& whole = first;
  PartialTarget& partial = second;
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

#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/render/memory_target.h"
#include "platform/render/partial_target.h"

namespace tormalune {

// Every frame drawn on two targets, with the same pages.
template <typename First, typename Second>
struct DrawnTwice : RenderTarget {
  explicit DrawnTwice(MemoryTarget::Placement placement) : first(placement), second(placement) {}
  DrawnTwice(MemoryTarget::Placement placement, PartialTarget::Order second_order)
      : first(placement), second(placement, second_order) {}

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

// A quad of a page's `uv` over `area` of the target, two triangles from its top left corner, shaded from `color` at
// its top to `bottom` where they differ.
inline void AddQuad(DrawList& frame, int page, const Rect& area, const Rect& uv, PixelRect clip,
                    Pixel color = {255, 255, 255, 255}, std::optional<Pixel> bottom = {}) {
  const auto first_vertex = static_cast<int>(frame.vertices.size());
  frame.vertices.push_back({area.Min(), color, uv.Min()});
  frame.vertices.push_back({{area.Max().x, area.y}, color, {uv.Max().x, uv.y}});
  frame.vertices.push_back({area.Max(), bottom.value_or(color), uv.Max()});
  frame.vertices.push_back({{area.x, area.Max().y}, bottom.value_or(color), {uv.x, uv.Max().y}});
  const auto first_index = static_cast<int>(frame.indices.size());
  frame.indices.insert(frame.indices.end(), {0, 1, 2, 0, 2, 3});
  frame.batches.push_back(
      {.page = page, .clip = clip, .first_vertex = first_vertex, .first_index = first_index, .index_count = 6});
}

// A frame of quads by hand, in a frame of 320 x 200.
struct Quads {
  DrawList frame;

  void AddQuad(int page, const Rect& area, const Rect& uv, Pixel color = {255, 255, 255, 255},
               std::optional<Pixel> bottom = {}) {
    tormalune::AddQuad(frame, page, area, uv, {0, 0, 320, 200}, color, bottom);
  }
};

inline int DifferingPixels(const Bitmap& a, const Bitmap& b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] == b.pixels[i] ? 0 : 1;
  return differing;
}

// The most that a channel of a pixel differs by between two bitmaps of the same size.
inline int MostApart(const Bitmap& a, const Bitmap& b) {
  int most = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    if (a.pixels[i] == b.pixels[i]) continue;
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
      most = std::max(most, std::abs(a.pixels[i].*channel - b.pixels[i].*channel));
    }
  }
  return most;
}

inline long long Pixels(const std::vector<PixelRect>& areas) {
  long long pixels = 0;
  for (const PixelRect& area : areas) pixels += static_cast<long long>(area.width) * area.height;
  return pixels;
}

}  // namespace tormalune

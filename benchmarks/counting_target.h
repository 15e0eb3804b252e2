#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "platform/render/memory_target.h"
#include "platform/render/render_target.h"

namespace tormalune {

/// Stands where the graphics card would, so that a benchmark measures the game's own share of a frame. With its pages
/// held in memory, it stands for a window without a graphics card, whose atlas is packed rather than started afresh,
/// but still draws nothing.
struct CountingTarget : RenderTarget {
  enum class Pages { OnACard, InMemory };

  explicit CountingTarget(Pages where = Pages::OnACard) {
    if (where == Pages::InMemory) memory.emplace();
  }

  int draw_calls = 0;
  int uploads = 0;         ///< Pictures and letters made, which a frame does only when it first needs them.
  double page_pixels = 0;  ///< Of the atlas pages that a graphics card, or a software renderer's heap, would hold.
  int restarts = 0;        ///< Of the atlas, which drops all its pages at once.
  int pages_dropped = 0;   ///< One by one, as the atlas packs what it keeps onto fewer.
  std::vector<double> pixels_of_page;
  std::vector<double> placed_of_page;  ///< Of the pixels uploaded or copied onto each page, rims included.
  std::optional<MemoryTarget> memory;
  /// The first upload or drawing since it was last reset: in a frame, what comes before is the atlas's packing.
  std::optional<std::chrono::steady_clock::time_point> first_use;

  void Use() {
    if (!first_use) first_use = std::chrono::steady_clock::now();
  }

  void AddPage(int page, int width, int height) override {
    if (page >= static_cast<int>(pixels_of_page.size())) pixels_of_page.resize(page + 1);
    pixels_of_page[page] = static_cast<double>(width) * height;
    placed_of_page.resize(pixels_of_page.size());
    placed_of_page[page] = 0;
    page_pixels += pixels_of_page[page];
    if (memory) memory->AddPage(page, width, height);
  }
  void Upload(int page, int x, int y, const Bitmap& bitmap) override {
    ++uploads;
    Use();
    placed_of_page[page] += static_cast<double>(bitmap.width) * bitmap.height;
    if (memory) memory->Upload(page, x, y, bitmap);
  }
  bool CopiesBetweenPages() const override { return memory.has_value(); }
  void CopyBetweenPages(int from, const PixelRect& area, int to, int x, int y) override {
    memory->CopyBetweenPages(from, area, to, x, y);
    placed_of_page[to] += static_cast<double>(area.width) * area.height;
  }
  void DropPage(int page) override {
    page_pixels -= std::exchange(pixels_of_page[page], 0);
    placed_of_page[page] = 0;
    ++pages_dropped;
    if (memory) memory->DropPage(page);
  }
  void DropPages() override {
    pixels_of_page.clear();
    placed_of_page.clear();
    page_pixels = 0;
    ++restarts;
    if (memory) memory->DropPages();
  }
  /// The share of the pages' pixels that something was placed on, whether it is still drawn or not.
  double Fill() const {
    double placed = 0;
    for (const double pixels : placed_of_page) placed += pixels;
    return page_pixels > 0 ? placed / page_pixels : 0;
  }
  void Draw(const DrawList& frame) override {
    Use();
    draw_calls = static_cast<int>(frame.batches.size());
  }
};

}  // namespace tormalune

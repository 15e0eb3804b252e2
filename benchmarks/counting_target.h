#pragma once

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/render/memory_target.h"
#include "platform/render/render_target.h"

namespace tormalune {

/// The bytes that the heap has handed out and not had back.
inline double HeapBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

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
  /// With the pages in memory, the most that the heap held as a page was added: within a frame, that is its peak.
  double most_heap_bytes = 0;
  /// Of the atlas's steps of packing, each of which empties a page after a frame was drawn: how long each took, from
  /// the frame's end to the page's drop.
  std::vector<double> packing_milliseconds;
  int pages_emptied_within_frames = 0;  ///< To make room for what a frame draws, before it is drawn.

  /// Where a frame starts.
  void BeginFrame() { drawn.reset(); }

  void AddPage(int page, int width, int height) override {
    if (page >= static_cast<int>(pixels_of_page.size())) pixels_of_page.resize(page + 1);
    pixels_of_page[page] = static_cast<double>(width) * height;
    placed_of_page.resize(pixels_of_page.size());
    placed_of_page[page] = 0;
    page_pixels += pixels_of_page[page];
    if (!memory) return;
    memory->AddPage(page, width, height);
    most_heap_bytes = std::max(most_heap_bytes, HeapBytes());
  }
  void Upload(int page, int x, int y, const Bitmap& bitmap) override {
    ++uploads;
    placed_of_page[page] += static_cast<double>(bitmap.width) * bitmap.height;
    if (memory) memory->Upload(page, x, y, bitmap);
  }
  bool CopiesBetweenPages() const override { return memory.has_value(); }
  void CopyBetweenPages(int from, const PixelRect& area, int to, int x, int y) override {
    memory->CopyBetweenPages(from, area, to, x, y);
    placed_of_page[to] += static_cast<double>(area.width) * area.height;
  }
  void DropPage(int page) override {
    const auto now = std::chrono::steady_clock::now();
    // A page dropped before the frame is drawn, even before its first upload as room is made for its new pictures,
    // is emptied within it.
    if (drawn) {
      packing_milliseconds.push_back(std::chrono::duration<double, std::milli>(now - *drawn).count());
    } else {
      ++pages_emptied_within_frames;
    }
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
    draw_calls = static_cast<int>(frame.batches.size());
    drawn = std::chrono::steady_clock::now();
  }

 private:
  std::optional<std::chrono::steady_clock::time_point> drawn;  ///< When the frame was drawn.
};

}  // namespace tormalune

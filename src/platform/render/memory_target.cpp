#include "platform/render/memory_target.h"

#include "platform/render/crew.h"
#include "platform/render/tiles_of_band.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tormalune {
namespace {

constexpr unsigned kMostCores = 8;
unsigned Cores() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostCores); }
// What a frame's bands may take to draw, in wall time, before another thread is woken to share them: a little over a
// third of a step, which leaves the rest for the step, finding what changed, showing it, and a frame that costs more
// than those before it (a skill's flash in a battle). At half a step a battle ran past its sixtieth now and then, for
// no less CPU; a quarter woke more threads for nothing.
constexpr std::chrono::nanoseconds kBandBudget = std::chrono::milliseconds(6);

// The four corners of a quad as the painter lays them out: from the corner, across, to the opposite, and down.
bool IsUpright(const Vertex* corners) {
  const auto& [a, b, c, d] = std::tie(corners[0], corners[1], corners[2], corners[3]);
  return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
         d.position.x == a.position.x && a.uv.y == b.uv.y && b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x &&
         a.color == b.color && c.color == d.color && a.position.x != b.position.x && a.position.y != d.position.y;
}

// Whether the next two triangles are a quad as the painter lays one out, from its first corner.
bool IsQuad(const int* indices, int count) {
  const int first = indices[0];
  return count >= 6 && indices[1] == first + 1 && indices[2] == first + 2 && indices[3] == first &&
         indices[4] == first + 2 && indices[5] == first + 3;
}

// Whether the corners lie near enough to be cut to whole pixels, and their products still counted in whole numbers;
// what lies farther is placed exactly instead, which no one can tell apart there.
bool IsNear(std::initializer_list<const Vertex*> corners) {
  constexpr float kFarthest = 1 << 24;
  return std::ranges::all_of(corners, [](const Vertex* corner) {
    return std::abs(corner->position.x) <= kFarthest && std::abs(corner->position.y) <= kFarthest;
  });
}

// A turned picture reads its page down a column, each texel on a row of its own and so on a page of the system's
// memory of its own: in pages of 4 KB, every texel read looked up where its page lies, and the processor's table of
// those holds too few for a frame's figures. Large pages of 2 MB, where the system has them, hold all of an atlas page
// but its ends in three or four: only the large pages wholly within its memory are asked for, so that no other memory
// of the heap's is. Memory fresh from the system is asked for before it is first written, and is still cleared only
// where it is written, if in larger steps (the process's memory at the title is within a megabyte or two of what it
// was); memory that the heap hands on again is written already. Freed, a page's memory goes back to the system with
// its mapping, or stays the heap's, resident as before, with the hint on it.
void AskForLargePages([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kLarge = std::uintptr_t{2} << 20;
  const auto start = (reinterpret_cast<std::uintptr_t>(memory) + kLarge - 1) & ~(kLarge - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(memory) + bytes) & ~(kLarge - 1);
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);  // Only a hint.
#endif
}

}  // namespace

MemoryTarget::Way MemoryTarget::WayOf(const Vertex* vertices, const int* indices, int count, Placement placement) {
  const int first = indices[0];
  if (IsQuad(indices, count) && IsUpright(&vertices[first]) &&
      (placement == Placement::Exact || vertices[first].color == vertices[first + 2].color)) {
    // A quad of one colour is what a software renderer places on whole pixels.
    return placement == Placement::WholePixels && vertices[first].color == vertices[first + 2].color &&
                   IsNear({&vertices[first], &vertices[first + 2]})
               ? Way::UprightQuadOnWholePixels
               : Way::UprightQuad;
  }
  return placement == Placement::WholePixels && IsNear({&vertices[first], &vertices[indices[1]], &vertices[indices[2]]})
             ? Way::TriangleOnWholePixels
             : Way::Triangle;
}

MemoryTarget::MemoryTarget(Placement placement) : placement_(placement), threads_(Cores(), kBandBudget) {}

MemoryTarget::~MemoryTarget() = default;

MemoryTarget::Page::Page(int columns, int rows)
    : width(columns),
      stride(columns % 256 == 0 ? columns + 16 : columns),
      height(rows),
      pixels(columns * rows == 0
                 ? nullptr
                 : static_cast<Pixel*>(std::calloc(static_cast<std::size_t>(stride) * rows, sizeof(Pixel))),
             std::free) {
  static_assert(std::is_trivially_copyable_v<Pixel> && Pixel{} == Pixel{0, 0, 0, 0});
  if (!pixels && columns * rows > 0) throw std::bad_alloc();
  AskForLargePages(pixels.get(), static_cast<std::size_t>(stride) * rows * sizeof(Pixel));
}

void MemoryTarget::AddPage(int page, int width, int height) {
  if (kept_rows_) kept_rows_->Forget();
  if (page == static_cast<int>(pages_.size())) {
    pages_.emplace_back(width, height);
  } else {
    pages_[page] = Page(width, height);
  }
}

void MemoryTarget::Upload(int page, int x, int y, const Bitmap& bitmap) {
  if (kept_rows_) kept_rows_->Forget();
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(&bitmap.At(0, row), bitmap.width, &pages_[page].At(x, y + row));
  }
}

void MemoryTarget::CopyBetweenPages(int from, const PixelRect& area, int to, int x, int y) {
  if (kept_rows_) kept_rows_->Forget();
  for (int row = 0; row < area.height; ++row) {
    std::copy_n(&pages_[from].At(area.x, area.y + row), area.width, &pages_[to].At(x, y + row));
  }
}

void MemoryTarget::DropPage(int page) {
  if (kept_rows_) kept_rows_->Forget();
  pages_[page] = {};
}

void MemoryTarget::DropPages() {
  if (kept_rows_) kept_rows_->Forget();
  pages_.clear();
}

bool MemoryTarget::ReadsOnlyOpaque(int page, Vec2 from, Vec2 to) const {
  const Page& read = pages_[page];
  if (!read.pixels) return false;
  // The texels that MapAxis reads along each side.
  const auto span = [](float a, float b, int length) {
    const int first = static_cast<int>(std::min(a, b) * static_cast<float>(length));
    const int texels = static_cast<int>(std::max(a, b) * static_cast<float>(length) - static_cast<float>(first));
    return std::pair{std::max(first, 0), std::min(first + texels, length)};
  };
  const auto [left, right] = span(from.x, to.x, read.width);
  const auto [top, bottom] = span(from.y, to.y, read.height);
  if (left >= right || top >= bottom) return false;
  for (int y = top; y < bottom; ++y) {
    const Pixel* row = &read.At(0, y);
    for (int x = left; x < right; ++x) {
      if (row[x].a != 255) return false;
    }
  }
  return true;
}

int MemoryTarget::MostAlpha(int page, Vec2 from, Vec2 to) const {
  const Page& read = pages_[page];
  if (!read.pixels || !std::isfinite(from.x + from.y + to.x + to.y)) return 255;
  // Two texels more on each side, for the filtering of a pixel at an edge and for how a side is cut to whole texels.
  const auto span = [](float a, float b, int length) {
    const float first = std::floor(std::min(a, b) * static_cast<float>(length)) - 2;
    const float end = std::ceil(std::max(a, b) * static_cast<float>(length)) + 3;
    const int least = static_cast<int>(std::clamp(first, 0.0f, static_cast<float>(length - 1)));
    return std::pair{least,
                     static_cast<int>(std::clamp(end, static_cast<float>(least + 1), static_cast<float>(length)))};
  };
  const auto [left, right] = span(from.x, to.x, read.width);
  const auto [top, bottom] = span(from.y, to.y, read.height);
  int most = 0;
  for (int y = top; y < bottom && most < 255; ++y) {
    const Pixel* row = &read.At(0, y);
    for (int x = left; x < right; ++x) most = std::max<int>(most, row[x].a);
  }
  return most;
}

void MemoryTarget::Draw(const DrawList& frame) {
  const PixelRect whole{0, 0, bitmap_.width, bitmap_.height};
  Draw(frame, std::span(&whole, 1));
}

void MemoryTarget::Draw(const DrawList& frame, std::span<const PixelRect> areas) { DrawAreas(frame, areas, nullptr); }

void MemoryTarget::Draw(const DrawList& frame, std::span<const PixelRect> areas, const Kept& kept) {
  DrawAreas(frame, areas, &kept);
}

void MemoryTarget::DrawAreas(const DrawList& frame, std::span<const PixelRect> areas, const Kept* kept) {
  // What each area holds of each band of rows, with the other areas in the band, which the crew shares out: a band's
  // triangles are then looked through once.
  thread_local std::vector<PixelRect> pieces;
  thread_local std::vector<std::span<const PixelRect>> bands;
  pieces.clear();
  bands.clear();
  std::size_t pixels = 0;
  for (const PixelRect& area : areas) {
    const int left = std::max(area.x, 0);
    const int right = std::min(area.x + area.width, bitmap_.width);
    const int bottom = std::min(area.y + area.height, bitmap_.height);
    if (left >= right) continue;
    // Bands begin where those of the whole frame do, which skip the triangles that lie wholly above or below them.
    for (int row = std::max(area.y, 0); row < bottom;) {
      const int end = std::min((row / kBandRows + 1) * kBandRows, bottom);
      pieces.push_back({left, row, right - left, end - row});
      pixels += static_cast<std::size_t>(right - left) * (end - row);
      row = end;
    }
  }
  if (pieces.empty()) return;
  if (kept_rows_) kept_rows_->BeginFrame((bitmap_.height + kBandRows - 1) / kBandRows);
  FindShapes(frame);
  std::ranges::sort(pieces, {}, [](const PixelRect& piece) { return std::pair{piece.y / kBandRows, piece.x}; });
  for (std::size_t first = 0, end = 0; first < pieces.size(); first = end) {
    for (end = first + 1; end < pieces.size() && pieces[end].y / kBandRows == pieces[first].y / kBandRows;) ++end;
    bands.push_back(std::span(pieces).subspan(first, end - first));
  }
  // Each band's own time, added up, tells what the next frames' pixels will take.
  std::atomic<std::chrono::nanoseconds::rep> took = 0;
  std::atomic<std::size_t> next_band = 0;
  std::atomic<unsigned> next_drawer = 0;
  const std::vector<std::span<const PixelRect>>& shared = bands;
  const auto draw = [&] {
    std::chrono::nanoseconds mine{0};
    PlacedQuads& placed = *placed_[next_drawer++];  // Each thread's own.
    for (std::size_t band; (band = next_band++) < shared.size();) {
      const auto start = std::chrono::steady_clock::now();
      DrawArea(frame, shared[band], kept, placed);
      if (after_each_band_) after_each_band_(bitmap_, shared[band]);
      mine += std::chrono::steady_clock::now() - start;
    }
    took += mine.count();
  };
  const BandThreads::Frame drawn{.pixels = pixels,
                                 .bands = bands.size(),
                                 .whole = pixels == static_cast<std::size_t>(bitmap_.width) * bitmap_.height};
  const unsigned threads = threads_.For(drawn);
  BeginPlacing(threads);
  if (threads == 1) {
    draw();
  } else {
    if (!crew_) crew_ = std::make_unique<Crew>(Cores());
    crew_->Run(draw, threads);
  }
  threads_.Took(drawn, std::chrono::nanoseconds(took));
}

void MemoryTarget::FindShapes(const DrawList& frame) {
  shapes_.clear();
  for (std::size_t b = 0; b < frame.batches.size(); ++b) {
    const Batch& batch = frame.batches[b];
    const Vertex* vertices = &frame.vertices[batch.first_vertex];
    const int* indices = &frame.indices[batch.first_index];
    for (int i = 0; i < batch.index_count; i += 3) {
      // The painter makes a quad of two triangles that share its first corner. A software renderer draws one that
      // shades as two triangles.
      const Way way = WayOf(vertices, indices + i, batch.index_count - i, placement_);
      const bool quad = way == Way::UprightQuad || way == Way::UprightQuadOnWholePixels;
      const int first = indices[i];
      // A turned picture: the same two triangles, each on whole pixels.
      const bool turned_quad = way == Way::TriangleOnWholePixels && IsQuad(indices + i, batch.index_count - i) &&
                               WayOf(vertices, indices + i + 3, 3, placement_) == Way::TriangleOnWholePixels;
      const Vertex& second = vertices[quad ? first + 2 : indices[i + 1]];
      const Vertex& third = vertices[quad ? first + 2 : indices[i + 2]];
      const Vertex& fourth = turned_quad ? vertices[first + 3] : third;
      const auto [least_x, most_x] =
          std::minmax({vertices[first].position.x, second.position.x, third.position.x, fourth.position.x});
      const auto [least_y, most_y] =
          std::minmax({vertices[first].position.y, second.position.y, third.position.y, fourth.position.y});
      shapes_.push_back({.batch = static_cast<int>(b),
                         .index = i,
                         .way = way,
                         .turned_quad = turned_quad,
                         .least_x = least_x,
                         .most_x = most_x,
                         .least_y = least_y,
                         .most_y = most_y});
      if (quad || turned_quad) i += 3;
    }
  }
}

void MemoryTarget::DrawArea(const DrawList& frame, std::span<const PixelRect> areas, const Kept* kept,
                            PlacedQuads& placed) {
  TilesOfBand tiles(frame, areas, kept, bitmap_);
  const PixelRect& area = tiles.band();
  int batch_of_clip = -1;
  bool clipped_out = true;
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
  for (const Shape& shape : shapes_) {
    const Batch& batch = frame.batches[shape.batch];
    if (shape.batch != batch_of_clip) {
      batch_of_clip = shape.batch;
      // A clip may reach past the frame, as when the window has shrunk since the frame was laid out.
      top = std::max(batch.clip.y, area.y);
      bottom = std::min(batch.clip.y + batch.clip.height, area.y + area.height);
      left = std::max(batch.clip.x, area.x);
      right = std::min(batch.clip.x + batch.clip.width, area.x + area.width);
      clipped_out = top >= bottom || left >= right;
    }
    // Most of a frame's triangles lie outside a band, and outside most of its spans; what lies wholly above, below
    // or beside one draws nothing there, nor need the tiles know where it comes in their order.
    if (clipped_out || shape.most_y < static_cast<float>(top) || shape.least_y > static_cast<float>(bottom)) continue;
    const PixelRect clip{left, top, right - left, bottom - top};
    const Vertex* vertices = &frame.vertices[batch.first_vertex];
    const int* indices = &frame.indices[batch.first_index];
    const int i = shape.index;
    const int first = indices[i];
    const bool quad = shape.way == Way::UprightQuad || shape.way == Way::UprightQuadOnWholePixels;
    thread_local std::vector<PixelRect> parts;
    // The parts of the spans in which the triangle at `index` is drawn, within the clip and the shape's box.
    const auto find_parts = [&](int index) {
      parts.clear();
      for (const PixelRect& span : tiles.Before(OrderOf(shape.batch, index))) {
        const int span_left = std::max(left, span.x);
        const int span_right = std::min(right, span.x + span.width);
        const int span_top = std::max(top, span.y);
        const int span_bottom = std::min(bottom, span.y + span.height);
        if (span_left >= span_right || span_top >= span_bottom) continue;
        if (shape.most_x < static_cast<float>(span_left) || shape.least_x > static_cast<float>(span_right) ||
            shape.most_y < static_cast<float>(span_top) || shape.least_y > static_cast<float>(span_bottom)) {
          continue;
        }
        parts.push_back({span_left, span_top, span_right - span_left, span_bottom - span_top});
      }
    };
    find_parts(i);
    if (shape.turned_quad) {
      // A tile may begin, or be kept, between the halves: each is then drawn in its own spans.
      if (tiles.HoldsUntil(OrderOf(shape.batch, i + 3))) {
        if (!parts.empty()) DrawSnappedQuad(batch, parts, &vertices[first], placed, &shape - shapes_.data());
        continue;
      }
      if (!parts.empty()) DrawSnappedTriangle(batch, parts, vertices[first], vertices[first + 1], vertices[first + 2]);
      find_parts(i + 3);
      if (!parts.empty()) DrawSnappedTriangle(batch, parts, vertices[first], vertices[first + 2], vertices[first + 3]);
      continue;
    }
    if (parts.empty()) continue;
    // An upright quad is placed once for all the parts that it is drawn in.
    if (quad) {
      DrawUpright(batch, clip, parts, shape.way, vertices[first], vertices[first + 1], vertices[first + 2],
                  area.y / kBandRows);
      continue;
    }
    const Vertex& second = vertices[indices[i + 1]];
    const Vertex& third = vertices[indices[i + 2]];
    if (shape.way == Way::TriangleOnWholePixels) {
      DrawSnappedTriangle(batch, parts, vertices[first], second, third);
      continue;
    }
    for (const PixelRect& within : parts) DrawTriangle(batch, within, vertices[first], second, third);
  }
  tiles.Finish();
}

}  // namespace tormalune

#include "platform/render/memory_target.h"

#include "platform/render/tiles_of_band.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <new>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/render/software_pixels.h"

namespace tormalune {
namespace {

constexpr std::size_t kLeastPixelsToShare = 1 << 18;  // A smaller frame is drawn on the calling thread alone.
constexpr unsigned kMostCores = 8;

// Two triangles that share an edge get the same crossing, so no pixel is missed or drawn twice.
float CrossingAt(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

// The first pixel whose centre is at or past `edge`, as a graphics card places a side: two quads that meet there then
// share no pixel and leave none between them, even where rounding has put the edge a hair short of a whole pixel.
int PixelEdge(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

// The same within the clip's span.
int FirstPixel(float edge, int clip_start, int clip_length) {
  const auto start = static_cast<float>(clip_start);
  return edge > start ? PixelEdge(std::min(edge, start + static_cast<float>(clip_length))) : clip_start;
}

// The four corners of a quad as the painter lays them out: from the corner, across, to the opposite, and down.
bool IsUpright(const Vertex* corners) {
  const auto& [a, b, c, d] = std::tie(corners[0], corners[1], corners[2], corners[3]);
  return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
         d.position.x == a.position.x && a.uv.y == b.uv.y && b.uv.x == c.uv.x && c.uv.y == d.uv.y && d.uv.x == a.uv.x &&
         a.color == b.color && c.color == d.color && a.position.x != b.position.x && a.position.y != d.position.y;
}

// Whether the corners lie near enough to be cut to whole pixels, and their products still counted in whole numbers;
// what lies farther is placed exactly instead, which no one can tell apart there.
bool IsNear(std::initializer_list<const Vertex*> corners) {
  constexpr float kFarthest = 1 << 24;
  return std::ranges::all_of(corners, [](const Vertex* corner) {
    return std::abs(corner->position.x) <= kFarthest && std::abs(corner->position.y) <= kFarthest;
  });
}

bool IsMirrored(float from, float to, float from_uv, float to_uv) { return (to - from) * (to_uv - from_uv) < 0; }

// From one corner of a quad, at `from` on the target and `from_uv` on a page `length` texels long, to the other; a
// fill reads no page, whose length is then 0. `flipped` is whether the quad is mirrored either way, and `rows` whether
// this is the axis down its rows.
Axis MapAxis(float from, float to, float from_uv, float to_uv, float length, int clip_start, int clip_length,
             MemoryTarget::Placement placement, bool flipped, bool rows) {
  const float most = length - 1.001f;
  if (placement == MemoryTarget::Placement::Exact) {
    return {.first = FirstPixel(std::min(from, to), clip_start, clip_length),
            .end = FirstPixel(std::max(from, to), clip_start, clip_length),
            .at_zero = (from_uv + (0.5f - from) * (to_uv - from_uv) / (to - from)) * length - 0.5f,
            .per_pixel = (to_uv - from_uv) / (to - from) * length,
            .most = most};
  }
  const int start = PixelEdge(std::min(from, to));
  const int pixels = PixelEdge(std::max(from, to)) - start;
  const int first_texel = static_cast<int>(std::min(from_uv, to_uv) * length);
  const int texels = static_cast<int>(std::max(from_uv, to_uv) * length - static_cast<float>(first_texel));
  if (pixels <= 0 || (length > 0 && texels <= 0)) return {};
  Axis axis{.way = flipped ? Axis::Way::Flipped : Axis::Way::Stretched,
            .first = std::max(start, clip_start),
            .end = std::min(start + pixels, clip_start + clip_length),
            .start = start,
            .pixels = pixels,
            .first_texel = first_texel,
            .texels = texels,
            .last_texel = std::min(first_texel + texels, static_cast<int>(length)) - 1,
            .reversed = IsMirrored(from, to, from_uv, to_uv),
            .exact = rows};
  if (flipped) {
    axis.step = (static_cast<std::int64_t>(texels - 1) << 16) / pixels;
  } else {
    axis.step = (static_cast<std::int64_t>(texels) << 16) / pixels;
    // The first pixel's centre, half a step in, rounded; less half a texel, for the texel's own centre.
    axis.origin = ((axis.step << 15) + (1 << 15)) >> 16;
    axis.origin -= 1 << 15;
  }
  return axis;
}

}  // namespace

MemoryTarget::Way MemoryTarget::WayOf(const Vertex* vertices, const int* indices, int count, Placement placement) {
  const int first = indices[0];
  if (count >= 6 && indices[1] == first + 1 && indices[2] == first + 2 && indices[3] == first &&
      indices[4] == first + 2 && indices[5] == first + 3 && IsUpright(&vertices[first]) &&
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

// Threads that wait for a frame and each draw bands of its rows.
class MemoryTarget::Crew {
 public:
  explicit Crew(unsigned size) {
    for (unsigned i = 1; i < size; ++i) workers_.emplace_back([this] { Work(); });
  }
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;
  ~Crew() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
  }

  /// Runs `job` on every thread of the crew, this one included, and returns when all are done.
  void Run(const std::function<void()>& job) {
    {
      const std::lock_guard lock(mutex_);
      job_ = &job;
      ++round_;
      busy_ = workers_.size();
    }
    wake_.notify_all();
    job();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
  }

 private:
  void Work() {
    for (int seen = 0;;) {
      const std::function<void()>* job = nullptr;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) return;
        seen = round_;
        job = job_;
      }
      (*job)();
      const std::lock_guard lock(mutex_);
      if (--busy_ == 0) done_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void()>* job_ = nullptr;
  int round_ = 0;
  std::size_t busy_ = 0;
  bool stopping_ = false;
  std::vector<std::jthread> workers_;  // Last, so that they are joined before the rest is gone.
};

MemoryTarget::MemoryTarget(Placement placement) : placement_(placement) {}

MemoryTarget::~MemoryTarget() = default;

MemoryTarget::Page::Page(int columns, int rows)
    : width(columns),
      height(rows),
      pixels(columns * rows == 0
                 ? nullptr
                 : static_cast<Pixel*>(std::calloc(static_cast<std::size_t>(columns) * rows, sizeof(Pixel))),
             std::free) {
  static_assert(std::is_trivially_copyable_v<Pixel> && Pixel{} == Pixel{0, 0, 0, 0});
  if (!pixels && columns * rows > 0) throw std::bad_alloc();
}

void MemoryTarget::AddPage(int page, int width, int height) {
  if (page == static_cast<int>(pages_.size())) {
    pages_.emplace_back(width, height);
  } else {
    pages_[page] = Page(width, height);
  }
}

void MemoryTarget::Upload(int page, int x, int y, const Bitmap& bitmap) {
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(&bitmap.At(0, row), bitmap.width, &pages_[page].At(x, y + row));
  }
}

void MemoryTarget::CopyBetweenPages(int from, const PixelRect& area, int to, int x, int y) {
  for (int row = 0; row < area.height; ++row) {
    std::copy_n(&pages_[from].At(area.x, area.y + row), area.width, &pages_[to].At(x, y + row));
  }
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
  std::ranges::sort(pieces, {}, [](const PixelRect& piece) { return std::pair{piece.y / kBandRows, piece.x}; });
  for (std::size_t first = 0, end = 0; first < pieces.size(); first = end) {
    for (end = first + 1; end < pieces.size() && pieces[end].y / kBandRows == pieces[first].y / kBandRows;) ++end;
    bands.push_back(std::span(pieces).subspan(first, end - first));
  }
  if (pixels < kLeastPixelsToShare) {
    for (const std::span<const PixelRect> band : bands) DrawArea(frame, band, kept);
    return;
  }
  if (!crew_) crew_ = std::make_unique<Crew>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostCores));
  std::atomic<std::size_t> next_band = 0;
  const std::vector<std::span<const PixelRect>>& shared = bands;
  crew_->Run([&] {
    for (std::size_t band; (band = next_band++) < shared.size();) DrawArea(frame, shared[band], kept);
  });
}

void MemoryTarget::DrawArea(const DrawList& frame, std::span<const PixelRect> areas, const Kept* kept) {
  TilesOfBand tiles(frame, areas, kept, bitmap_);
  const PixelRect& area = tiles.band();
  for (std::size_t b = 0; b < frame.batches.size(); ++b) {
    const Batch& batch = frame.batches[b];
    // A clip may reach past the frame, as when the window has shrunk since the frame was laid out.
    const int top = std::max(batch.clip.y, area.y);
    const int bottom = std::min(batch.clip.y + batch.clip.height, area.y + area.height);
    const int left = std::max(batch.clip.x, area.x);
    const int right = std::min(batch.clip.x + batch.clip.width, area.x + area.width);
    if (top >= bottom || left >= right) continue;
    const Vertex* vertices = &frame.vertices[batch.first_vertex];
    const int* indices = &frame.indices[batch.first_index];
    for (int i = 0; i < batch.index_count; i += 3) {
      // The painter makes a quad of two triangles that share its first corner. A software renderer draws one that
      // shades as two triangles.
      const int first = indices[i];
      const Way way = WayOf(vertices, indices + i, batch.index_count - i, placement_);
      const bool quad = way == Way::UprightQuad || way == Way::UprightQuadOnWholePixels;
      const std::vector<PixelRect>& spans = tiles.Before(OrderOf(static_cast<int>(b), i));
      if (quad) i += 3;
      // Most of a frame's triangles lie outside a band, and outside most of its spans; what lies wholly above, below
      // or beside one draws nothing there.
      const Vertex& second = vertices[quad ? first + 2 : indices[i + 1]];
      const Vertex& third = vertices[quad ? first + 2 : indices[i + 2]];
      const auto [least_x, most_x] = std::minmax({vertices[first].position.x, second.position.x, third.position.x});
      const auto [least_y, most_y] = std::minmax({vertices[first].position.y, second.position.y, third.position.y});
      if (most_y < static_cast<float>(top) || least_y > static_cast<float>(bottom)) continue;
      for (const PixelRect& span : spans) {
        const int span_left = std::max(left, span.x);
        const int span_right = std::min(right, span.x + span.width);
        const int span_top = std::max(top, span.y);
        const int span_bottom = std::min(bottom, span.y + span.height);
        if (span_left >= span_right || span_top >= span_bottom) continue;
        if (most_x < static_cast<float>(span_left) || least_x > static_cast<float>(span_right) ||
            most_y < static_cast<float>(span_top) || least_y > static_cast<float>(span_bottom)) {
          continue;
        }
        const PixelRect within{span_left, span_top, span_right - span_left, span_bottom - span_top};
        if (quad) {
          DrawUpright(batch, within, way, vertices[first], vertices[first + 1], vertices[first + 2]);
        } else if (way == Way::TriangleOnWholePixels) {
          DrawSnappedTriangle(batch, within, vertices[first], second, third);
        } else {
          DrawTriangle(batch, within, vertices[first], second, third);
        }
      }
    }
  }
  tiles.Finish();
}

void MemoryTarget::DrawTriangle(const Batch& batch, const PixelRect& clip, Vertex top, Vertex middle, Vertex bottom) {
  if (middle.position.y < top.position.y) std::swap(top, middle);
  if (bottom.position.y < middle.position.y) std::swap(middle, bottom);
  if (middle.position.y < top.position.y) std::swap(top, middle);
  const Affine corners(middle.position - top.position, bottom.position - top.position, top.position);
  if (!std::isnormal(corners.Determinant())) return;
  const Affine to_weights = corners.Inverse();
  const Affine to_uv = Affine(middle.uv - top.uv, bottom.uv - top.uv, top.uv) * to_weights;
  const bool shaded = top.color != middle.color || top.color != bottom.color;
  const Color flat = ToColor(top.color);

  const int end_row = FirstPixel(bottom.position.y, clip.y, clip.height);
  for (int row = FirstPixel(top.position.y, clip.y, clip.height); row < end_row; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    const float long_side = CrossingAt(top.position, bottom.position, y);
    const float short_side = y < middle.position.y ? CrossingAt(top.position, middle.position, y)
                                                   : CrossingAt(middle.position, bottom.position, y);
    const int end_column = FirstPixel(std::max(long_side, short_side), clip.x, clip.width);
    for (int column = FirstPixel(std::min(long_side, short_side), clip.x, clip.width); column < end_column; ++column) {
      const Vec2 centre{static_cast<float>(column) + 0.5f, y};
      Color color = flat;
      if (shaded) {
        const Vec2 weights = to_weights.Apply(centre);
        color = Lerp(Lerp(flat, ToColor(middle.color), 2 * weights.x), Lerp(flat, ToColor(bottom.color), 2 * weights.y),
                     0.5f);
      }
      if (batch.page != kNoPage) color = color * Sample(pages_[batch.page], to_uv.Apply(centre));
      if (color.a > 0) BlendOnto(bitmap_.At(column, row), color, batch.blend);
    }
  }
}

// As a software renderer draws a triangle, but with its corners on the nearest whole pixels: those on the far side of
// its texels are put on the last of them; then each pixel whose centre it covers, by the top-left rule, takes the texel
// under it. All in whole numbers, so that a centre on an edge or a texel's border falls the same way.
void MemoryTarget::DrawSnappedTriangle(const Batch& batch, const PixelRect& clip, const Vertex& first,
                                       const Vertex& second, const Vertex& third) {
  struct Point {
    std::int64_t x;
    std::int64_t y;
  };
  const std::array vertices{&first, &second, &third};
  std::array<Point, 3> corner{};  // In half pixels.
  std::array<Point, 3> texel{};
  const Page* page = batch.page == kNoPage ? nullptr : &pages_[batch.page];
  for (std::size_t i = 0; i < 3; ++i) {
    corner[i] = {2 * static_cast<std::int64_t>(PixelEdge(vertices[i]->position.x)),
                 2 * static_cast<std::int64_t>(PixelEdge(vertices[i]->position.y))};
    if (page) {
      texel[i] = {static_cast<std::int64_t>(vertices[i]->uv.x * page->Size().x),
                  static_cast<std::int64_t>(vertices[i]->uv.y * page->Size().y)};
    }
  }
  for (const auto axis : {&Point::x, &Point::y}) {
    const auto [least, most] = std::minmax({texel[0].*axis, texel[1].*axis, texel[2].*axis});
    for (Point& each : texel) each.*axis -= least < most && each.*axis == most ? 1 : 0;
  }
  const auto cross = [](const Point& a, const Point& b, const Point& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  };
  std::int64_t area = cross(corner[0], corner[1], corner[2]);
  if (area == 0) return;
  const bool clockwise = area > 0;
  area = std::abs(area);
  const auto is_top_left = [clockwise](const Point& a, const Point& b) {
    return clockwise ? (a.y == b.y && a.x < b.x) || b.y < a.y : (a.y == b.y && b.x < a.x) || a.y < b.y;
  };
  const std::array<std::int64_t, 3> bias{is_top_left(corner[1], corner[2]) ? 0 : -1,
                                         is_top_left(corner[2], corner[0]) ? 0 : -1,
                                         is_top_left(corner[0], corner[1]) ? 0 : -1};
  const auto [left, right] = std::minmax({corner[0].x, corner[1].x, corner[2].x});
  const auto [high, low] = std::minmax({corner[0].y, corner[1].y, corner[2].y});
  const int first_column = std::max(static_cast<int>(left / 2), clip.x);
  const int end_column = std::min(static_cast<int>(right / 2), clip.x + clip.width);
  const int first_row = std::max(static_cast<int>(high / 2), clip.y);
  const int end_row = std::min(static_cast<int>(low / 2), clip.y + clip.height);
  if (first_column >= end_column) return;
  const bool shaded = first.color != second.color || first.color != third.color;

  // Each weight grows by a fixed step from one pixel to the next.
  const std::int64_t sign = clockwise ? 1 : -1;
  std::array<std::int64_t, 3> across{};
  for (std::size_t i = 0; i < 3; ++i) across[i] = -2 * (corner[(i + 2) % 3].y - corner[(i + 1) % 3].y) * sign;
  // Exact, as the quotient of two whole numbers below 2^53 is never within a rounding of the next whole number.
  const auto divided = [area = static_cast<double>(area)](std::int64_t sum) {
    return static_cast<int>(static_cast<double>(sum) / area);
  };
  for (int row = first_row; row < end_row; ++row) {
    const Point start{2 * first_column + 1, 2 * row + 1};
    std::array<std::int64_t, 3> weight{cross(corner[1], corner[2], start) * sign,
                                       cross(corner[2], corner[0], start) * sign,
                                       cross(corner[0], corner[1], start) * sign};
    // The texel under each pixel, the weights' mix of the corners' texels, also grows by a fixed step.
    const auto texels_along = [&](std::int64_t Point::*axis) {
      return SteppedQuotient(weight[0] * (texel[0].*axis) + weight[1] * (texel[1].*axis) + weight[2] * (texel[2].*axis),
                             across[0] * (texel[0].*axis) + across[1] * (texel[1].*axis) + across[2] * (texel[2].*axis),
                             area);
    };
    SteppedQuotient texel_x = texels_along(&Point::x);
    SteppedQuotient texel_y = texels_along(&Point::y);
    Pixel* out = &bitmap_.At(first_column, row);
    for (int column = first_column; column < end_column; ++column, ++out, texel_x.Step(), texel_y.Step()) {
      const bool inside = weight[0] + bias[0] >= 0 && weight[1] + bias[1] >= 0 && weight[2] + bias[2] >= 0;
      const std::array<std::int64_t, 3> at = weight;
      for (std::size_t i = 0; i < 3; ++i) weight[i] += across[i];
      if (!inside) continue;
      const auto mix = [&](auto value) { return divided(at[0] * value(0) + at[1] * value(1) + at[2] * value(2)); };
      Pixel tint = first.color;
      if (shaded) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
          tint.*channel = static_cast<std::uint8_t>(mix([&](std::size_t i) { return vertices[i]->color.*channel; }));
        }
      }
      Pixel shown{255, 255, 255, 255};
      if (page) {
        shown = page->At(std::clamp(static_cast<int>(texel_x.quotient), 0, page->width - 1),
                         std::clamp(static_cast<int>(texel_y.quotient), 0, page->height - 1));
      }
      BlendAsSoftware(*out, shown, tint, batch.blend);
    }
  }
}

// Most of a frame is pictures and letters upright on the screen, and they take most of its pixels: these are read from
// their page in whole numbers, with the filtering worked out once for each column and row.
void MemoryTarget::DrawUpright(const Batch& batch, const PixelRect& clip, Way way, const Vertex& corner,
                               const Vertex& across, const Vertex& opposite) {
  const Page* page = batch.page == kNoPage ? nullptr : &pages_[batch.page];
  const bool shaded = corner.color != opposite.color;
  const Placement placement = way == Way::UprightQuadOnWholePixels ? Placement::WholePixels : Placement::Exact;
  const Vec2 page_size = page ? page->Size() : Vec2{};
  const bool mirrored = page && (IsMirrored(corner.position.x, across.position.x, corner.uv.x, across.uv.x) ||
                                 IsMirrored(corner.position.y, opposite.position.y, corner.uv.y, opposite.uv.y));
  const Axis columns = MapAxis(corner.position.x, across.position.x, corner.uv.x, across.uv.x, page_size.x, clip.x,
                               clip.width, placement, mirrored, false);
  const Axis rows = MapAxis(corner.position.y, opposite.position.y, corner.uv.y, opposite.uv.y, page_size.y, clip.y,
                            clip.height, placement, mirrored, true);
  if (columns.first >= columns.end || rows.first >= rows.end) return;

  thread_local std::vector<Tap> taps;
  bool between_columns = false;
  if (page) {
    taps.clear();
    for (int column = columns.first; column < columns.end; ++column) {
      taps.push_back(TapAt(columns, column));
      between_columns |= taps.back().weight != 0;
    }
  }
  const Color upper = ToColor(corner.color);
  const Color lower = ToColor(opposite.color);

  for (int row = rows.first; row < rows.end; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    const Color tint =
        shaded ? Lerp(upper, lower, (y - corner.position.y) / (opposite.position.y - corner.position.y)) : upper;
    const Pixel tint_bytes{static_cast<std::uint8_t>(ToByte(tint.r)), static_cast<std::uint8_t>(ToByte(tint.g)),
                           static_cast<std::uint8_t>(ToByte(tint.b)), static_cast<std::uint8_t>(ToByte(tint.a))};
    const bool white = tint_bytes.r == 255 && tint_bytes.g == 255 && tint_bytes.b == 255;
    const bool opaque = white && tint_bytes.a == 255;
    Pixel* out = &bitmap_.At(columns.first, row);
    if (!page) {
      if (tint_bytes.a == 0) continue;
      const Lanes fill = Spread(tint_bytes);
      for (int column = columns.first; column < columns.end; ++column, ++out) {
        *out = Gather(BlendLanes(Spread(*out), fill, tint_bytes.a, batch.blend));
      }
      continue;
    }
    const Tap down = TapAt(rows, row);
    const Pixel* upper_row = &page->At(0, down.texel);
    for (const Tap& tap : taps) {
      Pixel& below = *out++;
      const Pixel* high = upper_row + tap.texel;
      Lanes texel = 0;
      if (!between_columns && down.weight == 0) {
        if (high->a == 0) continue;
        // Most of a frame is opaque pictures copied as they are, such as its backdrop.
        if (high->a == 255 && opaque) {
          below = *high;
          continue;
        }
        texel = Spread(*high);
      } else {
        // Neither the row below the last nor the column past it is read where filtering takes none of it.
        const Pixel* low = down.weight == 0 ? high : high + page->width;
        const int next = tap.weight == 0 ? 0 : 1;
        if ((high[0].a | high[next].a | low[0].a | low[next].a) == 0) continue;
        texel = rows.way == Axis::Way::Stretched
                    ? Cut(Cut(Spread(high[0]), Spread(low[0]), down.weight),
                          Cut(Spread(high[next]), Spread(low[next]), down.weight), tap.weight)
                    : Mix(Mix(Spread(high[0]), Spread(high[next]), tap.weight),
                          Mix(Spread(low[0]), Spread(low[next]), tap.weight), down.weight);
      }
      Pixel shown = Gather(texel);
      if (placement_ == Placement::WholePixels && !opaque) {
        BlendAsSoftware(below, shown, tint_bytes, batch.blend);
        continue;
      }
      if (!white) shown = Tinted(shown, tint_bytes);
      const int alpha = (shown.a * tint_bytes.a + 127) / 255;
      if (alpha == 0) continue;
      below = Gather(BlendLanes(Spread(below), Spread(shown), alpha, batch.blend));
    }
  }
}

}  // namespace tormalune

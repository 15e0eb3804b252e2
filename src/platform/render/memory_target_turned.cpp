#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <tuple>
#include <vector>

#include "platform/render/memory_target.h"
#include "platform/render/software_pixels.h"

// How MemoryTarget draws turned triangles and quads on whole pixels, as a software renderer draws a triangle but with
// its corners on the nearest whole pixels: those on the far side of its texels are put on the last of them; then each
// pixel whose centre it covers, by the top-left rule, takes the texel under it. All in whole numbers, so that a centre
// on an edge or a texel's border falls the same way. A triangle is placed once for all the parts that it is drawn in,
// and each part is walked down its rows, each edge's limit and each texel stepping from one pixel to the next without
// a division.
namespace tormalune {
namespace {

struct Point {
  std::int64_t x;
  std::int64_t y;
};

std::int64_t Cross(const Point& a, const Point& b, const Point& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Where a triangle reads: none for a fill.
struct Texels {
  const Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

// A triangle on whole pixels, placed: which pixels of each row its edges cover, and the texel under each.
class Snapped {
 public:
  // Where a row is covered, in pixels from the part's first column, and each of the triangle's weights there.
  struct Row {
    std::int64_t from;
    std::int64_t to;
    std::array<std::int64_t, 3> weight;
  };

  Snapped(const Vertex& first, const Vertex& second, const Vertex& third, const Texels& page) : page_(page) {
    const std::array vertices{&first, &second, &third};
    for (std::size_t i = 0; i < 3; ++i) {
      corner_[i] = {2 * static_cast<std::int64_t>(PixelEdge(vertices[i]->position.x)),
                    2 * static_cast<std::int64_t>(PixelEdge(vertices[i]->position.y))};
      if (page.pixels) {
        texel_[i] = {static_cast<std::int64_t>(vertices[i]->uv.x * static_cast<float>(page.width)),
                     static_cast<std::int64_t>(vertices[i]->uv.y * static_cast<float>(page.height))};
      }
    }
    for (const auto axis : {&Point::x, &Point::y}) {
      const auto [least, most] = std::minmax({texel_[0].*axis, texel_[1].*axis, texel_[2].*axis});
      for (Point& each : texel_) each.*axis -= least < most && each.*axis == most ? 1 : 0;
    }
    const std::int64_t signed_area = Cross(corner_[0], corner_[1], corner_[2]);
    if (signed_area == 0) return;
    clockwise_ = signed_area > 0;
    area_ = std::abs(signed_area);
    const std::int64_t sign = clockwise_ ? 1 : -1;
    // Each weight grows by a fixed step from one pixel to the next, and by another from one row to the next.
    for (std::size_t i = 0; i < 3; ++i) {
      const Point& from = corner_[(i + 1) % 3];
      const Point& to = corner_[(i + 2) % 3];
      across_[i] = -2 * (to.y - from.y) * sign;
      down_[i] = 2 * (to.x - from.x) * sign;
      edges_[i] = EdgeOf(from, to);
    }
    edges_[3] = edges_[2];  // Four limits, one twice, so that a quad's rows are found the same way.
    box_ = {std::min({corner_[0].x, corner_[1].x, corner_[2].x}), std::min({corner_[0].y, corner_[1].y, corner_[2].y}),
            std::max({corner_[0].x, corner_[1].x, corner_[2].x}), std::max({corner_[0].y, corner_[1].y, corner_[2].y})};

    within_ = page.pixels && std::ranges::all_of(texel_, [&](const Point& each) {
                return each.x >= 0 && each.x < page.width && each.y >= 0 && each.y < page.height;
              });
  }

  // Works out how its texels step, before any row is read: of a quad's two halves, often only the first's are read.
  void Prepare() {
    // The texel under each pixel, the weights' mix of the corners' texels, also grows by a fixed step; where every
    // corner's texel is on the page, so is every texel between them, and no pixel needs clamping.
    texel_x_ = SteppedQuotient(0, Mixed(across_, &Point::x), area_);
    texel_y_ = SteppedQuotient(0, Mixed(across_, &Point::y), area_);
    // Where the pixel a few rows below reads, from where this one does: asked of the memory ahead, as a turned
    // picture's rows read it down its columns, which the processor cannot foresee.
    const std::int64_t ahead = [&] {
      constexpr double kRowsAhead = 2;
      const auto rows_down = [&](std::int64_t Point::*axis) {
        return std::llround(kRowsAhead * static_cast<double>(Mixed(down_, axis)) / static_cast<double>(area_));
      };
      return rows_down(&Point::y) * page_.stride + rows_down(&Point::x);
    }();
    // A row's walk along the page: all but where it starts is the same for every row.
    walk_ = {.at = 0,
             .step = texel_y_.step_quotient * page_.stride + texel_x_.step_quotient,
             .column_part = 0,
             .column_step = texel_x_.step_remainder,
             .row_part = 0,
             .row_step = texel_y_.step_remainder,
             .whole = area_,
             .stride = page_.stride,
             .ahead = ahead};
    if (within_) four_ = pixel_rows::Lanes4Of(walk_);
  }

  bool empty() const { return area_ == 0; }

  // Whether this triangle and `other`, the second half of a quad from this one's first corner through its third, make
  // a parallelogram on the target and on the page: each pixel of either then takes the texel that this one's weights
  // divide out, the same affine map over the same area, and this one covers both with their four outer edges.
  bool JoinsAsParallelogram(const Snapped& other) {
    const auto opposite = [](const std::array<Point, 3>& a, const std::array<Point, 3>& b) {
      return a[0].x + a[2].x == a[1].x + b[2].x && a[0].y + a[2].y == a[1].y + b[2].y;
    };
    const auto shares = [](const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; };
    if (empty() || other.empty() || clockwise_ != other.clockwise_ || !opposite(corner_, other.corner_) ||
        !opposite(texel_, other.texel_) || !shares(texel_[0], other.texel_[0]) || !shares(texel_[2], other.texel_[1]) ||
        within_ != other.within_) {
      return false;
    }
    edges_[1] = other.edges_[0];
    edges_[3] = other.edges_[1];
    WidenTo(other);
    return true;
  }

  // Starts on the columns and rows of `other`'s box as well as its own.
  void WidenTo(const Snapped& other) {
    box_ = {std::min(box_.left, other.box_.left), std::min(box_.top, other.box_.top),
            std::max(box_.right, other.box_.right), std::max(box_.bottom, other.box_.bottom)};
  }

  // The columns and rows of `part` that the triangle may cover, where it meets it; each row then in turn.
  bool Start(const PixelRect& part) {
    first_column_ = std::max(static_cast<int>(box_.left / 2), part.x);
    end_column_ = std::min(static_cast<int>(box_.right / 2), part.x + part.width);
    first_row_ = std::max(static_cast<int>(box_.top / 2), part.y);
    end_row_ = std::min(static_cast<int>(box_.bottom / 2), part.y + part.height);
    if (first_column_ >= end_column_ || first_row_ >= end_row_) return false;
    const Point start{2 * first_column_ + 1, 2 * first_row_ + 1};
    const std::int64_t sign = clockwise_ ? 1 : -1;
    for (std::size_t i = 0; i < 3; ++i) {
      row_weight_[i] = Cross(corner_[(i + 1) % 3], corner_[(i + 2) % 3], start) * sign;
    }
    for (Edge& edge : edges_) edge.limit.Restart(Cross(edge.from, edge.to, start) * sign + edge.bias);
    return true;
  }
  int first_column() const { return first_column_; }
  int first_row() const { return first_row_; }
  int end_row() const { return end_row_; }

  // The pixels of this row whose centres it covers, where no weight less its bias is negative, lie between limits that
  // each edge sets: the step at which its weight, less its bias, is no longer negative, or the last at which it is
  // not. Those limits are quotients that step down the rows.
  Row NextRow() {
    Row row{.from = 0, .to = end_column_ - first_column_, .weight = {}};
    for (Edge& edge : edges_) {
      if (edge.across > 0) {
        row.from = std::max(row.from, -edge.limit.quotient);
      } else if (edge.across < 0) {
        row.to = std::min(row.to, edge.limit.quotient + 1);
      } else if (edge.limit.quotient < 0) {
        row.to = 0;
      }
      edge.limit.Step();
    }
    for (std::size_t i = 0; i < 3; ++i) {
      row.weight[i] = row_weight_[i] + row.from * across_[i];
      row_weight_[i] += down_[i];
    }
    return row;
  }

  // The texels under `count` pixels from the one where the weights are `weight`.
  void Read(Pixel* shown, const std::array<std::int64_t, 3>& weight, int count) {
    StartTexel(weight);
    if (within_) {
      pixel_rows::Walk row_walk = walk_;
      row_walk.at = texel_y_.quotient * page_.stride + texel_x_.quotient;
      row_walk.column_part = texel_x_.remainder;
      row_walk.row_part = texel_y_.remainder;
      pixel_rows::ReadAlong(shown, page_.pixels, row_walk, four_, count);
    } else if (page_.pixels) {
      for (int i = 0; i < count; ++i) shown[i] = NextTexel();
    } else {
      std::fill_n(shown, count, Pixel{255, 255, 255, 255});
    }
  }

  // The same, one pixel at a time, with the weights' steps from one to the next.
  void StartTexel(const std::array<std::int64_t, 3>& weight) {
    texel_x_.Restart(Mixed(weight, &Point::x));
    texel_y_.Restart(Mixed(weight, &Point::y));
  }
  Pixel NextTexel() {
    Pixel texel{255, 255, 255, 255};
    if (page_.pixels) {
      const int row = std::clamp(static_cast<int>(texel_y_.quotient), 0, page_.height - 1);
      const int column = std::clamp(static_cast<int>(texel_x_.quotient), 0, page_.width - 1);
      texel = page_.pixels[static_cast<std::size_t>(row) * page_.stride + column];
    }
    texel_x_.Step();
    texel_y_.Step();
    return texel;
  }
  const std::array<std::int64_t, 3>& across() const { return across_; }
  // Exact, as the quotient of two whole numbers below 2^53 is never within a rounding of the next whole number.
  int Divided(std::int64_t sum) const {
    return static_cast<int>(static_cast<double>(sum) / static_cast<double>(area_));
  }

 private:
  // An edge's limit on each row, and what its weight is less, by the top-left rule.
  struct Edge {
    Point from;
    Point to;
    std::int64_t across = 0;
    std::int64_t bias = 0;
    SteppedQuotient limit{0, 0, 1};
  };
  struct Box {
    std::int64_t left, top, right, bottom;
  };

  Edge EdgeOf(const Point& from, const Point& to) const {
    const std::int64_t sign = clockwise_ ? 1 : -1;
    const bool top_left = clockwise_ ? (from.y == to.y && from.x < to.x) || to.y < from.y
                                     : (from.y == to.y && to.x < from.x) || from.y < to.y;
    const std::int64_t across = -2 * (to.y - from.y) * sign;
    return {.from = from,
            .to = to,
            .across = across,
            .bias = top_left ? 0 : -1,
            .limit = SteppedQuotient(0, 2 * (to.x - from.x) * sign, std::max<std::int64_t>(std::abs(across), 1))};
  }

  std::int64_t Mixed(const std::array<std::int64_t, 3>& by, std::int64_t Point::*axis) const {
    return by[0] * (texel_[0].*axis) + by[1] * (texel_[1].*axis) + by[2] * (texel_[2].*axis);
  }

  Texels page_;
  std::array<Point, 3> corner_{};  // In half pixels.
  std::array<Point, 3> texel_{};
  std::int64_t area_ = 0;
  bool clockwise_ = false;
  std::array<std::int64_t, 3> across_{};
  std::array<std::int64_t, 3> down_{};
  std::array<Edge, 4> edges_{};
  Box box_{};
  SteppedQuotient texel_x_{0, 0, 1};
  SteppedQuotient texel_y_{0, 0, 1};
  bool within_ = false;
  pixel_rows::Walk walk_{};
  pixel_rows::Lanes4 four_{};
  std::array<std::int64_t, 3> row_weight_{};
  int first_column_ = 0;
  int end_column_ = 0;
  int first_row_ = 0;
  int end_row_ = 0;
};

// Each row of `shape` within the parts, of one tint: its texels read first, then blended all at once.
void DrawRows(const Canvas& frame, Snapped& shape, std::span<const PixelRect> parts, Pixel tint, Blend blend) {
  thread_local std::vector<Pixel> shown;
  for (const PixelRect& part : parts) {
    if (!shape.Start(part)) continue;
    for (int row = shape.first_row(); row < shape.end_row(); ++row) {
      const Snapped::Row covered = shape.NextRow();
      if (covered.from >= covered.to) continue;
      const auto count = static_cast<int>(covered.to - covered.from);
      shown.resize(count);
      shape.Read(shown.data(), covered.weight, count);
      pixel_rows::BlendAsSoftware(&frame.At(shape.first_column() + static_cast<int>(covered.from), row), shown.data(),
                                  count, tint, blend);
    }
  }
}

// A triangle whose corners differ in colour, each pixel's tint divided out.
void DrawShadedRows(const Canvas& frame, Snapped& triangle, std::span<const PixelRect> parts,
                    const std::array<const Vertex*, 3>& vertices, Blend blend) {
  for (const PixelRect& part : parts) {
    if (!triangle.Start(part)) continue;
    for (int row = triangle.first_row(); row < triangle.end_row(); ++row) {
      const Snapped::Row covered = triangle.NextRow();
      if (covered.from >= covered.to) continue;
      std::array<std::int64_t, 3> at = covered.weight;
      triangle.StartTexel(at);
      Pixel* out = &frame.At(triangle.first_column() + static_cast<int>(covered.from), row);
      for (std::int64_t column = covered.from; column < covered.to; ++column, ++out) {
        const auto mix = [&](auto value) {
          return triangle.Divided(at[0] * value(0) + at[1] * value(1) + at[2] * value(2));
        };
        Pixel tint;
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
          tint.*channel = static_cast<std::uint8_t>(mix([&](std::size_t i) { return vertices[i]->color.*channel; }));
        }
        BlendAsSoftware(*out, triangle.NextTexel(), tint, blend);
        for (std::size_t i = 0; i < 3; ++i) at[i] += triangle.across()[i];
      }
    }
  }
}

// A quad's two halves of one tint, row by row: where a row's two spans meet at the diagonal, their texels are read
// side by side and blended at once; where the snapped corners leave them apart or overlapping, each is blended on its
// own, the first half before the second, as when each is drawn whole.
void DrawHalvesRows(const Canvas& frame, Snapped& first, Snapped& second, std::span<const PixelRect> parts, Pixel tint,
                    Blend blend) {
  thread_local std::vector<Pixel> shown;
  for (const PixelRect& part : parts) {
    // Both start on the box of the two, so that their rows are walked together.
    if (!first.Start(part)) continue;
    second.Start(part);
    for (int row = first.first_row(); row < first.end_row(); ++row) {
      const Snapped::Row one = first.NextRow();
      const Snapped::Row other = second.NextRow();
      const std::int64_t from = std::min(one.from, other.from);
      Pixel* out = &frame.At(first.first_column(), row);
      const auto blend_row = [&](std::int64_t start, int count) {
        pixel_rows::BlendAsSoftware(out + start, shown.data(), count, tint, blend);
      };
      const auto one_count = static_cast<int>(one.to - one.from);
      const auto other_count = static_cast<int>(other.to - other.from);
      if (one_count > 0 && other_count > 0 && (one.to == other.from || other.to == one.from)) {
        shown.resize(one_count + other_count);
        first.Read(shown.data() + (one.from - from), one.weight, one_count);
        second.Read(shown.data() + (other.from - from), other.weight, other_count);
        blend_row(from, one_count + other_count);
        continue;
      }
      for (auto [half, covered, count] : {std::tuple{&first, &one, one_count}, {&second, &other, other_count}}) {
        if (count <= 0) continue;
        shown.resize(count);
        half->Read(shown.data(), covered->weight, count);
        blend_row(covered->from, count);
      }
    }
  }
}

}  // namespace

void MemoryTarget::DrawSnappedTriangle(const Batch& batch, std::span<const PixelRect> parts, const Vertex& first,
                                       const Vertex& second, const Vertex& third) {
  const Page* page = batch.page == kNoPage ? nullptr : &pages_[batch.page];
  Snapped triangle(first, second, third,
                   page ? Texels{page->pixels.get(), page->width, page->height, page->stride} : Texels{});
  if (triangle.empty()) return;
  triangle.Prepare();
  if (first.color == second.color && first.color == third.color) {
    DrawRows(bitmap_, triangle, parts, first.color, batch.blend);
  } else {
    DrawShadedRows(bitmap_, triangle, parts, {&first, &second, &third}, batch.blend);
  }
}

namespace {

// A turned quad of one tint, placed: how its halves are drawn, and each half's edges, box and texel steps, the same for
// every band and part that it is drawn in. Drawing a part only starts its rows afresh.
struct PlacedQuad {
  enum class Drawn { Nothing, One, Halves };

  PlacedQuad(const Vertex* corners, const Texels& texels)
      : first(corners[0], corners[1], corners[2], texels), second(corners[0], corners[2], corners[3], texels) {
    if (first.JoinsAsParallelogram(second)) {
      drawn = Drawn::One;
    } else if (first.empty() != second.empty()) {
      if (first.empty()) first = second;
      drawn = Drawn::One;
    } else if (!first.empty()) {
      first.WidenTo(second);
      second.WidenTo(first);
      second.Prepare();
      drawn = Drawn::Halves;
    }
    if (drawn != Drawn::Nothing) first.Prepare();
  }

  Snapped first;
  Snapped second;
  Drawn drawn = Drawn::Nothing;
};

}  // namespace

// A figure's part crosses two or three bands, each drawn apart: placed at the first, it is found again at the others.
// The bands of a frame go to several threads, each with its own.
class MemoryTarget::PlacedQuads {
 public:
  void Begin(std::size_t shapes) {
    slots_.assign(shapes, kNone);
    quads_.clear();
  }

  PlacedQuad& Of(std::size_t shape, const Vertex* corners, const Texels& texels) {
    int& slot = slots_[shape];
    if (slot == kNone) {
      slot = static_cast<int>(quads_.size());
      quads_.emplace_back(corners, texels);
    }
    return quads_[slot];
  }

 private:
  static constexpr int kNone = -1;
  std::vector<int> slots_;  // Of each of the frame's shapes, in quads_.
  std::vector<PlacedQuad> quads_;
};

void MemoryTarget::ForgetPlaced::operator()(PlacedQuads* placed) const { delete placed; }

void MemoryTarget::BeginPlacing(unsigned threads) {
  while (placed_.size() < threads) placed_.emplace_back(new PlacedQuads);
  for (unsigned drawer = 0; drawer < threads; ++drawer) placed_[drawer]->Begin(shapes_.size());
}

// The painter lays a turned picture out as a quad of two triangles that share its diagonal, each pixel covered by one
// of them. Drawn as one, each row of the quad is blended once, the halves' texels side by side, where it would be cut
// in two at the diagonal and each half end in a short tail; and where the snapped corners and texels make a
// parallelogram, as they do for most of the figures' parts, both halves take each texel from the same quotient, so
// the whole row is one walk along the page.
void MemoryTarget::DrawSnappedQuad(const Batch& batch, std::span<const PixelRect> parts, const Vertex* corners,
                                   PlacedQuads& placed, std::size_t shape) {
  const Pixel tint = corners[0].color;
  if (tint != corners[1].color || tint != corners[2].color || tint != corners[3].color) {
    DrawSnappedTriangle(batch, parts, corners[0], corners[1], corners[2]);
    DrawSnappedTriangle(batch, parts, corners[0], corners[2], corners[3]);
    return;
  }
  const Page* page = batch.page == kNoPage ? nullptr : &pages_[batch.page];
  const Texels texels = page ? Texels{page->pixels.get(), page->width, page->height, page->stride} : Texels{};
  PlacedQuad& quad = placed.Of(shape, corners, texels);
  if (quad.drawn == PlacedQuad::Drawn::One) {
    DrawRows(bitmap_, quad.first, parts, tint, batch.blend);
  } else if (quad.drawn == PlacedQuad::Drawn::Halves) {
    DrawHalvesRows(bitmap_, quad.first, quad.second, parts, tint, batch.blend);
  }
}

}  // namespace tormalune

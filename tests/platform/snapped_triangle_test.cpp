#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/render/memory_target.h"

// On whole pixels a turned triangle is walked row by row, its edges and texels stepped from one pixel and row to the
// next and each row blended at once. Here it is held, pixel for pixel, to the plain form that it must come to: each
// pixel of the frame tested against the three edges by the top-left rule, its texel and tint divided out, and blended
// on its own.
namespace tormalune {
namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 110;     // Several bands of rows.
constexpr int kPageWidth = 256;  // A row of a whole kilobyte, which the target lays out apart.
constexpr int kPageHeight = 40;

struct Point {
  std::int64_t x;
  std::int64_t y;
};

std::int64_t Cross(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

std::int64_t FloorDivided(std::int64_t number, std::int64_t divisor) {
  return number / divisor - (number % divisor < 0 ? 1 : 0);
}

// As a software renderer tints a texel and blends it, cutting each product to a whole number.
void BlendOnto(Pixel& below, Pixel above, Pixel tint, Blend blend) {
  const int alpha = above.a * tint.a / 255;
  if (alpha == 0) return;
  for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
    const int tinted = above.*channel * tint.*channel / 255;
    const int added = alpha < 255 ? tinted * alpha / 255 : tinted;
    below.*channel = static_cast<std::uint8_t>(blend == Blend::Add ? std::min(255, below.*channel + added)
                                                                   : added + (255 - alpha) * below.*channel / 255);
  }
  below.a = 255;
}

// The plain form: every pixel of `within` whose centre the triangle covers takes the texel under it.
void DrawPlainly(Bitmap& frame, const Bitmap& page, const Batch& batch, const Vertex* vertices, PixelRect within) {
  std::array<Point, 3> corner{};
  std::array<Point, 3> texel{};
  for (int i = 0; i < 3; ++i) {
    corner[i] = {2 * static_cast<std::int64_t>(std::ceil(vertices[i].position.x - 0.5f)),
                 2 * static_cast<std::int64_t>(std::ceil(vertices[i].position.y - 0.5f))};
    texel[i] = {static_cast<std::int64_t>(vertices[i].uv.x * static_cast<float>(kPageWidth)),
                static_cast<std::int64_t>(vertices[i].uv.y * static_cast<float>(kPageHeight))};
  }
  // Corners on the far side of their texels are put on the last of them.
  for (const auto axis : {&Point::x, &Point::y}) {
    const auto [least, most] = std::minmax({texel[0].*axis, texel[1].*axis, texel[2].*axis});
    for (Point& each : texel) each.*axis -= least < most && each.*axis == most ? 1 : 0;
  }
  const std::int64_t signed_area = Cross(corner[0], corner[1], corner[2]);
  if (signed_area == 0) return;
  const std::int64_t sign = signed_area > 0 ? 1 : -1;
  const std::int64_t area = signed_area * sign;
  const auto top_left = [&](Point a, Point b) {
    return sign > 0 ? (a.y == b.y && a.x < b.x) || b.y < a.y : (a.y == b.y && b.x < a.x) || a.y < b.y;
  };
  const bool shaded = vertices[0].color != vertices[1].color || vertices[0].color != vertices[2].color;
  const int left = std::max({within.x, batch.clip.x, 0});
  const int top = std::max({within.y, batch.clip.y, 0});
  const int right = std::min({within.x + within.width, batch.clip.x + batch.clip.width, kWidth});
  const int bottom = std::min({within.y + within.height, batch.clip.y + batch.clip.height, kHeight});
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Point centre{2 * x + 1, 2 * y + 1};
      std::array<std::int64_t, 3> weight{};
      bool covered = true;
      for (int i = 0; i < 3; ++i) {
        const Point a = corner[(i + 1) % 3];
        const Point b = corner[(i + 2) % 3];
        weight[i] = Cross(a, b, centre) * sign;
        covered &= weight[i] + (top_left(a, b) ? 0 : -1) >= 0;
      }
      if (!covered) continue;
      const auto mix = [&](auto value) {
        return FloorDivided(weight[0] * value(0) + weight[1] * value(1) + weight[2] * value(2), area);
      };
      Pixel shown{255, 255, 255, 255};
      if (batch.page != kNoPage) {
        const auto column = std::clamp<std::int64_t>(mix([&](int i) { return texel[i].x; }), 0, kPageWidth - 1);
        const auto row = std::clamp<std::int64_t>(mix([&](int i) { return texel[i].y; }), 0, kPageHeight - 1);
        shown = page.At(static_cast<int>(column), static_cast<int>(row));
      }
      Pixel tint = vertices[0].color;
      if (shaded) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
          tint.*channel = static_cast<std::uint8_t>(mix([&](int i) { return vertices[i].color.*channel; }));
        }
      }
      BlendOnto(frame.At(x, y), shown, tint, batch.blend);
    }
  }
}

class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}
  int Below(int most) { return std::uniform_int_distribution(0, most - 1)(engine_); }
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(engine_); }
  std::uint8_t Level() { return static_cast<std::uint8_t>(Below(256)); }
  // Where a blend turns as well as anywhere between.
  std::uint8_t Alpha() {
    constexpr std::uint8_t kTurns[] = {0, 1, 128, 254, 255, 255};
    return Below(2) ? kTurns[Below(6)] : Level();
  }
  // On a whole or half pixel, or anywhere.
  float Place(float at) { return Below(3) == 0 ? std::round(at) : Below(2) ? std::round(at) + 0.5f : at; }

 private:
  std::mt19937 engine_;
};

// Texels of every alpha, in runs wholly clear or opaque as well as mixed, which the blends skip and copy.
Bitmap RandomPage(Random& random) {
  Bitmap page(kPageWidth, kPageHeight);
  for (int y = 0; y < kPageHeight; ++y) {
    std::uint8_t run = random.Alpha();
    for (int x = 0; x < kPageWidth; ++x) {
      if (random.Below(6) == 0) run = random.Alpha();
      page.At(x, y) = {random.Level(), random.Level(), random.Level(), random.Below(4) ? run : random.Alpha()};
    }
  }
  return page;
}

// A part of the page, or of a picture, turned, sheared and scaled: from less than a pixel to far more than the widest
// window, whose rows then step down a long way from corners far off the frame, and now and then reaching past the
// frame or past the page's edges; some squashed into long slivers, whose edges are then nearly level when not turned.
std::array<Vertex, 3> RandomTriangle(Random& random) {
  const float scale = std::array{0.4f, 3.0f, 12.0f, 40.0f, 90.0f, 400.0f, 3000.0f, 30000.0f}[random.Below(8)];
  const float thin = random.Below(5) == 0 ? random.Between(0.001f, 0.05f) : 1.0f;
  const Vec2 centre{random.Between(-20, kWidth + 20), random.Between(-20, kHeight + 20)};
  const float turn = random.Below(4) == 0 ? 0 : random.Between(0, 6.2832f);
  const float shear = random.Below(2) ? 0 : random.Between(-1.5f, 1.5f);
  const auto uv_at = [&](float low, float high) {
    return std::array{0.0f, 1.0f, random.Between(low, high)}[random.Below(3)];
  };
  const Pixel flat{random.Level(), random.Level(), random.Level(), random.Alpha()};
  const bool shaded = random.Below(4) == 0;
  const bool white = random.Below(2) == 0;
  std::array<Vertex, 3> triangle{};
  for (Vertex& vertex : triangle) {
    const Vec2 offset{random.Between(-1, 1) * scale, random.Between(-1, 1) * scale * thin};
    const Vec2 sheared{offset.x + shear * offset.y, offset.y};
    const Vec2 turned{sheared.x * std::cos(turn) - sheared.y * std::sin(turn),
                      sheared.x * std::sin(turn) + sheared.y * std::cos(turn)};
    vertex.position = {random.Place(centre.x + turned.x), random.Place(centre.y + turned.y)};
    vertex.uv = {uv_at(-0.1f, 1.1f), uv_at(-0.1f, 1.1f)};
    vertex.color = shaded  ? Pixel{random.Level(), random.Level(), random.Level(), random.Alpha()}
                   : white ? Pixel{255, 255, 255, flat.a}
                           : flat;
  }
  return triangle;
}

// Parts of the frame that do not overlap: the cells of a grid cut at random, some of them left out.
std::vector<PixelRect> RandomAreas(Random& random) {
  if (random.Below(3) == 0) return {{0, 0, kWidth, kHeight}};
  const auto cuts = [&](int length) {
    std::vector<int> at{0, length};
    for (int i = random.Below(5); i > 0; --i) at.push_back(random.Below(length));
    std::ranges::sort(at);
    return at;
  };
  const std::vector<int> columns = cuts(kWidth);
  const std::vector<int> rows = cuts(kHeight);
  std::vector<PixelRect> areas;
  for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
    for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
      const PixelRect cell{columns[column], rows[row], columns[column + 1] - columns[column],
                           rows[row + 1] - rows[row]};
      if (cell.width > 0 && cell.height > 0 && random.Below(4) != 0) areas.push_back(cell);
    }
  }
  return areas;
}

// Of the page or a fill, in either blend, clipped around the frame or within it.
Batch RandomBatch(Random& random, int first_vertex, int first_index, int index_count) {
  const PixelRect clip = random.Below(2) ? PixelRect{-10, -10, kWidth + 20, kHeight + 20}
                                         : PixelRect{random.Below(kWidth) - 20, random.Below(kHeight) - 20,
                                                     random.Below(kWidth), random.Below(kHeight)};
  return {.page = random.Below(5) == 0 ? kNoPage : 0,
          .blend = random.Below(3) == 0 ? Blend::Add : Blend::Normal,
          .clip = clip,
          .first_vertex = first_vertex,
          .first_index = first_index,
          .index_count = index_count};
}

// A target on whole pixels, the page uploaded.
std::unique_ptr<MemoryTarget> TargetOn(const Bitmap& page) {
  auto target = std::make_unique<MemoryTarget>(MemoryTarget::Placement::WholePixels);
  target->Resize(kWidth, kHeight);
  target->AddPage(0, kPageWidth, kPageHeight);
  target->Upload(0, 0, 0, page);
  return target;
}

void Fill(Bitmap& frame, const PixelRect& area, Pixel color) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) frame.At(x, y) = color;
  }
}

// Draws `frame` within `areas` on the target, and holds what it drew to the frame's triangles drawn plainly, pixel by
// pixel, on its background.
::testing::AssertionResult DrawsAsPlainly(MemoryTarget& target, const Bitmap& page, const DrawList& frame,
                                          const std::vector<PixelRect>& areas) {
  Bitmap plain = target.bitmap();
  target.Draw(frame, areas);
  for (const PixelRect& area : areas) Fill(plain, area, frame.background);
  for (const Batch& batch : frame.batches) {
    for (int index = 0; index < batch.index_count; index += 3) {
      const std::array<Vertex, 3> triangle{
          frame.vertices[batch.first_vertex + frame.indices[batch.first_index + index]],
          frame.vertices[batch.first_vertex + frame.indices[batch.first_index + index + 1]],
          frame.vertices[batch.first_vertex + frame.indices[batch.first_index + index + 2]]};
      for (const PixelRect& area : areas) DrawPlainly(plain, page, batch, triangle.data(), area);
    }
  }
  const auto differs = std::ranges::mismatch(target.bitmap().pixels, plain.pixels);
  if (differs.in1 == target.bitmap().pixels.end()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "first at pixel " << (differs.in1 - target.bitmap().pixels.begin());
}

TEST(SnappedTriangleTest, RowsWalkedAsTheyStepComeOutAsEachPixelDividedOut) {
  Random random(21);
  const Pixel background{40, 90, 140, 255};
  for (int round = 0; round < 300; ++round) {
    const Bitmap page = RandomPage(random);
    DrawList frame{.background = background};
    for (int i = 0, count = 1 + random.Below(6); i < count; ++i) {
      const std::array<Vertex, 3> triangle = RandomTriangle(random);
      const int first = static_cast<int>(frame.vertices.size());
      frame.vertices.insert(frame.vertices.end(), triangle.begin(), triangle.end());
      frame.indices.insert(frame.indices.end(), {0, 1, 2});
      frame.batches.push_back(RandomBatch(random, first, static_cast<int>(frame.indices.size()) - 3, 3));
    }
    const std::vector<PixelRect> areas = RandomAreas(random);

    const std::unique_ptr<MemoryTarget> target = TargetOn(page);
    ASSERT_TRUE(DrawsAsPlainly(*target, page, frame, areas)) << "round " << round;
  }
}

// A picture turned as the painter lays one out, a quad of two triangles from its first corner: on whole pixels or
// anywhere, so that its snapped corners make a parallelogram or just miss one; its texels a rectangle of the page or
// reaching past it, or its last corner's anywhere; of one colour, or shaded; mirrored, so that it turns the other way
// round; or with its last corner anywhere near, so that its halves may not be convex together and may overlap.
std::array<Vertex, 4> RandomQuad(Random& random) {
  const float scale = std::array{0.6f, 4.0f, 15.0f, 60.0f, 200.0f}[random.Below(5)];
  const Vec2 corner{random.Between(-20, kWidth + 20), random.Between(-20, kHeight + 20)};
  const float turn = random.Between(0, 6.2832f);
  const Vec2 across = Vec2{std::cos(turn), std::sin(turn)} * (scale * random.Between(0.2f, 1.0f));
  const float mirrored = random.Below(4) == 0 ? -1.0f : 1.0f;
  const Vec2 down = Vec2{-std::sin(turn), std::cos(turn)} * (mirrored * scale * random.Between(0.2f, 1.0f));
  const Vec2 last =
      random.Below(6) == 0 ? across * random.Between(-0.5f, 1.5f) + down * random.Between(-0.5f, 1.5f) : down;
  const bool whole = random.Below(2) == 0;
  const auto place = [&](Vec2 at) { return whole ? Vec2{std::round(at.x), std::round(at.y)} : at; };
  const auto uv = [&](float low, float high) { return random.Below(4) == 0 ? random.Between(low, high) : 0.0f; };
  const Vec2 low{0.1f + uv(-0.2f, 0.1f), 0.2f + uv(-0.3f, 0.1f)};
  const Vec2 high{0.7f + uv(-0.1f, 0.4f), 0.9f + uv(-0.1f, 0.2f)};
  const Vec2 last_uv =
      random.Below(6) == 0 ? Vec2{random.Between(-0.1f, 1.1f), random.Between(-0.1f, 1.1f)} : Vec2{low.x, high.y};
  const Pixel flat{random.Level(), random.Level(), random.Level(), random.Alpha()};
  const Pixel tint = random.Below(2) ? Pixel{255, 255, 255, flat.a} : flat;
  const Pixel other =
      random.Below(5) == 0 ? Pixel{random.Level(), random.Level(), random.Level(), random.Alpha()} : tint;
  return {Vertex{place(corner), tint, low}, Vertex{place(corner + across), tint, {high.x, low.y}},
          Vertex{place(corner + across + down), other, high}, Vertex{place(corner + last), other, last_uv}};
}

// A turned quad comes out as its two triangles drawn plainly, one after the other; and so it does where a tile of the
// frame is kept after the first of them and begun from there in the next frame, which draws only the second.
TEST(SnappedTriangleTest, TurnedQuadsComeOutAsTheirTwoTrianglesDrawnPlainly) {
  Random random(7);
  const Pixel background{40, 90, 140, 255};
  const PixelRect whole{0, 0, kWidth, kHeight};
  const int columns = (kWidth + MemoryTarget::kBandRows - 1) / MemoryTarget::kBandRows;
  const int rows = (kHeight + MemoryTarget::kBandRows - 1) / MemoryTarget::kBandRows;
  for (int round = 0; round < 300; ++round) {
    const Bitmap page = RandomPage(random);
    DrawList frame{.background = background};
    const int quads = 1 + random.Below(4);
    const bool one_batch = random.Below(2) == 0;
    for (int i = 0; i < quads; ++i) {
      const std::array<Vertex, 4> quad = RandomQuad(random);
      const int first = static_cast<int>(frame.vertices.size());
      frame.vertices.insert(frame.vertices.end(), quad.begin(), quad.end());
      if (one_batch && i > 0) {
        const int base = first - frame.batches.back().first_vertex;
        frame.indices.insert(frame.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        frame.batches.back().index_count += 6;
        continue;
      }
      frame.indices.insert(frame.indices.end(), {0, 1, 2, 0, 2, 3});
      frame.batches.push_back(RandomBatch(random, first, static_cast<int>(frame.indices.size()) - 6, 6));
    }
    const std::vector<PixelRect> areas = RandomAreas(random);

    const std::unique_ptr<MemoryTarget> target = TargetOn(page);
    ASSERT_TRUE(DrawsAsPlainly(*target, page, frame, areas)) << "round " << round;

    // Every tile kept after the first half of one of the quads; then, in a frame where only its second half moved,
    // begun from there.
    const int batch = random.Below(static_cast<int>(frame.batches.size()));
    const int index = 6 * random.Below(frame.batches[batch].index_count / 6);
    const std::int64_t half = MemoryTarget::OrderOf(batch, index);
    Bitmap kept_pixels = MemoryTarget::KeptTiles(kWidth, kHeight);
    std::vector<MemoryTarget::TileStart> starts(static_cast<std::size_t>(columns) * rows, {.keep = half});
    target->Draw(frame, std::span(&whole, 1), {.columns = columns, .starts = starts, .pixels = &kept_pixels});
    const std::unique_ptr<MemoryTarget> reference = TargetOn(page);
    reference->Draw(frame);
    ASSERT_EQ(target->bitmap().pixels, reference->bitmap().pixels) << "round " << round << ", keeping";
    const Batch& moved = frame.batches[batch];
    Vertex& fourth = frame.vertices[moved.first_vertex + frame.indices[moved.first_index + index + 5]];
    fourth.position = fourth.position + Vec2{random.Between(-9, 9), random.Between(-9, 9)};
    std::ranges::fill(starts, MemoryTarget::TileStart{.from = half});
    target->Resize(kWidth, kHeight);
    target->Draw(frame, std::span(&whole, 1), {.columns = columns, .starts = starts, .pixels = &kept_pixels});
    reference->Draw(frame);
    ASSERT_EQ(target->bitmap().pixels, reference->bitmap().pixels) << "round " << round << ", begun from what was kept";
  }
}

}  // namespace
}  // namespace tormalune

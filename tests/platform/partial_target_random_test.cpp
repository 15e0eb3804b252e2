#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/both_ways.h"

namespace tormalune {
namespace {

// Something drawn: an upright picture or fill, one shaded from its top to its bottom, or a turned triangle.
struct Shape {
  enum class Kind { Upright, Shaded, Turned };
  Kind kind = Kind::Upright;
  Rect area;  // For a turned triangle, its centre, its size and how far it is turned.
  int page = kNoPage;
  Rect uv;
  Pixel color;
  Pixel bottom;
  Blend blend = Blend::Normal;
  PixelRect clip;
};

// Shapes that change at random, a few at a time, as the game's screens change: moving by fractions of a pixel or by
// whole ones, changing colour by a level or more, page, part of a page, clip, blend and order, appearing, going, and
// one in the place of another; now and then the background, a page's texels or the size of the frame.
class Changing {
 public:
  Changing(unsigned seed, BothWays& target) : random_(seed), target_(target) {
    for (int i = 0; i < 24; ++i) shapes_.push_back(Any());
  }

  // Changes a few things, or none.
  void Step() {
    const int changes = Below(4);
    for (int change = 0; change < changes; ++change) Change();
  }

  DrawList Frame() const {
    DrawList frame{.background = background_};
    for (const Shape& shape : shapes_) Add(frame, shape);
    return frame;
  }

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int Below(int most) { return std::uniform_int_distribution(0, most - 1)(random_); }
  // At a whole, half or quarter pixel, or anywhere between.
  float Place(int from, int to) {
    const float fractions[] = {0, 0.25f, 0.5f, 0.75f, std::uniform_real_distribution(0.0f, 1.0f)(random_)};
    return static_cast<float>(from + Below(to - from)) + fractions[Below(5)];
  }
  std::uint8_t Level() { return static_cast<std::uint8_t>(Below(256)); }
  // Now and then white, which a picture at full opacity is copied or blended through in other whole numbers.
  Pixel Colour() {
    const std::uint8_t alphas[] = {255, 255, 0, 1, 128, 200, 254, Level()};
    const std::uint8_t alpha = alphas[Below(8)];
    if (Below(4) == 0) return {255, 255, 255, alpha};
    return {Level(), Level(), Level(), alpha};
  }
  PixelRect Clip() {
    if (Below(2) == 0) return {0, 0, 400, 300};
    return {Below(width_) - 8, Below(height_) - 8, Below(width_), Below(height_)};
  }
  Rect Uv() {
    const float x = Place(0, 48) / 64;
    const float y = Place(0, 48) / 64;
    return {x, y, Place(1, 16) / 64, Place(1, 16) / 64};
  }

  Shape Any() {
    Shape shape;
    shape.kind = static_cast<Shape::Kind>(Below(3));
    // Now and then one that hides many tiles, and often one within a tile.
    const int sizes[] = {400, 12, 12, 12, 60, 60, 60, 60};
    const int most = sizes[Below(8)];
    shape.area = {Place(-20, width_), Place(-20, height_), Place(1, most), Place(1, most)};
    if (shape.kind == Shape::Kind::Turned) shape.area.height = Place(0, 7);
    const int pages[] = {kNoPage, 0, 1};
    shape.page = pages[Below(3)];
    shape.uv = Uv();
    shape.color = Colour();
    shape.bottom = Colour();
    shape.blend = Below(4) == 0 ? Blend::Add : Blend::Normal;
    shape.clip = Below(3) == 0 ? Clip() : PixelRect{0, 0, 400, 300};
    return shape;
  }

  void Change() {
    const auto size = static_cast<int>(shapes_.size());
    Shape& shape = shapes_[Below(size)];
    switch (Below(14)) {
      case 0:
      case 1:
      case 2: {
        const float steps[] = {0.25f, -0.25f, 0.5f, -0.5f, 1, -1, 3, -7};
        (Below(2) == 0 ? shape.area.x : shape.area.y) += steps[Below(8)];
        break;
      }
      case 3: shape.area.width = std::max(1.0f, shape.area.width + static_cast<float>(Below(5) - 2) * 0.5f); break;
      case 4:
        // By a level, as a glow flickers, by a few levels of its alpha or its red, or to another colour.
        switch (Below(4)) {
          case 0: shape.color.a = static_cast<std::uint8_t>(shape.color.a == 255 ? 254 : shape.color.a + 1); break;
          case 1: shape.color.a = static_cast<std::uint8_t>(std::clamp(shape.color.a + Below(9) - 4, 0, 255)); break;
          case 2: shape.color.r = static_cast<std::uint8_t>(std::clamp(shape.color.r + Below(5) - 2, 0, 255)); break;
          default: shape.color = Colour();
        }
        break;
      case 5: shape.page = shape.page == kNoPage ? Below(2) : kNoPage; break;
      case 6: shape.uv = Uv(); break;
      case 7: shape.clip = Clip(); break;
      case 8: shape.blend = shape.blend == Blend::Add ? Blend::Normal : Blend::Add; break;
      case 9: {
        // Two next to each other, or any two, swap places in the drawing order.
        const int first = Below(size);
        const int second = Below(2) == 0 ? (first + 1) % size : Below(size);
        std::swap(shapes_[first], shapes_[second]);
        break;
      }
      case 10:
        if (size > 2) shapes_.erase(shapes_.begin() + Below(size));
        break;
      case 11: shapes_.insert(shapes_.begin() + Below(size + 1), Any()); break;
      case 12: shape = Any(); break;
      default: Rare();
    }
  }

  void Rare() {
    switch (Below(3)) {
      case 0:
        background_ = Colour();
        background_.a = 255;
        break;
      case 1: {
        Bitmap texels(16, 16);
        for (Pixel& texel : texels.pixels) texel = Colour();
        target_.Upload(Below(2), Below(48), Below(48), texels);
        break;
      }
      default: {
        const int widths[] = {320, 300, 333};
        const int heights[] = {200, 190, 161};
        width_ = widths[Below(3)];
        height_ = heights[Below(3)];
        target_.Resize(width_, height_);
      }
    }
  }

  // Batched as the painter batches them, while their page, blend and clip stay the same.
  static void Add(DrawList& frame, const Shape& shape) {
    if (frame.batches.empty() || frame.batches.back().page != shape.page || frame.batches.back().blend != shape.blend ||
        frame.batches.back().clip != shape.clip) {
      frame.batches.push_back({.page = shape.page,
                               .blend = shape.blend,
                               .clip = shape.clip,
                               .first_vertex = static_cast<int>(frame.vertices.size()),
                               .first_index = static_cast<int>(frame.indices.size())});
    }
    Batch& batch = frame.batches.back();
    const int first = static_cast<int>(frame.vertices.size()) - batch.first_vertex;
    const Rect& area = shape.area;
    const Rect& uv = shape.uv;
    if (shape.kind == Shape::Kind::Turned) {
      for (int corner = 0; corner < 3; ++corner) {
        const float angle = area.height + static_cast<float>(corner) * 2.1f;
        const Vec2 at{area.x + area.width * std::cos(angle), area.y + area.width * std::sin(angle)};
        const Vec2 texel{uv.x + uv.width * std::cos(angle), uv.y + uv.height * std::sin(angle)};
        frame.vertices.push_back({at, corner == 0 ? shape.color : shape.bottom, texel});
        frame.indices.push_back(first + corner);
      }
      batch.index_count += 3;
      return;
    }
    const Pixel bottom = shape.kind == Shape::Kind::Shaded ? shape.bottom : shape.color;
    frame.vertices.push_back({area.Min(), shape.color, uv.Min()});
    frame.vertices.push_back({{area.Max().x, area.y}, shape.color, {uv.Max().x, uv.y}});
    frame.vertices.push_back({area.Max(), bottom, uv.Max()});
    frame.vertices.push_back({{area.x, area.Max().y}, bottom, {uv.x, uv.Max().y}});
    for (const int corner : {0, 1, 2, 0, 2, 3}) frame.indices.push_back(first + corner);
    batch.index_count += 6;
  }

  std::mt19937 random_;
  BothWays& target_;
  std::vector<Shape> shapes_;
  Pixel background_{10, 20, 30, 255};
  int width_ = 320;
  int height_ = 200;
};

// Pages whose texels differ from one to the next, one of them in part clear, so that filtering mixes what it reads.
void AddPages(BothWays& target) {
  for (int page = 0; page < 2; ++page) {
    Bitmap texels(64, 64);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const auto alpha = static_cast<std::uint8_t>(page == 0 ? 255 : (x * 37 + y * 11) % 256);
        texels.At(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                           static_cast<std::uint8_t>(90 + 60 * page), alpha};
      }
    }
    target.AddPage(page, 64, 64);
    target.Upload(page, 0, 0, texels);
  }
}

// Many frames of shapes that change at random, drawn only where they changed, are each the frame drawn whole, pixel for
// pixel, on whole pixels and placed exactly; with flickers held, within a level of it at every frame.
TEST(PartialTargetRandomTest, FramesThatChangeAtRandomAreDrawnAsWhole) {
  for (const auto placement : {MemoryTarget::Placement::WholePixels, MemoryTarget::Placement::Exact}) {
    for (const int held : {0, 2}) {
      for (const unsigned seed : {1u, 2u, 3u}) {
        BothWays target(320, 200, placement);
        AddPages(target);
        target.partial.HoldSlightChanges(held);
        Changing scene(seed, target);
        long long drawn = 0;
        long long all = 0;
        for (int step = 0; step < 300; ++step) {
          scene.Step();
          const DrawList frame = scene.Frame();
          // Now and then the frame again, as long as a flicker within a step of two levels may wait.
          const bool again_and_again = held > 0 && step % 5 == 0;
          for (int again = 0; again <= (again_and_again ? held : 0); ++again) target.Draw(frame);
          drawn += Pixels(target.partial.changed());
          all += static_cast<long long>(scene.width()) * scene.height();
          const std::string what = fmt::format("seed {}, held {}, exact {}, step {}", seed, held,
                                               placement == MemoryTarget::Placement::Exact, step);
          // A change of colours alone may be left while it stays within a level.
          if (held == 0) {
            ASSERT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0) << what;
          } else {
            ASSERT_LE(MostApart(target.whole.bitmap(), target.partial.bitmap()), 1) << what;
          }
        }
        // Else this would show little of the partial drawing.
        EXPECT_LT(4 * drawn, all) << "seed " << seed;
      }
    }
  }
}

}  // namespace
}  // namespace tormalune

#include "platform/render/memory_target.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace tormalune {
namespace {

// A frame this large is shared among the drawing threads, in bands that each quad below crosses.
constexpr int kSide = 512;
constexpr int kPageWidth = 64;
constexpr int kPageHeight = 32;
constexpr Pixel kBackdrop{90, 60, 30, 255};

// Every texel differs from its neighbours, and some are see-through or clear.
Bitmap Page() {
  Bitmap page(kPageWidth, kPageHeight);
  for (int y = 0; y < kPageHeight; ++y) {
    for (int x = 0; x < kPageWidth; ++x) {
      page.At(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 8),
                       static_cast<std::uint8_t>((x * 7 + y * 13) % 256),
                       static_cast<std::uint8_t>(x % 5 == 0 ? 0 : 128 + (x + y) % 128)};
    }
  }
  return page;
}

struct Quad {
  std::string_view name;
  Vec2 corners[4];  // As the painter lays them out: from the corner, across, to the opposite, and down.
  Rect uv;          // In texels.
  Pixel top{255, 255, 255, 255};
  Pixel bottom = top;
  Blend blend = Blend::Normal;
  bool filled = false;  // No page.
};

Vec2 Turned(Vec2 point, float degrees, Vec2 around) {
  const float radians = degrees * 3.14159265f / 180;
  const Vec2 from = point - around;
  return around + Vec2{from.x * std::cos(radians) - from.y * std::sin(radians),
                       from.x * std::sin(radians) + from.y * std::cos(radians)};
}

Quad Upright(std::string_view name, Rect area, Rect uv) {
  return {name, {area.Min(), {area.Max().x, area.y}, area.Max(), {area.x, area.Max().y}}, uv};
}

const std::vector<Quad>& Quads() {
  static const std::vector<Quad> quads = [] {
    std::vector<Quad> all{
        Upright("unscaled, off the pixel grid", {60.6f, 50.3f, 40, 20}, {8, 4, 40, 20}),
        Upright("stretched", {20.4f, 30.7f, 371.5f, 401.2f}, {3, 2, 50, 25}),
        Upright("shrunk", {100.2f, 90.9f, 30.3f, 11.6f}, {1, 1, 60, 28}),
        Upright("mirrored across", {410.3f, 40.6f, -305.85f, 300.4f}, {4, 3, 45, 20}),
        Upright("mirrored upside down", {30.5f, 450.2f, 200.4f, -390.7f}, {2, 5, 40, 22}),
    };
    Quad tinted = Upright("stretched and tinted", {15.5f, 20.5f, 480.3f, 460.8f}, {6, 2, 32, 24});
    tinted.top = tinted.bottom = {255, 150, 64, 140};
    Quad shaded = Upright("shaded from top to bottom", {40.2f, 60.8f, 300.6f, 380.3f}, {5, 3, 40, 20});
    shaded.top = {255, 200, 100, 255};
    shaded.bottom = {60, 120, 255, 90};
    Quad added = Upright("added, stretched", {70.7f, 10.2f, 420.1f, 480.9f}, {10, 6, 30, 20});
    added.blend = Blend::Add;
    Quad fill = Upright("filled", {5.5f, 7.25f, 500.6f, 490.3f}, {});
    fill.top = fill.bottom = {20, 200, 90, 180};
    fill.filled = true;
    Quad turned = Upright("turned and stretched", {120.3f, 100.6f, 250.5f, 200.2f}, {7, 4, 50, 24});
    for (Vec2& corner : turned.corners) corner = Turned(corner, 21, {250, 200});
    all.insert(all.end(), {tinted, shaded, added, fill, turned});
    return all;
  }();
  return quads;
}

// The quad over a grey backdrop; `painter_order` gives the indices as the painter does, which the target may take as
// one quad, and otherwise the same triangles split along the other diagonal.
DrawList Frame(const Quad& quad, bool painter_order = true, int page_width = kPageWidth) {
  DrawList frame{.background = kBackdrop};
  for (int i = 0; i < 4; ++i) {
    const Vec2 uv = i == 0   ? quad.uv.Min()
                    : i == 1 ? Vec2{quad.uv.Max().x, quad.uv.y}
                    : i == 2 ? quad.uv.Max()
                             : Vec2{quad.uv.x, quad.uv.Max().y};
    frame.vertices.push_back({quad.corners[i], i < 2 ? quad.top : quad.bottom,
                              quad.filled ? Vec2{} : Vec2{uv.x / page_width, uv.y / kPageHeight}});
  }
  frame.indices = painter_order ? std::vector{0, 1, 2, 0, 2, 3} : std::vector{0, 1, 3, 1, 2, 3};
  frame.batches.push_back(
      {.page = quad.filled ? kNoPage : 0, .blend = quad.blend, .clip = {0, 0, kSide, kSide}, .index_count = 6});
  return frame;
}

Bitmap DrawnInMemory(const DrawList& frame, MemoryTarget::Placement placement, int page_width = kPageWidth) {
  MemoryTarget target(placement);
  target.Resize(kSide, kSide);
  target.AddPage(0, page_width, kPageHeight);
  target.Upload(0, 0, 0, Page());
  target.Draw(frame);
  return target.bitmap();
}

// As the window draws a frame with SDL's software renderer.
Bitmap DrawnBySoftwareRenderer(const DrawList& frame) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  SDL_Texture* page =
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageWidth, kPageHeight);
  SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
  const Bitmap pixels = Page();
  SDL_UpdateTexture(page, nullptr, pixels.pixels.data(), kPageWidth * 4);
  const Pixel& back = frame.background;
  SDL_SetRenderDrawColor(renderer.get(), back.r, back.g, back.b, 255);
  SDL_RenderClear(renderer.get());
  for (const Batch& batch : frame.batches) {
    const SDL_BlendMode blend = batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(page, blend);
    SDL_SetRenderDrawBlendMode(renderer.get(), blend);
    const Vertex& first = frame.vertices[batch.first_vertex];
    SDL_RenderGeometryRaw(renderer.get(), batch.page == kNoPage ? nullptr : page, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          4, &frame.indices[batch.first_index], batch.index_count, sizeof(int));
  }
  SDL_RenderFlush(renderer.get());
  Bitmap drawn(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const auto packed = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
      drawn.At(x, y) = {static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
                        static_cast<std::uint8_t>(packed), 255};
    }
  }
  SDL_DestroyTexture(page);
  return drawn;
}

struct Difference {
  int most = 0;
  int pixels = 0;
};

Difference Compare(const Bitmap& a, const Bitmap& b) {
  Difference difference;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const int most = std::max({std::abs(a.pixels[i].r - b.pixels[i].r), std::abs(a.pixels[i].g - b.pixels[i].g),
                               std::abs(a.pixels[i].b - b.pixels[i].b)});
    difference.most = std::max(difference.most, most);
    difference.pixels += most > 0;
  }
  return difference;
}

// Upright quads are drawn by a quicker way than triangles; it must come to the same, less rounding.
TEST(MemoryTargetTest, UprightQuadsLookAsTheirTrianglesDo) {
  for (const Quad& quad : Quads()) {
    const Bitmap quick = DrawnInMemory(Frame(quad), MemoryTarget::Placement::Exact);
    const Bitmap triangles = DrawnInMemory(Frame(quad, false), MemoryTarget::Placement::Exact);
    EXPECT_LE(Compare(quick, triangles).most, 2) << quad.name;
    EXPECT_GT(Compare(quick, DrawnInMemory(DrawList{.background = kBackdrop}, MemoryTarget::Placement::Exact)).pixels,
              100)
        << quad.name << " draws something";
  }
}

// Without a graphics card the window draws its frames in memory, and a player must not see a difference: it draws as
// the software renderer does once each corner is on its nearest whole pixel, where that renderer would cut it short.
TEST(MemoryTargetTest, OnWholePixelsAFrameLooksAsTheSoftwareRendererDrawsIt) {
  for (const Quad& quad : Quads()) {
    const DrawList frame = Frame(quad);
    DrawList on_whole_pixels = frame;
    for (Vertex& vertex : on_whole_pixels.vertices) {
      vertex.position = {std::ceil(vertex.position.x - 0.5f), std::ceil(vertex.position.y - 0.5f)};
    }
    const Difference difference =
        Compare(DrawnInMemory(frame, MemoryTarget::Placement::WholePixels), DrawnBySoftwareRenderer(on_whole_pixels));
    EXPECT_LE(difference.most, 2) << quad.name << fmt::format(", {} pixels differ", difference.pixels);
  }
}

// A row of tiles, the slices of a framed box, or shading that goes on as a fill: see-through quads that meet look as
// one quad over them all, with no line of pixels left out or blended twice where they meet. The window is drawn at
// 0.8 of the canvas, so their sides fall between pixels, and one that a turn has put a hair short of a whole pixel
// meets a neighbour that is on it.
TEST(MemoryTargetTest, QuadsThatMeetLeaveNoLineBetweenThem) {
  static constexpr Pixel kSeeThrough{20, 200, 90, 128};
  const auto filled = [](Vec2 low, Vec2 high) {
    Quad quad = Upright("", Rect::Between(low, high), {});
    quad.top = quad.bottom = kSeeThrough;
    quad.filled = true;
    return quad;
  };
  // Sides 37 canvas pixels apart at 0.8, from 3.3.
  std::vector<float> sides;
  for (int i = 0; i <= 12; ++i) sides.push_back(3.3f + static_cast<float>(i) * 37 * 0.8f);
  sides.insert(sides.begin() + 5, std::nextafter(128.0f, 0.0f));
  sides.insert(sides.begin() + 6, 128.0f);
  const auto row = [&](bool across) {
    std::vector<Quad> quads;
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
      // The side a hair short of 128 ends a quad and the next starts on 128, with no quad between them.
      if (i == 5) continue;
      quads.push_back(across ? filled({sides[i], 40}, {sides[i + 1], 90.5f})
                             : filled({40, sides[i]}, {90.5f, sides[i + 1]}));
    }
    return quads;
  };
  // Shading above a fill, turned half round as the shading at the foot of a hall is, which makes it two triangles.
  Quad turned = filled({20.4f, 214.4f}, {300.6f, 386.4f});
  for (Vec2& corner : turned.corners) corner = Turned(corner, 180, {160.5f, 300.4f});
  const struct {
    std::string_view name;
    std::vector<Quad> parts;
    Quad whole;
  } cases[]{
      {"side by side", row(true), filled({sides.front(), 40}, {sides.back(), 90.5f})},
      {"one above another", row(false), filled({40, sides.front()}, {90.5f, sides.back()})},
      {"a fill against a turned quad",
       {filled({20.4f, 10.6f}, {300.6f, 214.4f}), turned},
       filled({20.4f, 10.6f}, {300.6f, 386.4f})},
  };
  for (const auto placement : {MemoryTarget::Placement::Exact, MemoryTarget::Placement::WholePixels}) {
    for (const auto& [name, parts, whole] : cases) {
      DrawList frame = Frame(parts.front());
      for (std::size_t i = 1; i < parts.size(); ++i) {
        const DrawList part = Frame(parts[i]);
        Batch batch = part.batches.front();
        batch.first_vertex = static_cast<int>(frame.vertices.size());
        batch.first_index = static_cast<int>(frame.indices.size());
        frame.vertices.insert(frame.vertices.end(), part.vertices.begin(), part.vertices.end());
        frame.indices.insert(frame.indices.end(), part.indices.begin(), part.indices.end());
        frame.batches.push_back(batch);
      }
      const Difference difference = Compare(DrawnInMemory(frame, placement), DrawnInMemory(Frame(whole), placement));
      EXPECT_LE(difference.most, 2) << name << fmt::format(", {} pixels differ", difference.pixels)
                                    << (placement == MemoryTarget::Placement::Exact ? ", exact" : ", on whole pixels");
    }
  }
}

// A window can shrink between laying a frame out and drawing it, and a clip may then reach past the frame: nothing is
// drawn outside it, where a row would otherwise run on into the next.
TEST(MemoryTargetTest, DrawsNothingBeyondTheFrameWhateverTheClip) {
  for (const auto placement : {MemoryTarget::Placement::Exact, MemoryTarget::Placement::WholePixels}) {
    for (const Rect area :
         {Rect{kSide + 10.0f, 100, 80, 200}, Rect{kSide + 10.0f, kSide - 60.0f, 80, 200}, Rect{-35, 150, 30, 100}}) {
      for (const bool filled : {false, true}) {
        for (const bool as_quad : {true, false}) {
          Quad beyond = Upright("beyond the frame", area, {2, 2, 40, 20});
          beyond.filled = filled;
          DrawList frame = Frame(beyond, as_quad);
          frame.batches[0].clip = {-40, -40, kSide + 200, kSide + 80};
          const Bitmap drawn = DrawnInMemory(frame, placement);
          EXPECT_EQ(std::ranges::count(drawn.pixels, kBackdrop), kSide * kSide)
              << "at x " << area.x << (filled ? ", filled" : "") << (as_quad ? "" : ", as triangles")
              << (placement == MemoryTarget::Placement::Exact ? ", exact" : ", on whole pixels");
        }
      }
    }
  }
}

// Each band's areas are handed over once drawn, each pixel asked for once, as the window copies them then.
TEST(MemoryTargetTest, HandsOverEachBandOnceItIsDrawn) {
  for (const std::vector<PixelRect>& areas :
       {std::vector<PixelRect>{{0, 0, kSide, kSide}}, std::vector<PixelRect>{{3, 20, 200, 90}, {250, 40, 9, 300}}}) {
    MemoryTarget target(MemoryTarget::Placement::WholePixels);
    target.Resize(kSide, kSide);
    target.AddPage(0, kPageWidth, kPageHeight);
    target.Upload(0, 0, 0, Page());
    std::mutex mutex;
    Bitmap handed(kSide, kSide);  // Each pixel as it was handed over, and how often.
    Bitmap times(kSide, kSide);
    target.AfterEachBand([&](const Canvas& drawn, std::span<const PixelRect> band) {
      const std::lock_guard lock(mutex);
      for (const PixelRect& area : band) {
        EXPECT_EQ(area.y / MemoryTarget::kBandRows, (area.y + area.height - 1) / MemoryTarget::kBandRows);
        EXPECT_EQ(area.y / MemoryTarget::kBandRows, band.front().y / MemoryTarget::kBandRows);
        for (int y = area.y; y < area.y + area.height; ++y) {
          for (int x = area.x; x < area.x + area.width; ++x) {
            handed.At(x, y) = drawn.At(x, y);
            ++times.At(x, y).r;
          }
        }
      }
    });
    target.Draw(Frame(Quads()[5]), areas);
    int in_areas = 0;
    for (const PixelRect& area : areas) {
      for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
          ASSERT_EQ(times.At(x, y).r, 1) << x << ", " << y;
          ASSERT_EQ(handed.At(x, y), target.bitmap().At(x, y)) << x << ", " << y;
          ++in_areas;
        }
      }
    }
    EXPECT_EQ(std::ranges::count_if(times.pixels, [](const Pixel& each) { return each.r != 0; }), in_areas);
  }
}

// The first frame, drawn whole, is shared among threads; a small part of a later one is drawn on the calling thread
// alone. The calling thread waits within its first band until another has drawn one, which it never would if the
// frame were not shared.
TEST(MemoryTargetTest, SharesALargeFrameAmongThreadsAndDrawsASmallPartAlone) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core";
  MemoryTarget target(MemoryTarget::Placement::WholePixels);
  target.Resize(kSide, kSide);
  target.AddPage(0, kPageWidth, kPageHeight);
  target.Upload(0, 0, 0, Page());
  const std::thread::id caller = std::this_thread::get_id();
  std::mutex mutex;
  std::condition_variable another_drew;
  bool shared = false;
  bool waited = false;
  int bands_elsewhere = 0;
  target.AfterEachBand([&](const Canvas&, std::span<const PixelRect>) {
    std::unique_lock lock(mutex);
    if (std::this_thread::get_id() != caller) {
      ++bands_elsewhere;
      shared = true;
      another_drew.notify_all();
    } else if (!waited) {
      waited = true;
      another_drew.wait_for(lock, std::chrono::seconds(20), [&] { return shared; });
    }
  });
  target.Draw(Frame(Quads()[5]));
  EXPECT_TRUE(shared);
  bands_elsewhere = 0;
  target.Draw(Frame(Quads()[4]), std::vector<PixelRect>{{3, 20, 200, 90}});
  EXPECT_EQ(bands_elsewhere, 0);
}

// Pictures that reach the page's last texels, and pages of one texel, are read from within the page alone.
TEST(MemoryTargetTest, ReadsNothingBeyondAPage) {
  const std::vector<Quad> quads{
      Upright("the whole page, stretched", {3.3f, 5.6f, 470.2f, 300.7f}, {0, 0, kPageWidth, kPageHeight}),
      Upright("the whole page, shrunk", {40.5f, 30.2f, 33.3f, 17.1f}, {0, 0, kPageWidth, kPageHeight}),
      Upright("its corner, stretched", {10.2f, 20.7f, 300.4f, 400.1f}, {kPageWidth - 3, kPageHeight - 2, 3, 2}),
      Upright("its last texel, stretched", {10.5f, 20.5f, 250.3f, 90.9f}, {kPageWidth - 1, kPageHeight - 1, 1, 1}),
      Upright("its last texel, mirrored", {260.5f, 200.5f, -250.3f, -90.9f}, {kPageWidth - 1, kPageHeight - 1, 1, 1}),
  };
  for (const auto placement : {MemoryTarget::Placement::Exact, MemoryTarget::Placement::WholePixels}) {
    for (const Quad& quad : quads) {
      for (const bool as_quad : {true, false}) {
        const Bitmap drawn = DrawnInMemory(Frame(quad, as_quad), placement);
        EXPECT_LT(std::ranges::count(drawn.pixels, kBackdrop), kSide * kSide - 100) << quad.name;
      }
    }
  }
}

// A page whose rows are a whole number of kilobytes has room after each row; the same picture on it, at the same
// texels, is drawn as from a page without, every way a quad or triangle reads it. Both widths are powers of two, so
// that the corners' texels are the same to the last bit.
TEST(MemoryTargetTest, APageWithRoomAfterItsRowsIsReadAsOneWithout) {
  constexpr int kWidePage = 256;
  for (const auto placement : {MemoryTarget::Placement::Exact, MemoryTarget::Placement::WholePixels}) {
    for (const Quad& quad : Quads()) {
      for (const bool as_quad : {true, false}) {
        EXPECT_EQ(Compare(DrawnInMemory(Frame(quad, as_quad), placement),
                          DrawnInMemory(Frame(quad, as_quad, kWidePage), placement, kWidePage))
                      .pixels,
                  0)
            << quad.name << (as_quad ? "" : ", as triangles")
            << (placement == MemoryTarget::Placement::Exact ? ", exact" : ", on whole pixels");
      }
    }
  }
}

// An additive blend adds every texel to what lies below, an opaque one too (an opaque picture at full opacity is
// copied only by the normal blend): SDL's and a graphics card's dst = src * src alpha + dst, each channel held at 255.
// Unscaled and on whole pixels, so that no filtering mixes the texels.
TEST(MemoryTargetTest, AnOpaquePictureIsAddedOntoThePixelsBelow) {
  constexpr Pixel kTexel{200, 150, 240, 255};
  constexpr Pixel kAdded{255, 210, 255, 255};  // Onto kBackdrop: 90 + 200, 60 + 150, 30 + 240, held at 255.
  for (const auto placement : {MemoryTarget::Placement::Exact, MemoryTarget::Placement::WholePixels}) {
    MemoryTarget target(placement);
    target.Resize(kSide, kSide);
    target.AddPage(0, kPageWidth, kPageHeight);
    target.Upload(0, 0, 0, Bitmap(kPageWidth, kPageHeight, kTexel));
    Quad quad = Upright("added, unscaled", {40, 30, 20, 10}, {8, 4, 20, 10});
    quad.blend = Blend::Add;
    target.Draw(Frame(quad));
    EXPECT_EQ(target.bitmap().At(45, 33), kAdded)
        << (placement == MemoryTarget::Placement::Exact ? "exact" : "on whole pixels");
    EXPECT_EQ(std::ranges::count(target.bitmap().pixels, kAdded), 20 * 10);
  }
}

// A quad far larger than the frame covers all of it, and one of no size covers nothing.
TEST(MemoryTargetTest, DrawsHugeAndEmptyQuads) {
  const struct {
    Rect area;
    std::int64_t covered;
  } cases[]{{{-1e10f, -1e10f, 3e10f, 3e10f}, kSide * kSide}, {{-3e7f, 100, 6e7f, 1}, kSide}, {{100, 100, 0, 0}, 0}};
  for (const auto placement : {MemoryTarget::Placement::Exact, MemoryTarget::Placement::WholePixels}) {
    for (const auto& [area, covered] : cases) {
      for (const bool filled : {false, true}) {
        for (const bool as_quad : {true, false}) {
          Quad quad = Upright("", area, {2, 2, 40, 20});
          quad.filled = filled;
          const Bitmap drawn = DrawnInMemory(Frame(quad, as_quad), placement);
          EXPECT_EQ(kSide * kSide - std::ranges::count(drawn.pixels, kBackdrop), covered)
              << area.width << " wide" << (filled ? ", filled" : "") << (as_quad ? "" : ", as triangles")
              << (placement == MemoryTarget::Placement::Exact ? ", exact" : ", on whole pixels");
        }
      }
    }
  }
}

}  // namespace
}  // namespace tormalune

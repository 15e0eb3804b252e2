#include "platform/render/window_target.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/render/memory_target.h"

namespace tormalune {
namespace {

constexpr int kPageSide = 64;

// Texels that differ from their neighbours, some of them see-through, so that filtering and blending show.
Bitmap Page() {
  Bitmap page(kPageSide, kPageSide);
  for (std::size_t i = 0; i < page.pixels.size(); ++i) {
    const auto level = [&](std::size_t times) { return static_cast<std::uint8_t>((i * times) % 256); };
    page.pixels[i] = {level(5), level(11), level(3), static_cast<std::uint8_t>(i % 7 == 0 ? 0 : 255 - i % 96)};
  }
  return page;
}

// A backdrop across the window, and pictures that drift over it by fractions of a pixel, one of them turned, so that
// each frame changes a few small parts of many bands.
DrawList Frame(int step, int width, int height) {
  DrawList frame{.background = {40, 30, 20, 255}};
  frame.batches.push_back({.page = 0, .clip = {0, 0, width, height}});
  const auto add = [&](Vec2 corner, Vec2 size, float turned, Pixel tint) {
    const auto first = static_cast<int>(frame.vertices.size());
    const Vec2 corners[] = {{0, 0}, {size.x, 0}, size, {0, size.y}};
    const Vec2 texels[] = {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}};
    for (int i = 0; i < 4; ++i) {
      const Vec2 from = corners[i];
      const Vec2 at{from.x * std::cos(turned) - from.y * std::sin(turned),
                    from.x * std::sin(turned) + from.y * std::cos(turned)};
      frame.vertices.push_back({corner + at, tint, texels[i]});
    }
    for (const int i : {0, 1, 2, 0, 2, 3}) frame.indices.push_back(first + i);
    frame.batches.back().index_count += 6;
  };
  // Once tinted, which changes all of the frame: drawn on all the drawing threads, each copying its own bands.
  const Pixel backdrop = step >= 10 ? Pixel{230, 240, 250, 255} : Pixel{255, 255, 255, 255};
  add({0, 0}, {static_cast<float>(width), static_cast<float>(height)}, 0, backdrop);
  for (int i = 0; i < 12; ++i) {
    const float x = static_cast<float>((i * 97) % (width - 60)) + static_cast<float>(step) * 0.75f * (i % 3);
    const float y = static_cast<float>((i * 61) % (height - 60)) + static_cast<float>(step) * 0.5f;
    add({x, y}, {40.5f, 30.25f}, i == 5 ? 0.3f + 0.05f * static_cast<float>(step) : 0,
        {255, static_cast<std::uint8_t>(150 + i * 8), 200, static_cast<std::uint8_t>(i % 2 == 0 ? 255 : 170)});
  }
  return frame;
}

// The most that a channel of the window's pixels differs by from the frame drawn whole, which is the window's size,
// within `area`.
int MostApartShown(SDL_Window* window, const Bitmap& drawn, PixelRect area = {0, 0, 1 << 16, 1 << 16}) {
  const SDL_Surface* shown = SDL_GetWindowSurface(window);
  EXPECT_NE(shown, nullptr);
  if (!shown) return 256;
  EXPECT_EQ(shown->w, drawn.width);
  EXPECT_EQ(shown->h, drawn.height);
  EXPECT_EQ(SDL_BYTESPERPIXEL(shown->format->format), 4);
  int most = 0;
  for (int y = area.y; y < std::min({shown->h, drawn.height, area.y + area.height}); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::byte*>(shown->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * shown->pitch);
    for (int x = area.x; x < std::min({shown->w, drawn.width, area.x + area.width}); ++x) {
      std::uint8_t r = 0;
      std::uint8_t g = 0;
      std::uint8_t b = 0;
      SDL_GetRGB(row[x], shown->format, &r, &g, &b);
      const Pixel& pixel = drawn.At(x, y);
      most = std::max({most, std::abs(pixel.r - r), std::abs(pixel.g - g), std::abs(pixel.b - b)});
    }
  }
  return most;
}

class WindowTargetTest : public testing::Test {
 protected:
  void SetUp() override {
    // A window of memory alone, which has no graphics card, whatever display the tests were started on.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("", 0, 0, 640, 480, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window_ = nullptr;
};

// Without a graphics card the window's own pixels are drawn into only where a frame changed: after each frame, after
// the window is resized, and after it is resized and back, which makes its pixels anew at the same size, they hold all
// of the frame as drawn whole. Uncovered, they still hold it, and are shown whole with nothing drawn again.
TEST_F(WindowTargetTest, HoldsEachFrameAsDrawnWhole) {
  WindowTarget target(window_);
  MemoryTarget whole(MemoryTarget::Placement::WholePixels);
  for (RenderTarget* each : {static_cast<RenderTarget*>(&target), static_cast<RenderTarget*>(&whole)}) {
    each->AddPage(0, kPageSide, kPageSide);
    each->Upload(0, 0, 0, Page());
  }
  for (int step = 0; step < 40; ++step) {
    if (step == 20) SDL_SetWindowSize(window_, 600, 450);
    if (step == 30) {
      SDL_SetWindowSize(window_, 500, 400);
      ASSERT_NE(SDL_GetWindowSurface(window_), nullptr);
      SDL_SetWindowSize(window_, 600, 450);
      // As the window is told on each change of its size.
      target.Resized();
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    whole.Resize(width, height);
    const DrawList frame = Frame(step, width, height);
    target.Draw(frame);
    whole.Draw(frame);
    ASSERT_EQ(MostApartShown(window_, whole.bitmap()), 0) << "step " << step;
  }
  const DrawList last = Frame(39, 600, 450);
  target.ShowAgain();
  ASSERT_FALSE(target.Repeat());
  target.Draw(last);
  EXPECT_TRUE(target.IsStill());
  EXPECT_FALSE(target.ShowsWhole());
  EXPECT_EQ(MostApartShown(window_, whole.bitmap()), 0);
  // Pixels made anew where the old ones were, as SDL may after a change of size and back, hold none of the frame.
  const SDL_Surface* pixels = SDL_GetWindowSurface(window_);
  std::memset(pixels->pixels, 0, static_cast<std::size_t>(pixels->pitch) * pixels->h);
  target.Resized();
  target.Draw(last);
  EXPECT_EQ(MostApartShown(window_, whole.bitmap()), 0);
}

// A glow as the torches' halos are, whose alpha falls from the middle to its rim, flickers while slight changes are
// held, over a backdrop and beside a square that moves now and then; when it stops, the window stays within a level of
// the frame drawn whole, and is not drawn again for that alone, and where something else changes it is drawn exactly.
TEST_F(WindowTargetTest, AFlickerThatStopsEndsWithinALevelOfTheFrameDrawnWhole) {
  WindowTarget target(window_);
  target.HoldSlightChanges(2);
  MemoryTarget whole(MemoryTarget::Placement::WholePixels);
  Bitmap glow(kPageSide, kPageSide);
  for (int y = 0; y < kPageSide; ++y) {
    for (int x = 0; x < kPageSide; ++x) {
      const float from_middle = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f) / 32;
      // Opaque in the middle, 0.42 at a third of the way out, 0.12 at two thirds, clear at the rim.
      const float alpha = from_middle < 1.0f / 3   ? 1 - 1.74f * from_middle
                          : from_middle < 2.0f / 3 ? 0.42f - 0.9f * (from_middle - 1.0f / 3)
                                                   : std::max(0.0f, 0.12f - 0.36f * (from_middle - 2.0f / 3));
      glow.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))};
    }
  }
  for (RenderTarget* each : {static_cast<RenderTarget*>(&target), static_cast<RenderTarget*>(&whole)}) {
    each->AddPage(0, kPageSide, kPageSide);
    each->Upload(0, 0, 0, Page());
    each->AddPage(1, kPageSide, kPageSide);
    each->Upload(1, 0, 0, glow);
  }
  whole.Resize(640, 480);
  const auto frame = [](std::uint8_t alpha, float square) {
    DrawList drawn{.background = {40, 30, 20, 255}};
    const auto add = [&](int page, PixelRect area, Pixel tint) {
      const auto first = static_cast<int>(drawn.vertices.size());
      const auto x = static_cast<float>(area.x);
      const auto y = static_cast<float>(area.y);
      const auto right = static_cast<float>(area.x + area.width);
      const auto bottom = static_cast<float>(area.y + area.height);
      drawn.vertices.insert(drawn.vertices.end(), {{{x, y}, tint, {0, 0}},
                                                   {{right, y}, tint, {1, 0}},
                                                   {{right, bottom}, tint, {1, 1}},
                                                   {{x, bottom}, tint, {0, 1}}});
      drawn.indices.insert(drawn.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
      drawn.batches.push_back({.page = page,
                               .clip = {0, 0, 640, 480},
                               .first_vertex = 0,
                               .first_index = static_cast<int>(drawn.indices.size()) - 6,
                               .index_count = 6});
    };
    add(0, {0, 0, 640, 480}, {255, 255, 255, 255});
    add(1, {100, 40, 400, 400}, {255, 178, 90, alpha});
    add(kNoPage, {static_cast<int>(square), 220, 10, 10}, {30, 200, 60, 255});
    return drawn;
  };
  // The torches' swing, 0.9 to 1.0 of 0.62 in alpha, at about two levels a pose, and then held at 150.
  int left = 0;
  for (int step = 0; step < 60; ++step) {
    const auto alpha =
        static_cast<std::uint8_t>(step < 40 ? std::lround(150 + 8 * std::sin(static_cast<float>(step) * 0.25f)) : 150);
    const int square = 280 + step / 7 * 13;
    const DrawList drawn = frame(alpha, static_cast<float>(square));
    target.Draw(drawn);
    whole.Draw(drawn);
    const int most = MostApartShown(window_, whole.bitmap());
    ASSERT_LE(most, 1) << "step " << step;
    if (step % 7 == 0) {
      // The tiles where it moved to, 32 pixels square, are drawn all anew.
      const int first = (square - 1) / 32 * 32;
      ASSERT_EQ(MostApartShown(window_, whole.bitmap(), {first, 192, (square + 11) / 32 * 32 + 32 - first, 64}), 0)
          << "step " << step;
    }
    // Past the frames for which a flicker within a step of two levels waits, what is within a level stays.
    left += step >= 45 && most > 0 ? 1 : 0;
  }
  EXPECT_EQ(left, 15);
}

}  // namespace
}  // namespace tormalune

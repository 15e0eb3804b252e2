#include "platform/render/window_target.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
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

// Without a graphics card the window's own pixels are drawn only where a frame changed, each band as soon as it is
// drawn: after each frame, and after the window is resized, they hold all of the frame as drawn whole.
TEST_F(WindowTargetTest, HoldsEachFrameAsDrawnWhole) {
  WindowTarget target(window_);
  MemoryTarget whole(MemoryTarget::Placement::WholePixels);
  for (RenderTarget* each : {static_cast<RenderTarget*>(&target), static_cast<RenderTarget*>(&whole)}) {
    each->AddPage(0, kPageSide, kPageSide);
    each->Upload(0, 0, 0, Page());
  }
  for (int step = 0; step < 40; ++step) {
    if (step == 20) SDL_SetWindowSize(window_, 600, 450);
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    whole.Resize(width, height);
    const DrawList frame = Frame(step, width, height);
    target.Draw(frame);
    whole.Draw(frame);
    const SDL_Surface* shown = SDL_GetWindowSurface(window_);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->w, width);
    ASSERT_EQ(shown->h, height);
    ASSERT_EQ(SDL_BYTESPERPIXEL(shown->format->format), 4);
    int differing = 0;
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::byte*>(shown->pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * shown->pitch);
      for (int x = 0; x < width; ++x) {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        SDL_GetRGB(row[x], shown->format, &r, &g, &b);
        const Pixel& drawn = whole.bitmap().At(x, y);
        differing += drawn.r == r && drawn.g == g && drawn.b == b ? 0 : 1;
      }
    }
    ASSERT_EQ(differing, 0) << "step " << step;
  }
}

}  // namespace
}  // namespace tormalune

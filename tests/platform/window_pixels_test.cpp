#include "platform/render/window_pixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

namespace tormalune {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kWidth = 37;
constexpr int kHeight = 6;

Surface Filled(std::uint32_t format, std::mt19937& random) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format), SDL_FreeSurface);
  auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
  for (int i = 0; i < surface->pitch * kHeight; ++i) bytes[i] = static_cast<std::uint8_t>(random());
  return surface;
}

// The window's pixels are copied into by our own code where SDL's copy is slow: each colour must come out to the byte
// as SDL's copy leaves it (and alpha too where the window keeps it), and the displays' usual formats must take that
// way.
TEST(WindowPixelsTest, CopiesAsSdlCopiesIntoTheWindowsFormats) {
  std::mt19937 random(7);
  Bitmap frame(kWidth, kHeight);
  for (Pixel& pixel : frame.pixels) {
    pixel = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
             static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random())};
  }
  const Surface drawn(
      SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), kWidth, kHeight, 32, kWidth * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
  // The whole, the tail of a row past the last four pixels, a sliver narrower than four, and one pixel.
  constexpr PixelRect kAreas[] = {{0, 0, kWidth, kHeight}, {3, 1, 33, 4}, {5, 2, 3, 3}, {36, 5, 1, 1}};
  struct Case {
    std::uint32_t format;
    bool ours;
    std::uint32_t compared;  // Of each pixel's word.
  };
  constexpr Case kCases[] = {{SDL_PIXELFORMAT_XRGB8888, true, 0x00FFFFFF},
                             {SDL_PIXELFORMAT_ARGB8888, true, 0xFFFFFFFF},
                             {SDL_PIXELFORMAT_ABGR8888, false, 0},
                             {SDL_PIXELFORMAT_RGB565, false, 0}};
  for (const Case& each : kCases) {
    SCOPED_TRACE(SDL_GetPixelFormatName(each.format));
    EXPECT_EQ(TakesBlueFirst(each.format), each.ours);
    if (!each.ours) continue;
    for (const PixelRect& area : kAreas) {
      SCOPED_TRACE(testing::Message() << area.x << "," << area.y << " " << area.width << "x" << area.height);
      const Surface by_sdl = Filled(each.format, random);
      const Surface ours(SDL_ConvertSurface(by_sdl.get(), by_sdl->format, 0), SDL_FreeSurface);
      SDL_Rect from{area.x, area.y, area.width, area.height};
      SDL_Rect into = from;
      ASSERT_EQ(SDL_BlitSurface(drawn.get(), &from, by_sdl.get(), &into), 0);
      CopyBlueFirst(frame, area, static_cast<std::byte*>(ours->pixels), ours->pitch);
      ASSERT_EQ(ours->pitch, kWidth * 4);
      ASSERT_EQ(by_sdl->pitch, kWidth * 4);
      const auto* expected = static_cast<const std::uint32_t*>(by_sdl->pixels);
      const auto* copied = static_cast<const std::uint32_t*>(ours->pixels);
      for (int i = 0; i < kWidth * kHeight; ++i) {
        ASSERT_EQ(copied[i] & each.compared, expected[i] & each.compared)
            << "pixel " << i % kWidth << "," << i / kWidth;
      }
    }
  }
}

}  // namespace
}  // namespace tormalune

#include "platform/render/window_pixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace tormalune {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kWidth = 77;
constexpr int kHeight = 6;

// The window's pixels are copied into by our own code where SDL's copy is slow: every byte must come out as SDL's copy
// leaves it, whatever the window's pixels held before (the bytes past a row's end too), but for a pad byte, which the
// display does not read, and which is written as 0 within the area rather than read to be kept. Only the formats so
// copied may take that way.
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
  // The whole, the tail of a row past the last four pixels, a sliver narrower than four, and one pixel; and rows that
  // begin at each word of a cache line, of several lines and of one, each written past the cache but for its ends.
  std::vector<PixelRect> areas{{0, 0, kWidth, kHeight}, {3, 1, 33, 4}, {5, 2, 3, 3}, {kWidth - 1, 5, 1, 1}};
  for (int x = 0; x < 16; ++x) {
    areas.push_back({x, x % (kHeight - 1), 53, 2});
    areas.push_back({x, 5, 16, 1});
  }
  // Rows that end where the next begins, and rows with room after them, as some displays lay them out.
  constexpr int kPitches[] = {kWidth * 4, kWidth * 4 + 12};
  struct Case {
    std::uint32_t format;
    BlueFirst kind;
  };
  constexpr Case kCases[] = {
      {SDL_PIXELFORMAT_XRGB8888, BlueFirst::WithPad}, {SDL_PIXELFORMAT_ARGB8888, BlueFirst::WithAlpha},
      {SDL_PIXELFORMAT_ABGR8888, BlueFirst::No},      {SDL_PIXELFORMAT_XBGR8888, BlueFirst::No},
      {SDL_PIXELFORMAT_BGRA8888, BlueFirst::No},      {SDL_PIXELFORMAT_BGRX8888, BlueFirst::No},
      {SDL_PIXELFORMAT_RGBA8888, BlueFirst::No},      {SDL_PIXELFORMAT_ARGB2101010, BlueFirst::No},
      {SDL_PIXELFORMAT_RGB24, BlueFirst::No},         {SDL_PIXELFORMAT_BGR24, BlueFirst::No},
      {SDL_PIXELFORMAT_RGB565, BlueFirst::No}};
  for (const Case& each : kCases) {
    SCOPED_TRACE(SDL_GetPixelFormatName(each.format));
    EXPECT_EQ(BlueFirstOf(each.format), each.kind);
    if (each.kind == BlueFirst::No) continue;
    for (const int pitch : kPitches) {
      for (const PixelRect& area : areas) {
        SCOPED_TRACE(testing::Message() << area.x << "," << area.y << " " << area.width << "x" << area.height
                                        << ", rows " << pitch << " bytes apart");
        std::vector<std::uint8_t> expected(static_cast<std::size_t>(pitch) * kHeight);
        for (std::uint8_t& byte : expected) byte = static_cast<std::uint8_t>(random());
        std::vector<std::uint8_t> copied = expected;
        const Surface by_sdl(
            SDL_CreateRGBSurfaceWithFormatFrom(expected.data(), kWidth, kHeight, 32, pitch, each.format),
            SDL_FreeSurface);
        SDL_Rect from{area.x, area.y, area.width, area.height};
        SDL_Rect into = from;
        ASSERT_EQ(SDL_BlitSurface(drawn.get(), &from, by_sdl.get(), &into), 0);
        if (each.kind == BlueFirst::WithPad) {
          for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x)
              expected[static_cast<std::size_t>(y) * pitch + x * 4 + 3] = 0;
          }
        }
        CopyBlueFirst(frame, area, each.kind, reinterpret_cast<std::byte*>(copied.data()), pitch);
        for (std::size_t i = 0; i < expected.size(); ++i) {
          const int x = static_cast<int>(i % static_cast<std::size_t>(pitch)) / 4;
          ASSERT_EQ(copied[i], expected[i]) << "byte " << i % 4 << " of pixel " << x << "," << i / pitch;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tormalune

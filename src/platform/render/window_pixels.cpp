#include "platform/render/window_pixels.h"

#include <SDL.h>

#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tormalune {
namespace {

constexpr std::uint32_t kRedAndBlue = 0x00FF00FF;
constexpr std::uint32_t kGreenAndAlpha = 0xFF00FF00;
constexpr std::uint32_t kPad = 0xFF000000;

// A pixel read as a little-endian word holds alpha, blue, green and red from the highest byte down; red and blue
// trade places. Where the highest byte is a pad, it is written as 0 rather than kept as it was: keeping it read the
// window's pixels before writing them, which the display server reads on another core, and that read took the copy
// most of its time.
template <bool kHasPad>
std::uint32_t BlueFirstPixel(std::uint32_t pixel) {
  const std::uint32_t red_and_blue = pixel & kRedAndBlue;
  const std::uint32_t swapped = (pixel & kGreenAndAlpha) | (red_and_blue << 16) | (red_and_blue >> 16);
  return kHasPad ? swapped & ~kPad : swapped;
}

template <bool kHasPad>
void CopyRow(const Pixel* from, std::uint32_t* to, int count) {
  int i = 0;
#ifdef __SSE2__
  const __m128i red_and_blue = _mm_set1_epi32(static_cast<int>(kRedAndBlue));
  const __m128i green_and_alpha = _mm_set1_epi32(static_cast<int>(kHasPad ? kGreenAndAlpha & ~kPad : kGreenAndAlpha));
  for (; i + 4 <= count; i += 4) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i swapped = _mm_and_si128(pixels, red_and_blue);
    const __m128i words = _mm_or_si128(_mm_and_si128(pixels, green_and_alpha),
                                       _mm_or_si128(_mm_slli_epi32(swapped, 16), _mm_srli_epi32(swapped, 16)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), words);
  }
#endif
  for (; i < count; ++i) {
    std::uint32_t pixel;
    std::memcpy(&pixel, from + i, sizeof(pixel));
    to[i] = BlueFirstPixel<kHasPad>(pixel);
  }
}

}  // namespace

BlueFirst BlueFirstOf(std::uint32_t sdl_format) {
  static_assert(sizeof(Pixel) == sizeof(std::uint32_t));
  // The formats are words of the machine, whose bytes lie the other way round on a big-endian one.
  if (std::endian::native != std::endian::little) return BlueFirst::No;
  if (sdl_format == SDL_PIXELFORMAT_ARGB8888) return BlueFirst::WithAlpha;
  if (sdl_format == SDL_PIXELFORMAT_XRGB8888) return BlueFirst::WithPad;
  return BlueFirst::No;
}

void CopyBlueFirst(const Bitmap& frame, const PixelRect& area, BlueFirst kind, std::byte* pixels, int pitch) {
  const auto copy_row = kind == BlueFirst::WithPad ? &CopyRow<true> : &CopyRow<false>;
  for (int y = area.y; y < area.y + area.height; ++y) {
    copy_row(&frame.At(area.x, y),
             reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch) + area.x, area.width);
  }
}

}  // namespace tormalune

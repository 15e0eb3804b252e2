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

#ifdef __SSE2__
template <bool kHasPad>
__m128i BlueFirstFour(const Pixel* from) {
  const __m128i red_and_blue = _mm_set1_epi32(static_cast<int>(kRedAndBlue));
  const __m128i green_and_alpha = _mm_set1_epi32(static_cast<int>(kHasPad ? kGreenAndAlpha & ~kPad : kGreenAndAlpha));
  const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  const __m128i swapped = _mm_and_si128(pixels, red_and_blue);
  return _mm_or_si128(_mm_and_si128(pixels, green_and_alpha),
                      _mm_or_si128(_mm_slli_epi32(swapped, 16), _mm_srli_epi32(swapped, 16)));
}
#endif

// Through the cache, as ordinary stores.
template <bool kHasPad>
[[gnu::always_inline]] inline void CopyCached(const Pixel* from, std::uint32_t* to, int count) {
  int i = 0;
#ifdef __SSE2__
  for (; i + 4 <= count; i += 4) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), BlueFirstFour<kHasPad>(from + i));
  }
#endif
  for (; i < count; ++i) {
    std::uint32_t pixel;
    std::memcpy(&pixel, from + i, sizeof(pixel));
    to[i] = BlueFirstPixel<kHasPad>(pixel);
  }
}

// The window's pixels are only written, never read back, and the display server reads them on another core: each
// whole cache line of them is written past the cache (a non-temporal store), as an ordinary store would first read
// the line in, from that core or from memory, which took the copy most of its time. The part of a line at either end
// of the row, which the window's pixels beside it share, is written as ever.
template <bool kHasPad>
void CopyRow(const Pixel* from, std::uint32_t* to, int count) {
#ifdef __SSE2__
  constexpr std::uintptr_t kLine = 64;
  constexpr int kPerLine = static_cast<int>(kLine / sizeof(std::uint32_t));
  const auto address = reinterpret_cast<std::uintptr_t>(to);
  // SDL's rows always begin on a whole word; one that did not would not have a word's pixels on each line.
  if (address % sizeof(std::uint32_t) == 0) {
    const int head = static_cast<int>(((kLine - address % kLine) % kLine) / sizeof(std::uint32_t));
    if (head + kPerLine <= count) {
      CopyCached<kHasPad>(from, to, head);
      int i = head;
      for (; i + kPerLine <= count; i += kPerLine) {
        for (int quarter = 0; quarter < kPerLine; quarter += 4) {
          _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + quarter), BlueFirstFour<kHasPad>(from + i + quarter));
        }
      }
      return CopyCached<kHasPad>(from + i, to + i, count - i);
    }
  }
#endif
  CopyCached<kHasPad>(from, to, count);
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
#ifdef __SSE2__
  // What went past the cache is seen by every core, the display server's too, before the window is shown.
  _mm_sfence();
#endif
}

}  // namespace tormalune

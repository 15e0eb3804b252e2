#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/render/pixel_rows.h"
#include "platform/render/render_target.h"

// How a frame drawn in memory reads a texel from its page and blends it onto a pixel, in the same whole numbers as a
// software renderer where it must come out the same; apart from MemoryTarget, which turns triangles into rows of
// pixels with it. Only memory_target_shapes.cpp, memory_target_turned.cpp and pixel_rows.cpp include it, and its
// functions stay within each file, so that the compiler inlines them; pixel_rows.cpp works whole rows the same way,
// several pixels at once.
namespace tormalune {
namespace {

inline Color ToColor(Pixel pixel) {
  constexpr float kUnit = 1.0f / 255;
  return {pixel.r * kUnit, pixel.g * kUnit, pixel.b * kUnit, pixel.a * kUnit};
}

// The first pixel whose centre is at or past `edge`, as a graphics card places a side: two quads that meet there then
// share no pixel and leave none between them, even where rounding has put the edge a hair short of a whole pixel.
inline int PixelEdge(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

inline float TexelAt(float at, float length) { return std::clamp(at * length - 0.5f, 0.0f, length - 1.001f); }

// How an upright quad reads its page along one of its sides.
struct Axis {
  enum class Way {
    Filtered,   // At the texel under each pixel's centre, filtered.
    Stretched,  // As a software renderer stretches a picture: filtered in 128ths rounded down, rows before columns.
    Flipped,    // As a software renderer mirrors a picture: the nearest of one texel fewer than the picture has.
  };
  Way way = Way::Filtered;
  int first = 0;  // Of the target's pixels that the quad covers within the clip.
  int end = 0;
  // Filtered: the texel under a pixel's centre, counted from the centre of the page's first, is `at_zero + pixel *
  // per_pixel`, within `least` and `most`.
  float at_zero = 0;
  float per_pixel = 0;
  float least = 0;
  float most = 0;
  // Otherwise: the quad's first pixel, its texels, and its steps from one pixel to the next in 65,536ths of a texel,
  // from where the first pixel reads. A flipped picture is read back from the end, and down its rows in exact steps.
  int start = 0;
  int pixels = 0;
  int first_texel = 0;
  int texels = 0;
  int last_texel = 0;
  std::int64_t step = 0;
  std::int64_t origin = 0;
  bool reversed = false;
  bool exact = false;
};

using pixel_rows::Tap;

inline Tap TapAt(const Axis& axis, int pixel) {
  const std::int64_t steps = pixel - axis.start;
  switch (axis.way) {
    case Axis::Way::Filtered: {
      const float texel = std::clamp(axis.at_zero + static_cast<float>(pixel) * axis.per_pixel, axis.least, axis.most);
      const int whole = static_cast<int>(texel);
      return {whole, static_cast<int>(std::lround((texel - static_cast<float>(whole)) * 256))};
    }
    case Axis::Way::Stretched: {
      const std::int64_t at = axis.origin + steps * axis.step;
      if (at < 0) return {axis.first_texel, 0};
      const auto whole = static_cast<int>(at >> 16);
      if (whole > axis.texels - 2) return {axis.last_texel, 0};
      constexpr int kFractionBits = 7;
      return {axis.first_texel + whole, static_cast<int>((at >> (16 - kFractionBits)) & 127) * 2};
    }
    case Axis::Way::Flipped: {
      const auto whole = static_cast<int>(axis.exact ? (2 * steps + 1) * (axis.texels - 1) / (2 * axis.pixels)
                                                     : (axis.step / 2 + steps * axis.step) >> 16);
      const int counted = axis.reversed ? axis.first_texel + axis.texels - 2 - whole : axis.first_texel + whole;
      return {std::clamp(counted, axis.first_texel, axis.last_texel), 0};
    }
  }
  return {};
}

// TapAt of each pixel from `first` to `end`, into `taps`; a stretched picture's steps are added up rather than each
// multiplied out, to the same sums.
inline void TapsAlong(const Axis& axis, int first, int end, Tap* taps) {
  if (axis.way != Axis::Way::Stretched) {
    for (int pixel = first; pixel < end; ++pixel) *taps++ = TapAt(axis, pixel);
    return;
  }
  constexpr int kFractionBits = 7;
  std::int64_t at = axis.origin + (first - static_cast<std::int64_t>(axis.start)) * axis.step;
  for (int pixel = first; pixel < end; ++pixel, at += axis.step) {
    const auto whole = static_cast<int>(at >> 16);
    *taps++ = at < 0 ? Tap{axis.first_texel, 0}
              : whole > axis.texels - 2
                  ? Tap{axis.last_texel, 0}
                  : Tap{axis.first_texel + whole, static_cast<int>((at >> (16 - kFractionBits)) & 127) * 2};
  }
}

template <typename Page>
inline Color Sample(const Page& page, Vec2 uv) {
  const float x = TexelAt(uv.x, page.Size().x);
  const float y = TexelAt(uv.y, page.Size().y);
  const int column = static_cast<int>(x);
  const int row = static_cast<int>(y);
  const Pixel* upper = &page.At(column, row);
  const Pixel* lower = upper + page.stride;
  if ((upper[0].a | upper[1].a | lower[0].a | lower[1].a) == 0) return kClear;
  const float across = x - static_cast<float>(column);
  return Lerp(Lerp(ToColor(upper[0]), ToColor(upper[1]), across), Lerp(ToColor(lower[0]), ToColor(lower[1]), across),
              y - static_cast<float>(row));
}

inline void BlendOnto(Pixel& pixel, const Color& color, Blend blend) {
  const float kept = blend == Blend::Add ? 1 : 1 - color.a;
  const auto mix = [&](std::uint8_t below, float above) {
    return static_cast<std::uint8_t>(std::clamp(below * kept + above * color.a * 255 + 0.5f, 0.0f, 255.0f));
  };
  pixel = {mix(pixel.r, color.r), mix(pixel.g, color.g), mix(pixel.b, color.b), 255};
}

inline int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

// The four channels of a pixel sixteen bits apart, so that one sum weighs them all: red, blue, green and alpha from the
// lowest up.
using Lanes = std::uint64_t;
constexpr Lanes kLaneBytes = 0x00FF00FF00FF00FF;
constexpr Lanes kLaneHalves = 0x0080008000800080;

inline Lanes Spread(Pixel pixel) {
  const auto packed = std::bit_cast<std::uint32_t>(pixel);
  return (packed & 0x00FF00FFu) | (static_cast<Lanes>(packed & 0xFF00FF00u) << 24);
}

inline Pixel Gather(Lanes lanes) {
  return std::bit_cast<Pixel>(static_cast<std::uint32_t>((lanes & 0x00FF00FFu) | ((lanes >> 24) & 0xFF00FF00u)));
}

// From `from` towards `to` by `weight` 256ths, rounded.
inline Lanes Mix(Lanes from, Lanes to, int weight) {
  return ((from * static_cast<Lanes>(256 - weight) + to * static_cast<Lanes>(weight) + kLaneHalves) >> 8) & kLaneBytes;
}

// The same without rounding, as a software renderer stretches a picture.
inline Lanes Cut(Lanes from, Lanes to, int weight) {
  return ((from * static_cast<Lanes>(256 - weight) + to * static_cast<Lanes>(weight)) >> 8) & kLaneBytes;
}

// Each lane, of at most 255 x 255, divided by 255 and rounded.
inline Lanes DivideBy255(Lanes lanes) {
  const Lanes halved = lanes + kLaneHalves;
  return ((halved + ((halved >> 8) & kLaneBytes)) >> 8) & kLaneBytes;
}

// `above` at `alpha` over `below`, which comes out opaque.
[[gnu::always_inline]] inline Lanes BlendLanes(Lanes below, Lanes above, int alpha, Blend blend) {
  constexpr Lanes kOpaque = Lanes{255} << 48;
  const auto weight = static_cast<Lanes>(alpha);
  if (blend == Blend::Add) {
    const Lanes sum = below + DivideBy255(above * weight);
    const Lanes over = (sum >> 8) & 0x0001000100010001;  // A lane past 255 stays at 255.
    return ((sum | (over * 255)) & kLaneBytes) | kOpaque;
  }
  return DivideBy255(above * weight + below * static_cast<Lanes>(255 - alpha)) | kOpaque;
}

// As a software renderer tints a texel and blends it, cutting each product to a whole number. A clear texel leaves
// the pixel as it is either way.
[[gnu::always_inline]] inline void BlendAsSoftware(Pixel& below, Pixel above, Pixel tint, Blend blend) {
  const int alpha = above.a * tint.a / 255;
  if (alpha == 0) return;
  const auto part = [alpha](std::uint8_t channel, std::uint8_t by) {
    const int tinted = channel * by / 255;
    return alpha < 255 ? tinted * alpha / 255 : tinted;
  };
  const auto onto = [alpha, blend](std::uint8_t& channel, int added) {
    channel = static_cast<std::uint8_t>(blend == Blend::Add ? std::min(255, channel + added)
                                                            : added + (255 - alpha) * channel / 255);
  };
  onto(below.r, part(above.r, tint.r));
  onto(below.g, part(above.g, tint.g));
  onto(below.b, part(above.b, tint.b));
  below.a = 255;
}

inline Pixel Tinted(Pixel pixel, Pixel tint) {
  const auto times = [](std::uint8_t channel, std::uint8_t by) {
    return static_cast<std::uint8_t>((channel * by + 127) / 255);
  };
  return {times(pixel.r, tint.r), times(pixel.g, tint.g), times(pixel.b, tint.b), pixel.a};
}

// A whole number that grows by a fixed step from one pixel to the next, divided by another and rounded down, kept as a
// quotient and a remainder so that no pixel divides. Where the number is not negative, that is the exact quotient cut
// to a whole number.
struct SteppedQuotient {
  SteppedQuotient(std::int64_t number, std::int64_t step, std::int64_t divisor) : divisor(divisor) {
    Split(number, quotient, remainder);
    Split(step, step_quotient, step_remainder);
  }

  /// From `number` again, with the same step.
  void Restart(std::int64_t number) { Split(number, quotient, remainder); }

  // With no branch: the edges' limits pass a whole at no pattern that the processor could foresee.
  void Step() {
    quotient += step_quotient;
    remainder += step_remainder;
    const std::int64_t past = ~((remainder - divisor) >> 63);  // All ones where the remainder reached the divisor.
    remainder -= divisor & past;
    quotient -= past;
  }

  void Split(std::int64_t number, std::int64_t& whole, std::int64_t& left) const {
    whole = number / divisor;
    left = number % divisor;
    if (left < 0) {
      left += divisor;
      --whole;
    }
  }

  std::int64_t divisor;
  std::int64_t quotient = 0;
  std::int64_t remainder = 0;
  std::int64_t step_quotient = 0;
  std::int64_t step_remainder = 0;
};

}  // namespace
}  // namespace tormalune

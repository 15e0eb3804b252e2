#pragma once

#include <cstdint>

#include "platform/image.h"
#include "platform/render/bitmap.h"

// What MemoryTarget does to a row of pixels once it knows the texel that each of them shows: filtering texels along and
// between rows of a page, and blending them onto the frame. Each comes out exactly as the per-pixel arithmetic of
// software_pixels.h would; where the processor allows it, several pixels are worked at once.
namespace tormalune::pixel_rows {

/// Which code works the rows: the widest that this processor runs (eight pixels to a register where it has AVX2, four
/// on any other x86-64 processor), four pixels to a register, or the portable code one pixel at a time, which the
/// tests hold the others to. Where the build has no wide kernels, each is the portable one.
enum class Kernels { Widest, FourWide, Portable };

/// Whether the widest kernels are eight pixels wide on this processor.
bool RunsEightWide();

/// The first texel of the two that filtering mixes, and how much of the second it takes, in 256ths.
struct Tap {
  int texel;
  int weight;
};

/// Where a turned row reads its page: the texel under its first pixel, `at` texels into the page, whose rows are
/// `stride` texels apart; from one pixel to the next the texel moves by `step` texels (whole columns and rows), and
/// each axis's part of a texel grows by its step, in `whole`ths, taking one column or row more where it passes a
/// whole. Parts and their steps lie within 0 and `whole`. `ahead` texels past each texel is about where a pixel a few
/// rows below reads, which the walk asks the memory for before that row needs it (0 for nothing asked ahead); it
/// changes no texel read, and may lie off the page.
struct Walk {
  std::int64_t at;
  std::int64_t step;
  std::int64_t column_part;
  std::int64_t column_step;
  std::int64_t row_part;
  std::int64_t row_step;
  std::int64_t whole;
  int stride;
  std::int64_t ahead = 0;
};

/// What the walks side by side step by, which is the same for every row of a turned triangle (all but `at` and the
/// parts of its walk), worked out once for all of them: `step` and the parts' steps those of four pixels at once, less
/// the wholes that they pass, and `first_*` each lane's steps from the row's first pixel, before the wholes are taken
/// out.
struct Lanes4 {
  bool fits;  // Whether every part and texel fits the lanes.
  std::int32_t step;
  std::int32_t column_step;
  std::int32_t row_step;
  alignas(16) std::int32_t first_texels[4];
  alignas(16) std::int32_t first_columns[4];
  alignas(16) std::int32_t first_rows[4];
};
Lanes4 Lanes4Of(const Walk& walk);

/// The texels under `count` pixels of a turned row, none off the page; `four` is Lanes4Of a walk with the same steps,
/// wherever it starts.
void ReadAlong(Pixel* out, const Pixel* page, const Walk& walk, const Lanes4& four, int count,
               Kernels kernels = Kernels::Widest);
void ReadAlong(Pixel* out, const Pixel* page, const Walk& walk, int count, Kernels kernels = Kernels::Widest);

/// `shown[i]`, tinted, blended onto `out[i]` as a software renderer does, cutting each product to a whole number.
void BlendAsSoftware(Pixel* out, const Pixel* shown, int count, Pixel tint, Blend blend,
                     Kernels kernels = Kernels::Widest);

/// `shown[i]` tinted, rounded, and blended at its alpha times the tint's, rounded.
void BlendRounded(Pixel* out, const Pixel* shown, int count, Pixel tint, Blend blend,
                  Kernels kernels = Kernels::Widest);

/// An opaque picture at full opacity in the normal blend: its opaque texels copied as they are, the others blended at
/// their own alpha.
void CopyOrBlend(Pixel* out, const Pixel* shown, int count, Kernels kernels = Kernels::Widest);

/// `color` blended onto each of `count` pixels at its own alpha.
void Fill(Pixel* out, int count, Pixel color, Blend blend, Kernels kernels = Kernels::Widest);

/// From `upper[i]` towards `lower[i]` by `weight` 256ths: cut short as a software renderer stretches a picture, or
/// rounded.
void CutBetweenRows(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight,
                    Kernels kernels = Kernels::Widest);
void MixBetweenRows(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight,
                    Kernels kernels = Kernels::Widest);

/// From `row[tap.texel]` towards the texel after it by `tap.weight`, for each tap: cut short, or rounded. Of `row`,
/// `length` texels may be read; the one after a tap's is needed only where the tap takes some of it.
void CutAlongRow(Pixel* out, const Pixel* row, int length, const Tap* taps, int count,
                 Kernels kernels = Kernels::Widest);
void MixAlongRow(Pixel* out, const Pixel* row, int length, const Tap* taps, int count,
                 Kernels kernels = Kernels::Widest);

}  // namespace tormalune::pixel_rows

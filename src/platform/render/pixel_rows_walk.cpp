#include "platform/render/pixel_rows.h"

#include <cstdint>
#include <cstdlib>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The texels under a turned row, found with no division: one pixel at a time, or as four walks side by side.
namespace tormalune::pixel_rows {
namespace {

// The walk's parts are kept less a whole, so that a part's sign tells whether it has passed one: a turned row passes
// them at no pattern that a branch could foresee.
struct Parts {
  std::int64_t column;
  std::int64_t row;
};

[[gnu::always_inline]] inline void StepAlong(const Walk& walk, std::int64_t& at, Parts& left) {
  left.column += walk.column_step;
  left.row += walk.row_step;
  const std::int64_t next_column = ~(left.column >> 63);  // All ones where it has passed a whole.
  const std::int64_t next_row = ~(left.row >> 63);
  left.column -= walk.whole & next_column;
  left.row -= walk.whole & next_row;
  at += walk.step - next_column + (walk.stride & next_row);
}

void ReadAlongPortable(Pixel* out, const Pixel* page, const Walk& walk, int count) {
  std::int64_t at = walk.at;
  Parts left{walk.column_part - walk.whole, walk.row_part - walk.whole};
  for (int i = 0; i < count; ++i) {
    out[i] = page[at];
    StepAlong(walk, at, left);
  }
}

#ifdef __SSE2__

using Wide = __m128i;

// Four walks side by side, each from one of four pixels in a row and four pixels at a step, so that no step waits on
// the one before; in 32-bit lanes, which hold every part and texel where the triangle is of a usual size. A row's last
// pixels, fewer than four, are where the lanes have got to; a row shorter than four is walked one pixel at a time.
void ReadAlongWide(Pixel* out, const Pixel* page, const Walk& walk, const Lanes4& four, int count) {
  constexpr int kLanes = 4;
  if (count < kLanes || !four.fits || walk.at >= (std::int64_t{1} << 30)) {
    return ReadAlongPortable(out, page, walk, count);
  }
  const Wide whole = _mm_set1_epi32(static_cast<int>(walk.whole));
  const Wide last_part = _mm_set1_epi32(static_cast<int>(walk.whole - 1));
  const Wide width = _mm_set1_epi32(walk.stride);
  // Each lane's first texel and parts: the first pixel's, and a lane's steps, less the wholes that they pass (at most
  // three, as each part and step is less than a whole).
  const auto plus = [](std::int64_t first, const std::int32_t* lanes) {
    return _mm_add_epi32(_mm_set1_epi32(static_cast<int>(first)), _mm_load_si128(reinterpret_cast<const Wide*>(lanes)));
  };
  Wide lanes = plus(walk.at, four.first_texels);
  Wide column_parts = plus(walk.column_part, four.first_columns);
  Wide row_parts = plus(walk.row_part, four.first_rows);
  const auto pass_wholes = [&] {
    const Wide next_column = _mm_cmpgt_epi32(column_parts, last_part);
    const Wide next_row = _mm_cmpgt_epi32(row_parts, last_part);
    column_parts = _mm_sub_epi32(column_parts, _mm_and_si128(next_column, whole));
    row_parts = _mm_sub_epi32(row_parts, _mm_and_si128(next_row, whole));
    lanes = _mm_add_epi32(_mm_sub_epi32(lanes, next_column), _mm_and_si128(next_row, width));
  };
  for (int i = 1; i < kLanes; ++i) pass_wholes();
  const Wide column_step = _mm_set1_epi32(four.column_step);
  const Wide row_step = _mm_set1_epi32(four.row_step);
  const Wide step = _mm_set1_epi32(four.step);
  // Where the rows below will read, asked for as this one is walked: a prefetch never faults, off the page too. The
  // address is worked out as a number, as a pointer off the page would be undefined, which the compiler may exploit.
  const auto ask_ahead = [page, ahead = walk.ahead * std::int64_t{sizeof(Pixel)}](int texel) {
    _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(page + texel) + ahead), _MM_HINT_T0);
  };
  int i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    const int first = _mm_cvtsi128_si32(lanes);
    out[i] = page[first];
    out[i + 1] = page[_mm_cvtsi128_si32(_mm_shuffle_epi32(lanes, _MM_SHUFFLE(1, 1, 1, 1)))];
    out[i + 2] = page[_mm_cvtsi128_si32(_mm_shuffle_epi32(lanes, _MM_SHUFFLE(2, 2, 2, 2)))];
    out[i + 3] = page[_mm_cvtsi128_si32(_mm_shuffle_epi32(lanes, _MM_SHUFFLE(3, 3, 3, 3)))];
    if (walk.ahead != 0) ask_ahead(first);
    column_parts = _mm_add_epi32(column_parts, column_step);
    row_parts = _mm_add_epi32(row_parts, row_step);
    lanes = _mm_add_epi32(lanes, step);
    pass_wholes();
  }
  // The rest, fewer than four, are where the lanes have got to.
  alignas(16) std::int32_t at[kLanes];
  _mm_store_si128(reinterpret_cast<Wide*>(at), lanes);
  for (int lane = 0; i < count; ++i, ++lane) out[i] = page[at[lane]];
}

#else

// Without SSE2 the four walks side by side are one.
void ReadAlongWide(Pixel* out, const Pixel* page, const Walk& walk, const Lanes4&, int count) {
  ReadAlongPortable(out, page, walk, count);
}

#endif

}  // namespace

Lanes4 Lanes4Of(const Walk& walk) {
  constexpr std::int64_t kLanes = 4;
  Lanes4 four{};
  four.fits = walk.whole < (std::int64_t{1} << 29) && std::abs(walk.step) < (std::int64_t{1} << 24);
  if (!four.fits) return four;
  // Four steps at once: the parts' steps times four, less the wholes that they pass (at most three).
  const auto wholes_in = [&](std::int64_t part) {
    return (part >= walk.whole ? 1 : 0) + (part >= 2 * walk.whole ? 1 : 0) + (part >= 3 * walk.whole ? 1 : 0);
  };
  const std::int64_t columns = wholes_in(kLanes * walk.column_step);
  const std::int64_t rows = wholes_in(kLanes * walk.row_step);
  four.column_step = static_cast<std::int32_t>(kLanes * walk.column_step - columns * walk.whole);
  four.row_step = static_cast<std::int32_t>(kLanes * walk.row_step - rows * walk.whole);
  four.step = static_cast<std::int32_t>(kLanes * walk.step + columns + rows * walk.stride);
  // Lane by lane, its steps from the first pixel before the wholes that they pass are taken out.
  for (std::int64_t lane = 0; lane < kLanes; ++lane) {
    four.first_texels[lane] = static_cast<std::int32_t>(lane * walk.step);
    four.first_columns[lane] = static_cast<std::int32_t>(lane * walk.column_step);
    four.first_rows[lane] = static_cast<std::int32_t>(lane * walk.row_step);
  }
  return four;
}

void ReadAlong(Pixel* out, const Pixel* page, const Walk& walk, const Lanes4& four, int count, Kernels kernels) {
  if (kernels == Kernels::Portable) return ReadAlongPortable(out, page, walk, count);
  ReadAlongWide(out, page, walk, four, count);
}

void ReadAlong(Pixel* out, const Pixel* page, const Walk& walk, int count, Kernels kernels) {
  ReadAlong(out, page, walk, Lanes4Of(walk), count, kernels);
}
}  // namespace tormalune::pixel_rows

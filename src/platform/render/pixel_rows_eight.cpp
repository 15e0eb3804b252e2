#include "platform/render/pixel_rows_eight.h"

#include <cstdint>
#include <limits>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

// Only these functions are built for AVX2, each marked so, and the rest of the game as for any x86-64 processor: a
// file built whole for AVX2 could hand the linker its own copy of some inline function that all files share.
#define TORMALUNE_EIGHT __attribute__((target("avx2")))

namespace tormalune::pixel_rows::eight {
namespace {

// As the four-wide kernels of pixel_rows.cpp, twice over: the 16-bit lanes of a pixel's channels are unpacked and
// packed again within each half of the register, so that the pixels come back in their order.
using Wide = __m256i;

TORMALUNE_EIGHT inline Wide Load(const void* pixels) { return _mm256_loadu_si256(static_cast<const Wide*>(pixels)); }
TORMALUNE_EIGHT inline void Store(Pixel* pixels, Wide value) {
  _mm256_storeu_si256(reinterpret_cast<Wide*>(pixels), value);
}
TORMALUNE_EIGHT inline Wide Low(Wide bytes) { return _mm256_unpacklo_epi8(bytes, _mm256_setzero_si256()); }
TORMALUNE_EIGHT inline Wide High(Wide bytes) { return _mm256_unpackhi_epi8(bytes, _mm256_setzero_si256()); }
TORMALUNE_EIGHT inline Wide Pack(Wide low, Wide high) { return _mm256_packus_epi16(low, high); }
TORMALUNE_EIGHT inline Wide Lanes16(Pixel pixel) {
  return _mm256_set1_epi64x(static_cast<long long>(pixel.r | (std::uint64_t{pixel.g} << 16) |
                                                   (std::uint64_t{pixel.b} << 32) | (std::uint64_t{pixel.a} << 48)));
}
TORMALUNE_EIGHT inline Wide Set16(int value) { return _mm256_set1_epi16(static_cast<short>(value)); }

// x / 255 cut short is (x * 0x8081) >> 23 for every x of 16 bits.
TORMALUNE_EIGHT inline Wide DivideBy255CutShort(Wide lanes) {
  return _mm256_srli_epi16(_mm256_mulhi_epu16(lanes, Set16(0x8081)), 7);
}
TORMALUNE_EIGHT inline Wide AlphaOfEach(Wide lanes) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
TORMALUNE_EIGHT inline Wide AlphaBytes() { return _mm256_set1_epi32(static_cast<int>(0xFF000000u)); }
TORMALUNE_EIGHT inline bool AllClear(Wide bytes) { return _mm256_testz_si256(bytes, AlphaBytes()) != 0; }
TORMALUNE_EIGHT inline bool AllOpaque(Wide bytes) { return _mm256_testc_si256(bytes, AlphaBytes()) != 0; }

// A white tint leaves each channel as it is, as x * 255 / 255 is x; where alpha is 255 the part is the tinted channel.
template <Blend kBlend, bool kWhite>
TORMALUNE_EIGHT inline Wide BlendAsSoftwareLanes(Wide below, Wide above, Wide tint) {
  const Wide tinted = kWhite ? above : DivideBy255CutShort(_mm256_mullo_epi16(above, tint));
  const Wide alpha = AlphaOfEach(tinted);
  const Wide part = DivideBy255CutShort(_mm256_mullo_epi16(tinted, alpha));
  const Wide blended =
      kBlend == Blend::Add
          ? _mm256_add_epi16(below, part)
          : _mm256_add_epi16(part, DivideBy255CutShort(_mm256_mullo_epi16(_mm256_sub_epi16(Set16(255), alpha), below)));
  // Opaque where it is seen, and as it was where alpha is 0.
  const Wide seen = _mm256_or_si256(blended, _mm256_set1_epi64x(static_cast<long long>(std::uint64_t{255} << 48)));
  return _mm256_blendv_epi8(seen, below, _mm256_cmpeq_epi16(alpha, _mm256_setzero_si256()));
}

template <Blend kBlend, bool kWhite>
TORMALUNE_EIGHT int BlendAsSoftwareRow(Pixel* out, const Pixel* shown, int count, Wide tint) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const Wide above = Load(shown + i);
    // Untinted in the normal blend, as the figures' parts are, whose insides are opaque: each such texel is the pixel.
    if (kWhite && kBlend == Blend::Normal && AllOpaque(above)) {
      Store(out + i, above);
    } else if (!AllClear(above)) {
      const Wide below = Load(out + i);
      Store(out + i, Pack(BlendAsSoftwareLanes<kBlend, kWhite>(Low(below), Low(above), tint),
                          BlendAsSoftwareLanes<kBlend, kWhite>(High(below), High(above), tint)));
    }
  }
  return i;
}

// From `upper` towards `lower` by `weight` 256ths, and `kRounding` added before the shift: at most 255 x 256 with
// the rounding, which a 16-bit lane holds.
template <int kRounding>
TORMALUNE_EIGHT int BetweenRows(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight) {
  const Wide to = Set16(weight);
  const Wide from = Set16(256 - weight);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const Wide a = Load(upper + i);
    const Wide b = Load(lower + i);
    const Wide low = _mm256_add_epi16(_mm256_mullo_epi16(Low(a), from), _mm256_mullo_epi16(Low(b), to));
    const Wide high = _mm256_add_epi16(_mm256_mullo_epi16(High(a), from), _mm256_mullo_epi16(High(b), to));
    Store(out + i, Pack(_mm256_srli_epi16(_mm256_add_epi16(low, Set16(kRounding)), 8),
                        _mm256_srli_epi16(_mm256_add_epi16(high, Set16(kRounding)), 8)));
  }
  return i;
}

TORMALUNE_EIGHT inline __m128i LoadPair(const Pixel* texel) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texel));
}

// Four taps' texels mixed, a channel to each 16-bit lane, the first two taps in the register's lower half: each tap's
// two texels side by side, and its weight in every lane of its pixel. Both texels of each tap must be readable.
template <int kRounding>
TORMALUNE_EIGHT inline Wide AlongFour(const Pixel* row, const Tap* taps) {
  static_assert(sizeof(Tap) == 8);
  const Wide four = Load(taps);  // Texel, weight, four times.
  const Wide to =
      _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(four, _MM_SHUFFLE(2, 2, 2, 2)), _MM_SHUFFLE(2, 2, 2, 2));
  const Wide from = _mm256_sub_epi16(Set16(256), to);
  const Wide first =
      _mm256_inserti128_si256(_mm256_castsi128_si256(LoadPair(row + taps[0].texel)), LoadPair(row + taps[2].texel), 1);
  const Wide second =
      _mm256_inserti128_si256(_mm256_castsi128_si256(LoadPair(row + taps[1].texel)), LoadPair(row + taps[3].texel), 1);
  const Wide texels = _mm256_unpacklo_epi32(first, second);
  const Wide mixed = _mm256_add_epi16(_mm256_mullo_epi16(Low(texels), from), _mm256_mullo_epi16(High(texels), to));
  return _mm256_srli_epi16(_mm256_add_epi16(mixed, Set16(kRounding)), 8);
}

// Stops at the first eight of which a tap's texel is the row's last, which has none after it to read.
template <int kRounding>
TORMALUNE_EIGHT int AlongRow(Pixel* out, const Pixel* row, int length, const Tap* taps, int count) {
  const Wide last =
      _mm256_setr_epi32(length - 2, std::numeric_limits<int>::max(), length - 2, std::numeric_limits<int>::max(),
                        length - 2, std::numeric_limits<int>::max(), length - 2, std::numeric_limits<int>::max());
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const Wide past =
        _mm256_or_si256(_mm256_cmpgt_epi32(Load(taps + i), last), _mm256_cmpgt_epi32(Load(taps + i + 4), last));
    if (!_mm256_testz_si256(past, past)) break;
    // Packing works within each half: the pixels come out as 0, 1, 4, 5, 2, 3, 6, 7, and are put back in order.
    const Wide packed = Pack(AlongFour<kRounding>(row, taps + i), AlongFour<kRounding>(row, taps + i + 4));
    Store(out + i, _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0)));
  }
  return i;
}

}  // namespace

bool Runs() { return __builtin_cpu_supports("avx2") != 0; }

TORMALUNE_EIGHT int BlendAsSoftware(Pixel* out, const Pixel* shown, int count, Pixel tint, Blend blend) {
  const Wide tints = Lanes16(tint);
  if (tint == Pixel{255, 255, 255, 255}) {
    return blend == Blend::Add ? BlendAsSoftwareRow<Blend::Add, true>(out, shown, count, tints)
                               : BlendAsSoftwareRow<Blend::Normal, true>(out, shown, count, tints);
  }
  return blend == Blend::Add ? BlendAsSoftwareRow<Blend::Add, false>(out, shown, count, tints)
                             : BlendAsSoftwareRow<Blend::Normal, false>(out, shown, count, tints);
}

TORMALUNE_EIGHT int CutBetweenRows(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight) {
  return BetweenRows<0>(out, upper, lower, count, weight);
}

TORMALUNE_EIGHT int MixBetweenRows(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight) {
  return BetweenRows<128>(out, upper, lower, count, weight);
}

TORMALUNE_EIGHT int CutAlongRow(Pixel* out, const Pixel* row, int length, const Tap* taps, int count) {
  return AlongRow<0>(out, row, length, taps, count);
}

TORMALUNE_EIGHT int MixAlongRow(Pixel* out, const Pixel* row, int length, const Tap* taps, int count) {
  return AlongRow<128>(out, row, length, taps, count);
}

}  // namespace tormalune::pixel_rows::eight

#undef TORMALUNE_EIGHT

#else

namespace tormalune::pixel_rows::eight {

bool Runs() { return false; }
int BlendAsSoftware(Pixel*, const Pixel*, int, Pixel, Blend) { return 0; }
int CutBetweenRows(Pixel*, const Pixel*, const Pixel*, int, int) { return 0; }
int MixBetweenRows(Pixel*, const Pixel*, const Pixel*, int, int) { return 0; }
int CutAlongRow(Pixel*, const Pixel*, int, const Tap*, int) { return 0; }
int MixAlongRow(Pixel*, const Pixel*, int, const Tap*, int) { return 0; }

}  // namespace tormalune::pixel_rows::eight

#endif

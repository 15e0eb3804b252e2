#include "platform/render/pixel_rows.h"

#include <bit>
#include <limits>

#include "platform/render/pixel_rows_eight.h"
#include "platform/render/software_pixels.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tormalune::pixel_rows {
namespace {

// One pixel at a time, as software_pixels.h works it: what every other way must come to.

void BlendAsSoftwarePortable(Pixel* out, const Pixel* shown, int count, Pixel tint, Blend blend) {
  for (int i = 0; i < count; ++i) tormalune::BlendAsSoftware(out[i], shown[i], tint, blend);
}

void BlendRoundedPortable(Pixel* out, const Pixel* shown, int count, Pixel tint, Blend blend) {
  for (int i = 0; i < count; ++i) {
    const Pixel tinted = Tinted(shown[i], tint);
    const int alpha = (shown[i].a * tint.a + 127) / 255;
    if (alpha != 0) out[i] = Gather(BlendLanes(Spread(out[i]), Spread(tinted), alpha, blend));
  }
}

void CopyOrBlendPortable(Pixel* out, const Pixel* shown, int count) {
  for (int i = 0; i < count; ++i) {
    if (shown[i].a == 255) {
      out[i] = shown[i];
    } else if (shown[i].a != 0) {
      out[i] = Gather(BlendLanes(Spread(out[i]), Spread(shown[i]), shown[i].a, Blend::Normal));
    }
  }
}

void FillPortable(Pixel* out, int count, Pixel color, Blend blend) {
  if (color.a == 0) return;
  const Lanes fill = Spread(color);
  for (int i = 0; i < count; ++i) out[i] = Gather(BlendLanes(Spread(out[i]), fill, color.a, blend));
}

void CutBetweenRowsPortable(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight) {
  for (int i = 0; i < count; ++i) out[i] = Gather(Cut(Spread(upper[i]), Spread(lower[i]), weight));
}

void MixBetweenRowsPortable(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight) {
  for (int i = 0; i < count; ++i) out[i] = Gather(Mix(Spread(upper[i]), Spread(lower[i]), weight));
}

void CutAlongRowPortable(Pixel* out, const Pixel* row, const Tap* taps, int count) {
  for (int i = 0; i < count; ++i) {
    const Pixel* at = row + taps[i].texel;
    out[i] = taps[i].weight == 0 ? at[0] : Gather(Cut(Spread(at[0]), Spread(at[1]), taps[i].weight));
  }
}

void MixAlongRowPortable(Pixel* out, const Pixel* row, const Tap* taps, int count) {
  for (int i = 0; i < count; ++i) {
    const Pixel* at = row + taps[i].texel;
    out[i] = taps[i].weight == 0 ? at[0] : Gather(Mix(Spread(at[0]), Spread(at[1]), taps[i].weight));
  }
}

#ifdef __SSE2__

// Four pixels to a register, as bytes; worked as two registers of two pixels each, a channel to each 16-bit lane. The
// division by 255 is a multiplication: for every x up to 65,535, x / 255 cut short is (x * 0x8081) >> 23, which
// PixelRowsTest checks over that whole range.
using Wide = __m128i;

Wide Load(const Pixel* pixels) { return _mm_loadu_si128(reinterpret_cast<const Wide*>(pixels)); }
void Store(Pixel* pixels, Wide value) { _mm_storeu_si128(reinterpret_cast<Wide*>(pixels), value); }
// The first `count` pixels, fewer than four, clear after them; and back.
Wide LoadFew(const Pixel* pixels, int count) {
  const Wide two = count >= 2 ? _mm_loadl_epi64(reinterpret_cast<const Wide*>(pixels))
                              : _mm_cvtsi32_si128(std::bit_cast<int>(pixels[0]));
  return count == 3 ? _mm_unpacklo_epi64(two, _mm_cvtsi32_si128(std::bit_cast<int>(pixels[2]))) : two;
}
void StoreFew(Pixel* pixels, Wide value, int count) {
  if (count >= 2) {
    _mm_storel_epi64(reinterpret_cast<Wide*>(pixels), value);
  } else {
    pixels[0] = std::bit_cast<Pixel>(_mm_cvtsi128_si32(value));
  }
  if (count == 3) pixels[2] = std::bit_cast<Pixel>(_mm_cvtsi128_si32(_mm_srli_si128(value, 8)));
}
Wide Low(Wide bytes) { return _mm_unpacklo_epi8(bytes, _mm_setzero_si128()); }
Wide High(Wide bytes) { return _mm_unpackhi_epi8(bytes, _mm_setzero_si128()); }
Wide Pack(Wide low, Wide high) { return _mm_packus_epi16(low, high); }  // A lane past 255 stays at 255.
Wide Lanes16(Pixel pixel) {
  return _mm_setr_epi16(pixel.r, pixel.g, pixel.b, pixel.a, pixel.r, pixel.g, pixel.b, pixel.a);
}

Wide DivideBy255CutShort(Wide lanes) {
  return _mm_srli_epi16(_mm_mulhi_epu16(lanes, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Rounded, as DivideBy255 in software_pixels.h, for lanes of at most 255 x 255.
Wide DivideBy255Rounded(Wide lanes) {
  const Wide halved = _mm_add_epi16(lanes, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(halved, _mm_srli_epi16(halved, 8)), 8);
}

// Each pixel's alpha lane in all four of its lanes.
Wide AlphaOfEach(Wide lanes) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

Wide AlphaLanes() { return _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255); }
Wide AlphaBytes() { return _mm_set1_epi32(static_cast<int>(0xFF000000u)); }

// Whether all four pixels are clear, or all opaque: clear runs are skipped, and opaque ones copied.
bool AllClear(Wide bytes) {
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(bytes, AlphaBytes()), _mm_setzero_si128())) == 0xFFFF;
}
bool AllOpaque(Wide bytes) {
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(bytes, AlphaBytes()), AlphaBytes())) == 0xFFFF;
}

// `blended`, made opaque, where `alpha` is not 0, and `below` where it is.
Wide Opaque(Wide below, Wide blended, Wide alpha) {
  const Wide keep = _mm_cmpeq_epi16(alpha, _mm_setzero_si128());
  return _mm_or_si128(_mm_and_si128(keep, below), _mm_andnot_si128(keep, _mm_or_si128(blended, AlphaLanes())));
}

// A white tint leaves each channel as it is, as x * 255 / 255 is x.
template <Blend blend, bool kWhite>
[[gnu::always_inline]] inline Wide BlendAsSoftwareLanes(Wide below, Wide above, Wide tint) {
  const Wide tinted = kWhite ? above : DivideBy255CutShort(_mm_mullo_epi16(above, tint));  // The alpha lane: the alpha.
  const Wide alpha = AlphaOfEach(tinted);
  // Where alpha is 255 this is the tinted channel itself, as a software renderer leaves it.
  const Wide part = DivideBy255CutShort(_mm_mullo_epi16(tinted, alpha));
  const Wide blended =
      blend == Blend::Add
          ? _mm_add_epi16(below, part)
          : _mm_add_epi16(part, DivideBy255CutShort(_mm_mullo_epi16(_mm_sub_epi16(_mm_set1_epi16(255), alpha), below)));
  return Opaque(below, blended, alpha);
}

// Blends the row four pixels at a time, `four(below, above)`, leaving those of which none is seen. The last, fewer
// than four, are worked as four with clear texels after them, which leave their pixels as they are: most rows of a
// turned triangle are short, and would otherwise spend much of their time one pixel at a time.
// Where `copy_opaque`, four opaque texels cover their pixels as they are.
template <typename Four>
void BlendFours(Pixel* out, const Pixel* shown, int count, Four four, bool copy_opaque = false) {
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const Wide above = Load(shown + i);
    if (copy_opaque && AllOpaque(above)) {
      Store(out + i, above);
    } else if (!AllClear(above)) {
      Store(out + i, four(Load(out + i), above));
    }
  }
  if (i < count) StoreFew(out + i, four(LoadFew(out + i, count - i), LoadFew(shown + i, count - i)), count - i);
}

template <Blend blend>
void BlendAsSoftwareWide(Pixel* out, const Pixel* shown, int count, Pixel tint) {
  const Wide tints = Lanes16(tint);
  const auto four = [tints]<bool kWhite>(Wide below, Wide above) {
    return Pack(BlendAsSoftwareLanes<blend, kWhite>(Low(below), Low(above), tints),
                BlendAsSoftwareLanes<blend, kWhite>(High(below), High(above), tints));
  };
  // Most of what is drawn so is untinted, such as the figures' parts, whose insides are opaque: in the normal blend
  // each opaque texel is then the pixel.
  if (tint == Pixel{255, 255, 255, 255}) {
    BlendFours(
        out, shown, count, [&](Wide below, Wide above) { return four.template operator()<true>(below, above); },
        blend == Blend::Normal);
  } else {
    BlendFours(out, shown, count,
               [&](Wide below, Wide above) { return four.template operator()<false>(below, above); });
  }
}

// `above` at its alpha lane's weight over `below`, rounded, as BlendLanes does.
template <Blend blend>
[[gnu::always_inline]] inline Wide BlendRoundedLanes(Wide below, Wide above, Wide alpha) {
  const Wide blended =
      blend == Blend::Add
          ? _mm_add_epi16(below, DivideBy255Rounded(_mm_mullo_epi16(above, alpha)))
          : DivideBy255Rounded(_mm_add_epi16(_mm_mullo_epi16(above, alpha),
                                             _mm_mullo_epi16(below, _mm_sub_epi16(_mm_set1_epi16(255), alpha))));
  return Opaque(below, blended, alpha);
}

// Tinted as Tinted does, which rounds: (x + 127) / 255 is x / 255 rounded, as 255 is odd. The alpha lane comes out as
// the alpha at which the texel is blended.
Wide TintedLanes(Wide lanes, Wide tint) {
  return DivideBy255CutShort(_mm_add_epi16(_mm_mullo_epi16(lanes, tint), _mm_set1_epi16(127)));
}

template <Blend blend>
void BlendRoundedWide(Pixel* out, const Pixel* shown, int count, Pixel tint) {
  const Wide tints = Lanes16(tint);
  BlendFours(out, shown, count, [tints](Wide below, Wide above) {
    const Wide low = TintedLanes(Low(above), tints);
    const Wide high = TintedLanes(High(above), tints);
    return Pack(BlendRoundedLanes<blend>(Low(below), low, AlphaOfEach(low)),
                BlendRoundedLanes<blend>(High(below), high, AlphaOfEach(high)));
  });
}

void CopyOrBlendWide(Pixel* out, const Pixel* shown, int count) {
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const Wide above = Load(shown + i);
    if (AllOpaque(above)) {
      Store(out + i, above);
      continue;
    }
    if (AllClear(above)) continue;
    const Wide below = Load(out + i);
    const Wide blended = Pack(BlendRoundedLanes<Blend::Normal>(Low(below), Low(above), AlphaOfEach(Low(above))),
                              BlendRoundedLanes<Blend::Normal>(High(below), High(above), AlphaOfEach(High(above))));
    const Wide opaque = _mm_cmpeq_epi32(_mm_and_si128(above, AlphaBytes()), AlphaBytes());
    Store(out + i, _mm_or_si128(_mm_and_si128(opaque, above), _mm_andnot_si128(opaque, blended)));
  }
  CopyOrBlendPortable(out + i, shown + i, count - i);
}

template <Blend blend>
void FillWide(Pixel* out, int count, Pixel color) {
  if (color.a == 0) return;
  const Wide above = Lanes16(color);
  const Wide alpha = _mm_set1_epi16(color.a);
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const Wide below = Load(out + i);
    Store(out + i, Pack(BlendRoundedLanes<blend>(Low(below), above, alpha),
                        BlendRoundedLanes<blend>(High(below), above, alpha)));
  }
  FillPortable(out + i, count - i, color, blend);
}

// From `upper` towards `lower` by `weight` 256ths, and `rounding` added before the shift.
template <int kRounding>
void BetweenRowsWide(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight) {
  const Wide to = _mm_set1_epi16(static_cast<short>(weight));
  const Wide from = _mm_set1_epi16(static_cast<short>(256 - weight));
  const Wide rounding = _mm_set1_epi16(kRounding);
  const auto mix = [&](Wide a, Wide b) {
    // At most 255 x 256 with the rounding, which a 16-bit lane holds.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, from), _mm_mullo_epi16(b, to)), rounding), 8);
  };
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const Wide a = Load(upper + i);
    const Wide b = Load(lower + i);
    Store(out + i, Pack(mix(Low(a), Low(b)), mix(High(a), High(b))));
  }
  if (kRounding == 0) {
    CutBetweenRowsPortable(out + i, upper + i, lower + i, count - i, weight);
  } else {
    MixBetweenRowsPortable(out + i, upper + i, lower + i, count - i, weight);
  }
}

// A tap's two texels mixed, a channel to each 32-bit lane: both are loaded at once where the second may be read, and
// their channels paired, so that one multiply-add weighs each pair.
template <int kRounding>
[[gnu::always_inline]] inline Wide AlongOne(const Pixel* row, int length, Tap tap) {
  const Wide pair = tap.texel + 1 < length ? _mm_loadl_epi64(reinterpret_cast<const Wide*>(row + tap.texel))
                                           : _mm_cvtsi32_si128(std::bit_cast<int>(row[tap.texel]));
  const Wide paired = _mm_unpacklo_epi8(_mm_unpacklo_epi8(pair, _mm_srli_si128(pair, 4)), _mm_setzero_si128());
  const Wide weights = _mm_set1_epi32((tap.weight << 16) | (256 - tap.weight));
  return _mm_srli_epi32(_mm_add_epi32(_mm_madd_epi16(paired, weights), _mm_set1_epi32(kRounding)), 8);
}

// Two taps' texels mixed at once, a channel to each 16-bit lane: the first texel of each tap in one register and the
// one after it in another, each weighed by the tap's weight, which one load of the two taps puts in every lane of its
// pixel. At most 255 x 256 and the rounding, which a 16-bit lane holds. Both texels of each tap must be readable.
template <int kRounding>
[[gnu::always_inline]] inline Wide AlongTwo(const Pixel* row, const Tap* taps) {
  static_assert(sizeof(Tap) == 8);
  const Wide pair = _mm_loadu_si128(reinterpret_cast<const Wide*>(taps));  // Texel, weight, texel, weight.
  const Wide to = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pair, _MM_SHUFFLE(2, 2, 2, 2)), _MM_SHUFFLE(2, 2, 2, 2));
  const Wide from = _mm_sub_epi16(_mm_set1_epi16(256), to);
  const Wide texels = _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const Wide*>(row + taps[0].texel)),
                                         _mm_loadl_epi64(reinterpret_cast<const Wide*>(row + taps[1].texel)));
  const Wide mixed = _mm_add_epi16(_mm_mullo_epi16(Low(texels), from), _mm_mullo_epi16(High(texels), to));
  return _mm_srli_epi16(_mm_add_epi16(mixed, _mm_set1_epi16(kRounding)), 8);
}

template <int kRounding>
void AlongRowWide(Pixel* out, const Pixel* row, int length, const Tap* taps, int count) {
  // Where a tap's texel is the row's last, the one after it is not read: its four are then mixed one by one.
  const Wide last =
      _mm_setr_epi32(length - 2, std::numeric_limits<int>::max(), length - 2, std::numeric_limits<int>::max());
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const Wide past = _mm_or_si128(_mm_cmpgt_epi32(_mm_loadu_si128(reinterpret_cast<const Wide*>(taps + i)), last),
                                   _mm_cmpgt_epi32(_mm_loadu_si128(reinterpret_cast<const Wide*>(taps + i + 2)), last));
    if (_mm_movemask_epi8(past) == 0) {
      Store(out + i, Pack(AlongTwo<kRounding>(row, taps + i), AlongTwo<kRounding>(row, taps + i + 2)));
      continue;
    }
    const Wide low =
        _mm_packs_epi32(AlongOne<kRounding>(row, length, taps[i]), AlongOne<kRounding>(row, length, taps[i + 1]));
    const Wide high =
        _mm_packs_epi32(AlongOne<kRounding>(row, length, taps[i + 2]), AlongOne<kRounding>(row, length, taps[i + 3]));
    Store(out + i, Pack(low, high));
  }
  if (kRounding == 0) {
    CutAlongRowPortable(out + i, row, taps + i, count - i);
  } else {
    MixAlongRowPortable(out + i, row, taps + i, count - i);
  }
}

#else

// Without SSE2 the four-wide kernels are the portable ones.
template <Blend kBlend>
void BlendAsSoftwareWide(Pixel* out, const Pixel* shown, int count, Pixel tint) {
  BlendAsSoftwarePortable(out, shown, count, tint, kBlend);
}
template <Blend kBlend>
void BlendRoundedWide(Pixel* out, const Pixel* shown, int count, Pixel tint) {
  BlendRoundedPortable(out, shown, count, tint, kBlend);
}
void CopyOrBlendWide(Pixel* out, const Pixel* shown, int count) { CopyOrBlendPortable(out, shown, count); }
template <Blend kBlend>
void FillWide(Pixel* out, int count, Pixel color) {
  FillPortable(out, count, color, kBlend);
}
template <int kRounding>
void BetweenRowsWide(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight) {
  (kRounding == 0 ? CutBetweenRowsPortable : MixBetweenRowsPortable)(out, upper, lower, count, weight);
}
template <int kRounding>
void AlongRowWide(Pixel* out, const Pixel* row, int, const Tap* taps, int count) {
  (kRounding == 0 ? CutAlongRowPortable : MixAlongRowPortable)(out, row, taps, count);
}

#endif

// Calls `draw` with the blend as a constant, so that its loop holds no branch on it.
template <typename Draw>
void ForBlend(Blend blend, Draw draw) {
  if (blend == Blend::Add) {
    draw.template operator()<Blend::Add>();
  } else {
    draw.template operator()<Blend::Normal>();
  }
}

}  // namespace

bool RunsEightWide() {
  static const bool kRuns = eight::Runs();  // The processor does not change under a running game.
  return kRuns;
}

namespace {

// How many of a row's first pixels `eight` works, where the kernels to use are the widest and the processor runs them;
// the four-wide kernels work the rest.
template <typename Eight>
int EightFirst(Kernels kernels, Eight eight) {
  return kernels == Kernels::Portable || kernels == Kernels::FourWide || !RunsEightWide() ? 0 : eight();
}

}  // namespace

void BlendAsSoftware(Pixel* out, const Pixel* shown, int count, Pixel tint, Blend blend, Kernels kernels) {
  if (kernels == Kernels::Portable) return BlendAsSoftwarePortable(out, shown, count, tint, blend);
  const int done = EightFirst(kernels, [&] { return eight::BlendAsSoftware(out, shown, count, tint, blend); });
  ForBlend(blend, [&]<Blend kBlend> { BlendAsSoftwareWide<kBlend>(out + done, shown + done, count - done, tint); });
}

void BlendRounded(Pixel* out, const Pixel* shown, int count, Pixel tint, Blend blend, Kernels kernels) {
  if (kernels == Kernels::Portable) return BlendRoundedPortable(out, shown, count, tint, blend);
  ForBlend(blend, [&]<Blend kBlend> { BlendRoundedWide<kBlend>(out, shown, count, tint); });
}

void CopyOrBlend(Pixel* out, const Pixel* shown, int count, Kernels kernels) {
  if (kernels == Kernels::Portable) return CopyOrBlendPortable(out, shown, count);
  CopyOrBlendWide(out, shown, count);
}

void Fill(Pixel* out, int count, Pixel color, Blend blend, Kernels kernels) {
  if (kernels == Kernels::Portable) return FillPortable(out, count, color, blend);
  ForBlend(blend, [&]<Blend kBlend> { FillWide<kBlend>(out, count, color); });
}

void CutBetweenRows(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight, Kernels kernels) {
  if (kernels == Kernels::Portable) return CutBetweenRowsPortable(out, upper, lower, count, weight);
  const int done = EightFirst(kernels, [&] { return eight::CutBetweenRows(out, upper, lower, count, weight); });
  BetweenRowsWide<0>(out + done, upper + done, lower + done, count - done, weight);
}

void MixBetweenRows(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight, Kernels kernels) {
  if (kernels == Kernels::Portable) return MixBetweenRowsPortable(out, upper, lower, count, weight);
  const int done = EightFirst(kernels, [&] { return eight::MixBetweenRows(out, upper, lower, count, weight); });
  BetweenRowsWide<128>(out + done, upper + done, lower + done, count - done, weight);
}

void CutAlongRow(Pixel* out, const Pixel* row, int length, const Tap* taps, int count, Kernels kernels) {
  if (kernels == Kernels::Portable) return CutAlongRowPortable(out, row, taps, count);
  const int done = EightFirst(kernels, [&] { return eight::CutAlongRow(out, row, length, taps, count); });
  AlongRowWide<0>(out + done, row, length, taps + done, count - done);
}

void MixAlongRow(Pixel* out, const Pixel* row, int length, const Tap* taps, int count, Kernels kernels) {
  if (kernels == Kernels::Portable) return MixAlongRowPortable(out, row, taps, count);
  const int done = EightFirst(kernels, [&] { return eight::MixAlongRow(out, row, length, taps, count); });
  AlongRowWide<128>(out + done, row, length, taps + done, count - done);
}

}  // namespace tormalune::pixel_rows

#pragma once

#include "platform/render/pixel_rows.h"

// The kernels of pixel_rows.h eight pixels to a register, for the processors that have AVX2, which pixel_rows.cpp asks
// of the processor when it first works a row. Each works whole eights from the row's start and says how many pixels it
// worked, leaving the rest to the four-wide kernels: fewer than eight, or, filtering along a row, all from the first
// eight that reads the row's last texel. Each comes out as the portable kernels do, which PixelRowsTest checks. The
// walk along a turned row has none: its texel reads wait on the memory, and a gather of eight took longer than four
// reads.
namespace tormalune::pixel_rows::eight {

/// Whether this processor runs these kernels.
bool Runs();

int BlendAsSoftware(Pixel* out, const Pixel* shown, int count, Pixel tint, Blend blend);
int CutBetweenRows(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight);
int MixBetweenRows(Pixel* out, const Pixel* upper, const Pixel* lower, int count, int weight);
int CutAlongRow(Pixel* out, const Pixel* row, int length, const Tap* taps, int count);
int MixAlongRow(Pixel* out, const Pixel* row, int length, const Tap* taps, int count);

}  // namespace tormalune::pixel_rows::eight

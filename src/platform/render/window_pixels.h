#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/render/bitmap.h"

namespace tormalune {

/// Whether a window's pixels, in a format of SDL's, are 32-bit words of the machine with blue in the lowest byte and
/// alpha, or a pad that the display does not read, in the highest: what displays mostly take. The frame drawn in
/// memory, red first, is then copied into them here, since SDL's copy between the two orders takes longer.
bool TakesBlueFirst(std::uint32_t sdl_format);

/// Copies `area` of `frame` into such pixels, rows `pitch` bytes apart, as SDL copies it without blending: each
/// colour to the byte, and alpha into the pad of a format that has none.
void CopyBlueFirst(const Bitmap& frame, const PixelRect& area, std::byte* pixels, int pitch);

}  // namespace tormalune

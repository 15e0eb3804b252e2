#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/render/bitmap.h"

namespace tormalune {

/// How a window's pixels, in a format of SDL's, take the frame drawn in memory (red first) where it is copied into
/// them here rather than by SDL, whose copy between the two orders takes longer: as 32-bit words of the machine with
/// blue in the lowest byte, what displays mostly take, and in the highest either alpha or a pad that the display
/// does not read.
enum class BlueFirst { No, WithAlpha, WithPad };

BlueFirst BlueFirstOf(std::uint32_t sdl_format);

/// Copies `area` of `frame` into such pixels, rows `pitch` bytes apart, each colour and alpha where the pixels have it
/// as SDL copies them without blending. A pad, which the display does not read, is written as 0 where SDL keeps what
/// it held: keeping it would read the window's pixels before writing them. Each whole cache line of a row is written
/// past this core's caches, as nothing here reads the pixels back.
void CopyBlueFirst(const Bitmap& frame, const PixelRect& area, BlueFirst kind, std::byte* pixels, int pitch);

}  // namespace tormalune

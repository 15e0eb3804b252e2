#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

struct SDL_Surface;

namespace tormalune {

struct Picture;

/// Straight alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(const Color& color);
  bool operator==(const Pixel&) const = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, from the top row down.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = {});

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

  /// The area that holds all that is not clear, with one clear pixel around it where there is room.
  PixelRect InkedArea() const;
  /// Copies `area` into `into`; where it reaches beyond the bitmap, the edge is repeated. `into` keeps its memory, so
  /// that cutting many in a row takes it from the system once.
  void Cut(const PixelRect& area, Bitmap& into) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// Where a frame is drawn, which holds none of its pixels: a bitmap's, or a window's own, rows `stride` pixels apart.
struct Canvas {
  Canvas() = default;
  explicit Canvas(Bitmap& bitmap)
      : pixels(bitmap.pixels.data()), width(bitmap.width), height(bitmap.height), stride(bitmap.width) {}
  Canvas(Pixel* pixels, int width, int height, int stride)
      : pixels(pixels), width(width), height(height), stride(stride) {}

  Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * stride + x]; }
  Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  bool operator==(const Canvas&) const = default;

  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

/// Copies a surface and frees it. Null gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface);

/// Draws the whole view of a picture into that many pixels; a PNG keeps its own size. For the main thread, which alone
/// may take a picture's text; a PNG may be read on any thread.
Bitmap Rasterise(const Picture& picture, int width, int height);
/// Draws `rows` rows of the picture, whose elements are `text`, at that size, from `first_row` down, into the same rows
/// of `into`, which is `width` by `height`; false if the picture cannot be drawn. Bands of one picture may be drawn on
/// several cores at once. Not for a PNG.
bool RasteriseRows(const Picture& picture, std::string_view text, int first_row, int rows, Bitmap& into);

/// These throw std::runtime_error.
Bitmap LoadPng(const std::string& file);
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace tormalune

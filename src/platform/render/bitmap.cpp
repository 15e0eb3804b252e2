#include "platform/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "platform/assets.h"

namespace tormalune {

Pixel Pixel::From(const Color& color) {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

PixelRect Bitmap::InkedArea() const {
  int left = width;
  int right = -1;
  int top = height;
  int bottom = -1;
  for (int y = 0; y < height; ++y) {
    int first = 0;
    while (first < width && At(first, y).a == 0) ++first;
    if (first == width) continue;
    int last = width - 1;
    while (At(last, y).a == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return {};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

void Bitmap::Cut(const PixelRect& area, Bitmap& cut) const {
  cut.width = area.width;
  cut.height = area.height;
  cut.pixels.resize(static_cast<std::size_t>(area.width) * area.height);
  // The columns inside the bitmap are copied whole; only those beyond its edges repeat one.
  const int first_inside = std::clamp(-area.x, 0, area.width);
  const int end_inside = std::clamp(width - area.x, first_inside, area.width);
  for (int y = 0; y < area.height; ++y) {
    const Pixel* row = &At(0, std::clamp(area.y + y, 0, height - 1));
    Pixel* into = &cut.At(0, y);
    for (int x = 0; x < first_inside; ++x) into[x] = row[0];
    std::copy(row + area.x + first_inside, row + area.x + end_inside, into + first_inside);
    for (int x = end_inside; x < area.width; ++x) into[x] = row[std::clamp(area.x + x, 0, width - 1)];
  }
}

namespace {

// SDL_image starts its PNG reader and writer on first use, and on every use notes in memory of its own, with no lock,
// that it did: PNGs read on several cores at once race there. Its SVG reader keeps no such state, so the bands of a
// picture take no lock.
std::mutex& PngLock() {
  static std::mutex lock;
  return lock;
}

SDL_Surface* ReadPng(const std::string& file) {
  const std::lock_guard lock(PngLock());
  return IMG_Load(file.c_str());
}

// Copies a surface into pixels of its size, `row_pixels` apart, and frees it; false for none.
bool MoveSurface(SDL_Surface* surface, Pixel* into, int row_pixels) {
  if (surface && SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(std::exchange(surface, converted));
  }
  if (!surface) return false;
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, into, row_pixels * static_cast<int>(sizeof(Pixel)));
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace

Bitmap TakeSurface(SDL_Surface* surface) {
  Bitmap bitmap(surface ? surface->w : 0, surface ? surface->h : 0);
  return MoveSurface(surface, bitmap.pixels.data(), bitmap.width) ? bitmap : Bitmap();
}

Bitmap Rasterise(const Picture& picture, int width, int height) {
  if (!picture.png_file.empty()) return TakeSurface(ReadPng(picture.png_file));
  Bitmap bitmap(width, height);
  return RasteriseRows(picture, *picture.Text(), 0, height, bitmap) ? bitmap : Bitmap();
}

bool RasteriseRows(const Picture& picture, std::string_view text, int first_row, int rows, Bitmap& into) {
  // The rows above the band are moved out of the drawing by whole pixels, so that a band's pixels are those of the
  // whole picture.
  const std::string document =
      fmt::format(R"svg(<svg width="{}" height="{}"><g transform="translate(0 {})">)svg"
                  R"svg(<g transform="scale({:.6f} {:.6f}) translate({:.3f} {:.3f})">{}</g></g></svg>)svg",
                  into.width, rows, -first_row, static_cast<float>(into.width) / picture.view.width,
                  static_cast<float>(into.height) / picture.view.height, -picture.view.x, -picture.view.y, text);
  SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  SDL_Surface* band = IMG_LoadSVG_RW(stream);
  SDL_RWclose(stream);
  // Straight into its rows of the whole.
  if (band && (band->w != into.width || band->h != rows)) SDL_FreeSurface(std::exchange(band, nullptr));
  return MoveSurface(band, into.pixels.data() + static_cast<std::ptrdiff_t>(first_row) * into.width, into.width);
}

Bitmap LoadPng(const std::string& file) {
  Bitmap bitmap = TakeSurface(ReadPng(file));
  if (bitmap.pixels.empty()) throw std::runtime_error(fmt::format("Cannot read {}: {}", file, IMG_GetError()));
  return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                         bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  const std::lock_guard lock(PngLock());
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file, IMG_GetError()));
  }
}

}  // namespace tormalune

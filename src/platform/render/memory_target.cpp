#include "platform/render/memory_target.h"

#include <cmath>

namespace tormalune {
namespace {

Color ToColor(Pixel pixel) {
  constexpr float kUnit = 1.0f / 255;
  return {pixel.r * kUnit, pixel.g * kUnit, pixel.b * kUnit, pixel.a * kUnit};
}

Color Sample(const Bitmap& page, Vec2 uv) {
  const float x = std::clamp(uv.x * page.Size().x - 0.5f, 0.0f, page.Size().x - 1.001f);
  const float y = std::clamp(uv.y * page.Size().y - 0.5f, 0.0f, page.Size().y - 1.001f);
  const int column = static_cast<int>(x);
  const int row = static_cast<int>(y);
  const Pixel* upper = &page.At(column, row);
  const Pixel* lower = upper + page.width;
  if ((upper[0].a | upper[1].a | lower[0].a | lower[1].a) == 0) return kClear;
  const float across = x - static_cast<float>(column);
  return Lerp(Lerp(ToColor(upper[0]), ToColor(upper[1]), across), Lerp(ToColor(lower[0]), ToColor(lower[1]), across),
              y - static_cast<float>(row));
}

void BlendOnto(Pixel& pixel, const Color& color, Blend blend) {
  const float kept = blend == Blend::Add ? 1 : 1 - color.a;
  const auto mix = [&](std::uint8_t below, float above) {
    return static_cast<std::uint8_t>(std::clamp(below * kept + above * color.a * 255 + 0.5f, 0.0f, 255.0f));
  };
  pixel = {mix(pixel.r, color.r), mix(pixel.g, color.g), mix(pixel.b, color.b), 255};
}

// Two triangles that share an edge get the same crossing, so no pixel is missed or drawn twice.
float CrossingAt(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

// The first pixel whose centre is at or past `edge`, within the clip's span.
int FirstPixel(float edge, int clip_start, int clip_length) {
  const auto start = static_cast<float>(clip_start);
  return edge > start ? static_cast<int>(std::ceil(std::min(edge, start + static_cast<float>(clip_length)) - 0.5f))
                      : clip_start;
}

}  // namespace

void MemoryTarget::Upload(int page, int x, int y, const Bitmap& bitmap) {
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(&bitmap.At(0, row), bitmap.width, &pages_[page].At(x, y + row));
  }
}

void MemoryTarget::Draw(const DrawList& frame) {
  std::ranges::fill(bitmap_.pixels, frame.background);
  for (const Batch& batch : frame.batches) {
    const auto vertex = [&](int index) { return frame.vertices[batch.first_vertex + frame.indices[index]]; };
    for (int i = batch.first_index; i < batch.first_index + batch.index_count; i += 3) {
      DrawTriangle(batch, vertex(i), vertex(i + 1), vertex(i + 2));
    }
  }
}

void MemoryTarget::DrawTriangle(const Batch& batch, Vertex top, Vertex middle, Vertex bottom) {
  if (middle.position.y < top.position.y) std::swap(top, middle);
  if (bottom.position.y < middle.position.y) std::swap(middle, bottom);
  if (middle.position.y < top.position.y) std::swap(top, middle);
  const Affine corners(middle.position - top.position, bottom.position - top.position, top.position);
  if (!std::isnormal(corners.Determinant())) return;
  const Affine to_weights = corners.Inverse();
  const Affine to_uv = Affine(middle.uv - top.uv, bottom.uv - top.uv, top.uv) * to_weights;
  const bool shaded = top.color != middle.color || top.color != bottom.color;
  const Color flat = ToColor(top.color);

  const PixelRect& clip = batch.clip;
  const int end_row = FirstPixel(bottom.position.y, clip.y, clip.height);
  for (int row = FirstPixel(top.position.y, clip.y, clip.height); row < end_row; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    const float long_side = CrossingAt(top.position, bottom.position, y);
    const float short_side = y < middle.position.y ? CrossingAt(top.position, middle.position, y)
                                                   : CrossingAt(middle.position, bottom.position, y);
    const int end_column = FirstPixel(std::max(long_side, short_side), clip.x, clip.width);
    for (int column = FirstPixel(std::min(long_side, short_side), clip.x, clip.width); column < end_column; ++column) {
      const Vec2 centre{static_cast<float>(column) + 0.5f, y};
      Color color = flat;
      if (shaded) {
        const Vec2 weights = to_weights.Apply(centre);
        color = Lerp(Lerp(flat, ToColor(middle.color), 2 * weights.x), Lerp(flat, ToColor(bottom.color), 2 * weights.y),
                     0.5f);
      }
      if (batch.page != kNoPage) color = color * Sample(pages_[batch.page], to_uv.Apply(centre));
      if (color.a > 0) BlendOnto(bitmap_.At(column, row), color, batch.blend);
    }
  }
}

}  // namespace tormalune

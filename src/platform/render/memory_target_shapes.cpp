#include "platform/render/memory_target.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/render/software_pixels.h"

// How MemoryTarget turns a triangle or an upright quad into rows of pixels, apart from how it shares a frame out.
namespace tormalune {
namespace {

// Two triangles that share an edge get the same crossing, so no pixel is missed or drawn twice.
float CrossingAt(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

// The same within the clip's span.
int FirstPixel(float edge, int clip_start, int clip_length) {
  const auto start = static_cast<float>(clip_start);
  return edge > start ? PixelEdge(std::min(edge, start + static_cast<float>(clip_length))) : clip_start;
}

bool IsMirrored(float from, float to, float from_uv, float to_uv) { return (to - from) * (to_uv - from_uv) < 0; }

// From one corner of a quad, at `from` on the target and `from_uv` on a page `length` texels long, to the other; a
// fill reads no page, whose length is then 0. `flipped` is whether the quad is mirrored either way, and `rows` whether
// this is the axis down its rows.
Axis MapAxis(float from, float to, float from_uv, float to_uv, float length, int clip_start, int clip_length,
             MemoryTarget::Placement placement, bool flipped, bool rows) {
  const float most = length - 1.001f;
  if (placement == MemoryTarget::Placement::Exact) {
    return {.first = FirstPixel(std::min(from, to), clip_start, clip_length),
            .end = FirstPixel(std::max(from, to), clip_start, clip_length),
            .at_zero = (from_uv + (0.5f - from) * (to_uv - from_uv) / (to - from)) * length - 0.5f,
            .per_pixel = (to_uv - from_uv) / (to - from) * length,
            .most = most};
  }
  const int start = PixelEdge(std::min(from, to));
  const int pixels = PixelEdge(std::max(from, to)) - start;
  const int first_texel = static_cast<int>(std::min(from_uv, to_uv) * length);
  const int texels = static_cast<int>(std::max(from_uv, to_uv) * length - static_cast<float>(first_texel));
  if (pixels <= 0 || (length > 0 && texels <= 0)) return {};
  Axis axis{.way = flipped ? Axis::Way::Flipped : Axis::Way::Stretched,
            .first = std::max(start, clip_start),
            .end = std::min(start + pixels, clip_start + clip_length),
            .start = start,
            .pixels = pixels,
            .first_texel = first_texel,
            .texels = texels,
            .last_texel = std::min(first_texel + texels, static_cast<int>(length)) - 1,
            .reversed = IsMirrored(from, to, from_uv, to_uv),
            .exact = rows};
  if (flipped) {
    axis.step = (static_cast<std::int64_t>(texels - 1) << 16) / pixels;
  } else {
    axis.step = (static_cast<std::int64_t>(texels) << 16) / pixels;
    // The first pixel's centre, half a step in, rounded; less half a texel, for the texel's own centre.
    axis.origin = ((axis.step << 15) + (1 << 15)) >> 16;
    axis.origin -= 1 << 15;
  }
  return axis;
}

// A stretched picture's rows kept in a band, where they are: each of its rows there within its batch's clip, and the
// whole of each, cut to the frame, however little of it is drawn now.
KeptRows::Rows* FindKept(KeptRows& kept_rows, const Batch& batch, const Canvas& frame, std::span<const PixelRect> spans,
                         const Axis& columns, const Axis& rows, const Vertex& corner, const Vertex& opposite,
                         int band) {
  const int left = std::max({columns.start, batch.clip.x, 0});
  const int right = std::min({columns.start + columns.pixels, batch.clip.x + batch.clip.width, frame.width});
  const int top = std::max({rows.start, batch.clip.y, band * MemoryTarget::kBandRows});
  const int bottom = std::min(
      {rows.start + rows.pixels, batch.clip.y + batch.clip.height, (band + 1) * MemoryTarget::kBandRows, frame.height});
  if (left >= right || top >= bottom) return nullptr;
  std::size_t drawn = 0;
  for (const PixelRect& span : spans) {
    const int width = std::min(columns.end, span.x + span.width) - std::max(columns.first, span.x);
    const int height = std::min(rows.end, span.y + span.height) - std::max(rows.first, span.y);
    if (width > 0 && height > 0) drawn += static_cast<std::size_t>(width) * height;
  }
  return kept_rows.Find(band,
                        {.corner = corner.position,
                         .opposite = opposite.position,
                         .corner_uv = corner.uv,
                         .opposite_uv = opposite.uv,
                         .clip = batch.clip,
                         .page = batch.page},
                        corner.color, opposite.color, left, right - left, top, bottom - top, drawn);
}

}  // namespace

void MemoryTarget::DrawTriangle(const Batch& batch, const PixelRect& clip, Vertex top, Vertex middle, Vertex bottom) {
  if (middle.position.y < top.position.y) std::swap(top, middle);
  if (bottom.position.y < middle.position.y) std::swap(middle, bottom);
  if (middle.position.y < top.position.y) std::swap(top, middle);
  const Affine corners(middle.position - top.position, bottom.position - top.position, top.position);
  if (!std::isnormal(corners.Determinant())) return;
  const Affine to_weights = corners.Inverse();
  const Affine to_uv = Affine(middle.uv - top.uv, bottom.uv - top.uv, top.uv) * to_weights;
  const bool shaded = top.color != middle.color || top.color != bottom.color;
  const Color flat = ToColor(top.color);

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

// Most of a frame is pictures and letters upright on the screen, and they take most of its pixels: these are read from
// their page in whole numbers, with the filtering worked out once for each column and row.
void MemoryTarget::DrawUpright(const Batch& batch, const PixelRect& clip, std::span<const PixelRect> spans, Way way,
                               const Vertex& corner, const Vertex& across, const Vertex& opposite, int band) {
  const Page* page = batch.page == kNoPage ? nullptr : &pages_[batch.page];
  const bool shaded = corner.color != opposite.color;
  const Placement placement = way == Way::UprightQuadOnWholePixels ? Placement::WholePixels : Placement::Exact;
  const Vec2 page_size = page ? page->Size() : Vec2{};
  const bool mirrored = page && (IsMirrored(corner.position.x, across.position.x, corner.uv.x, across.uv.x) ||
                                 IsMirrored(corner.position.y, opposite.position.y, corner.uv.y, opposite.uv.y));
  const Axis columns = MapAxis(corner.position.x, across.position.x, corner.uv.x, across.uv.x, page_size.x, clip.x,
                               clip.width, placement, mirrored, false);
  const Axis rows = MapAxis(corner.position.y, opposite.position.y, corner.uv.y, opposite.uv.y, page_size.y, clip.y,
                            clip.height, placement, mirrored, true);
  if (columns.first >= columns.end || rows.first >= rows.end) return;

  thread_local std::vector<Tap> taps;
  thread_local std::vector<Pixel> shown;
  thread_local std::vector<Pixel> below_shown;
  thread_local std::vector<Pixel> between;
  // A stretched picture's rows as filtered, where they are kept from the frames before.
  KeptRows::Rows* kept = kept_rows_ && page && placement == Placement::WholePixels && !mirrored &&
                                 (columns.texels != columns.pixels || rows.texels != rows.pixels)
                             ? FindKept(*kept_rows_, batch, bitmap_, spans, columns, rows, corner, opposite, band)
                             : nullptr;
  // Each column's tap across all of the kept rows, where there are some, worked out once for all the spans and counted
  // from the first texel that any of them reads; elsewhere each span's own, as a band's spans may lie far apart
  // along a quad far wider than what is drawn of it.
  thread_local std::vector<Tap> clip_taps;
  thread_local std::vector<Tap> kept_taps;
  const int tapped = kept ? kept->left() : 0;
  int kept_reach = 0;
  int kept_reach_end = 0;
  if (kept) {
    clip_taps.resize(kept->width());
    TapsAlong(columns, tapped, tapped + kept->width(), clip_taps.data());
    kept_reach = std::numeric_limits<int>::max();
    for (const Tap& tap : clip_taps) {
      kept_reach = std::min(kept_reach, tap.texel);
      kept_reach_end = std::max(kept_reach_end, tap.texel + (tap.weight == 0 ? 1 : 2));
    }
    kept_taps.assign(clip_taps.begin(), clip_taps.end());
    for (Tap& tap : kept_taps) tap.texel -= kept_reach;
  }
  // What a row shows where it is filtered: `length` texels of the page's row `upper` may be read, and of the next.
  const auto filter = [&](Pixel* out, const Pixel* upper, int weight, const Tap* row_taps, int length, int count) {
    const Pixel* lower = upper + page->stride;  // Read only where filtering takes some of it.
    if (rows.way == Axis::Way::Stretched) {
      // Between rows before along them, as a software renderer stretches: each texel read once for the row.
      const Pixel* along = upper;
      if (weight != 0) {
        between.resize(length);
        pixel_rows::CutBetweenRows(between.data(), upper, lower, length, weight);
        along = between.data();
      }
      pixel_rows::CutAlongRow(out, along, length, row_taps, count);
    } else {
      pixel_rows::MixAlongRow(out, upper, length, row_taps, count);
      if (weight != 0) {
        below_shown.resize(count);
        pixel_rows::MixAlongRow(below_shown.data(), lower, length, row_taps, count);
        pixel_rows::MixBetweenRows(out, out, below_shown.data(), count, weight);
      }
    }
  };
  const Color upper = ToColor(corner.color);
  const Color lower = ToColor(opposite.color);
  const auto to_bytes = [](const Color& tint) {
    return Pixel{static_cast<std::uint8_t>(ToByte(tint.r)), static_cast<std::uint8_t>(ToByte(tint.g)),
                 static_cast<std::uint8_t>(ToByte(tint.b)), static_cast<std::uint8_t>(ToByte(tint.a))};
  };
  // Most quads are of one colour, which is rounded once rather than at every row.
  const Pixel unshaded = to_bytes(upper);

  for (const PixelRect& span : spans) {
    const int first = std::max(columns.first, span.x);
    const int count = std::min(columns.end, span.x + span.width) - first;
    if (count <= 0) continue;
    // The span's taps, counted from the first texel that any of them reads along a row.
    bool between_columns = false;
    bool as_on_page = true;  // Each pixel reads the texel after the one before: the page's row is shown as it is.
    int reach = 0;
    int reach_end = 0;
    if (page) {
      if (kept) {
        taps.assign(clip_taps.begin() + (first - tapped), clip_taps.begin() + (first - tapped + count));
      } else {
        taps.resize(count);
        TapsAlong(columns, first, first + count, taps.data());
      }
      reach = std::numeric_limits<int>::max();
      for (int i = 0; i < count; ++i) {
        between_columns |= taps[i].weight != 0;
        as_on_page &= taps[i].weight == 0 && taps[i].texel == taps.front().texel + i;
        reach = std::min(reach, taps[i].texel);
        // The column past a tap is read only where filtering takes some of it.
        reach_end = std::max(reach_end, taps[i].texel + (taps[i].weight == 0 ? 1 : 2));
      }
      for (Tap& tap : taps) tap.texel -= reach;
      shown.resize(count);
    }
    const int end_row = std::min(rows.end, span.y + span.height);
    for (int row = std::max(rows.first, span.y); row < end_row; ++row) {
      const float y = static_cast<float>(row) + 0.5f;
      const Pixel tint_bytes =
          shaded ? to_bytes(Lerp(upper, lower, (y - corner.position.y) / (opposite.position.y - corner.position.y)))
                 : unshaded;
      const bool white = tint_bytes.r == 255 && tint_bytes.g == 255 && tint_bytes.b == 255;
      const bool opaque = white && tint_bytes.a == 255;
      Pixel* out = &bitmap_.At(first, row);
      if (!page) {
        pixel_rows::Fill(out, count, tint_bytes, batch.blend);
        continue;
      }
      // What each pixel shows of the page, before it is tinted: first the texels, then the row's blend.
      const Tap down = TapAt(rows, row);
      const Pixel* upper_row = &page->At(reach, down.texel);
      const Pixel* texels = shown.data();
      if (!between_columns && down.weight == 0) {
        if (as_on_page) {
          texels = upper_row + taps.front().texel;
        } else {
          for (int i = 0; i < count; ++i) shown[i] = upper_row[taps[i].texel];
        }
        // Most of a frame is opaque pictures copied as they are, such as its backdrop. An added picture is added to
        // what lies below, its opaque texels too.
        if (opaque && batch.blend == Blend::Normal) {
          pixel_rows::CopyOrBlend(out, texels, count);
          continue;
        }
      } else if (kept) {
        // Filtered once for all of the kept row, and only blended at each frame after.
        const Pixel* kept_row = kept->Row(row);
        if (!kept_row) {
          Pixel* into = kept->Fill(row);
          filter(into, &page->At(kept_reach, down.texel), down.weight, kept_taps.data(), kept_reach_end - kept_reach,
                 kept->width());
          kept_row = into;
        }
        texels = kept_row + (first - kept->left());
      } else {
        filter(shown.data(), upper_row, down.weight, taps.data(), reach_end - reach, count);
      }
      if (placement_ == Placement::WholePixels && !opaque) {
        pixel_rows::BlendAsSoftware(out, texels, count, tint_bytes, batch.blend);
      } else {
        pixel_rows::BlendRounded(out, texels, count, tint_bytes, batch.blend);
      }
    }
  }
}

}  // namespace tormalune

/*
 * Turns pictures, fills and letters given in a node's space into triangles in a shared DrawList.
 * Begin sets the transform, tint and clip that the later calls read, so it comes first for each
 * node. Rectangles and letters go through AddQuad, while DrawPolygon cuts its own shape; both end
 * in AddFan, which makes room for vertices and indices and opens a new batch when page, blend or
 * clip changes. The atlas and the frame are held by reference and must outlive the painter.
 */
#include "platform/render/painter.h"

#include <cmath>

namespace tormalune {
namespace {

constexpr float kLargestLetter = 400;

// The nearest whole pixel, and the lower one from a half: a side there goes where the targets put the side of any quad,
// at the first pixel whose centre it reaches, so that a snapped fill meets a turned quad with no line between them.
// Without a call into the library, as this runs for every letter of every frame.
float Snap(float value) {
  // From 2^23 to 2^24 a float has no bits for fractions, so adding this rounds to a whole number,
  // for values within about 4 million of 0. Halves go to the even side: 1.5 gives 2, which the
  // next step lowers to 1, while 2.5 gives 2 and stays. Reordering the sum would undo the
  // rounding.
  constexpr float kNoFractionLeft = 12582912;
  const float nearest_even = value + kNoFractionLeft - kNoFractionLeft;
  return nearest_even - value == 0.5f ? nearest_even - 1 : nearest_even;
}

Vec2 Snap(Vec2 point) { return {Snap(point.x), Snap(point.y)}; }

// What is left of a convex polygon on the side of `limit` towards which `sign` points.
std::vector<Vec2> CutAt(const std::vector<Vec2>& polygon, float Vec2::*axis, float limit, float sign) {
  std::vector<Vec2> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const float from_depth = (from.*axis - limit) * sign;
    const float to_depth = (to.*axis - limit) * sign;
    if (from_depth >= 0) kept.push_back(from);
    // Strictly less, so a corner exactly on the limit is kept once and not added again as a
    // crossing. Depths 3 and -1 cross at 3 / 4 of the edge.
    if (from_depth * to_depth < 0) kept.push_back(Lerp(from, to, from_depth / (from_depth - to_depth)));
  }
  return kept;
}

}  // namespace

Painter::Painter(Atlas& atlas, DrawList& frame, const Affine& canvas_to_target)
    : atlas_(atlas), frame_(frame), canvas_to_target_(canvas_to_target) {}

bool Painter::Begin(const PlacedNode& placed) {
  // A determinant of zero, infinity or NaN is turned away too. The state is still the earlier
  // node's here, so nothing may be drawn after false.
  if (placed.tint.a <= 0 || placed.clip.IsEmpty() || !std::isnormal(placed.to_canvas.Determinant())) return false;
  to_target_ = canvas_to_target_ * placed.to_canvas;
  density_ = placed.rest_scale * canvas_to_target_.x_axis.x;
  tint_ = placed.tint;
  if (placed.clip != canvas_clip_) {
    canvas_clip_ = placed.clip;
    const Rect clip = canvas_to_target_.Bounds(placed.clip);
    // Whole sides make the casts below exact, so quads are trimmed to the same area that the batch
    // clips to. A thin clip can vanish here: 10.6 to 11.4 becomes 11 to 11.
    clip_ = Rect::Between(Snap(clip.Min()), Snap(clip.Max()));
    pixel_clip_ = {static_cast<int>(clip_.x), static_cast<int>(clip_.y), static_cast<int>(clip_.width),
                   static_cast<int>(clip_.height)};
  }
  return !clip_.IsEmpty();
}

AtlasRegion Painter::Prepare(const Picture& picture, Vec2 unit) {
  return atlas_.ForPicture(picture, std::max(density_.x * std::abs(unit.x), density_.y * std::abs(unit.y)));
}

bool Painter::CanSee(const Rect& area) const { return !to_target_.Bounds(area).Intersection(clip_).IsEmpty(); }

void Painter::DrawWhole(const AtlasRegion& region, const Affine& to_node, const Brush& brush) {
  const Pixel color = Pixel::From(brush.color * tint_);
  AddQuad(region, region.area, to_target_ * to_node, color, color, brush.blend);
}

void Painter::DrawPolygon(const AtlasRegion& region, std::span<const Vec2> polygon, const Affine& to_node,
                          const Brush& brush) {
  if (region.area.IsEmpty()) return;
  std::vector<Vec2> corners(polygon.begin(), polygon.end());
  // Each axis is cut at both ends, in the picture's pixels, so that no corner asks for a uv
  // outside the region. The shape stays convex, as a fan needs.
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    corners = CutAt(CutAt(corners, axis, region.area.Min().*axis, 1), axis, region.area.Max().*axis, -1);
  }
  // Must come before AddFan, whose index count of (count - 2) * 3 would go negative for an empty
  // polygon.
  if (corners.size() < 3) return;
  const Affine to_target = to_target_ * to_node;
  Vertex* vertex = AddFan(static_cast<int>(corners.size()), region.page, brush.blend);
  for (const Vec2 corner : corners)
    *vertex++ = {to_target.Apply(corner), Pixel::From(brush.color * tint_), region.UvAt(corner)};
}

void Painter::DrawPart(const AtlasRegion& region, const Rect& source, const Rect& area, const Brush& brush) {
  if (source.IsEmpty() || area.IsEmpty()) return;
  const Vec2 top_left = to_target_.Apply({area.x, area.Max().y});
  Affine stretch(to_target_.x_axis * (area.width / source.width), to_target_.y_axis * (-area.height / source.height),
                 top_left);
  if (IsUpright()) {
    // Both corners are snapped and the size taken from them, so parts that share an edge meet on
    // the same pixel: 10.4 to 20.6 becomes 10 to 21, 11 wide.
    const Vec2 extent = Snap(to_target_.Apply({area.Max().x, area.y})) - Snap(top_left);
    stretch = Affine({extent.x / source.width, 0}, {0, extent.y / source.height}, Snap(top_left));
  }
  // Until now the origin is where the source's first corner belongs. With a source starting at 4
  // and a scale of 2 it moves back by 8, so that pixel 4 lands there.
  stretch.origin -= stretch.ApplyToVector(source.Min());
  const Pixel color = Pixel::From(brush.color * tint_);
  AddQuad(region, source.Intersection(region.area), stretch, color, color, brush.blend);
}

void Painter::Fill(const Rect& area, const Color& color) {
  constexpr Rect kUnit{0, 0, 1, 1};
  DrawPart({.area = kUnit}, kUnit, area, {color});
}

void Painter::DrawLetter(char32_t letter, Vec2 pen, float size, float outline, const Color& top, const Color& bottom) {
  const float pixels = Snap(std::min(size * std::max(density_.x, density_.y), kLargestLetter));
  if (!(pixels >= 2)) return;
  // Node units to one pixel of the letter's picture: size 100 at density 8 is held to 400 pixels,
  // so this is 0.25, and an outline of 2 units becomes 8 pixels.
  const float unit = size / pixels;
  const AtlasRegion& region = atlas_.ForLetter(letter, static_cast<int>(pixels), outline / unit);
  Affine to_target(to_target_.x_axis * unit, to_target_.y_axis * -unit, to_target_.Apply(pen));
  // A letter at rest is crispest pixel for pixel; its size is then off by less than half of one.
  const auto is_unscaled = [pixels](float scale) { return std::abs(scale - 1) * pixels < 0.6f; };
  // A size of 12.4 pixels uses a 12-pixel picture; its scale is off by 0.4 pixels over the letter,
  // so it is drawn unscaled. Mirrored letters and those past the largest size fail this and stay
  // stretched.
  if (IsUpright() && is_unscaled(to_target.x_axis.x) && is_unscaled(to_target.y_axis.y)) {
    to_target = Affine({1, 0}, {0, 1}, Snap(to_target.origin));
  }
  const Pixel top_color = Pixel::From(top * tint_);
  AddQuad(region, region.area, to_target, top_color, top == bottom ? top_color : Pixel::From(bottom * tint_),
          Blend::Normal);
}

void Painter::AddQuad(const AtlasRegion& region, const Rect& whole_part, const Affine& to_target, Pixel top,
                      Pixel bottom, Blend blend) {
  if (whole_part.IsEmpty() || (top.a == 0 && bottom.a == 0)) return;
  Rect part = whole_part;
  // An upright quad loses what lies outside the clip, so that no pixel is filled only to be cut away. One that
  // shades from top to bottom is only left out when none of it shows.
  if (to_target.x_axis.y == 0 && to_target.y_axis.x == 0) {
    const auto shown = [](float start, float length, float low, float high) {
      // Fractions of the quad's length: a start of 90 and length of 40 against a clip of 100 to
      // 200 show 0.25 to 1. A mirrored quad has a negative length, hence the min and max.
      const float from = (low - start) / length;
      const float to = (high - start) / length;
      return std::pair{std::max(std::min(from, to), 0.0f), std::min(std::max(from, to), 1.0f)};
    };
    const Vec2 corner = to_target.Apply(part.Min());
    const auto [left, right] = shown(corner.x, to_target.x_axis.x * part.width, clip_.x, clip_.Max().x);
    const auto [low, high] = shown(corner.y, to_target.y_axis.y * part.height, clip_.y, clip_.Max().y);
    if (!(left < right) || !(low < high)) return;
    // Colours sit on the corners, so a trimmed gradient would squeeze its full range into what is
    // left.
    if (top == bottom) {
      part = {part.x + left * part.width, part.y + low * part.height, (right - left) * part.width,
              (high - low) * part.height};
    }
  }
  const bool whole = part == region.area;
  const Vec2 low = whole ? region.uv.Min() : region.UvAt(part.Min());
  const Vec2 high = whole ? region.uv.Max() : region.UvAt(part.Max());
  const Vec2 corner = to_target.Apply(part.Min());
  const Vec2 across = to_target.x_axis * part.width;
  const Vec2 down = to_target.y_axis * part.height;
  Vertex* vertices = AddFan(4, region.page, blend);
  vertices[0] = {corner, top, low};
  vertices[1] = {corner + across, top, {high.x, low.y}};
  vertices[2] = {corner + across + down, bottom, high};
  vertices[3] = {corner + down, bottom, {low.x, high.y}};
}

Vertex* Painter::AddFan(int count, int page, Blend blend) {
  const int vertex_count = static_cast<int>(frame_.vertices.size());
  const Batch* last = frame_.batches.empty() ? nullptr : &frame_.batches.back();
  // Only the last batch may grow, which keeps the order of drawing.
  if (!last || last->page != page || last->blend != blend || last->clip != pixel_clip_) {
    frame_.batches.push_back({page, blend, pixel_clip_, vertex_count, static_cast<int>(frame_.indices.size())});
  }
  Batch& batch = frame_.batches.back();
  // Indices count from the batch's first vertex: with 12 vertices in the frame and a batch begun
  // at 8, a quad adds 4 5 6 and 4 6 7.
  const int first = vertex_count - batch.first_vertex;
  for (int i = 2; i < count; ++i) {
    for (const int corner : {0, i - 1, i}) frame_.indices.push_back(first + corner);
  }
  batch.index_count += (count - 2) * 3;
  // This may move the vertices, so the returned pointer holds only until the next call.
  frame_.vertices.resize(frame_.vertices.size() + count);
  return &frame_.vertices[vertex_count];
}

}  // namespace tormalune

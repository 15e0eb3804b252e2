#pragma once

#include <cmath>
#include <span>

#include "platform/render/atlas.h"
#include "platform/render/draw_order.h"

namespace tormalune {

struct Brush {
  Color color;
  Blend blend = Blend::Normal;
};

/// What a node draws with: it turns pictures and letters in the node's own space into a frame's triangles.
class Painter {
 public:
  Painter(Atlas& atlas, DrawList& frame, const Affine& canvas_to_target);

  /// Makes `placed` the node that is drawing; false when none of it could be seen.
  bool Begin(const PlacedNode& placed);

  /// A picture in the atlas, fine enough to be drawn with one of its pixels `unit` node units wide and high.
  AtlasRegion Prepare(const Picture& picture, Vec2 unit);
  /// Whether anything of an area of the node's space is in view.
  bool CanSee(const Rect& area) const;
  /// The target's pixels that a unit of the node's space spans, as it is drawn now.
  float PixelsPerUnit() const { return std::sqrt(std::abs(to_target_.Determinant())); }

  /// All of a picture; `to_node` takes its pixels (y down) into the node's space.
  void DrawWhole(const AtlasRegion& region, const Affine& to_node, const Brush& brush);
  /// The part of a picture inside a convex polygon of its pixels.
  void DrawPolygon(const AtlasRegion& region, std::span<const Vec2> polygon, const Affine& to_node, const Brush& brush);
  /// The part `source` of a picture stretched over `area`, on whole pixels where it stands upright.
  void DrawPart(const AtlasRegion& region, const Rect& source, const Rect& area, const Brush& brush);
  void Fill(const Rect& area, const Color& color);
  void DrawLetter(char32_t letter, Vec2 pen, float size, float outline, const Color& top, const Color& bottom);

 private:
  bool IsUpright() const { return to_target_.x_axis.y == 0 && to_target_.y_axis.x == 0; }
  void AddQuad(const AtlasRegion& region, const Rect& part, const Affine& to_target, Pixel top, Pixel bottom,
               Blend blend);
  /// Makes room in the right batch for a fan of that many vertices.
  Vertex* AddFan(int count, int page, Blend blend);

  Atlas& atlas_;
  DrawList& frame_;
  Affine canvas_to_target_;
  Affine to_target_;
  Vec2 density_;  // The target's pixels for one node unit.
  Color tint_;
  Rect canvas_clip_;
  Rect clip_;
  PixelRect pixel_clip_;
};

}  // namespace tormalune

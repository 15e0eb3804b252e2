#pragma once

#include "platform/render/atlas.h"
#include "platform/render/draw_order.h"
#include "platform/render/viewport.h"

namespace tormalune {

/// Draws scenes onto a target, in as few batches as their order allows.
class Renderer {
 public:
  Renderer(RenderTarget& target, Fonts& fonts) : target_(target), atlas_(target, fonts) {}

  void Draw(const Scene& scene, const Viewport& viewport);
  /// For when the target has lost its pages.
  void Reset() { atlas_.Clear(); }

 private:
  void Paint(const std::vector<PlacedNode>& nodes, const Viewport& viewport);

  RenderTarget& target_;
  Atlas atlas_;
  DrawOrder order_;
  DrawList frame_;
};

}  // namespace tormalune

#pragma once

#include <future>
#include <vector>

#include "platform/render/atlas.h"
#include "platform/render/draw_order.h"
#include "platform/render/viewport.h"

namespace tormalune {

/// Draws scenes onto a target, in as few batches as their order allows.
class Renderer {
 public:
  Renderer(RenderTarget& target, Fonts& fonts) : target_(target), atlas_(target, fonts) {}

  /// Lists the pictures that drawing the scene as it stands would make, and makes them on other cores, so that a first
  /// frame can be made ready while this thread does something else, such as opening the window. Nothing may change
  /// the scene's pictures until the answer is ready.
  static std::future<std::vector<MadePicture>> MakeAhead(const Scene& scene, const Viewport& viewport, Fonts& fonts);
  /// Pictures from MakeAhead, for the next frame.
  void Adopt(std::vector<MadePicture> made) { atlas_.Adopt(std::move(made)); }
  void AddPagesAhead(int count) { atlas_.AddPagesAhead(count); }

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

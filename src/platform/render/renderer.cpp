#include "platform/render/renderer.h"

#include "platform/render/painter.h"

namespace tormalune {

void Renderer::Draw(const Scene& scene, const Viewport& viewport) {
  atlas_.BeginFrame(viewport.pixels.x * viewport.pixels.y);
  frame_.background = Pixel::From(scene.background.WithAlpha(1));
  frame_.vertices.clear();
  frame_.indices.clear();
  frame_.batches.clear();
  Painter painter(atlas_, frame_, viewport.CanvasToWindow());
  for (const PlacedNode& placed : order_.Collect(scene, DrawOrder::Presses::Shown)) {
    if (placed.node->color.a > 0 && painter.Begin(placed)) placed.node->Draw(painter);
  }
  target_.Draw(frame_);
}

}  // namespace tormalune

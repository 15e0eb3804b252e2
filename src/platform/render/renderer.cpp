#include "platform/render/renderer.h"

#include "platform/render/painter.h"
#include "platform/services.h"

namespace tormalune {
namespace {

// Takes the letters that listing a frame's pictures makes on the way, and draws nothing.
class NoTarget : public RenderTarget {
 public:
  void AddPage(int, int, int) override {}
  void Upload(int, int, int, const Bitmap&) override {}
  void DropPage(int) override {}
  void DropPages() override {}
  void Draw(const DrawList&) override {}
};

}  // namespace

std::future<std::vector<MadePicture>> Renderer::MakeAhead(const Scene& scene, const Viewport& viewport, Fonts& fonts) {
  NoTarget nowhere;
  Renderer lister(nowhere, fonts);
  lister.Paint(lister.order_.Collect(scene, DrawOrder::Presses::Shown), viewport);
  return std::async(std::launch::async, [wanted = lister.atlas_.TakeWanted()]() mutable {
    std::vector<MadePicture*> all;
    for (MadePicture& made : wanted) all.push_back(&made);
    RasteriseAll(all);
    return std::move(wanted);
  });
}

void Renderer::Draw(const Scene& scene, const Viewport& viewport) {
  atlas_.BeginFrame(viewport.pixels.x * viewport.pixels.y, scene.services().clock.RealSeconds());
  frame_.background = Pixel::From(scene.background.WithAlpha(1));
  const std::vector<PlacedNode>& nodes = order_.Collect(scene, DrawOrder::Presses::Shown);
  // The first pass over a new screen only finds out which pictures it needs.
  do {
    Paint(nodes, viewport);
  } while (atlas_.MakeWanted());
  target_.Draw(frame_);
  atlas_.EndFrame();
}

void Renderer::Paint(const std::vector<PlacedNode>& nodes, const Viewport& viewport) {
  frame_.vertices.clear();
  frame_.indices.clear();
  frame_.batches.clear();
  Painter painter(atlas_, frame_, viewport.CanvasToWindow());
  for (const PlacedNode& placed : nodes) {
    if (placed.node->color.a > 0 && painter.Begin(placed)) placed.node->Draw(painter);
  }
}

}  // namespace tormalune

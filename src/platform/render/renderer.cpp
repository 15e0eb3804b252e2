/*
 * Turns a scene into one draw list: the nodes are collected in order, each writes into the shared
 * frame_ through a Painter, and the target is handed the result. Painting is also how the atlas
 * learns which pictures it lacks, so the same nodes are painted again until it has made no more.
 * The Draw that takes changes relies on drawn_ and timed_, left by the frame before, to tell
 * whether painting can be skipped.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/clock.h"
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
  // The wanted pictures are taken out on this thread and moved into the task, which so needs
  // neither `lister` nor `nowhere`, both gone once this returns.
  return std::async(std::launch::async, [wanted = lister.atlas_.TakeWanted()]() mutable {
    std::vector<MadePicture*> all;
    for (MadePicture& made : wanted) all.push_back(&made);
    RasteriseAll(all);
    // A capture is not a local of the lambda, so without the move the whole list would be copied.
    return std::move(wanted);
  });
}

void Renderer::Draw(const Scene& scene, const Viewport& viewport) {
  // A frame drawn without a count of changes must not later pass for a known one; the other Draw
  // sets this again afterwards.
  drawn_.reset();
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

bool Renderer::Draw(const Scene& scene, const Viewport& viewport, SceneChanges changes) {
  const bool unchanged = drawn_ && drawn_->scene == &scene && drawn_->pixels == viewport.pixels &&
                         drawn_->changes.anywhere == changes.anywhere &&
                         (drawn_->left_out_world || drawn_->changes.in_world == changes.in_world);
  const auto as_drawn = [](const Ref<const Node>& node) { return node && node->DrawsAsDrawn(); };
  // Repeat comes last, as a true answer already takes the frame as drawn again. An empty reference
  // in timed_ forces a new drawing.
  if (unchanged && std::ranges::all_of(timed_, as_drawn) &&
      !atlas_.PacksAfterFrame(scene.services().clock.RealSeconds()) && target_.Repeat()) {
    return false;
  }
  Draw(scene, viewport);
  drawn_ = Drawn{&scene, viewport.pixels, changes, order_.LeftOutWorld()};
  return true;
}

std::optional<int> Renderer::StepsUntilChange(float time_scale) const {
  std::optional<int> soonest;
  for (const Ref<const Node>& node : timed_) {
    // Nodes that answer 12, none and 5 give 5.
    const std::optional<int> steps = node ? node->StepsUntilChange(time_scale) : std::nullopt;
    if (steps) soonest = std::min(soonest.value_or(*steps), *steps);
  }
  return soonest;
}

void Renderer::Paint(const std::vector<PlacedNode>& nodes, const Viewport& viewport) {
  frame_.vertices.clear();
  frame_.indices.clear();
  frame_.batches.clear();
  timed_.clear();
  Painter painter(atlas_, frame_, viewport.CanvasToWindow());
  for (const PlacedNode& placed : nodes) {
    if (placed.node->color.a <= 0 || !painter.Begin(placed)) continue;
    placed.node->Draw(painter);
    if (placed.node->FollowsTime()) timed_.emplace_back(*placed.node);
  }
}

}  // namespace tormalune

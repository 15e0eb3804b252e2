/*
 * Flattens the scene's tree into a list from back to front, each node with the transform, clip and
 * tint it inherits. The world is walked and sorted first, then the canvas is appended behind it in
 * the list, so no sorting order in the world can lift a node over the canvas. Both walks go
 * through Place, and an opaque canvas node that covers the window drops all that was listed before
 * it.
 */
#include "platform/render/draw_order.h"

#include <cmath>

#include "platform/camera.h"

namespace tormalune {
namespace {

constexpr float kPressShrink = 0.05f;
constexpr float kPressShade = 0.16f;

}  // namespace

const std::vector<PlacedNode>& DrawOrder::Collect(const Scene& scene, Presses presses) {
  presses_ = presses;
  placed_.clear();
  left_out_world_ = !scene.world().visible();
  const Vec2 reach = kCanvasSize / 2 + scene.margin();
  const Rect window = Rect::Between(-reach, reach);
  window_ = window;
  const float zoom = scene.camera().CanvasPixelsPerUnit();
  const Affine view({zoom, 0}, {0, zoom}, scene.camera().WorldToCanvas({}));
  if (scene.world().visible())
    CollectWorld(scene.world(), {.to_canvas = view, .clip = window, .rest_scale = {zoom, zoom}});
  SortFrom(0);
  if (scene.canvas().visible()) CollectCanvas(scene.canvas(), {.clip = window});
  return placed_;
}

// Lists the node and answers what its children inherit.
PlacedNode DrawOrder::Place(Node& node, const PlacedNode& parent) {
  // A zero tweened scale falls back on the node's own; whichever it is, the sign is dropped below,
  // so a mirrored node has a positive rest scale.
  const Vec2 scale = node.tweened_scale_ == Vec2{} ? node.scale : node.tweened_scale_;
  PlacedNode placed{.node = &node,
                    .to_canvas = parent.to_canvas * node.LocalTransform(),
                    .clip = parent.clip,
                    .tint = parent.tint.WithAlpha(parent.tint.a * node.opacity),
                    .rest_scale = parent.rest_scale * Vec2{std::abs(scale.x), std::abs(scale.y)}};
  if (node.pressed_ > 0 && presses_ == Presses::Shown) {
    const float shrunk = 1 - kPressShrink * node.pressed_;
    const float shade = 1 - kPressShade * node.pressed_;
    // Shrinks about the box's centre: at 0.95, a centre at x = 100 goes to 95 and the shift of 5
    // brings it back.
    placed.to_canvas =
        placed.to_canvas * Pose{.position = node.Box().Centre() * (1 - shrunk), .scale = {shrunk, shrunk}};
    placed.tint = placed.tint * Color{shade, shade, shade};
  }
  // Listed before the clip narrows, so that a node which clips its children is not itself cut to
  // its box.
  placed_.push_back(placed);
  if (node.clips_children) placed.clip = placed.clip.Intersection(placed.to_canvas.Bounds(node.Box()));
  return placed;
}

void DrawOrder::CollectWorld(Node& node, const PlacedNode& parent) {
  // An index, as the list may move in memory while the children are added.
  const std::size_t first = placed_.size();
  const PlacedNode inherited = Place(node, parent);
  for (const auto& child : node.children()) {
    if (child->visible()) CollectWorld(*child, inherited);
  }
  if (!node.sorting_order) return;
  SortFrom(first);
  // The subtree now moves as one block: under a node of order 5, children of -1 and 2 are sorted
  // around it, which still counts as 0, and then all three take 5.
  for (std::size_t i = first; i < placed_.size(); ++i) placed_[i].order = *node.sorting_order;
}

void DrawOrder::CollectCanvas(Node& node, const PlacedNode& parent) {
  const PlacedNode inherited = Place(node, parent);
  // Hit-testing still finds what lies beneath: a fill may let taps through.
  if (presses_ == Presses::Shown && CoversWindow(inherited)) {
    // Keeps just the covering node, which Place has added last; its ancestors and earlier siblings
    // go too.
    placed_.erase(placed_.begin(), placed_.end() - 1);
    left_out_world_ = true;
  }
  // On the canvas an order counts among siblings alone, so a negative one does not put a child
  // behind its parent.
  const auto order = [](const auto& child) { return child->sorting_order.value_or(0); };
  const auto collect = [&](const auto& children) {
    for (const auto& child : children) {
      if (child->visible()) CollectCanvas(*child, inherited);
    }
  };
  if (std::ranges::is_sorted(node.children(), {}, order)) return collect(node.children());
  std::vector<Node*> sorted;
  for (const auto& child : node.children()) sorted.push_back(child.get());
  std::ranges::stable_sort(sorted, {}, order);
  collect(sorted);
}

bool DrawOrder::CoversWindow(const PlacedNode& placed) const {
  const Affine& to_canvas = placed.to_canvas;
  const auto covers = [this](const Rect& area) {
    return area.x <= window_.x && area.y <= window_.y && area.x + area.width >= window_.x + window_.width &&
           area.y + area.height >= window_.y + window_.height;
  };
  // Only upright: a turned fill's corners are drawn as its triangles are.
  return placed.tint.a >= 1 && to_canvas.x_axis.y == 0 && to_canvas.y_axis.x == 0 && placed.node->PaintsBoxOpaquely() &&
         covers(placed.clip) && covers(to_canvas.Bounds(placed.node->Box()));
}

// Stable, so that nodes of equal order stay as the tree lists them, a parent before its children.
void DrawOrder::SortFrom(std::size_t first) {
  const auto begin = placed_.begin() + static_cast<std::ptrdiff_t>(first);
  if (!std::ranges::is_sorted(begin, placed_.end(), {}, &PlacedNode::order)) {
    std::ranges::stable_sort(begin, placed_.end(), {}, &PlacedNode::order);
  }
}

}  // namespace tormalune

/*
 * Press picks the node under the finger and keeps it in held_, and Move and Release then act on
 * that node wherever the finger goes. Move gives the drag to a node that takes drags, or else pans
 * the camera if the press allowed it. A node let go by Release, Cancel or BeginDrag hears
 * OnRelease, with true only for a tap. held_ is a Ref, so a node that dies under the finger simply
 * stops being held.
 */
#include "platform/pointer.h"

#include <algorithm>
#include <limits>

#include "platform/camera.h"
#include "platform/widgets.h"

namespace tormalune {
namespace {

constexpr float kDragThreshold = 12;
constexpr float kPixelsPerNotch = 80;

Vec2 InNodeSpace(const Node& node, Vec2 point) { return node.scene().ToCanvas(node).Inverse().Apply(point); }

// What is placed there and blocks taps.
bool Holds(const PlacedNode& entry, Vec2 point) {
  // A node scaled to nothing has determinant 0 and no inverse, so that test must come before the
  // mapping.
  return entry.node->blocks_taps && entry.clip.Contains(point) && entry.to_canvas.Determinant() != 0 &&
         entry.node->Box().Contains(entry.to_canvas.Inverse().Apply(point));
}

// A drawn button keeps the taps on it even while it is switched off, so that they never slip to a neighbour.
bool IsButton(const Node& node) { return node.IsTappable() || dynamic_cast<const Button*>(&node); }

// Grows only the axes that fall short: a 30 x 60 box with a reach of 50 gains 10 at the left and
// right and nothing above or below.
Rect Widened(const Rect& rect, float reach) {
  const Vec2 grown = Vec2{std::max(reach - rect.width, 0.0f), std::max(reach - rect.height, 0.0f)} / 2;
  return Rect::Between(rect.Min() - grown, rect.Max() + grown);
}

// Zero inside the box; a point 3 to the left of it and 4 above gives 5.
float DistanceOutside(const Rect& rect, Vec2 point) {
  const Vec2 low = rect.Min() - point;
  const Vec2 high = point - rect.Max();
  return Vec2{std::max({low.x, high.x, 0.0f}), std::max({low.y, high.y, 0.0f})}.Length();
}

template <typename Test>
Node* NearestThat(Node* node, Test test) {
  while (node && !test(*node)) node = node->parent();
  return node;
}

}  // namespace

// Only what lies in front of the topmost node at the point may reach over it, so that nothing reaches through a
// popup, its shade or a touch lock.
Node* HitTest(const std::vector<PlacedNode>& placed, Vec2 point, float reach) {
  // Searched from the back of the list, where the frontmost nodes are. With no hit, `top` is the
  // end and the loop below goes through every node.
  const auto top =
      std::ranges::find_if(placed.rbegin(), placed.rend(), [point](const auto& entry) { return Holds(entry, point); });
  Node* found = top == placed.rend() ? nullptr : top->node;
  if (found && IsButton(*found)) return found;
  float nearest = std::numeric_limits<float>::infinity();
  for (auto entry = placed.rbegin(); entry != top; ++entry) {
    if (!entry->node->blocks_taps || !entry->node->IsTappable() || !entry->clip.Contains(point) ||
        entry->to_canvas.Determinant() == 0) {
      continue;
    }
    const Rect drawn = entry->to_canvas.Bounds(entry->node->Box());
    const float distance = DistanceOutside(drawn, point);
    // Strictly nearer, so of two at equal distance the one in front keeps the tap.
    if (distance < nearest && Widened(drawn, reach).Contains(point)) {
      nearest = distance;
      found = entry->node;
    }
  }
  return found;
}

Node* Pointer::NodeAt(const Scene& scene, Vec2 point) {
  return HitTest(order_.Collect(scene, DrawOrder::Presses::Ignored), point, reach_);
}

void Pointer::Press(Scene& scene, Vec2 point) {
  // A press that is still held gets its OnRelease(false) before a new one starts.
  Cancel();
  down_ = true;
  start_ = last_ = point;
  held_ = NodeAt(scene, point);
  // True when nothing is held or when the held node does not descend from the scene's canvas.
  may_pan_ = !NearestThat(held_.get(), [&scene](const Node& node) { return &node == &scene.canvas(); });
  if (held_) held_->OnPress(InNodeSpace(*held_, point));
}

void Pointer::Move(Scene& scene, Vec2 point) {
  if (!down_) return;
  if (!moved_far_ && (point - start_).Length() > kDragThreshold) BeginDrag(scene);
  // Runs after BeginDrag, which may have changed held_, and on every move, so that each step is
  // measured from the previous point.
  const Vec2 from = std::exchange(last_, point);
  if (held_ && held_->IsShown() && held_->TakesDrags()) {
    const Vec2 local = InNodeSpace(*held_, point);
    held_->OnDrag(local, local - InNodeSpace(*held_, from));
  } else if (moved_far_ && may_pan_ && scene.camera().drag_pans) {
    scene.camera().Pan(point - from);
  }
}

// A finger that wanders on a button still taps it, unless something wants the drag.
void Pointer::BeginDrag(Scene& scene) {
  moved_far_ = true;
  // The search starts at the held node itself and climbs. With no taker, the press is given up
  // only if the camera will pan.
  Node* taker = NearestThat(held_.get(), [](const Node& node) { return node.TakesDrags(); });
  if (!held_ || taker == held_.get() || (!taker && !(may_pan_ && scene.camera().drag_pans))) return;
  // The taker gets drags from here on without an OnPress of its own.
  std::exchange(held_, taker)->OnRelease(false);
}

void Pointer::Release(Scene& scene, Vec2 point) {
  // held_ is emptied before the call, so the Cancel below cannot release the node a second time.
  if (const Ref<Node> held = std::exchange(held_, nullptr)) held->OnRelease(NodeAt(scene, point) == held.get());
  Cancel();
}

void Pointer::Cancel() {
  down_ = moved_far_ = false;
  if (const Ref<Node> held = std::exchange(held_, nullptr)) held->OnRelease(false);
}

void Pointer::Roll(Scene& scene, Vec2 point, float notches) {
  const auto scrolls = [](const Node& node) { return dynamic_cast<const ScrollArea*>(&node) != nullptr; };
  // The innermost scroll area around the node at the point; none there, nothing rolls. Two notches
  // take 160 off both offsets.
  if (auto* area = static_cast<ScrollArea*>(NearestThat(NodeAt(scene, point), scrolls))) {
    area->ScrollTo(area->offset() - Vec2{notches, notches} * kPixelsPerNotch);
  }
}

}  // namespace tormalune

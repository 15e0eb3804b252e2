#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/actor.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace tormalune {

class Painter;

/// A named object of the scene tree. Later siblings draw over earlier ones, children over their parent.
///
/// Under the scene's canvas a unit is one pixel of the 1280 x 720 layout; under its world, one world unit. Any kind
/// of node works under either: a figure goes on a screen scaled up, a bar into the world scaled down. y is up.
/// A subclass's constructor takes the scene and the name first, and may add children.
class Node : public Actor {
 public:
  Node(Scene& scene, std::string name);
  ~Node() override;

  Vec2 position;  ///< Of the pivot, from the parent's pivot.
  Vec2 scale{1, 1};
  float rotation = 0;  ///< Degrees, counter-clockwise.
  Vec2 size;           ///< The box that it draws in and takes taps in.
  Vec2 pivot{0.5f, 0.5f};
  /// The window's edge that it keeps its distance to: {-1, 1} is the top left corner, {0, 0} the centre.
  Vec2 anchor;
  /// 1 on an axis makes the box grow with the window beyond 1280 x 720.
  Vec2 stretch;
  Color color;        ///< Tints this node alone.
  float opacity = 1;  ///< Fades this node and all below it.
  /// Keeps taps inside its box from reaching what lies behind it.
  bool blocks_taps = false;
  /// Cuts what its children draw, and where they take taps, to its box.
  bool clips_children = false;
  /// Higher draws later; none counts as 0. On the canvas it orders siblings. In the world the node and all below it
  /// are sorted as one among everything under the nearest ancestor that has an order, or else in the whole world.
  std::optional<int> sorting_order;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string Path() const;

  bool visible() const { return visible_; }
  /// Whether it and all its ancestors are visible.
  bool IsShown() const { return shown_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  /// Makes a last child. The reference holds until the child is destroyed; keep a Ref if that can happen.
  template <typename T = Node, typename... Args>
  T& Add(std::string name, Args&&... args) {
    return static_cast<T&>(Adopt(std::unique_ptr<Node>(new T(scene(), std::move(name), std::forward<Args>(args)...))));
  }
  Node* parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
  /// The children as they stand; do not add, move or destroy any while going through them.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  /// The descendant at a path of names such as "Panel/Title", hidden or not; null when there is none.
  Node* Find(std::string_view path) const;
  template <typename T>
  T* Find(std::string_view path) const {
    return dynamic_cast<T*>(Find(path));
  }
  /// Becomes the last child of `parent`, keeping its world position (and its own scale and rotation).
  void SetParent(Node& parent);
  void SetSiblingIndex(int index);
  void BringToFront();
  /// Leaves the tree at once with all below it. The memory stays until the step ends, so it may destroy itself.
  void Destroy();
  void DestroyChildren();

  template <typename T, typename... Args>
  T& Attach(Args&&... args) {
    return static_cast<T&>(AttachBehaviour(std::unique_ptr<Behaviour>(new T(*this, std::forward<Args>(args)...))));
  }
  template <typename T>
  T* Get() const {
    for (const auto& behaviour : behaviours_) {
      if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
    }
    return nullptr;
  }
  /// Takes off every behaviour of that type.
  template <typename T>
  void Detach() {
    while (T* behaviour = Get<T>()) DetachBehaviour(*behaviour);
  }

  /// "World" is the space of the node's root: world units, or canvas pixels.
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 point);
  void SetWorldRotation(float degrees);
  Affine LocalTransform() const;
  Affine WorldTransform() const;
  /// Its box around its pivot, with the stretch.
  Rect Box() const;

  virtual void Draw(Painter& /*painter*/) const {}
  /// Whether Draw paints every pixel of the box opaquely, so that nothing drawn before it shows.
  virtual bool PaintsBoxOpaquely() const { return false; }
  /// Whether what it draws moves with the time of its own accord, as a figure's animation or particles do. What any
  /// other node draws stands until something changes it (Engine::SceneChanges), and the renderer asks only these
  /// whether a frame would differ from the one drawn last.
  virtual bool FollowsTime() const { return false; }
  /// Of such a node: whether drawing it now would draw what its last drawing did, as nothing else has changed since.
  virtual bool DrawsAsDrawn() const { return false; }
  /// Of such a node: in how many steps, at this time scale, what it draws next changes (1: the next step), where it
  /// does not change for ever as an endless loop does, which is seen in the picture: particles that wait to start, or
  /// a burst under way. None when it never will.
  virtual std::optional<int> StepsUntilChange(float /*time_scale*/) const { return std::nullopt; }

  /// Pointer input, in the node's own space. It reaches the topmost node under the finger that blocks taps.
  virtual bool IsTappable() const { return false; }
  virtual void OnPress(Vec2 /*point*/) {}
  /// The finger lifted or was taken over by a drag; `tapped` if it lifted on the node.
  virtual void OnRelease(bool /*tapped*/) {}
  /// Whether it takes over drags that start on it or on a descendant.
  virtual bool TakesDrags() const { return false; }
  virtual void OnDrag(Vec2 /*point*/, Vec2 /*moved*/) {}

 protected:
  virtual void OnShownChanged(bool /*shown*/) {}

  /// Shrinks and darkens the node and all below it without touching its fields: 0 at rest, 1 fully pressed.
  float pressed_ = 0;

 private:
  friend class Scene;
  friend class DrawOrder;
  friend class Tweens;

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> LeaveParent();
  Behaviour& AttachBehaviour(std::unique_ptr<Behaviour> behaviour);
  void DetachBehaviour(Behaviour& behaviour);
  void RefreshShown();
  void RetireTree();

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  bool visible_ = true;
  bool shown_ = false;
  // While a tween changes the scale, pictures are made for its larger end, and not for every size on the way.
  Vec2 tweened_scale_;
};

}  // namespace tormalune

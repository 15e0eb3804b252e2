/*
 * Keeps the scene tree: who owns each node, whether it is shown, and where it stands. A parent
 * owns its children and behaviours; Destroy and DetachBehaviour hand them to the scene's
 * destroyed_ list, so that they outlive the call that removes them. Changes of visibility or
 * parent pass down through RefreshShown, while positions are worked out on demand by going up
 * through the parents.
 */
#include "platform/node.h"

#include <cmath>
#include <stdexcept>

#include "platform/scene.h"

namespace tormalune {
namespace {

template <typename T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  // The item must be among the owners, since the result is used without a check for the end.
  const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> owner = std::move(*place);
  owners.erase(place);
  return owner;
}

}  // namespace

Node::Node(Scene& scene, std::string name) : Actor(scene), name_(std::move(name)) {}
Node::~Node() = default;

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::SetVisible(bool visible) {
  visible_ = visible;
  RefreshShown();
}

void Node::RefreshShown() {
  const bool rooted = parent_ ? parent_->shown_ : this == scene().world_.get() || this == scene().canvas_.get();
  const bool shown = visible_ && rooted && IsAlive();
  // Stopping here is sound because the children already follow this node's unchanged state.
  if (shown == shown_) return;
  shown_ = shown;
  OnShownChanged(shown);
  // By index, because those who are told may add more.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->OnShownChanged(shown);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshShown();
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // Siblings may share a name, so a miss below one goes on to the next.
    if (Node* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  // A child added to a node that is no longer alive is retired too, and so is never shown.
  if (!IsAlive()) adopted.RetireTree();
  adopted.RefreshShown();
  return adopted;
}

std::unique_ptr<Node> Node::LeaveParent() { return Extract(std::exchange(parent_, nullptr)->children_, *this); }

void Node::SetParent(Node& parent) {
  if (!parent_ || !IsAlive()) return;
  // Starts at the new parent itself, so a node cannot become its own child either.
  for (const Node* above = &parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(Path() + " cannot go below itself");
  }
  // Must be read before the move, which changes the transform that it depends on.
  const Vec2 place = WorldPosition();
  parent.Adopt(LeaveParent());
  SetWorldPosition(place);
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::unique_ptr<Node> self = Extract(siblings, *this);
  // The node is already out, so the count is one less: of 4 siblings, BringToFront asks for 4 and
  // gets 3, the last place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::BringToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

void Node::Destroy() {
  if (!parent_) return;
  scene().destroyed_.push_back(LeaveParent());
  RetireTree();
}

void Node::DestroyChildren() {
  while (!children_.empty()) children_.back()->Destroy();
}

void Node::RetireTree() {
  // Cleared directly, so OnShownChanged is not called for a destroyed tree.
  shown_ = false;
  Retire();
  for (const auto& behaviour : behaviours_) behaviour->Retire();
  for (const auto& child : children_) child->RetireTree();
}

Behaviour& Node::AttachBehaviour(std::unique_ptr<Behaviour> behaviour) {
  if (!IsAlive()) behaviour->Retire();
  scene().updating_.emplace_back(*behaviour);
  return *behaviours_.emplace_back(std::move(behaviour));
}

void Node::DetachBehaviour(Behaviour& behaviour) {
  // The list takes ownership first, which keeps the reference valid for the two calls below.
  scene().destroyed_.push_back(Extract(behaviours_, behaviour));
  behaviour.OnDetach();
  behaviour.Retire();
}

Affine Node::LocalTransform() const {
  return Pose{.position = position + anchor * scene().margin(), .rotation = rotation, .scale = scale};
}

Affine Node::WorldTransform() const {
  return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const { return WorldTransform().origin; }

void Node::SetWorldPosition(Vec2 point) {
  // Takes off the anchor's share, which LocalTransform adds again.
  position = (parent_ ? parent_->WorldTransform().Inverse().Apply(point) : point) - anchor * scene().margin();
}

void Node::SetWorldRotation(float degrees) {
  // Mirroring ancestors are not undone: what is turned under one is seen in its mirror.
  for (const Node* above = parent_; above; above = above->parent_) degrees -= above->rotation;
  rotation = degrees;
}

Rect Node::Box() const {
  // The margin counts on both sides: size 100, stretch 1 and margin 20 give 140, from -70 to 70
  // around a central pivot.
  const Vec2 extent = size + stretch * scene().margin() * 2;
  return Rect::Between(-(extent * pivot), extent - extent * pivot);
}

}  // namespace tormalune

/*
 * Builds a scene's two node trees, the world that the camera sees and the canvas over it, and
 * finds nodes in them by the end of their path. Behaviours are updated from one list that may grow
 * while it is walked, and is pruned only afterwards. Ending a scene retires its actors and then
 * clears its tweens, which the destructor does before any member goes.
 */
#include "platform/scene.h"

#include "platform/camera.h"
#include "platform/diagnostics.h"
#include "platform/tweens.h"
#include "platform/widgets.h"

namespace tormalune {
namespace {

void CollectMatches(Node& node, std::string_view path, std::vector<Node*>& matches) {
  if (PathEndsWith(node, path)) matches.push_back(&node);
  for (const auto& child : node.children()) CollectMatches(*child, path, matches);
}

}  // namespace

// Compares from the end, name by name. For "Menu/Play" it strips "Play", needs a slash before it,
// and asks the parent for "Menu". A node named "Play" does not match "BigPlay", since "Big" does
// not end in a slash.
bool PathEndsWith(const Node& node, std::string_view path) {
  if (!path.ends_with(node.name())) return false;
  path.remove_suffix(node.name().size());
  if (path.empty()) return true;
  return path.back() == '/' && node.parent() && PathEndsWith(*node.parent(), path.substr(0, path.size() - 1));
}

Scene::Scene(const Services& services, std::string name)
    : services_(services),
      name_(std::move(name)),
      tweens_(std::make_unique<Tweens>(services.diagnostics)),
      world_(std::make_unique<Node>(*this, "World")),
      canvas_(std::make_unique<Node>(*this, "Canvas")),
      camera_(&world_->Add("CameraRig").Add<Camera>("MainCamera")) {
  world_->Show();
  canvas_->Show();
}

Scene::~Scene() { End(); }

Node* Scene::Find(std::string_view path) const {
  const std::vector<Node*> matches = FindAll(path);
  return matches.empty() ? nullptr : matches.front();
}

std::vector<Node*> Scene::FindAll(std::string_view path) const {
  std::vector<Node*> matches;
  CollectMatches(*world_, path, matches);
  CollectMatches(*canvas_, path, matches);
  return matches;
}

Affine Scene::ToCanvas(const Node& node) const {
  const Node* root = &node;
  while (root->parent()) root = root->parent();
  if (root != world_.get()) return node.WorldTransform();
  const float zoom = camera_->CanvasPixelsPerUnit();
  // Read from the right: into world units, then scaled by the zoom and moved to where the camera
  // puts the world's origin.
  return Affine({zoom, 0}, {0, zoom}, camera_->WorldToCanvas({})) * node.WorldTransform();
}

TextField* Scene::focus() const { return static_cast<TextField*>(focus_.get()); }

void Scene::SetFocus(TextField* field) { focus_ = field; }

bool Scene::UpdateBehaviours(float seconds) {
  bool changed = false;
  // By index, because an update may attach more.
  for (std::size_t i = 0; i < updating_.size(); ++i) {
    Behaviour* behaviour = updating_[i].get();
    if (behaviour && behaviour->node().IsShown()) {
      bool changes = true;  // One that throws may have changed something before it did.
      services_.diagnostics.Guard([behaviour, seconds, &changes] { changes = behaviour->Update(seconds); });
      changed = changed || changes;
    }
  }
  // Erased only after the loop, so that its indices stay good.
  std::erase_if(updating_, [](const Ref<Behaviour>& behaviour) { return !behaviour || !behaviour->updates_; });
  return changed;
}

void Scene::End() {
  for (std::size_t i = 0; i < actors_.size(); ++i) actors_[i]->Retire();
  tweens_->Clear();
}

}  // namespace tormalune

#pragma once

#include "platform/clock.h"
#include "platform/services.h"

namespace tormalune {

class Node;
class Scene;

/// Something that lives in a scene: a manager, a screen, a node or a behaviour.
/// Its routines, timed calls and tweens end with it or with the scene.
class Actor : public TaskOwner {
 public:
  explicit Actor(Scene& scene);
  ~Actor() override;

  Scene& scene() const { return scene_; }
  const Services& services() const { return services_; }
  Store& store() const { return services_.store; }
  Random& random() const { return services_.random; }
  Random& decor_random() const { return services_.decor_random; }
  Assets& assets() const { return services_.assets; }

 private:
  friend class Scene;

  Scene& scene_;
  const Services& services_;
  std::size_t scene_index_;
};

/// A piece of behaviour attached to a node with Node::Attach; it ends with that node.
/// Its constructor takes the node first. Its destructor must leave other objects alone: undo things in OnDetach.
class Behaviour : public Actor {
 public:
  explicit Behaviour(Node& node);

  Node& node() const { return node_; }

  /// Called every step while the node is shown, after the clock's queue, with the game time that has passed.
  /// Returns whether it may have changed anything that is shown; a window paints the frame again only then (see
  /// Engine::SceneChanges).
  virtual bool Update(float /*seconds*/) {
    updates_ = false;
    return false;
  }
  /// Called when the node comes into view or leaves it, by its own switch or an ancestor's.
  virtual void OnShownChanged(bool /*shown*/) {}
  /// Called when the behaviour is taken off a node that lives on.
  virtual void OnDetach() {}

 private:
  friend class Node;
  friend class Scene;

  Node& node_;
  bool updates_ = true;  // A behaviour that does not override Update costs nothing after its first step.
};

}  // namespace tormalune

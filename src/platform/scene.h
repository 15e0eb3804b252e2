#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace tormalune {

class Button;
class Camera;
class TextField;
class Tweens;

/// The area that every screen is laid out in, centred, y up. A window of another shape shows more around it.
inline constexpr Vec2 kCanvasSize{1280, 720};

/// How many times what a scene shows may have changed (see Engine::SceneChanges): anywhere, and by fields of nodes in
/// its world alone, which nothing drawn shows while the canvas covers the window.
struct SceneChanges {
  std::uint64_t anywhere = 0;
  std::uint64_t in_world = 0;
  bool operator==(const SceneChanges&) const = default;
};

/// Whether `path` is the node's name, or whole names from the end of its path.
bool PathEndsWith(const Node& node, std::string_view path);

/// A world seen through a camera, with a canvas over it. A game scene derives from this and holds its managers as
/// members: all are created before Start. When the scene ends, all tasks stop before any member is destroyed.
class Scene {
 public:
  Scene(const Services& services, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  virtual ~Scene();

  virtual void Start() {}
  virtual void OnBackKey() {}

  /// Told of every tap on a button, before the button's own action.
  std::function<void(Button&)> on_button_tap;
  Color background = Color::Hex(0x120C24);

  const std::string& name() const { return name_; }
  const Services& services() const { return services_; }
  Node& world() const { return *world_; }
  Node& canvas() const { return *canvas_; }
  Camera& camera() const { return *camera_; }
  Tweens& tweens() const { return *tweens_; }
  /// How far the window reaches beyond the canvas on each side, in canvas pixels.
  Vec2 margin() const { return margin_; }

  /// The first node whose path ends in `path`, hidden or not; null when there is none.
  Node* Find(std::string_view path) const;
  /// Every node whose path ends in `path`.
  std::vector<Node*> FindAll(std::string_view path) const;
  /// A node's transform into canvas pixels, from either root.
  Affine ToCanvas(const Node& node) const;

  /// Ends this scene when the step is over, and starts the named one.
  void LoadScene(std::string_view name) { next_scene_ = name; }

  /// The field that has the keyboard, if any.
  TextField* focus() const;
  void SetFocus(TextField* field);

 private:
  friend class Actor;
  friend class Engine;
  friend class Node;

  /// Whether any may have changed what is shown.
  bool UpdateBehaviours(float seconds);
  void FreeDestroyed() { destroyed_.clear(); }
  void End();

  const Services& services_;
  std::string name_;
  Vec2 margin_;
  std::optional<std::string> next_scene_;
  std::vector<Actor*> actors_;
  std::unique_ptr<Tweens> tweens_;
  std::vector<std::unique_ptr<Actor>> destroyed_;
  std::vector<Ref<Behaviour>> updating_;
  std::unique_ptr<Node> world_;
  std::unique_ptr<Node> canvas_;
  Camera* camera_;
  Ref<Node> focus_;
};

}  // namespace tormalune

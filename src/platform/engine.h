#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/render/viewport.h"
#include "platform/scene.h"
#include "platform/settings.h"

namespace tormalune {

class Store;

struct EngineOptions {
  /// The folder of the player's data; without one the store lives in memory.
  std::optional<std::string> profile;
  std::uint64_t seed = 1;
  Settings settings;
  AudioOutput audio = AudioOutput::Silent;
  Vec2 window_size = kCanvasSize;
  /// The store of `profile` while another thread reads it, so that a window can open meanwhile; without one the
  /// engine reads it. What the reading threw, the engine throws.
  std::shared_future<std::shared_ptr<Store>> store_being_read;
  /// Work for this thread while it would wait long for `store_being_read`.
  std::function<void()> while_store_is_read;
};

/// Reads the store of a profile, for `EngineOptions::store_being_read` too.
std::shared_ptr<Store> ReadProfileStore(const std::string& profile, const Settings& settings);

/// One game's services and its current scene, driven from outside: by a window, or by a test with no window.
class Engine {
 public:
  using SceneFactory = std::function<std::unique_ptr<Scene>()>;

  /// Throws std::runtime_error, with one line for the player, when the profile or the game's data cannot be used.
  Engine(EngineOptions options, Host& host);
  ~Engine();

  const Services& services() const;
  /// A bare scene until another is loaded.
  Scene& scene() const { return *scene_; }
  const Viewport& viewport() const { return viewport_; }
  void Resize(Vec2 pixels);

  void AddScene(std::string_view name, SceneFactory make);
  /// Ends the current scene and starts another at once, so not from inside a step. An unknown name throws.
  void LoadScene(std::string_view name);
  void LoadScene(const SceneFactory& make);
  /// Ends the current scene, leaving a bare one.
  void UnloadScene();

  /// One step of 1/60 s: tweens, the clock's queue, behaviours, the camera; then the step's writes are committed.
  void Step();

  /// Shows the loops that only decorate at a lower rate while the player has let the window be (see Clock); lifting it
  /// poses them at once at the true time. Nothing that the game's rules read depends on it.
  void LowerLoopRates(bool lowered);

  /// In how many steps something scheduled falls due (1: the next step): a call, a routine's wait, a tween that
  /// begins, or at every step one under way other than an endless loop, and a figure that acts. None when nothing
  /// is; an endless loop is seen in the picture.
  std::optional<int> StepsUntilDue() const;

  /// Counts what may have changed the scene as it is shown: each step in which a tween set anything, something queued
  /// ran or a behaviour changed something; input; a scene loaded; a resized window; the loops' rates changed. Apart,
  /// each step in which only tweens that set fields of a node in the world, or the camera's following, changed
  /// anything. Nothing else runs the game's code, so while the counts stand only what moves with the time of its own
  /// accord (Node::FollowsTime) can draw otherwise than it did.
  tormalune::SceneChanges SceneChanges() const { return scene_changes_; }

  /// Input. Points are in the window's pixels.
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  void CancelPress();
  void Roll(Vec2 point, float notches);
  void Back();
  /// Runs `edit` on the field that has the keyboard; false when none has.
  bool Edit(const std::function<void(TextField&)>& edit);

 private:
  struct Parts;

  void Handle(const Action& input);
  void FinishStep();
  Vec2 ToCanvas(Vec2 point) const { return viewport_.CanvasToWindow().Inverse().Apply(point); }

  std::unique_ptr<Parts> parts_;
  Viewport viewport_;
  tormalune::SceneChanges scene_changes_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace tormalune

#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/actor.h"
#include "platform/color.h"
#include "platform/ease.h"
#include "platform/geometry.h"

namespace tormalune {

class Camera;
class Image;
class Text;
struct TweenState;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

/// A handle to a running tween; it may be dropped. A tween reads its start value at its first update, runs on game
/// time with Ease::OutQuad unless told otherwise, and dies with its target.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
  /// Runs on while the game is paused.
  Tween& RealTime();
  Tween& OnComplete(Action action);

  /// For a tween::Sequence: after all that it holds so far,
  Tween& Append(const Tween& step);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(Action action);
  /// or beside the step appended last.
  Tween& Join(const Tween& step);

  bool IsActive() const;
  /// Stops it where it stands, without completing or calling back.
  void Kill();

 private:
  std::shared_ptr<TweenState> state_;
};

namespace tween {

/// Moves in the space of the node's root.
Tween MoveTo(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
/// Moves in the space of the node's parent.
Tween LocalMoveTo(Node& node, Vec2 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween ScaleTo(Node& node, Vec2 to, float seconds);
Tween ScaleTo(Node& node, float to, float seconds);
Tween RotateTo(Node& node, float degrees, float seconds);
/// Jolts the node about `vibrato` times a second, less and less, and leaves it where it was.
Tween Shake(Node& node, Vec2 strength, float seconds, int vibrato = 10);
/// Springs the scale out by `punch` and back to what it was.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10);

/// The alpha of the node's own colour.
Tween FadeTo(Node& node, float alpha, float seconds);
/// The opacity of the node with all below it.
Tween OpacityTo(Node& node, float opacity, float seconds);
Tween ColorTo(Node& node, Color to, float seconds);
Tween FillTo(Image& image, float fill, float seconds);
Tween ZoomTo(Camera& camera, float orthographic_size, float seconds);
/// Sets the text at once and types it out evenly.
Tween TypeText(Text& text, std::string_view markup, float seconds);

/// Any number, through its getter and setter.
Tween Value(Actor& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
/// Calls `apply` with the eased progress from 0 to 1.
Tween Progress(Actor& target, float seconds, std::function<void(float)> apply);
/// An empty sequence, to be filled with Append and Join.
Tween Sequence(Actor& target);

/// Kills every tween and sequence of the target. Safe inside a callback.
void Kill(const Actor& target);
/// Kills only its moves, scales, turns and sequences; fades run on.
void KillTransform(const Node& node);
bool IsTweening(const Actor& target);

}  // namespace tween
}  // namespace tormalune

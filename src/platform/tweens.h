#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/tween.h"

namespace tormalune {

/// The inside of a Tween. Times are in steps, so that a tween ends in the same step as a wait of its length.
struct TweenState {
  struct Step {
    double at = 0;
    std::shared_ptr<TweenState> tween;
    Action callback;
    bool done = false;
  };

  Ref<const Actor> target;
  bool moves_target = false;
  bool sets_node_alone = false;  ///< It sets fields of its target, a node, and nothing else.
  double length = 0;
  Action begin;                      ///< Reads the start value.
  std::function<void(float)> apply;  ///< Missing in a sequence.
  Action clean_up;                   ///< Runs when it ends in any way while the target lives.
  Action on_complete;
  std::vector<Step> steps;

  double delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopMode loop_mode = LoopMode::Restart;
  bool real_time = false;

  double elapsed = 0;
  int cycle = 0;
  bool in_sequence = false;
  bool ended = false;

  /// How fast a loop that decorates moves its node: the most that a corner of the node's box has gone in a step, in
  /// the canvas's units, over the cycle being followed and the whole one before, and where the corners were last;
  /// and whether its colour or opacity changed over those cycles, and what they were last.
  struct Motion {
    float fastest = 0;
    std::optional<float> fastest_before;
    bool recoloured = false;
    bool recoloured_before = false;
    double steps = 0;
    std::optional<std::array<Vec2, 4>> corners;
    std::optional<std::pair<Color, float>> look;
  } motion;

  bool IsActive() const { return !ended && target; }
  /// An endless loop on game time that only sets values, and calls nothing: what may be shown at a lower rate.
  bool Decorates() const { return loops == kLoopForever && !real_time && apply && !in_sequence; }
  double TotalLength() const { return delay + length * std::max(loops, 1); }
  void End();
};

double SecondsToSteps(float seconds);

/// How a step treats the loops that only decorate (see Clock::HoldsLoops).
struct LoopPosing {
  bool held = false;          ///< They may be held: each is followed, to judge whether it moves slowly enough.
  bool posed = true;          ///< This step poses them,
  bool slow_posed = true;     ///< and those posed at every kSlowLoopPoseSteps.
  float pixels_per_unit = 1;  ///< The window's pixels to a unit of the canvas.
};

/// What a step of the tweens set: anything, through a setter or a callback, or only fields of nodes in the world.
struct TweensSet {
  bool anything = false;
  bool in_world = false;
};

/// All the tweens of a scene.
class Tweens {
 public:
  explicit Tweens(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

  Tween Add(TweenState state);
  /// Moves every tween on by a step. At a step that does not pose them, those that only decorate keep the values of
  /// the last one that did, while their time runs on: each once it has been seen, while they may be held, to move its
  /// node slowly enough over a whole cycle at the window's scale (see LoopPoseSteps).
  TweensSet Advance(float time_scale, const LoopPosing& posing = {});
  /// Brings those that only decorate to their values at this moment.
  void PoseLoops();
  /// In how many steps, at this time scale, a tween next sets anything or calls back (1: the next step): one under
  /// way at every step, one in its delay once that ends. An endless loop under way is left out: what it sets is seen
  /// in the picture. None when no tween will.
  std::optional<int> StepsUntilChange(float time_scale) const;
  void Kill(const Actor& target, bool moves_only);
  bool IsTweening(const Actor& target) const;
  void Clear() { tweens_.clear(); }

  /// Tells the drawing which scale to make a node's pictures for; zero when no tween is scaling it.
  static void HintScale(Node& node, Vec2 scale);

 private:
  Diagnostics& diagnostics_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace tormalune

#include "platform/tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace tormalune {
namespace {

bool PlayTo(TweenState& tween, double time);

void Apply(TweenState& tween, double time) {
  if (tween.begin) std::exchange(tween.begin, nullptr)();
  tween.apply(Eased(tween.ease, tween.length > 0 ? static_cast<float>(time / tween.length) : 1));
}

bool RunsBackwards(const TweenState& tween) { return tween.loop_mode == LoopMode::Yoyo && tween.cycle % 2 == 1; }

// The way back of a yoyo sequence only retraces the values; nothing is called.
void RewindSteps(TweenState& sequence, double time) {
  for (auto step = sequence.steps.rbegin(); step != sequence.steps.rend(); ++step) {
    TweenState* tween = step->tween.get();
    if (!tween || !tween->apply || !tween->IsActive() || time > step->at + tween->TotalLength()) continue;
    Apply(*tween, time - step->at - tween->delay);
  }
}

void PlaySteps(TweenState& sequence, double time) {
  if (RunsBackwards(sequence)) return RewindSteps(sequence, sequence.length - time);
  for (std::size_t i = 0; i < sequence.steps.size() && sequence.IsActive(); ++i) {
    if (sequence.steps[i].done || time < sequence.steps[i].at) continue;
    const TweenState::Step step = sequence.steps[i];  // A callback may append to the sequence.
    const bool plays = step.tween && step.tween->IsActive();
    if (plays && !PlayTo(*step.tween, time - step.at)) continue;
    sequence.steps[i].done = true;
    if (step.callback) step.callback();
    if (plays && step.tween->on_complete) step.tween->on_complete();
  }
}

void ResetSteps(TweenState& sequence) {
  for (TweenState::Step& step : sequence.steps) {
    step.done = false;
    if (!step.tween) continue;
    step.tween->cycle = 0;
    ResetSteps(*step.tween);
  }
}

// Brings a tween to `time` steps after its start; true when it has played to its end.
bool PlayTo(TweenState& tween, double time) {
  time -= tween.delay;
  if (time < 0) return false;
  const bool finished = tween.length <= 0 || (tween.loops != kLoopForever && time >= tween.length * tween.loops);
  const int cycle = finished ? std::max(tween.loops - 1, 0) : static_cast<int>(time / tween.length);
  const double within = finished ? tween.length : time - cycle * tween.length;
  if (tween.apply) {
    tween.cycle = cycle;
    Apply(tween, RunsBackwards(tween) ? tween.length - within : within);
    return finished;
  }
  for (; tween.cycle < cycle; ++tween.cycle) {
    PlaySteps(tween, tween.length);
    ResetSteps(tween);
  }
  PlaySteps(tween, within);
  return finished;
}

void AddStep(TweenState& sequence, TweenState::Step step) {
  if (step.tween) step.tween->in_sequence = true;
  sequence.length = std::max(sequence.length, step.at + (step.tween ? step.tween->TotalLength() : 0));
  sequence.steps.push_back(std::move(step));
}

// Follows how far a loop that decorates moves the corners of its node's box from one step to the next.
void Follow(TweenState& tween) {
  TweenState::Motion& motion = tween.motion;
  const Actor* target = tween.target.get();
  const auto* behaviour = dynamic_cast<const Behaviour*>(target);
  const Node* node = behaviour ? &behaviour->node() : dynamic_cast<const Node*>(target);
  // What moves no node is not seen to move, nor seen to keep its colours: it is never posed at the slowest rate.
  if (!node) {
    motion.fastest_before = 0;
    motion.recoloured_before = true;
    return;
  }
  const Affine to_canvas = node->scene().ToCanvas(*node);
  const Rect box = node->Box();
  const std::array<Vec2, 4> corners = {to_canvas.Apply(box.Min()), to_canvas.Apply(box.Max()),
                                       to_canvas.Apply({box.x, box.Max().y}), to_canvas.Apply({box.Max().x, box.y})};
  if (motion.corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
      motion.fastest = std::max(motion.fastest, (corners[i] - (*motion.corners)[i]).Length());
    }
    motion.steps += 1;
  }
  motion.corners = corners;
  const std::pair look{node->color, node->opacity};
  if (motion.look && *motion.look != look) motion.recoloured = true;
  motion.look = look;
  // A node placed anew once (as a layout settles) is not held to that for ever.
  if (motion.steps >= std::max(tween.length, 1.0)) {
    motion.fastest_before = std::exchange(motion.fastest, 0.0f);
    motion.recoloured_before = std::exchange(motion.recoloured, false);
    motion.steps = 0;
  }
}

// Whether it sets only fields of a node in the world, which nothing drawn shows while the canvas covers the window.
bool SetsWorldAlone(const TweenState& tween) {
  if (!tween.sets_node_alone || !tween.target) return false;
  const Node* root = static_cast<const Node*>(tween.target.get());
  while (root->parent()) root = root->parent();
  return root == &root->scene().world();
}

// A loop that decorates is shown at a lower rate once a whole cycle of it has been followed, slow enough: at every
// so many steps (1 where it is not).
int PoseSteps(const TweenState& tween, float pixels_per_unit) {
  const TweenState::Motion& motion = tween.motion;
  if (!tween.Decorates() || tween.begin || !motion.fastest_before) return 1;
  return LoopPoseSteps(std::max(*motion.fastest_before, motion.fastest) * pixels_per_unit * kStepsPerSecond,
                       !motion.recoloured_before && !motion.recoloured);
}

}  // namespace

double SecondsToSteps(float seconds) {
  return std::max(0.0, std::round(static_cast<double>(seconds) * kStepsPerSecond));
}

void TweenState::End() {
  if (std::exchange(ended, true)) return;
  if (clean_up && target) clean_up();
  for (const Step& step : steps) {
    if (step.tween) step.tween->End();
  }
}

Tween& Tween::SetEase(Ease ease) {
  state_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  state_->delay = SecondsToSteps(seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopMode mode) {
  state_->loops = count;
  state_->loop_mode = mode;
  return *this;
}

Tween& Tween::RealTime() {
  state_->real_time = true;
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  state_->on_complete = std::move(action);
  return *this;
}

Tween& Tween::Append(const Tween& step) {
  AddStep(*state_, {.at = state_->length, .tween = step.state_});
  return *this;
}

Tween& Tween::AppendInterval(float seconds) {
  state_->length += SecondsToSteps(seconds);
  return *this;
}

Tween& Tween::AppendCallback(Action action) {
  AddStep(*state_, {.at = state_->length, .callback = std::move(action)});
  return *this;
}

Tween& Tween::Join(const Tween& step) {
  AddStep(*state_, {.at = state_->steps.empty() ? 0 : state_->steps.back().at, .tween = step.state_});
  return *this;
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }

void Tween::Kill() {
  if (state_) state_->End();
}

Tween Tweens::Add(TweenState state) {
  return Tween(tweens_.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

TweensSet Tweens::Advance(float time_scale, const LoopPosing& posing) {
  TweensSet set;
  // Those that a callback adds have their first update in the next step.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    if (!tween.target) tween.End();
    if (tween.ended || tween.in_sequence || (time_scale == 0 && !tween.real_time)) continue;
    tween.elapsed += tween.real_time ? 1 : time_scale;
    const int steps = PoseSteps(tween, posing.pixels_per_unit);
    if (steps > 1 && !(steps >= kSlowLoopPoseSteps ? posing.slow_posed : posing.posed)) {
      tween.motion.corners.reset();
      tween.motion.look.reset();
      continue;
    }
    // In its delay it sets nothing.
    if (tween.elapsed >= tween.delay) (SetsWorldAlone(tween) ? set.in_world : set.anything) = true;
    diagnostics_.Guard([&tween, &set] {
      if (!PlayTo(tween, tween.elapsed) || !tween.IsActive()) return;
      tween.End();
      if (!tween.on_complete) return;
      // What it calls at its end may change anything, not only its node.
      set.anything = true;
      tween.on_complete();
    });
    // Following walks up the node's parents at every step, so it is done only while the loops may be held (not in a
    // battle under way, nor while the player plays), and what was seen before is forgotten.
    if (!tween.Decorates() || !tween.IsActive()) continue;
    if (posing.held) {
      Follow(tween);
    } else {
      tween.motion = {};
    }
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->ended; });
  return set;
}

void Tweens::PoseLoops() {
  for (const auto& tween : tweens_) {
    if (tween->IsActive() && tween->Decorates() && !tween->begin && tween->elapsed > 0) {
      diagnostics_.Guard([&tween] { PlayTo(*tween, tween->elapsed); });
    }
  }
}

std::optional<int> Tweens::StepsUntilChange(float time_scale) const {
  std::optional<double> soonest;
  for (const auto& tween : tweens_) {
    const double rate = tween->real_time ? 1 : time_scale;
    if (!tween->IsActive() || tween->in_sequence || rate <= 0) continue;
    // An endless loop is seen in the picture for as long as it plays, and ends only when something else kills it.
    const bool under_way = tween->elapsed >= tween->delay;
    if (under_way && tween->apply && tween->loops == kLoopForever) continue;
    if (under_way) return 1;
    // Its time runs by whole steps at a time scale of one; another may leave a quotient a hair over the true one.
    constexpr double kRounding = 1e-6;
    const double steps = std::max(1.0, std::ceil((tween->delay - tween->elapsed) / rate - kRounding));
    soonest = std::min(soonest.value_or(steps), steps);
  }
  if (!soonest) return std::nullopt;
  return static_cast<int>(std::min(*soonest, static_cast<double>(std::numeric_limits<int>::max())));
}

void Tweens::Kill(const Actor& target, bool moves_only) {
  for (const auto& tween : tweens_) {
    if (tween->target.get() == &target && (tween->moves_target || !moves_only)) tween->End();
  }
}

bool Tweens::IsTweening(const Actor& target) const {
  return std::ranges::any_of(tweens_,
                             [&](const auto& tween) { return !tween->ended && tween->target.get() == &target; });
}

void Tweens::HintScale(Node& node, Vec2 scale) { node.tweened_scale_ = scale; }

}  // namespace tormalune

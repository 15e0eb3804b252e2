#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ref.h"
#include "platform/routine.h"

namespace tormalune {

class Diagnostics;
class TaskOwner;
struct ClockTask;

using Action = std::function<void()>;

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;
/// While loops that only decorate are shown at a lower rate, they are posed at every so many real steps, all at once;
/// the slowest of those that only move at every kSlowLoopPoseSteps, which fall on steps that pose the others too.
inline constexpr int kLoopPoseSteps = 2;
inline constexpr int kSlowLoopPoseSteps = 2 * kLoopPoseSteps;

/// At every how many steps a loop whose fastest point crosses the screen at that many pixels a second may be posed and
/// look the same: at kLoopPoseSteps (30 a second) where it moves at most four pixels from one pose to the next, or at
/// kSlowLoopPoseSteps (15 a second) where it moves at most two and changes no colour; else at every step.
constexpr int LoopPoseSteps(float pixels_a_second, bool moves_only) {
  // An idle loop that steps by up to four pixels at 30 poses a second (a figure's idle stance, a flame's sway: up to
  // 120 pixels a second) looks as it does at 60. The slowest rate keeps to two pixels a pose, and to loops that change
  // no colour, as a flicker shown at 15 a second flickers visibly less.
  constexpr float kMostPixelsPerPose = 4;
  constexpr float kMostPixelsPerSlowPose = 2;
  const auto within = [pixels_a_second](int steps, float most_pixels) {
    return pixels_a_second * static_cast<float>(steps) <= most_pixels * kStepsPerSecond;
  };
  if (moves_only && within(kSlowLoopPoseSteps, kMostPixelsPerSlowPose)) return kSlowLoopPoseSteps;
  return within(kLoopPoseSteps, kMostPixelsPerPose) ? kLoopPoseSteps : 1;
}
/// Whether such a loop, which may change colour as it goes, may be posed at kLoopPoseSteps.
constexpr bool MayPoseLess(float pixels_a_second) { return LoopPoseSteps(pixels_a_second, false) > 1; }

/// The game's time, in fixed steps, and the one queue of delayed calls, repeating calls and routine waits.
/// Whatever falls due in the same step runs in the order in which it was requested.
class Clock {
 public:
  explicit Clock(Diagnostics& diagnostics);
  ~Clock();

  float time_scale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale > 0 ? scale : 0; }
  double GameSeconds() const { return game_steps_ / kStepsPerSecond; }
  double RealSeconds() const { return real_steps_ / kStepsPerSecond; }

  /// Shows loops that only decorate (a flame's sway, dust, a figure breathing) at a lower rate, or at every step again.
  /// Their time runs on as before; only the moment at which they are shown is taken at every kLoopPoseSteps real steps.
  void LowerLoopRates(bool lowered);
  bool loop_rates_lowered() const { return loops_lowered_; }
  /// Whether they are held between poses now: lowered, and no figure has acted (see NoteActing) for a while.
  bool HoldsLoops() const { return loops_lowered_ && real_steps_ - acted_at_ > kActingSteps; }
  /// A figure is playing something that ends, such as an attack: while figures act, as in a battle, and for a while
  /// after, every loop is posed at every step, so that nothing in the fight is shown at a lower rate.
  void NoteActing() { acted_at_ = real_steps_; }
  /// Whether this step is one at which such loops are posed: every step unless their rates are lowered. The slowest
  /// are posed at every second such step (kSlowLoopPoseSteps).
  bool PosesLoops() const { return loops_posed_at_ == game_steps_; }
  bool PosesSlowLoops() const { return slow_loops_posed_at_ == game_steps_; }
  /// The game time at which the loops posed at every `steps` (see LoopPoseSteps) were last posed: the time itself
  /// unless their rates are lowered.
  double LoopSeconds(int steps = kLoopPoseSteps) const {
    if (steps <= 1) return GameSeconds();
    return (steps >= kSlowLoopPoseSteps ? slow_loops_posed_at_ : loops_posed_at_) / kStepsPerSecond;
  }

  /// Moves the time on by one step. The engine advances the tweens between this and RunDue.
  void Advance();
  /// Runs what has fallen due; whether anything ran.
  bool RunDue();
  /// In how many steps, at the present time scale, the first queued call or wait falls due (1: the next step), at
  /// worst a step early; none while nothing is queued that the time will reach. While a figure acts, as the frame
  /// drawn at this step has noted, something moves at every step.
  std::optional<int> StepsUntilDue() const;

 private:
  friend class TaskOwner;
  struct Entry;

  void Schedule(std::shared_ptr<ClockTask> task, Delay delay);
  /// Whether it ran: one that was stopped does not.
  bool Run(const std::shared_ptr<ClockTask>& task);

  Diagnostics& diagnostics_;
  float time_scale_ = 1;
  double game_steps_ = 0;
  double real_steps_ = 0;
  static constexpr double kActingSteps = 2.0 * kStepsPerSecond;
  bool loops_lowered_ = false;
  double loops_posed_at_ = 0;        ///< In game steps.
  double slow_loops_posed_at_ = 0;   ///< In game steps.
  double acted_at_ = -kActingSteps;  ///< In real steps.
  std::uint64_t requests_ = 0;
  std::vector<Entry> game_queue_;
  std::vector<Entry> real_queue_;
};

/// Something that runs routines and timed calls. They end with it, so they may safely capture `this`.
/// Delays are rounded to whole steps and last at least one.
class TaskOwner : public Referable {
 public:
  explicit TaskOwner(Clock& clock) : clock_(clock) {}
  ~TaskOwner() override;

  Clock& clock() const { return clock_; }

  /// Runs `routine` at once, up to its first wait. Several of one name may run.
  void Start(std::string_view name, Routine routine);
  void Start(Routine routine) { Start({}, std::move(routine)); }
  /// Stops everything of that name, then starts `routine` under it.
  void Restart(std::string_view name, Routine routine);

  void After(std::string_view name, float seconds, Action action);
  void After(float seconds, Action action) { After({}, seconds, std::move(action)); }
  void AfterRealTime(float seconds, Action action);
  /// Calls `action` after `first` seconds and then every `interval`, until the name is stopped.
  void Every(std::string_view name, float first, float interval, Action action);

  /// Stops all routines and calls of that name. A routine stopped from inside runs on to its next wait.
  void Stop(std::string_view name);
  void StopAll();
  bool IsRunning(std::string_view name) const;

 protected:
  /// Stops everything and refuses new tasks, ahead of the destructor.
  void Retire();

 private:
  std::shared_ptr<ClockTask> AddTask(std::string_view name);

  Clock& clock_;
  std::vector<std::shared_ptr<ClockTask>> tasks_;
};

}  // namespace tormalune

#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/diagnostics.h"

namespace tormalune {

/// A routine, or a call with the interval at which it repeats.
struct ClockTask {
  std::string name;
  Routine routine;
  Action action;
  std::optional<float> interval;
  bool running = false;
  bool ended = false;

  // What it holds is let go at once, except from inside its own step: a running frame is never destroyed.
  void End() {
    ended = true;
    if (running) return;
    routine = {};
    action = nullptr;
  }
};

struct Clock::Entry {
  double due;
  std::uint64_t request;
  std::shared_ptr<ClockTask> task;

  bool operator>(const Entry& other) const { return due > other.due; }
};

Clock::Clock(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}
Clock::~Clock() = default;

void Clock::LowerLoopRates(bool lowered) {
  loops_lowered_ = lowered;
  if (!lowered) loops_posed_at_ = slow_loops_posed_at_ = game_steps_;
}

void Clock::Advance() {
  game_steps_ += time_scale_;
  real_steps_ += 1;
  // The phase is that of real time, so that a paused game's loops keep it too; every slow pose is also a pose of the
  // others, so that both are drawn in one frame.
  const bool holds = HoldsLoops();
  if (!holds || std::fmod(real_steps_, kLoopPoseSteps) == 0) loops_posed_at_ = game_steps_;
  if (!holds || std::fmod(real_steps_, kSlowLoopPoseSteps) == 0) slow_loops_posed_at_ = game_steps_;
}

bool Clock::RunDue() {
  std::vector<Entry> due;
  const auto collect = [&due](std::vector<Entry>& queue, double now) {
    while (!queue.empty() && queue.front().due <= now) {
      std::pop_heap(queue.begin(), queue.end(), std::greater<>());
      due.push_back(std::move(queue.back()));
      queue.pop_back();
    }
  };
  collect(game_queue_, game_steps_);
  collect(real_queue_, real_steps_);
  std::ranges::sort(due, {}, &Entry::request);
  bool ran = false;
  for (const Entry& entry : due) ran = Run(entry.task) || ran;
  return ran;
}

std::optional<int> Clock::StepsUntilDue() const {
  if (acted_at_ == real_steps_) return 1;
  // The queues are heaps, so each one's first is the earliest; what has been stopped still counts, which at worst
  // wakes a waiting window for nothing.
  std::optional<double> steps;
  if (!real_queue_.empty()) steps = real_queue_.front().due - real_steps_;
  if (!game_queue_.empty() && time_scale_ > 0) {
    // The game's steps add up the scale, so a quotient just over a whole number may stand for that number.
    constexpr double kRounding = 1e-6;
    const double game = std::ceil((game_queue_.front().due - game_steps_) / time_scale_ - kRounding);
    steps = std::min(steps.value_or(game), game);
  }
  if (!steps) return std::nullopt;
  return static_cast<int>(std::clamp(*steps, 1.0, static_cast<double>(std::numeric_limits<int>::max())));
}

void Clock::Schedule(std::shared_ptr<ClockTask> task, Delay delay) {
  const double steps = std::max(1.0, std::round(static_cast<double>(delay.seconds) * kStepsPerSecond));
  std::vector<Entry>& queue = delay.real_time ? real_queue_ : game_queue_;
  queue.push_back({(delay.real_time ? real_steps_ : game_steps_) + steps, requests_++, std::move(task)});
  std::push_heap(queue.begin(), queue.end(), std::greater<>());
}

bool Clock::Run(const std::shared_ptr<ClockTask>& task) {
  if (task->ended) return false;
  std::optional<Delay> next;
  if (task->interval) next = Wait(*task->interval);
  // A delayed call is over as it begins, so that it may ask whether its name is running and request itself again.
  task->ended = task->action && !task->interval;
  task->running = true;
  diagnostics_.Guard([&task, &next] {
    if (task->action) return task->action();
    if (Delay wait; task->routine.Resume(wait)) next = wait;
  });
  task->running = false;
  if (next && !task->ended) {
    Schedule(task, *next);
  } else {
    task->End();
  }
  return true;
}

TaskOwner::~TaskOwner() { Retire(); }

void TaskOwner::Start(std::string_view name, Routine routine) {
  if (!IsAlive()) return;
  const auto task = AddTask(name);
  task->routine = std::move(routine);
  clock_.Run(task);
}

void TaskOwner::Restart(std::string_view name, Routine routine) {
  Stop(name);
  Start(name, std::move(routine));
}

void TaskOwner::After(std::string_view name, float seconds, Action action) {
  if (!IsAlive()) return;
  const auto task = AddTask(name);
  task->action = std::move(action);
  clock_.Schedule(task, Wait(seconds));
}

void TaskOwner::AfterRealTime(float seconds, Action action) {
  if (!IsAlive()) return;
  const auto task = AddTask({});
  task->action = std::move(action);
  clock_.Schedule(task, WaitRealTime(seconds));
}

void TaskOwner::Every(std::string_view name, float first, float interval, Action action) {
  if (!IsAlive()) return;
  After(name, first, std::move(action));
  tasks_.back()->interval = interval;
}

void TaskOwner::Stop(std::string_view name) {
  for (const auto& task : std::vector(tasks_)) {
    if (task->name == name) task->End();
  }
}

void TaskOwner::StopAll() {
  for (const auto& task : std::exchange(tasks_, {})) task->End();
}

bool TaskOwner::IsRunning(std::string_view name) const {
  return std::ranges::any_of(tasks_, [name](const auto& task) { return !task->ended && task->name == name; });
}

void TaskOwner::Retire() {
  Expire();
  StopAll();
}

std::shared_ptr<ClockTask> TaskOwner::AddTask(std::string_view name) {
  std::erase_if(tasks_, [](const auto& task) { return task->ended; });
  tasks_.push_back(std::make_shared<ClockTask>(ClockTask{.name = std::string(name)}));
  return tasks_.back();
}

}  // namespace tormalune

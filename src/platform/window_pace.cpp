/*
 * Works out, without any state of its own, when the loop in Window::Run steps, paints and sleeps.
 */
#include "platform/window_pace.h"

#include <algorithm>

namespace tormalune::window_pace {

bool LooksNow(const Stillness& stillness, int taken) {
  return !stillness.IsStill() || stillness.steps_unlooked >= kStillStepsPerLook ||
         (stillness.due && taken >= *stillness.due);
}

int StepsBeforeWaking(const Stillness& stillness) {
  if (stillness.hidden) return kHiddenStepsPerWake;
  if (!stillness.IsStill()) return 1;
  const int look = std::max(1, kStillStepsPerLook - stillness.steps_unlooked);
  return stillness.due ? std::min(look, std::max(1, *stillness.due)) : look;
}

StepsDue StepsDueBy(Time::time_point next_step, Time::time_point wake, Time::time_point now) {
  // Up to five steps of lateness are made up, and the rest is skipped by moving next_step on. With
  // wake no later than next_step, waking eight steps late moves it three, so count is 5 + 1 = 6
  // and before_input is 5.
  const Time::duration stall = now - std::max(next_step, wake) - kStep * (kMostStepsPerFrame - 1);
  if (stall > Time::duration::zero()) next_step += stall;
  if (now < next_step) return {0, next_step};
  const int count = static_cast<int>((now - next_step) / kStep) + 1;
  return {count, next_step, now < wake ? count : count - 1};
}

}  // namespace tormalune::window_pace

#pragma once

#include <chrono>
#include <optional>

#include "platform/clock.h"

namespace tormalune {

/// How the window's loop keeps time: steps of the game's clock at their true moments, and on a still screen waits
/// between them rather than waking sixty times a second for nothing.
namespace window_pace {

using Time = std::chrono::steady_clock;
inline constexpr Time::duration kStep = std::chrono::nanoseconds(std::nano::den / kStepsPerSecond);
/// After a longer stall than the loop meant to wait, the game skips the lost time and does not rush through it.
inline constexpr int kMostStepsPerFrame = 6;
/// Without a graphics card, a screen on which nothing has changed for half a second is painted only every sixth
/// step, to find out whether something has begun to move, since painting it costs more than all the rest.
inline constexpr int kStillFrames = 30;
inline constexpr int kStillStepsPerLook = 6;
/// A hidden or minimised window shows nothing, so it takes its steps only so many at a time, each at its own game
/// time as ever: a battle goes on, and a sound that a step plays is at most a tenth of a second late.
inline constexpr int kHiddenStepsPerWake = 6;

/// What the loop knows after a step.
struct Stillness {
  bool followed = false;     ///< The player gave input a moment ago.
  int still_frames = 0;      ///< Frames painted in a row that showed nothing new.
  int steps_unlooked = 0;    ///< Steps taken since the picture was last painted.
  bool shows_whole = false;  ///< The next frame is to be shown whole, as when the window is uncovered.
  bool hidden = false;       ///< The window is hidden or minimised.
  std::optional<int> due;    ///< In how many steps something scheduled falls due (Engine::StepsUntilDue).

  bool IsStill() const { return !followed && still_frames >= kStillFrames && !shows_whole; }
};

/// Whether the picture is painted after `taken` steps: at every step while anything may move, and on a still screen
/// at every sixth, and at once when something scheduled fell due in them, which may begin to move.
bool LooksNow(const Stillness& stillness, int taken);

/// At which step from now the loop must wake if no input comes first: 1, the next, while anything may move; on a
/// still screen the next look or the next thing due, whichever is sooner; in a hidden window kHiddenStepsPerWake.
int StepsBeforeWaking(const Stillness& stillness);

/// The steps that have fallen due by `now`, the first at `first`. The loop meant to wake at `wake` (or at the first
/// step, if later); where it woke more than five steps later than that, the time lost past them is skipped.
/// Input waiting now came before the last of them if the loop woke as it meant to, as at the full rate, and after
/// all of them if it ended the wait early: `before_input` are to be taken before it is handled.
struct StepsDue {
  int count = 0;
  Time::time_point first;
  int before_input = 0;
};
StepsDue StepsDueBy(Time::time_point next_step, Time::time_point wake, Time::time_point now);

}  // namespace window_pace
}  // namespace tormalune

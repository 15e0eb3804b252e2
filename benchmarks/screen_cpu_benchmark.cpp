#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

#include "platform/render/partial_target.h"
#include "platform/render/renderer.h"
#include "playtest/player/player.h"

namespace tormalune {
namespace {

using Time = std::chrono::steady_clock;

/// The CPU time of the whole process, every thread: the drawing's helpers as well as the main thread.
double ProcessMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto milliseconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
  };
  return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

enum class Screen { Title, Hall, HallWithPopup, Tips, MapFloor, Battle };

/// The game drawn as the window draws it where there is no graphics card, only where a frame changed, straight into
/// pixels such as a display at 24 bits takes, blue first (SDL then hands them to the display server, which is left
/// out).
struct SoftwareGame : Playtest {
  explicit SoftwareGame(Vec2 window)
      : Playtest({.window_size = window}), window_pixels(static_cast<int>(window.x), static_cast<int>(window.y)) {
    target.DrawInto(Canvas(window_pixels));
  }

  void Frame() {
    Step();
    // As the window, which leaves out a frame in which nothing drawn can have changed.
    if (!renderer.Draw(scene(), engine().viewport(), engine().SceneChanges())) ++left_out;
    for (const PixelRect& area : target.changed()) drawn += static_cast<double>(area.width) * area.height;
  }
  /// Steps and draws, as the window does, for that long.
  void Play(float seconds) {
    for (int step = 0; step < static_cast<int>(seconds * kStepsPerSecond); ++step) Frame();
  }

  PartialTarget target{MemoryTarget::Placement::WholePixels, PartialTarget::Order::BlueFirst};
  Bitmap window_pixels;
  double drawn = 0;  ///< Pixels.
  int left_out = 0;  ///< Frames not painted.
  Renderer renderer{target, services().fonts};
};

void Reach(SoftwareGame& game, Screen screen) {
  if (screen == Screen::Title) {
    game.LoadScene("Title");
    return game.Play(3);
  }
  if (screen == Screen::Hall || screen == Screen::HallWithPopup || screen == Screen::Tips) {
    game.LoadScene("Home");
    game.Play(2);
    // A new player is told the story first, under a touch lock that a tap ends, and then shown a tip.
    for (int line = 0; line < 120 && game.IsShown("Btn_NextLine"); ++line) {
      if (!game.TryTap("Btn_TouchLock")) game.TryTap("Btn_NextLine");
      game.Play(0.5f);
    }
    for (int wait = 0; wait < 10 && !game.CanTap("Popup_Tip/Btn_Ok"); ++wait) game.Play(0.5f);
    game.Play(2);
    if (screen == Screen::HallWithPopup) return;
    while (game.TryTap("Popup_Tip/Btn_Ok")) game.Play(1);
    game.Play(2);
    if (screen == Screen::Tips) {
      game.Tap("Btn_Tip");
      game.Play(2);
    }
    return;
  }
  game.LoadScene("Stage");
  game.Play(3);
  if (game.CanTap("Popup_Tip/Btn_Ok")) game.Tap("Popup_Tip/Btn_Ok");
  game.Play(2);
  if (screen == Screen::Battle) {
    PlayToABattle(game, 400);
    // The first battle stops for a tip.
    for (int tip = 0; tip < 5 && game.TryTap("Popup_Tip/Btn_Ok"); ++tip) game.Play(1);
    game.Play(1);
  }
}

// Four seconds of a screen left alone, each step drawn as the window draws it without a graphics card, and at the
// window's pace: sixty steps a second, waiting between them, since a frame that follows a wait costs a third to a half
// again as much as one drawn straight after another (its memory has left the caches meanwhile). The CPU time of
// the whole process for a frame, and what sixty of them take in a second (a core is 1,000 ms a second); the drawing
// thread's own share apart, and the time that the frame's work took. A frame that runs past its sixtieth is followed
// at once by the next, drawn straight after it, where the window would step twice and draw once: `late_share` counts
// them, and figures with more than a few are not what the window spends. `kept_rows_mb` is the most that the rows of
// stretched pictures kept as filtered took.
void ScreenCpu(benchmark::State& state, Screen screen) {
  const Vec2 window{static_cast<float>(state.range(0)), state.range(0) == 1280 ? 720.0f : 1080.0f};
  constexpr int kFrames = 240;
  double process = 0;
  double thread = 0;
  double wall = 0;
  int frames = 0;
  int late = 0;  // Frames that ran past their step, so that the next one followed with no wait.
  double drawn = 0;
  int left_out = 0;           // Frames in which nothing drawn could have changed, which were not painted.
  std::size_t kept_rows = 0;  // The most that stretched pictures' rows kept as filtered took.
  for (auto _ : state) {
    SoftwareGame game(window);
    Reach(game, screen);
    // As the window does once the player has let it be.
    game.target.HoldSlightChanges(2);
    game.engine().LowerLoopRates(state.range(1) != 0);
    // Each loop is followed for a whole cycle, once let be, before it may be held.
    game.Play(3);
    const double process_start = ProcessMilliseconds();
    const double thread_start = ThreadMilliseconds();
    game.drawn = 0;
    game.left_out = 0;
    Time::time_point next_step = Time::now();
    for (int frame = 0; frame < kFrames; ++frame) {
      const Time::time_point start = Time::now();
      game.Frame();
      kept_rows = std::max(kept_rows, game.target.KeptRowBytes());
      wall += std::chrono::duration<double, std::milli>(Time::now() - start).count();
      next_step += std::chrono::nanoseconds(std::nano::den / kStepsPerSecond);
      if (Time::now() >= next_step) ++late;
      std::this_thread::sleep_until(next_step);
    }
    process += ProcessMilliseconds() - process_start;
    thread += ThreadMilliseconds() - thread_start;
    frames += kFrames;
    drawn += game.drawn / (window.x * window.y);
    left_out += game.left_out;
  }
  state.counters["cpu_ms_per_frame"] = process / frames;
  state.counters["cpu_ms_per_second"] = process / frames * kStepsPerSecond;
  state.counters["thread_ms_per_frame"] = thread / frames;
  state.counters["wall_ms_per_frame"] = wall / frames;
  state.counters["drawn_share"] = drawn / frames;
  state.counters["late_share"] = static_cast<double>(late) / frames;
  state.counters["left_out_share"] = static_cast<double>(left_out) / frames;
  state.counters["kept_rows_mb"] = static_cast<double>(kept_rows) / 1e6;
}

// Both sizes, with the decorating loops posed at the lower rate as the window poses them once let be (`lowered:1`),
// and at every step (`lowered:0`, as before that).
void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"width", "lowered"})->ArgsProduct({{1280, 2340}, {0, 1}});
}

BENCHMARK_CAPTURE(ScreenCpu, Title, Screen::Title)->Apply(Sizes)->Iterations(1);
BENCHMARK_CAPTURE(ScreenCpu, Hall, Screen::Hall)->Apply(Sizes)->Iterations(1);
BENCHMARK_CAPTURE(ScreenCpu, HallWithPopup, Screen::HallWithPopup)->Apply(Sizes)->Iterations(1);
// A full screen on which nothing moves.
BENCHMARK_CAPTURE(ScreenCpu, Tips, Screen::Tips)->Apply(Sizes)->Iterations(1);
BENCHMARK_CAPTURE(ScreenCpu, MapFloor, Screen::MapFloor)->Apply(Sizes)->Iterations(1);
BENCHMARK_CAPTURE(ScreenCpu, Battle, Screen::Battle)->Apply(Sizes)->Iterations(1);

}  // namespace
}  // namespace tormalune

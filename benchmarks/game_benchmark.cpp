#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "app/stage_scene.h"
#include "counting_target.h"
#include "platform/render/renderer.h"
#include "playtest/player/player.h"

namespace tormalune {
namespace {

using Time = std::chrono::steady_clock;

double MillisecondsSince(Time::time_point start) {
  return std::chrono::duration<double, std::milli>(Time::now() - start).count();
}

/// A game that is drawn, with no graphics card to wait for.
struct WatchedGame : Playtest {
  WatchedGame() { LoadScene("Title"); }

  void DrawFrame() { renderer.Draw(scene(), engine().viewport()); }

  CountingTarget target;
  Renderer renderer{target, services().fonts};
};

// From nothing to the title's first frame, without the window.
void FirstFrameOfTheTitle(benchmark::State& state) {
  for (auto _ : state) WatchedGame().DrawFrame();
}
BENCHMARK(FirstFrameOfTheTitle)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tap on an object of the hall, and the first frame of the screen that it opens.
void FirstOpening(benchmark::State& state, std::string_view button) {
  for (auto _ : state) {
    WatchedGame game;
    game.LoadScene("Home");
    while (AnswerPopup(game) || !game.CanTap(button)) game.Wait(1);
    game.DrawFrame();
    const auto start = Time::now();
    game.Tap(button);
    game.Wait(0.5f);
    game.DrawFrame();
    state.SetIterationTime(MillisecondsSince(start) / 1000);
  }
}
#define FIRST_OPENING(name) \
  BENCHMARK_CAPTURE(FirstOpening, name, "Btn_" #name)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)
FIRST_OPENING(UnitManage);
FIRST_OPENING(DungeonList);
FIRST_OPENING(Shop);
FIRST_OPENING(ArtifactBook);
FIRST_OPENING(Ranking);
FIRST_OPENING(Option);

// A step and a frame, sampled after each of the player's turns in the battles of a first run.
void BattleFrames(benchmark::State& state) {
  std::vector<double> frames;
  for (auto _ : state) {
    WatchedGame game;
    while (game.tally().runs_ended == 0) {
      PlayTurn(game);
      auto* run = dynamic_cast<StageScene*>(&game.scene());
      if (!run || !run->battle.IsFighting()) continue;
      // The turn's own frames were not drawn; this one makes the pictures that they would have made.
      game.DrawFrame();
      const auto start = Time::now();
      game.Step();
      game.DrawFrame();
      frames.push_back(MillisecondsSince(start));
    }
  }
  std::ranges::sort(frames);
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(BattleFrames)->Unit(benchmark::kSecond)->Iterations(1);

void ThousandFloors(benchmark::State& state) {
  const auto heap_megabytes = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6; };
  for (auto _ : state) {
    const auto start = Time::now();
    Playtest game;
    game.LoadScene("Title");
    PlayFloors(game, 100);
    state.counters["heap_mb_100"] = heap_megabytes();
    PlayFloors(game, 900);
    state.counters["heap_mb_1000"] = heap_megabytes();
    state.counters["times_real_time"] = game.clock().RealSeconds() * 1000 / MillisecondsSince(start);
  }
}
BENCHMARK(ThousandFloors)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tormalune

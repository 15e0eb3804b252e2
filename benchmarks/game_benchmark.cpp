#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/stage_scene.h"
#include "counting_target.h"
#include "online/saved_state.h"
#include "platform/format.h"
#include "platform/render/renderer.h"
#include "platform/storage/sqlite.h"
#include "platform/store.h"
#include "playtest/player/player.h"

namespace tormalune {
namespace {

using Time = std::chrono::steady_clock;

double MillisecondsSince(Time::time_point start) {
  return std::chrono::duration<double, std::milli>(Time::now() - start).count();
}

/// The CPU time of the calling thread, which other programs on a busy machine hardly change.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Lets `perf record -D -1 --control=fifo:CTL,ACK` sample only the timed part of a benchmark, for as long as it lives,
/// when PERF_CONTROL is CTL,ACK.
class PerfSamples {
 public:
  PerfSamples() { Tell("enable\n"); }
  PerfSamples(const PerfSamples&) = delete;
  PerfSamples& operator=(const PerfSamples&) = delete;
  ~PerfSamples() { Tell("disable\n"); }

 private:
  struct Fifos {
    std::FILE* control = nullptr;
    std::FILE* answer = nullptr;
  };

  static const Fifos& Opened() {
    static const Fifos fifos = [] {
      const char* names = std::getenv("PERF_CONTROL");
      const char* comma = names ? std::strchr(names, ',') : nullptr;
      if (!comma) return Fifos{};
      return Fifos{std::fopen(std::string(names, comma).c_str(), "w"), std::fopen(comma + 1, "r")};
    }();
    return fifos;
  }

  // Waits for perf to answer, so that its samples begin or end here. False without perf.
  static bool Tell(const char* command) {
    const Fifos& fifos = Opened();
    if (!fifos.control || !fifos.answer) return false;
    std::fputs(command, fifos.control);
    std::fflush(fifos.control);
    std::array<char, 16> answer{};
    return std::fgets(answer.data(), static_cast<int>(answer.size()), fifos.answer) != nullptr;
  }
};

/// A game that is drawn, with no graphics card to wait for.
struct WatchedGame : Playtest {
  explicit WatchedGame(CountingTarget::Pages pages = CountingTarget::Pages::OnACard, Vec2 window = kCanvasSize)
      : Playtest({.window_size = window}), target(pages) {
    LoadScene("Title");
  }

  void DrawFrame() { renderer.Draw(scene(), engine().viewport()); }

  CountingTarget target;
  Renderer renderer{target, services().fonts};
};

// The frames that made a picture or a letter are counted apart: each is made once, on first use.
void ReportFrames(benchmark::State& state, std::vector<double>& frames, std::vector<double>& first_made) {
  std::ranges::sort(frames);
  std::ranges::sort(first_made);
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["making_frames"] = static_cast<double>(first_made.size());
  if (!first_made.empty()) state.counters["making_median_ms"] = first_made[first_made.size() / 2];
}

// From nothing to the title's first frame, without the window. As in the window, the title takes its first step
// before: until then its black, which lifts, hides it all.
void FirstFrameOfTheTitle(benchmark::State& state) {
  for (auto _ : state) {
    WatchedGame game;
    game.Step();
    game.DrawFrame();
  }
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
    {
      const PerfSamples sampled;
      game.Tap(button);
      game.Wait(0.5f);
      game.DrawFrame();
    }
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
FIRST_OPENING(TempInven);
FIRST_OPENING(Tip);
FIRST_OPENING(GoDungeon);

// A run's first floor, from the hall: the scene, its first half second and its first frame. With the argument 1 the
// title has been drawn first, as it always is in the game, and its floor, which the battle's backdrop shares, is made.
// `made` counts the pictures and letters that the frame made.
void FirstOpeningOfTheRun(benchmark::State& state) {
  for (auto _ : state) {
    WatchedGame game;
    if (state.range(0) == 1) {
      game.Step();
      game.DrawFrame();
    }
    game.LoadScene("Home");
    game.Wait(1);
    game.DrawFrame();
    const auto start = Time::now();
    const int uploads = game.target.uploads;
    {
      const PerfSamples sampled;
      game.LoadScene("Stage");
      game.Wait(0.5f);
      game.DrawFrame();
    }
    state.SetIterationTime(MillisecondsSince(start) / 1000);
    state.counters["made"] = game.target.uploads - uploads;
  }
}
BENCHMARK(FirstOpeningOfTheRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The screens, popups and panels of the lobby and of a run, by the names of their roots.
constexpr auto kScreens = std::to_array<std::string_view>({
    "Screen_Map",         "Canvas_BattleTime", "Screen_Event",     "Screen_Status",    "Canvas_UnitSkill",
    "Screen_Skill",       "Screen_SkillInfo",  "Screen_Unit",      "Screen_Weapon",    "Screen_Detail",
    "Screen_ItemInfo",    "Screen_SetInfo",    "Screen_Position",  "Screen_TempUnit",  "Screen_TempInven",
    "Screen_Illust",      "Screen_Advert",     "Screen_Shop",      "Screen_Tip",       "Window_WeaponType",
    "Popup_Confirm",      "Popup_Message",     "Popup_ImgConfirm", "Popup_ImgMessage", "Popup_SkillUpgrade",
    "Popup_TitleMessage", "Popup_Glossary",    "Popup_Sort",       "Popup_Tip",
});

// Under the map, which covers the window, the battle's world is not drawn: it is first drawn when the first battle
// is uncovered, under this name.
constexpr std::string_view kBattleWorld = "World";

// A player's turn and the frame after it, for each turn in which a screen is shown for the first time, over two runs
// from a fresh profile and the lobby between them. Each counter is a screen's first opening in milliseconds: the
// longer of that turn and the next, since a screen that opens under a lifting black is drawn only once it shows.
void FirstOpeningInPlay(benchmark::State& state) {
  std::map<std::string_view, double> openings;
  for (auto _ : state) {
    WatchedGame game;
    std::set<std::string_view> seen;
    std::vector<std::pair<std::string_view, double>> just_opened;
    const auto first_shown = [&](std::string_view screen, bool shown, double milliseconds) {
      if (shown && seen.insert(screen).second) just_opened.emplace_back(screen, milliseconds);
    };
    while (game.tally().runs_ended < 2) {
      const auto start = Time::now();
      PlayTurn(game);
      game.DrawFrame();
      const double milliseconds = MillisecondsSince(start);
      for (const auto& [screen, first_turn] : std::exchange(just_opened, {})) {
        openings[screen] = std::max({openings[screen], first_turn, milliseconds});
      }
      for (const std::string_view screen : kScreens) first_shown(screen, game.IsShown(screen), milliseconds);
      const bool in_run = dynamic_cast<StageScene*>(&game.scene()) != nullptr;
      first_shown(kBattleWorld, in_run && !game.IsShown("Screen_Map"), milliseconds);
    }
    // A screen first shown on the turn that ended the second run has no next turn.
    for (const auto& [screen, first_turn] : just_opened) openings[screen] = std::max(openings[screen], first_turn);
  }
  for (const auto& [screen, milliseconds] : openings) state.counters[std::string(screen)] = milliseconds;
}
BENCHMARK(FirstOpeningInPlay)->Unit(benchmark::kSecond)->Iterations(1);

// Plays to the end of the run, timing a step and a frame after each of the player's turns in battle. A frame that made
// a picture goes to `first_made`.
void SampleBattleFrames(WatchedGame& game, std::vector<double>& frames, std::vector<double>& first_made) {
  while (game.tally().runs_ended == 0) {
    PlayTurn(game);
    auto* run = dynamic_cast<StageScene*>(&game.scene());
    if (!run || !run->battle.IsFighting()) continue;
    // The turn's own frames were not drawn; this one makes the pictures that they would have made.
    game.DrawFrame();
    const double start = ThreadMilliseconds();
    const int uploads = game.target.uploads;
    game.Step();
    game.DrawFrame();
    (game.target.uploads == uploads ? frames : first_made).push_back(ThreadMilliseconds() - start);
  }
}

// A step and a frame, sampled after each of the player's turns in the battles of a first run.
void BattleFrames(benchmark::State& state) {
  std::vector<double> frames;
  std::vector<double> first_made;
  for (auto _ : state) {
    WatchedGame game;
    SampleBattleFrames(game, frames, first_made);
  }
  ReportFrames(state, frames, first_made);
}
BENCHMARK(BattleFrames)->Unit(benchmark::kSecond)->Iterations(1);

// A step and a frame after each of the player's turns in the battles of a run on floor 99,990: a full party that no foe
// can kill and whose weapons hardly scratch, against full teams of the deepest foes, with every skill, effect and
// buff icon of a long fight.
void BusiestBattleFrames(benchmark::State& state) {
  std::vector<double> frames;
  std::vector<double> first_made;
  for (auto _ : state) {
    WatchedGame game;
    Store& store = game.store();
    for (int unit = 1; unit <= 3; ++unit) {
      const std::string prefix = Format("Unit_{0}_", unit);
      store.SetInt(prefix + "Max_Floor", 99990);
      store.SetInt(prefix + "Grade", 10);
      store.SetFloat(prefix + "Weapon_9_Value", 1);
      store.SetString(prefix + "Weapon_9_Option1", "Max_HP");
      store.SetFloat(prefix + "Weapon_9_OptionValue1", 2e9f);
    }
    store.SetInt("Diamond_Floor", 99990);
    store.SetInt("Dungeon_Floor", 99990);
    game.LoadScene("Stage");
    SampleBattleFrames(game, frames, first_made);
  }
  ReportFrames(state, frames, first_made);
}
BENCHMARK(BusiestBattleFrames)->Unit(benchmark::kSecond)->Iterations(1);

double HeapMegabytes() { return HeapBytes() / 1e6; }

/// The heap after 100, 500 and 1,000 floors and, in a longer game, after 2,000 and at its end. `own` leaves out the
/// store, whose keys are the player's own items, which `play` keeps until its inventories are full, and the cloud
/// save's copy of them, which the embedded back end keeps in a database in memory when there is no profile.
void ThousandFloors(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Time::now();
    Playtest game;
    game.LoadScene("Title");
    int played = 0;
    for (const int floors : {100, 500, 1000, 2000, static_cast<int>(state.range(0))}) {
      if (floors <= played) continue;
      PlayFloors(game, floors - played);
      played = floors;
      // On the title, so that the figures and effects of whatever fight is on do not count; the run resumes from there.
      game.LoadScene("Title");
      const Store& store = game.services().store;
      const double heap = HeapMegabytes();
      const double store_heap = static_cast<double>(store.HeapBytes()) / 1e6;
      const double cloud_heap = static_cast<double>(SqliteHeapBytes()) / 1e6;
      state.counters[fmt::format("heap_mb_{}", floors)] = heap;
      state.counters[fmt::format("own_mb_{}", floors)] = heap - store_heap - cloud_heap;
      state.counters[fmt::format("store_mb_{}", floors)] = store_heap;
      state.counters[fmt::format("cloud_mb_{}", floors)] = cloud_heap;
      state.counters[fmt::format("store_keys_{}", floors)] = static_cast<double>(store.Keys().size());
      // The text of the store that the cloud save keeps, as the embedded back end's database does.
      state.counters[fmt::format("saved_mb_{}", floors)] = static_cast<double>(BuildSavedState(store).size()) / 1e6;
    }
    state.counters["times_real_time"] = game.clock().RealSeconds() * 1000 / MillisecondsSince(start);
  }
}
BENCHMARK(ThousandFloors)->Arg(1000)->Arg(3000)->Unit(benchmark::kSecond)->Iterations(1);

/// The atlas pages of a game drawn after each of the player's turns, in a window of that many pixels, which a graphics
/// card holds, and a software renderer in the heap: at each checkpoint, the most at any frame until then, how often the
/// atlas started afresh or emptied a page, and how many frames made a picture or a letter. With the pages in memory,
/// as without a graphics card, the atlas packs them, and the heap counts them: at each checkpoint, at its most after
/// any frame until then, and at its most within a frame as a page was added, with the pictures being made. Each step
/// of packing is timed, and so are the longest frame that took one and the longest that emptied a page within itself.
void DrawnFloors(benchmark::State& state) {
  const Vec2 window{static_cast<float>(state.range(1)), static_cast<float>(state.range(2))};
  for (auto _ : state) {
    WatchedGame game(state.range(0) == 1 ? CountingTarget::Pages::InMemory : CountingTarget::Pages::OnACard, window);
    double most = 0;
    double most_heap = 0;
    double longest_packing_frame = 0;
    double longest_frame_emptying = 0;
    int played = 0;
    int making_frames = 0;
    double fill = 0;
    int frames = 0;
    for (const int floors : {25, 100, 300, 500, 1000}) {
      const Tally& tally = game.tally();
      for (const int start = tally.floors; tally.floors - start < floors - played;) {
        PlayTurn(game);
        const int uploads = game.target.uploads;
        const std::size_t packed = game.target.packing_milliseconds.size();
        const int emptied_within = game.target.pages_emptied_within_frames;
        game.target.BeginFrame();
        const auto drawing = Time::now();
        game.DrawFrame();
        const double milliseconds = MillisecondsSince(drawing);
        if (game.target.packing_milliseconds.size() != packed) {
          longest_packing_frame = std::max(longest_packing_frame, milliseconds);
        }
        if (game.target.pages_emptied_within_frames != emptied_within) {
          longest_frame_emptying = std::max(longest_frame_emptying, milliseconds);
        }
        making_frames += game.target.uploads != uploads ? 1 : 0;
        most = std::max(most, game.target.page_pixels);
        if (game.target.memory) most_heap = std::max(most_heap, HeapBytes());
        fill += game.target.Fill();
        ++frames;
      }
      played = floors;
      state.counters[fmt::format("pages_mb_{}", floors)] = game.target.page_pixels * sizeof(Pixel) / 1e6;
      state.counters[fmt::format("most_pages_mb_{}", floors)] = most * sizeof(Pixel) / 1e6;
      state.counters[fmt::format("fill_{}", floors)] = game.target.Fill();
      state.counters[fmt::format("restarts_{}", floors)] = game.target.restarts;
      state.counters[fmt::format("dropped_{}", floors)] = game.target.pages_dropped;
      state.counters[fmt::format("emptied_within_{}", floors)] = game.target.pages_emptied_within_frames;
      state.counters[fmt::format("making_frames_{}", floors)] = making_frames;
      if (game.target.memory) {
        state.counters[fmt::format("heap_mb_{}", floors)] = HeapMegabytes();
        state.counters[fmt::format("most_heap_mb_{}", floors)] = most_heap / 1e6;
        state.counters[fmt::format("peak_heap_mb_{}", floors)] = game.target.most_heap_bytes / 1e6;
      }
    }
    state.counters["mean_fill"] = fill / std::max(frames, 1);
    if (std::vector<double> packings = game.target.packing_milliseconds; !packings.empty()) {
      std::ranges::sort(packings);
      state.counters["packing_median_ms"] = packings[packings.size() / 2];
      state.counters["packing_p99_ms"] = packings[packings.size() * 99 / 100];
      state.counters["longest_packing_ms"] = packings.back();
      state.counters["longest_packing_frame_ms"] = longest_packing_frame;
    }
    if (longest_frame_emptying > 0) state.counters["longest_frame_emptying_ms"] = longest_frame_emptying;
  }
}
BENCHMARK(DrawnFloors)
    ->ArgNames({"in_memory", "width", "height"})
    ->Args({0, 1280, 720})
    ->Args({1, 1280, 720})
    ->Args({1, 2340, 1080})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace tormalune

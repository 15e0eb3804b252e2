#include "platform/render/band_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/render/crew.h"

namespace tormalune {
namespace {

using std::chrono::milliseconds;

TEST(BandThreadsTest, AFrameGetsAsFewThreadsAsDrawItWithinTheBudget) {
  using Frame = BandThreads::Frame;
  constexpr std::size_t kWhole = 1280 * 720;  // 23 bands of rows.
  struct Drawn {
    Frame frame;
    milliseconds took;
  };
  // A million pixels in part, at 4 ns a pixel.
  const Drawn cheap{{.pixels = 1'000'000, .bands = 23}, milliseconds(4)};
  const struct {
    const char* frame;
    std::vector<Drawn> before;
    Frame drawn;
    unsigned threads;
  } cases[] = {
      {"the first, drawn whole, with nothing to go by", {}, {.pixels = kWhole, .bands = 23, .whole = true}, 8},
      {"the first, in part", {}, {.pixels = 300'000, .bands = 23}, 8},
      {"the first, small", {}, {.pixels = 20'000, .bands = 1}, 1},
      {"the first, in fewer bands than cores", {}, {.pixels = 300'000, .bands = 3}, 3},
      {"a frame of no pixels tells nothing", {{{.bands = 23}, milliseconds(5)}}, {.pixels = 300'000, .bands = 23}, 8},
      {"cheap: within the budget alone", {cheap}, {.pixels = 1'000'000, .bands = 23}, 1},
      {"past the budget alone", {cheap}, {.pixels = 3'000'000, .bands = 23}, 2},
      {"far past it", {cheap}, {.pixels = 9'000'000, .bands = 23}, 5},
      {"after one that took longer than the budget",
       {cheap, {{.pixels = 1'000'000, .bands = 23}, milliseconds(20)}},
       {.pixels = 1'000'000, .bands = 23},
       2},
      {"after a screen that grew cheaper",
       {{{.pixels = 1'000'000, .bands = 23}, milliseconds(40)}, cheap, cheap, cheap, cheap, cheap, cheap},
       {.pixels = 1'000'000, .bands = 23},
       1},
      {"drawn whole after cheap frames, as a screen opens",
       {cheap, cheap},
       {.pixels = kWhole, .bands = 23, .whole = true},
       8},
      {"a frame drawn whole tells nothing of those in part",
       {{{.pixels = kWhole, .bands = 23, .whole = true}, milliseconds(5)}},
       {.pixels = 300'000, .bands = 23},
       8},
      {"never more than the cores", {cheap}, {.pixels = 1'000'000'000, .bands = 1'000}, 8},
      {"never more than the bands", {cheap}, {.pixels = 100'000'000, .bands = 3}, 3},
  };
  for (const auto& given : cases) {
    BandThreads threads(8, milliseconds(8));
    for (const Drawn& drawn : given.before) threads.Took(drawn.frame, drawn.took);
    EXPECT_EQ(threads.For(given.drawn), given.threads) << given.frame;
  }
  EXPECT_EQ(BandThreads(1, milliseconds(8)).For({.pixels = kWhole, .bands = 23, .whole = true}), 1u) << "one core";
}

TEST(CrewTest, RunsAJobOnExactlyTheThreadsItIsToldAsThatChangesFromJobToJob) {
  Crew crew(8);
  ASSERT_EQ(crew.size(), 8u);
  constexpr int kItems = 1'000;
  for (const unsigned asked : {8u, 1u, 3u, 8u, 2u, 1u, 5u, 12u, 0u, 7u}) {
    const unsigned expected = std::clamp(asked, 1u, 8u);
    std::mutex mutex;
    std::multiset<std::thread::id> ran_on;
    std::atomic<int> next = 0;
    std::atomic<long> sum = 0;
    crew.Run(
        [&] {
          {
            const std::lock_guard lock(mutex);
            ran_on.insert(std::this_thread::get_id());
          }
          for (int item; (item = next++) < kItems;) sum += item;
        },
        asked);
    // All of it is done once Run returns.
    EXPECT_EQ(sum, kItems * (kItems - 1) / 2) << asked;
    EXPECT_EQ(ran_on.size(), expected) << asked;
    EXPECT_EQ(std::set(ran_on.begin(), ran_on.end()).size(), expected) << asked << ": each thread once";
    EXPECT_EQ(ran_on.count(std::this_thread::get_id()), 1u) << asked << ": the calling thread among them";
  }
}

}  // namespace
}  // namespace tormalune

/*
 * Checks how many threads BandThreads gives a frame, going by the frame's pixels and bands and by
 * how long earlier frames took. A table pairs a history with a frame to draw; the loop feeds the
 * history to Took in order, then compares what For answers. Each row starts from a fresh object,
 * so no row depends on the ones before it.
 */
#include "platform/render/band_threads.h"

#include <gtest/gtest.h>

#include <vector>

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
  // With `cheap` behind it a pixel costs 4 ns, so 3'000'000 pixels are 12 ms of work, which two
  // threads bring within the 8 ms budget. 9'000'000 are 36 ms: four threads would take 9 ms, hence
  // five. The row with a 20 ms frame after `cheap` expects two, where 20 ms alone would need
  // three: the older frame still counts.
  const struct {
    const char* frame;
    // Oldest first.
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

}  // namespace
}  // namespace tormalune

/*
 * Puts one crew of eight through ten jobs that ask for differing numbers of threads, checking
 * after each which threads took part and that the shared work was done in full.
 */
#include "platform/render/crew.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace tormalune {
namespace {

TEST(CrewTest, RunsAJobOnExactlyTheThreadsItIsToldAsThatChangesFromJobToJob) {
  Crew crew(8);
  ASSERT_EQ(crew.size(), 8u);
  constexpr int kItems = 1'000;
  for (const unsigned asked : {8u, 1u, 3u, 8u, 2u, 1u, 5u, 12u, 0u, 7u}) {
    // 12 is held to 8, and 0 still means one thread.
    const unsigned expected = std::clamp(asked, 1u, 8u);
    std::mutex mutex;
    // Keeps duplicates, so a thread that ran the job twice shows as a smaller set below.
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

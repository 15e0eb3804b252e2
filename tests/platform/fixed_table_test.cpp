#include "platform/fixed_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>

namespace tormalune {
namespace {

// Random finds, adds and drops on a small table, whose keys collide and wrap round its index, against a plain map: the
// table must find exactly what it was given and not dropped, and drop exactly those used longest ago. A table kept
// within its first slab drops before nearly every add, so that the gaps that drops leave in its small index fall in
// runs that wrap round its end; one left to grow takes slabs and builds its index again.
TEST(FixedTableTest, FindsWhatItHoldsAndDropsThoseUsedLongestAgo) {
  for (const bool bounded : {true, false}) {
    for (const std::size_t capacity : {1, 3, 8}) {
      FixedTable<int> table(capacity, 4);
      std::map<std::string, std::pair<int, int>> held;  // value and last use
      std::mt19937 random(static_cast<unsigned>(capacity));
      int use = 0;
      const auto keep_latest = [&](std::size_t keep) {
        table.KeepLatest(keep);
        std::vector<std::pair<int, std::string>> by_use;
        for (const auto& [name, entry] : held) by_use.emplace_back(entry.second, name);
        std::ranges::sort(by_use, std::greater<>());
        for (std::size_t i = keep; i < by_use.size(); ++i) held.erase(by_use[i].second);
        EXPECT_EQ(table.size(), held.size());
      };
      for (int step = 0; step < 20'000; ++step) {
        const std::string key = "k" + std::to_string(random() % 40);
        const auto known = held.find(key);
        int* found = table.Find(key);
        ASSERT_EQ(found != nullptr, known != held.end()) << key << " at step " << step << (bounded ? ", bounded" : "");
        if (found) {
          ASSERT_EQ(*found, known->second.first) << key;
          known->second.second = ++use;
        } else {
          if (bounded && table.size() == capacity) keep_latest(random() % capacity);
          const auto added = table.Add(key);
          EXPECT_EQ(added.key, key);
          added.value = step;
          held[key] = {step, ++use};
        }
        ASSERT_EQ(table.size(), held.size());
        if (!bounded && random() % 7 == 0) keep_latest(random() % (capacity + 2));
      }
    }
  }
}

// A table that goes round within its bound fills the same slots again, each with a new value, and one that a scene
// fills beyond its bound keeps what it handed out where it was.
TEST(FixedTableTest, SlotsAreUsedAgainAndValuesStayWhereTheyAre) {
  FixedTable<std::string> table(4, 8);
  std::set<const std::string*> slots;
  for (int i = 0; i < 4; ++i) {
    std::string& value = table.Add("first/" + std::to_string(i)).value;
    value = "held";
    slots.insert(&value);
  }
  for (int round = 0; round < 10; ++round) {
    table.KeepLatest(1);
    for (int i = 0; i < 3; ++i) {
      std::string& value = table.Add("round/" + std::to_string(round) + "/" + std::to_string(i)).value;
      EXPECT_TRUE(slots.contains(&value));
      EXPECT_EQ(value, "") << "what a dropped entry held is let go";
      value = "held";
    }
  }

  const std::string* kept = table.Find("round/9/2");
  ASSERT_NE(kept, nullptr);
  const std::string_view short_key = table.Add("s").key;
  const std::string_view long_key = table.Add("a key longer than its room").key;
  for (int i = 0; i < 100; ++i) table.Add("more/" + std::to_string(i)).value = std::to_string(i);
  EXPECT_EQ(table.size(), 106U);
  EXPECT_EQ(table.Find("round/9/2"), kept);
  EXPECT_EQ(*kept, "held");
  EXPECT_EQ(short_key, "s") << "the keys that the table gave out stay too";
  EXPECT_EQ(long_key, "a key longer than its room");
  EXPECT_EQ(*table.Find("more/42"), "42");
}

}  // namespace
}  // namespace tormalune

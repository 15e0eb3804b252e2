#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tormalune {

struct StringViewHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A table by text that can be searched with a string_view.
template <typename Value>
using StringMap = std::unordered_map<std::string, Value, StringViewHash, std::equal_to<>>;

/// An entry of a cache by text, with when it was last asked for.
template <typename Value>
struct UsedEntry {
  Value value;
  std::uint64_t last_use = 0;
};

/// Drops the entries asked for longest ago until the others cost no more than the budget, by `cost(key, value)`.
template <typename Value, typename Cost>
void KeepLatest(StringMap<UsedEntry<Value>>& table, std::size_t budget, Cost cost) {
  using Entry = typename StringMap<UsedEntry<Value>>::iterator;
  std::vector<Entry> latest_first;
  latest_first.reserve(table.size());
  for (auto entry = table.begin(); entry != table.end(); ++entry) latest_first.push_back(entry);
  std::ranges::sort(latest_first, std::greater<>(), [](Entry entry) { return entry->second.last_use; });
  std::size_t spent = 0;
  for (const Entry entry : latest_first) {
    spent += cost(entry->first, entry->second.value);
    if (spent > budget) table.erase(entry);
  }
}

template <typename Map>
std::vector<std::string> SortedKeys(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace tormalune

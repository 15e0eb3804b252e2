#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tormalune {

struct StringViewHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A table by text that can be searched with a string_view.
template <typename Value>
using StringMap = std::unordered_map<std::string, Value, StringViewHash, std::equal_to<>>;

}  // namespace tormalune

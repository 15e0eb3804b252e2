#pragma once

#include <string_view>
#include <vector>

namespace tormalune {

/// The pieces of a text between its separators, empty ones included.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

}  // namespace tormalune

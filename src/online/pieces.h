#pragma once

#include <string_view>
#include <vector>

namespace tormalune {

/// The pieces between the separators, empty ones too. They point into `text`.
inline std::vector<std::string_view> SplitPieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace tormalune

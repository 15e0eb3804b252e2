#pragma once

#include <optional>
#include <string_view>

namespace tormalune {

/// The paints that a part's shapes name, as 0xRRGGBB. A shape uses only some of them.
struct PartColors {
  int main = 0;
  int second = 0;
  int trim = 0;
  int accent = 0;
  int under = 0;
  int leather = 0;
};

/// A look part: shapes, and the colours to paint them in.
struct PartArt {
  /// Files under assets/shapes/figure/, separated by spaces. A shape's folder is the slot that it fills.
  std::string_view shapes;
  PartColors colors;
};

/// The art of a part by its full name, such as "1.hair/whitemage_hair".
std::optional<PartArt> FindPartArt(std::string_view name);

}  // namespace tormalune

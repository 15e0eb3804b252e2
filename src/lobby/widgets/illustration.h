#pragma once

#include <array>
#include <string_view>

#include "content/vocabulary.h"
#include "platform/geometry.h"

namespace tormalune {

class Image;

struct IllustPlacement {
  Vec2 position;
  float scale;
};

struct IllustRow {
  std::string_view skin_class;  ///< A class, or "Princess".
  /// Human, Vampire, Undead, Dragon.
  IllustPlacement by_tribe[4];
};

/// Where one screen puts the illustration of each skin type.
using IllustTable = std::array<IllustRow, 13>;

/// Gives an image the illustration of a skin type, sized from the picture and placed by the table. Without a picture
/// or a place in the table, nothing shows.
void PlaceIllustration(Image& image, UnitSkinType skin_type, const IllustTable& table);

}  // namespace tormalune

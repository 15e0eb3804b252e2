/*
 * Picks, sizes and places an illustration by looking up the skin's class among the table's rows
 * and its tribe among the columns.
 */
#include "lobby/widgets/illustration.h"

#include <algorithm>

#include "platform/image.h"

namespace tormalune {
namespace {

// This order must match that of IllustRow::by_tribe, since the position found here is used as the
// index there.
constexpr std::array kColumns = {UnitTribe::Human, UnitTribe::Vampire, UnitTribe::Undead, UnitTribe::Dragon};
constexpr float kIllustPixelsPerUnit = 40;

}  // namespace

void PlaceIllustration(Image& image, UnitSkinType skin_type, const IllustTable& table) {
  image.SetSprite(skin_type.empty() ? "" : "Sprite/Illust/" + ToString(skin_type));
  if (!image.sprite().empty()) image.size = image.NativeSize() / kPixelsPerWorldUnit * kIllustPixelsPerUnit;

  // A princess skin uses the "Princess" row whatever its class.
  const std::string_view skin_class = skin_type.princess ? "Princess" : EnumText(skin_type.unit_class);
  const auto row = std::ranges::find(table, skin_class, &IllustRow::skin_class);
  const auto column = std::ranges::find(kColumns, skin_type.tribe);
  if (row == table.end() || column == kColumns.end()) {
    // A zero scale hides the image, while its old position stays.
    image.scale = {};
    return;
  }
  const IllustPlacement& placement = row->by_tribe[column - kColumns.begin()];
  image.position = placement.position;
  image.scale = {placement.scale, placement.scale};
}

}  // namespace tormalune

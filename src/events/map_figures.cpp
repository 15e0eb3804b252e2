/*
 * Draws what stands on a map cell. An event with a row in the table gets its own picture, size and
 * offset; any other code gets the same shaded question mark, which keeps its nature hidden. Boxes
 * are drawn separately, from their type. Both functions put one image under the cell's holder,
 * named after the code.
 */
#include "events/map_figures.h"

#include <algorithm>

#include "shell/behaviours.h"
#include "shell/ui/basics.h"

namespace tormalune {
namespace {

using enum MapEventCode;

constexpr std::string_view kDungeonSheet = "Sprite/Map/Dungeon_A/";
constexpr std::string_view kHomeSheet = "Sprite/Map/Home_A/";
constexpr std::string_view kBoxFolder = "Sprite/UI/Icon/Box/";

// The offset of the stranger, and of each row below that gives none.
constexpr Vec2 kUsualOffset{0, 5};
constexpr Vec2 kOwnSize;
constexpr Vec2 kPickupSize{60, 60};
constexpr Vec2 kBoxSize{88, 88};
constexpr Color kStrangerShade = Color::Bytes(100, 100, 100);

// A picture that ends in a slash is a folder, to which the code's name is added; without the slash
// it is the whole path.
struct FigureLook {
  MapEventCode code;
  /// A picture, or a folder in which it goes by the event's code.
  std::string_view picture;
  Vec2 size;
  Vec2 offset = kUsualOffset;
};

// Being listed here is what reveals an event on the map, so a new code without a row appears as a
// stranger. Rows of two or three values, such as Scroll1, take the usual offset of {0, 5}.
constexpr FigureLook kLooks[] = {
    {Well, kDungeonSheet, {100, 130}},
    {Gold, kDungeonSheet, kOwnSize, {0, 20}},
    {PitCamp, kDungeonSheet, kOwnSize, {2, 20}},
    {TombStone1, kDungeonSheet, kOwnSize, {-2, 35}},
    {Ruin, kDungeonSheet, {94, 120}, {-1.5f, 15}},
    {Substance1, kDungeonSheet, kOwnSize, {2, 25}},
    {Substance2, kDungeonSheet, kOwnSize, {2, 25}},
    {Substance3, kDungeonSheet, kOwnSize, {2, 25}},
    {SaintStatue, kDungeonSheet, {94, 200}, {-5, 65}},
    {Scroll1, kHomeSheet, kOwnSize},
    {Scroll2, kHomeSheet, kOwnSize},
    {Tree, kHomeSheet, kOwnSize},
    {Meat2, kHomeSheet, {96, 84}},
    {WeaponKey_1, kBoxFolder, kPickupSize},
    {WeaponKey_2, kBoxFolder, kPickupSize},
    {WeaponKey_3, kBoxFolder, kPickupSize},
    {WeaponKey_4, kBoxFolder, kPickupSize},
    {WeaponKey_5, kBoxFolder, kPickupSize},
    {ArtifactKey_1, kBoxFolder, kPickupSize},
    {DungeonCoin, ui::art::kDungeonCoin, kPickupSize},
    {SoulStone, ui::art::kSoulStone, kPickupSize},
    {Diamond, ui::art::kDiamond, kPickupSize},
};

void AddStranger(Node& holder, std::string name) {
  Image& stranger =
      ui::AddImage(holder, std::move(name),
                   {.at = kUsualOffset, .sprite = "Sprite/UI/Icon/Event/Question", .color = kStrangerShade});
  // The light and the mark hang from the stranger, not from the holder, so the holder still gains
  // a single child and both move along with the figure.
  ui::AddImage(stranger, "Light", {.sprite = "Sprite/UI/Icon/Event/Question_Light"});
  ui::AddImage(stranger, "Mark", {.at = {-33, 46}, .sprite = "Sprite/UI/Icon/Event/Question_Mark"})
      .Attach<Breath_Cntr>(Vec2{1, 1}, Vec2{1.18f, 1.18f}, 0.8f);
}

}  // namespace

void AddEventFigure(Node& holder, MapEventCode code) {
  // Serves as the child's name and, for folder rows, as the file name too, so renaming a code also
  // changes the picture that is looked for.
  const std::string name = ToString(code);
  const auto* look = std::ranges::find(kLooks, code, &FigureLook::code);
  if (look == std::end(kLooks)) return AddStranger(holder, name);
  const std::string picture = std::string(look->picture) + (look->picture.ends_with('/') ? name : "");
  ui::AddImage(holder, name, {.at = look->offset, .size = look->size, .sprite = picture});
}

void AddBoxFigure(Node& holder, const BoxDetail& box) {
  // Just this one box is raised to 20; the others, including weapon boxes with another second
  // value, stand at 15.
  const bool stands_higher = box == BoxDetail{MapBoxCode::WeaponBox, 2};
  // The picture follows BoxType(), while the child is named after BoxCode.
  const std::string picture = std::string(kBoxFolder) + box.BoxType();
  ui::AddImage(holder, ToString(box.BoxCode),
               {.at = {0, stands_higher ? 20.0f : 15.0f}, .size = kBoxSize, .sprite = picture});
}

}  // namespace tormalune

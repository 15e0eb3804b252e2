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

constexpr Vec2 kUsualOffset{0, 5};
/// The icons of the counters, drawn small enough to lie on a tile.
constexpr float kPickupScale = 0.6f;
constexpr float kBoxScale = 0.9f;
constexpr Color kStrangerShade = Color::Bytes(100, 100, 100);

struct FigureLook {
  MapEventCode code;
  /// A picture, or a folder in which it goes by the event's code.
  std::string_view picture;
  float scale;
  Vec2 offset = kUsualOffset;
};

constexpr FigureLook kLooks[] = {
    {Well, kDungeonSheet, 0.5f},
    {Gold, kDungeonSheet, 1, {0, 20}},
    {PitCamp, kDungeonSheet, 1, {2, 20}},
    {TombStone1, kDungeonSheet, 1, {-2, 35}},
    {Ruin, kDungeonSheet, 1.5f, {-1.5f, 15}},
    {Substance1, kDungeonSheet, 1, {2, 25}},
    {Substance2, kDungeonSheet, 1, {2, 25}},
    {Substance3, kDungeonSheet, 1, {2, 25}},
    {SaintStatue, kDungeonSheet, 0.9f, {-5, 65}},
    {Scroll1, kHomeSheet, 1},
    {Scroll2, kHomeSheet, 1},
    {Tree, kHomeSheet, 1},
    {Meat2, kHomeSheet, 0.8f},
    {WeaponKey_1, kBoxFolder, kPickupScale},
    {WeaponKey_2, kBoxFolder, kPickupScale},
    {WeaponKey_3, kBoxFolder, kPickupScale},
    {WeaponKey_4, kBoxFolder, kPickupScale},
    {WeaponKey_5, kBoxFolder, kPickupScale},
    {ArtifactKey_1, kBoxFolder, kPickupScale},
    {DungeonCoin, ui::art::kDungeonCoin, kPickupScale},
    {SoulStone, ui::art::kSoulStone, kPickupScale},
    {Diamond, ui::art::kDiamond, kPickupScale},
};

Image& AddFigure(Node& holder, std::string name, std::string_view picture, float scale, Vec2 offset) {
  Image& figure = ui::AddImage(holder, std::move(name), {.at = offset, .sprite = picture});
  figure.size *= scale;
  return figure;
}

void AddStranger(Node& holder, std::string name) {
  Image& stranger = AddFigure(holder, std::move(name), "Sprite/UI/Icon/Event/Question", 1, kUsualOffset);
  stranger.color = kStrangerShade;
  ui::AddImage(stranger, "Light", {.sprite = "Sprite/UI/Icon/Event/Question_Light"});
  ui::AddImage(stranger, "Mark", {.at = {33, 46}, .sprite = "Sprite/UI/Icon/Event/Question_Mark"})
      .Attach<Breath_Cntr>(Vec2{1, 1}, Vec2{1.18f, 1.18f}, 0.8f);
}

}  // namespace

void AddEventFigure(Node& holder, MapEventCode code) {
  const std::string name = ToString(code);
  const auto* look = std::ranges::find(kLooks, code, &FigureLook::code);
  if (look == std::end(kLooks)) return AddStranger(holder, name);
  const std::string picture = std::string(look->picture) + (look->picture.ends_with('/') ? name : "");
  AddFigure(holder, name, picture, look->scale, look->offset);
}

void AddBoxFigure(Node& holder, const BoxDetail& box) {
  const bool stands_higher = box == BoxDetail{MapBoxCode::WeaponBox, 2};
  AddFigure(holder, ToString(box.BoxCode), std::string(kBoxFolder) + box.BoxType(), kBoxScale,
            {0, stands_higher ? 20.0f : 15.0f});
}

}  // namespace tormalune

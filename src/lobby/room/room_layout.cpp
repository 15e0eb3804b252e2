/*
 * Builds the hall from a table: each row becomes one tap area with a picture and a sign inside it.
 * Positions are given from an object's foot and converted to the centre of its tap area, so
 * pictures and signs stay in place however large that area becomes.
 */
#include "lobby/room/room_layout.h"

#include <algorithm>

#include "shell/behaviours.h"
#include "shell/ui/backdrop.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

struct RoomObject {
  MenuType type;
  std::string_view picture;
  std::string_view label_key;
  Vec2 foot;
  Vec2 size;     ///< Of what takes taps, upwards from the foot.
  float sign_y;  ///< Above the foot.
};

constexpr RoomObject kObjects[] = {
    {MenuType::ArtifactBook, "Library", "Lobby_ArtifactBook", {-536, -112}, {180, 250}, 272},
    {MenuType::UnitManage, "Armoury", "Lobby_Fighters", {-322, -120}, {220, 260}, 280},
    {MenuType::DungeonList, "Gate", "Lobby_Dungeon", {0, -102}, {300, 345}, 226},
    {MenuType::Shop, "Stall", "Lobby_Shop", {326, -118}, {226, 250}, 278},
    {MenuType::Ranking, "Trophy", "Lobby_Ranking", {542, -114}, {168, 250}, 274},
    {MenuType::TempInven, "Chest", "Lobby_Storage", {-536, -296}, {160, 126}, -28},
    {MenuType::GoDungeon, "Hatch", "Lobby_QuickStart", {0, -278}, {168, 96}, -46},
    {MenuType::Tip, "NoticeBoard", "Lobby_Tips", {542, -296}, {150, 140}, -28},
};

constexpr Vec2 kSignSize{176, 46};
constexpr Vec2 kGateSignSize{244, 62};

// The picture's name serves as both node name and sprite name: "Gate" loads "Sprite/Lobby/Gate".
Image& AddPicture(Node& parent, std::string_view picture, Vec2 origin) {
  return ui::AddImage(parent, std::string(picture),
                      {.at = origin, .sprite = "Sprite/Lobby/" + std::string(picture), .fit = Fit::Native});
}

void AddSign(Node& object, const RoomObject& row, Vec2 at) {
  const bool is_gate = row.type == MenuType::DungeonList;
  const Vec2 size = is_gate ? kGateSignSize : kSignSize;
  Image& sign = ui::AddImage(
      object, "Sign", {.at = at, .size = size, .sprite = is_gate ? "Sprite/Lobby/GateSign" : "Sprite/Lobby/Sign"});
  // The text is kept inside the sign's edges: a 176 x 46 sign leaves 148 x 38 for it.
  ui::AddText(
      sign, "Txt",
      {.at = {0, 2}, .size = size - Vec2{28, 8}, .key = row.label_key, .style = is_gate ? ui::kDisplay : ui::kOnArt});
  if (is_gate) sign.Attach<Breath_Cntr>(Vec2{1, 1}, Vec2{1.05f, 1.05f});
}

void AddObject(Node& room, const RoomObject& row, Action on_tap) {
  // The sign takes taps together with its object.
  const float bottom = std::min(0.f, row.sign_y - kSignSize.y / 2);
  // The area grows to cover a sign that sticks out. For the chest, the sign at -28 reaches down to
  // -51 and the object up to 126, so the area is 177 high with its centre 37.5 above the foot. For
  // the library, the sign raises the top from 250 to 295.
  const float top = std::max(row.size.y, row.sign_y + kSignSize.y / 2);
  const Vec2 centre{0, (bottom + top) / 2};
  Button& object = ui::AddTapArea(room, "Btn_" + ToString(row.type),
                                  {.at = row.foot + centre, .size = {row.size.x, top - bottom}}, std::move(on_tap));
  object.shows_press = true;
  // Subtracting the centre puts the picture's origin back on the foot.
  AddPicture(object, row.picture, -centre);
  AddSign(object, row, Vec2{0, row.sign_y} - centre);
}

void AddLantern(Node& room, Vec2 at) {
  Image& glow = ui::AddGlow(room, "Glow", at, {300, 300}, ui::kTorch.WithAlpha(0.55f));
  glow.Attach<Breath_Cntr>(Vec2{1, 1}, Vec2{1.12f, 1.12f}, 0.9f);
  AddPicture(room, "Lantern", at);
}

}  // namespace

void BuildRoom(Node& room, const std::function<void(MenuType)>& on_tap) {
  ui::AddImage(room, "Backdrop", {.size = kRoomSize, .sprite = "Sprite/Lobby/Room"});
  // Each handler copies `on_tap`, since the caller may pass a temporary that is gone once the room
  // is built.
  for (const RoomObject& row : kObjects) AddObject(room, row, [on_tap, type = row.type] { on_tap(type); });
  for (const float x : {-183.f, 183.f}) AddLantern(room, {x, 110});
  ui::AddDust(room, {0, -10}, {190, 170}, ui::kTeal);
  ui::AddDust(room, {0, 40}, {1280, 420}, ui::kGold);
}

}  // namespace tormalune

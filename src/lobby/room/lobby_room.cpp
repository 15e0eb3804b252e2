/*
 * Sets up the hall in the scene's world, with the camera sized so that one room pixel covers one
 * canvas pixel, and stands the first units in it. The figures are made once; later calls only
 * dress them again from the store.
 */
#include "lobby/room/lobby_room.h"

#include <algorithm>

#include "appearance/figure.h"
#include "core/unit_keys.h"
#include "lobby/room/room_layout.h"
#include "platform/camera.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr float kRoomPixelsPerUnit = 40;
constexpr float kFarthestPan = 80;
constexpr float kFigurePixelsPerUnit = 29;

/// The figures face the gate.
constexpr Vec2 kStandingPlaces[] = {{-180, -290}, {180, -290}, {-350, -276}, {350, -276}};

}  // namespace

LobbyRoom::LobbyRoom(Menu_Manager_Cntr& menu) : LobbyScreen(menu) {
  scene().camera().orthographic_size = kCanvasSize.y / 2 / kRoomPixelsPerUnit;
  Node& room = scene().world().Add("Room");
  room.scale = Vec2{1, 1} / kRoomPixelsPerUnit;
  BuildRoom(room, [&menu](MenuType type) { menu.clickMenuObject(type); });
  AddFigures(room);
  SetPanning(true);
}

void LobbyRoom::AddFigures(Node& room) {
  Node& team = room.Add("Team");
  for (std::size_t i = 0; i < figures_.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    if (!UnitKeys(number).InUse(store())) continue;
    Figure& figure = team.Add<Figure>(NumberedKey("Unit_", number));
    figure.position = kStandingPlaces[i];
    // Figures left of the middle keep their direction and the others are mirrored, so both sides
    // turn inwards.
    figure.scale = Vec2{figure.position.x < 0 ? 1.f : -1.f, 1} * kFigurePixelsPerUnit;
    figures_[i] = &figure;
  }
  RefreshHomeUnit();
}

void LobbyRoom::RefreshHomeUnit() {
  int number = 0;
  for (Figure* figure : figures_) {
    // Counted before the null check, so that a gap does not shift the numbers of later figures.
    ++number;
    if (!figure) continue;
    figure->Dress(number);
    figure->LoopOutOfStep("stand");
  }
}

void LobbyRoom::ChangeWeapon(int unit_no) {
  const auto index = static_cast<std::size_t>(unit_no - 1);
  if (index < figures_.size() && figures_[index]) figures_[index]->ShowWeaponsOf(unit_no);
}

void LobbyRoom::SetPanning(bool on) {
  const float beyond_window = (kRoomSize.x - kCanvasSize.x) / 2 - scene().margin().x;
  // A window wider than the room gives a negative value and no panning. 100 hidden pixels are cut
  // to 80, which is 2 world units each way.
  const float reach = std::clamp(beyond_window, 0.f, kFarthestPan) / kRoomPixelsPerUnit;
  scene().camera().pan_limits = Rect::Between({-reach, 0}, {reach, 0});
  scene().camera().drag_pans = on;
}

}  // namespace tormalune

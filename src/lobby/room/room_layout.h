#pragma once

#include <functional>

#include "lobby/menu_manager.h"
#include "platform/geometry.h"

namespace tormalune {

inline constexpr Vec2 kRoomSize{1720, 960};

/// Builds the hall in canvas pixels. Each object is a labelled button, "Btn_" and its menu type.
void BuildRoom(Node& room, const std::function<void(MenuType)>& on_tap);

}  // namespace tormalune

#pragma once

#include <string>

#include "shell/ui/basics.h"

/// Dungeon scenery, measured in canvas pixels. For the world, put it under a node scaled to world units.
namespace tormalune::ui {

/// Tiled stonework. With an empty size it fills the window.
Image& AddWall(Node& parent, const GroupSpec& spec = {});
/// A piece from "Sprite/Backdrop/", standing on `foot`.
Image& AddProp(Node& parent, std::string piece, Vec2 foot, float scale = 1);
/// A flickering torch with its glow and sparks; `at` is the foot of the flame.
Node& AddTorch(Node& parent, Vec2 at, float scale = 1);
/// Vines that hang from `top` and sway.
Node& AddVines(Node& parent, Vec2 top, float scale = 1);
/// Specks of light that drift through an area.
Node& AddDust(Node& parent, Vec2 at, Vec2 area, Color color);
/// A lit arch and a pedestal to show a figure in, 328 x 450 at scale 1. Returns the node that the figure stands on,
/// which is 416 pixels below the arch's top and at `foot`.
Node& AddShowcase(Node& parent, std::string name, Vec2 foot, float scale = 1);

inline constexpr float kHallHorizon = -64;  ///< Where the hall's wall meets its floor.

struct HallSpec {
  bool gate = true;   ///< The glowing corridor in the middle.
  bool cells = true;  ///< Barred arches between the pillars.
};
/// A whole torchlit hall that covers any window: wall, flagstones, pillars at x 218 and 590 on both sides, vines.
Node& AddHall(Node& parent, std::string name, const HallSpec& spec = {});

}  // namespace tormalune::ui

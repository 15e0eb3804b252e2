#pragma once

#include <array>

#include "map/map_grid.h"
#include "platform/geometry.h"

namespace tormalune {

class Button;
class Image;
class Node;
class Scene;
class Text;

/// A decoration that stands on the plinth beside a row of cells.
struct GroundDecorationSlot {
  Image* image;
  Vec2 base;
};

/// The objects of the map screen. It lies over the battle view, and starts hidden.
struct MapScreenLayout {
  Node* screen;
  Text* floor_number;
  Button* door;
  std::array<Image*, 3> wall_decorations;
  std::array<GroundDecorationSlot, 2 * kMapRows> ground_decorations;
  std::array<Image*, 2> floor_decorations;
  /// The stone of each cell, and over it the tinted rim that takes the taps.
  MapGrid<Image*> slabs;
  MapGrid<Button*> tiles;
  /// Each stands on the middle of its tile, and holds nothing but what is on the cell.
  MapGrid<Node*> holders;
};

MapScreenLayout BuildMapScreen(Scene& scene);

}  // namespace tormalune

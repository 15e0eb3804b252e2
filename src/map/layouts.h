#pragma once

#include "map/map_grid.h"

namespace tormalune {

enum class MapCellKind {
  Wall,           ///< "x1"
  Floor,          ///< "o1"
  HiddenPassage,  ///< "o2": a wall to a party without the magic glasses.
  Event,          ///< "t1" to "t5"
  Enemy,          ///< "e1" to "e9"
  ArtifactBox,    ///< "a1"
  WeaponBox,      ///< "b1" to "b5"
};

/// What a layout puts on a cell.
struct MapCellCode {
  MapCellKind kind = MapCellKind::Wall;
  /// The power of an event or an enemy, or the grade of a box.
  int power = 0;

  bool operator==(const MapCellCode&) const = default;
};

using FloorLayout = MapGrid<MapCellCode>;
/// True where the party cannot walk.
using WalkGrid = MapGrid<bool>;

inline constexpr int kLayoutCount = 100;

/// The layout of a number from 1 to `kLayoutCount`.
FloorLayout LayoutByNumber(int layout_no);

/// A floor draws its layout from 1 up to this number; the early floors keep to the gentle ones.
int LastLayoutOfFloor(int floor);

WalkGrid MakeWalkGrid(const FloorLayout& layout, bool passages_open);

/// Whether a boss guards the floor's exit.
constexpr bool IsBossFloor(int floor) { return floor % 10 == 0; }
/// Whether that boss brings reserves.
constexpr bool IsGreatBossFloor(int floor) { return floor % 100 == 0; }

}  // namespace tormalune

#pragma once

#include <optional>
#include <vector>

#include "map/layouts.h"

namespace tormalune {

/// One A* search over a walk grid. Among equally short paths the choice is fixed: the node reached first wins a tie,
/// and neighbours are reached row by row.
class AStar {
 public:
  explicit AStar(const WalkGrid& maze) : MazeArray(maze) {}

  /// The cells that a walker on `start` enters on the way to `end`, in order. Empty when there is no way, or nowhere
  /// to go. The search runs backwards from `end`. `IsIgnoreCorner` allows diagonal steps.
  std::vector<MapCell> FindPath(MapCell end, MapCell start, bool IsIgnoreCorner) &&;

 private:
  struct Point {
    bool reached = false;
    bool closed = false;
    int G = 0;  ///< The cost from where the search began.
    int H = 0;  ///< The estimate of what is left.
    std::optional<MapCell> ParentPoint;
  };

  /// Moves the cheapest open cell to the closed ones.
  MapCell CloseMinPoint();
  bool CanReach(MapCell from, MapCell cell, bool IsIgnoreCorner) const;
  std::vector<MapCell> SurrroundPoints(MapCell from, bool IsIgnoreCorner) const;
  /// Opens a cell, or gives an open one a parent through which it is strictly cheaper.
  void Reach(MapCell cell, MapCell from, MapCell goal);

  WalkGrid MazeArray;
  MapGrid<Point> points_;
  std::vector<MapCell> OpenList;
};

}  // namespace tormalune

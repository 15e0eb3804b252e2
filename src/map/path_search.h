#pragma once

#include <optional>
#include <vector>

#include "map/layouts.h"

namespace tormalune {

/// One A* search over a walk grid. Among equally short paths the choice is fixed: the node reached first wins a tie,
/// and neighbours are reached row by row.
class AStar {
 public:
  explicit AStar(const WalkGrid& maze) : maze_(maze) {}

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

  MapCell CloseMinPoint();
  std::vector<MapCell> SurrroundPoints(MapCell from, bool IsIgnoreCorner) const;
  void Reach(MapCell cell, MapCell from, MapCell goal);

  WalkGrid maze_;
  MapGrid<Point> points_;
  std::vector<MapCell> open_list_;
};

}  // namespace tormalune

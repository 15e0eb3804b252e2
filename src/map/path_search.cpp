/*
 * Searches from the end cell towards the start, closing the cheapest open cell and reaching its
 * neighbours until the start is reached or no open cell is left. The points and the open list are
 * used up by one search, so FindPath can be called only on an expiring object.
 */
#include "map/path_search.h"

#include <algorithm>
#include <cstdlib>

namespace tormalune {
namespace {

constexpr int kStepCost = 10;
constexpr int kObliqueCost = 14;

int Distance(MapCell a, MapCell b) { return std::abs(a.row - b.row) + std::abs(a.column - b.column); }

}  // namespace

std::vector<MapCell> AStar::FindPath(MapCell end, MapCell start, bool IsIgnoreCorner) && {
  points_[end].reached = true;
  OpenList.push_back(end);
  while (!OpenList.empty() && !points_[start].reached) {
    const MapCell from = CloseMinPoint();
    for (const MapCell cell : SurrroundPoints(from, IsIgnoreCorner)) Reach(cell, from, start);
  }

  std::vector<MapCell> path;
  // Parents lead towards the end, so the path needs no reversing and leaves out the start. An
  // unreached start, or one equal to the end, has no parent and gives an empty path.
  for (auto next = points_[start].ParentPoint; next; next = points_[*next].ParentPoint) path.push_back(*next);
  return path;
}

MapCell AStar::CloseMinPoint() {
  const auto cheapest =
      std::ranges::min_element(OpenList, {}, [this](MapCell cell) { return points_[cell].G + points_[cell].H; });
  const MapCell cell = *cheapest;
  OpenList.erase(cheapest);
  points_[cell].closed = true;
  return cell;
}

bool AStar::CanReach(MapCell from, MapCell cell, bool IsIgnoreCorner) const {
  // The bounds test must come first: {0, 9} would index the same value as {1, 0}.
  if (!cell.IsOnMap() || MazeArray[cell] || points_[cell].closed) return false;
  return IsIgnoreCorner || Distance(from, cell) == 1;
}

std::vector<MapCell> AStar::SurrroundPoints(MapCell from, bool IsIgnoreCorner) const {
  std::vector<MapCell> cells;
  for (int row = from.row - 1; row <= from.row + 1; ++row) {
    for (int column = from.column - 1; column <= from.column + 1; ++column) {
      if (CanReach(from, {row, column}, IsIgnoreCorner)) cells.push_back({row, column});
    }
  }
  return cells;
}

void AStar::Reach(MapCell cell, MapCell from, MapCell goal) {
  Point& point = points_[cell];
  const int cost = points_[from].G + (Distance(from, cell) == 1 ? kStepCost : kObliqueCost);
  if (point.reached && cost >= point.G) return;
  if (!point.reached) OpenList.push_back(cell);
  point = {.reached = true, .G = cost, .H = kStepCost * Distance(cell, goal), .ParentPoint = from};
}

}  // namespace tormalune

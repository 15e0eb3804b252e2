/*
 * Checks the floor layouts as data, through totals over all of them and through path lengths,
 * together with the path search those lengths rest on. MakeWalkGrid turns a layout into a grid
 * where true blocks a cell, and its second argument opens the hidden passages.
 */
#include "map/layouts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "map/path_search.h"

namespace tormalune {
namespace {

using Path = std::vector<MapCell>;

// FindPath takes the goal first, hence the swapped arguments. The path omits the starting cell and
// ends with the goal, so its size is the number of steps; it is empty when there is no way.
Path Way(const WalkGrid& grid, MapCell from, MapCell to, bool diagonals = false) {
  return AStar(grid).FindPath(to, from, diagonals);
}

TEST(Layouts, HoldTheExpectedNumberOfEachKindOfCell) {
  std::map<MapCellKind, int> cells;
  for (int no = 1; no <= kLayoutCount; ++no) {
    const FloorLayout layout = LayoutByNumber(no);
    EXPECT_EQ(layout[kStartCell].kind, MapCellKind::Floor) << no;
    EXPECT_EQ(layout[kExitCell].kind, MapCellKind::Floor) << no;
    for (const MapCell cell : kMapCells) ++cells[layout[cell].kind];
  }
  using enum MapCellKind;
  // The counts add up to 3600, which is 36 cells in each of 100 layouts.
  const std::map<MapCellKind, int> expected = {{Wall, 1385}, {Floor, 941},      {HiddenPassage, 27}, {Event, 532},
                                               {Enemy, 413}, {ArtifactBox, 79}, {WeaponBox, 223}};
  EXPECT_EQ(cells, expected);
  EXPECT_EQ((LayoutByNumber(1)[{2, 5}]), (MapCellCode{WeaponBox, 3}));
}

TEST(Layouts, ExitsLieAtTheExpectedDistances) {
  std::map<std::size_t, int> layouts_by_steps;
  std::set<int> shortened;
  for (int no = 1; no <= kLayoutCount; ++no) {
    const std::size_t steps = Way(MakeWalkGrid(LayoutByNumber(no), false), kStartCell, kExitCell).size();
    ++layouts_by_steps[steps];
    if (Way(MakeWalkGrid(LayoutByNumber(no), true), kStartCell, kExitCell).size() < steps) shortened.insert(no);
  }
  // A layout without a way to the exit would be counted under 0 steps.
  const std::map<std::size_t, int> expected = {{8, 28}, {10, 14}, {12, 14}, {14, 39}, {16, 1}, {18, 1}, {20, 3}};
  EXPECT_EQ(layouts_by_steps, expected);
  EXPECT_EQ(shortened, (std::set{1, 6, 26, 31, 36, 37, 54, 69, 71, 72, 80, 91}));
}

TEST(Layouts, OnlyThreeBoxRoomsNeedTheHiddenPassages) {
  for (const bool passages_open : {false, true}) {
    std::map<int, int> cut_off;
    for (int no = 1; no <= kLayoutCount; ++no) {
      const WalkGrid grid = MakeWalkGrid(LayoutByNumber(no), passages_open);
      for (const MapCell cell : kMapCells) {
        // The start cell is skipped because the path to itself is empty and would count as cut
        // off.
        if (cell != kStartCell && !grid[cell] && Way(grid, kStartCell, cell).empty()) ++cut_off[no];
      }
    }
    EXPECT_EQ(cut_off, (passages_open ? std::map<int, int>{} : std::map<int, int>{{69, 5}, {89, 5}, {90, 5}}));
  }
}

TEST(Layouts, DeeperFloorsDrawFromMoreOfThem) {
  // The limit rises by ten every ten floors up to floor 40; after that all 100 are open.
  for (const auto& [floor, last] : {std::pair{0, 10}, {10, 10}, {11, 20}, {30, 30}, {31, 40}, {40, 40}, {41, 100}}) {
    EXPECT_EQ(LastLayoutOfFloor(floor), last) << floor;
  }
}

TEST(PathSearch, BreaksTiesAlongTheRowFirst) {
  EXPECT_EQ(Way({}, {0, 0}, {1, 1}), (Path{{0, 1}, {1, 1}}));
  EXPECT_EQ(Way({}, {0, 0}, {3, 8}),
            (Path{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {1, 8}, {2, 8}, {3, 8}}));
}

TEST(PathSearch, FindsNoWayToItsOwnCellOrThroughACornerUnlessDiagonalsAreOn) {
  WalkGrid boxed_in;
  boxed_in[{0, 1}] = boxed_in[{1, 0}] = true;
  EXPECT_EQ(Way({}, {2, 2}, {2, 2}), Path{});
  EXPECT_EQ(Way(boxed_in, {0, 0}, {1, 1}), Path{});
  // Both neighbours are blocked, so only the diagonal step, a single one, reaches the corner.
  EXPECT_EQ(Way(boxed_in, {0, 0}, {1, 1}, true), (Path{{1, 1}}));
}

}  // namespace
}  // namespace tormalune

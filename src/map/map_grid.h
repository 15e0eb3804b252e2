#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace tormalune {

inline constexpr int kMapRows = 4;
inline constexpr int kMapColumns = 9;
inline constexpr std::size_t kMapCellCount = kMapRows * kMapColumns;

/// A cell of the floor; both numbers count from 0.
struct MapCell {
  int row = 0;
  int column = 0;

  constexpr bool operator==(const MapCell&) const = default;
  constexpr bool IsOnMap() const { return row >= 0 && row < kMapRows && column >= 0 && column < kMapColumns; }
  /// "<row>_<column>": the name of the cell's tile.
  std::string TileNo() const { return std::to_string(row) + "_" + std::to_string(column); }
};

inline constexpr MapCell kStartCell{0, 0};
inline constexpr MapCell kExitCell{0, kMapColumns - 1};

/// Every cell, row by row.
inline constexpr auto kMapCells = [] {
  std::array<MapCell, kMapCellCount> cells{};
  for (int i = 0; MapCell & cell : cells) {
    cell = {i / kMapColumns, i % kMapColumns};
    ++i;
  }
  return cells;
}();

/// One value for each cell of the floor.
template <typename T>
class MapGrid {
 public:
  constexpr T& operator[](MapCell cell) { return values_.at(IndexOf(cell)); }
  constexpr const T& operator[](MapCell cell) const { return values_.at(IndexOf(cell)); }
  bool operator==(const MapGrid&) const = default;

 private:
  static constexpr std::size_t IndexOf(MapCell cell) {
    return static_cast<std::size_t>(cell.row * kMapColumns + cell.column);
  }

  std::array<T, kMapCellCount> values_{};
};

}  // namespace tormalune

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "map/cell_detail.h"

// The three texts that carry a floor over a restart. Every reader skips a record that it cannot use.

namespace tormalune {

/// "StageData_MapDetail": one record for each cell, row by row.
std::string FloorDetailsText(const FloorDetails& details);
FloorDetails ParseFloorDetails(std::string_view text);

/// "StageData_DollPosition".
std::string DollPositionText(MapCell cell);
/// The start cell when the text names no cell of the floor.
MapCell ParseDollPosition(std::string_view text);

/// A buff that outlasts battles, with the share of its duration that is left.
struct SavedStageBuff {
  int UnitNo = 0;
  std::string Code;
  float Duration = 0;
  float Fill = 0;

  bool operator==(const SavedStageBuff&) const = default;
};

/// "StageData_UnitBuff".
std::string StageBuffsText(std::span<const SavedStageBuff> buffs);
std::vector<SavedStageBuff> ParseStageBuffs(std::string_view text);

}  // namespace tormalune

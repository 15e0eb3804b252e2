#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_ports.h"
#include "core/weapon.h"
#include "map/cell_detail.h"

// The texts that carry a floor over a restart. Every reader skips a record that it cannot use.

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

/// An event's battle that is over, with what it stakes, until the party is back on the map to settle it.
struct SavedEventBattle {
  MapEventCode Code = MapEventCode::None;
  std::optional<BattleResult> Result;
  int Stake = 0;
  /// The artifact that an upgrade gives up, where the event chose it.
  ArtifactCode Artifact = ArtifactCode::None;

  bool operator==(const SavedEventBattle&) const = default;
};

/// "StageData_EventBattle".
std::string EventBattleText(const SavedEventBattle& battle);
/// No code when the text names no event.
SavedEventBattle ParseEventBattle(std::string_view text);

/// A found weapon that is stored already, while its card waits for the player.
struct SavedFoundWeapon {
  WeaponSlot Slot;
  WeaponCode Code;
};

/// "StageData_FoundWeapon".
std::string FoundWeaponText(const Weapon& weapon);
/// Nothing when the text names no inventory or overflow slot, or no code.
std::optional<SavedFoundWeapon> ParseFoundWeapon(std::string_view text);

}  // namespace tormalune

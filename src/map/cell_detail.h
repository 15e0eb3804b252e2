#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "content/weapon_types.h"
#include "map/event_code.h"
#include "map/map_grid.h"

namespace tormalune {

inline constexpr int kMaxEnemyPower = 9;

/// The leader of an enemy group. A boss has the skin type of a princess, but keeps its rolled class.
struct EnemyDetail {
  UnitTribe Tribe = UnitTribe::None;
  UnitClass Class = UnitClass::None;
  UnitSkinType SkinType;
  WeaponCode FrontWeaponCode;
  /// Empty for a class with one weapon.
  WeaponCode BackWeaponCode;
  int EnemyPower = 0;

  bool operator==(const EnemyDetail&) const = default;
};

struct EventDetail {
  MapEventCode EventCode = MapEventCode::None;
  int EventPower = 0;

  bool operator==(const EventDetail&) const = default;
};

TORMALUNE_NAMED_ENUM(MapBoxCode, ArtifactBox, WeaponBox)

struct BoxDetail {
  MapBoxCode BoxCode = MapBoxCode::None;
  int BoxPower = 0;

  /// "WeaponBox_3": names the box's picture, and the kind of key that it takes.
  std::string BoxType() const { return ToString(BoxCode) + "_" + std::to_string(BoxPower); }
  bool operator==(const BoxDetail&) const = default;
};

/// What stands on a cell now; `std::monostate` when nothing is, or nothing is left.
using MapDetailInfo = std::variant<std::monostate, EnemyDetail, EventDetail, BoxDetail>;
using FloorDetails = MapGrid<MapDetailInfo>;

/// The saved form: `key:value` fields, each closed by "^"; "" for nothing.
std::string MapDetailText(const MapDetailInfo& detail);
/// A text that does not describe something playable reads as nothing.
MapDetailInfo ParseMapDetail(std::string_view text);

}  // namespace tormalune

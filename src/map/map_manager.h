#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "map/cell_detail.h"
#include "map/layouts.h"
#include "map/map_layout.h"
#include "platform/actor.h"

namespace tormalune {

class MapEnemy;

/// What the floor map asks of the map events.
class MapEventPort {
 public:
  virtual ~MapEventPort() = default;

  /// A code drawn from the list of a power from 1 to `kMaxEventPower`.
  virtual MapEventCode GetEventCode(int EventPower) = 0;
  /// Each adds the figure of a cell as the one child of `holder`, which stands on the middle of the cell's tile.
  virtual void MakeMapEventObject(Node& holder, const EventDetail& event) = 0;
  virtual void MakeMapBoxObject(Node& holder, const BoxDetail& box) = 0;
};

/// The current floor: its layout, what stands on its cells, where the party can walk, and the screen that shows it.
class Map_Manager_Cntr : public Actor {
 public:
  /// Chooses the floor's layout at once.
  explicit Map_Manager_Cntr(Scene& scene);

  FloorLayout MapData;
  FloorDetails MapDetail;

  std::function<void(MapCell)> on_tile_tap;
  Action on_door_tap;

  void Connect(MapEventPort& events) { events_ = &events; }

  // Making a floor, in this order.
  /// Empties every cell. Take the party's token out first.
  void ClearFloor();
  /// Takes the stored layout, or draws and stores one when there is none.
  void SelectMapData();
  /// Rolls what stands on each cell.
  void MapDetailInfoSetting();
  /// Takes saved details instead, but for those that have no place in the layout.
  void RestoreMapDetail(const FloorDetails& saved);
  void MapTileSetting();
  void MapObjectSetting();

  /// Rebuilds the walk grid and the tiles; the magic glasses open the hidden passages.
  void MakeMapTile();
  /// The infected eye hides the enemies' powers.
  void UpdateEnemyPowerLabels();
  void FreezeEnemies(bool frozen);

  /// The cells entered on the shortest way; empty when there is none.
  std::vector<MapCell> FindWay(MapCell StartPoint, MapCell EndPoint) const;
  /// Makes a tile blink, in place of the last.
  void SelectTile(MapCell cell);

  Node& Screen_Map() const { return *layout_.screen; }
  Node& CellHolder(MapCell cell) const { return *layout_.holders[cell]; }

 private:
  int Floor() const;
  bool HasBossOn(MapCell cell) const;
  MapDetailInfo RollDetail(MapCellCode code);
  EventDetail GetEventDetailInfo(int EventPower);
  bool Fits(MapCell cell, const MapDetailInfo& detail) const;
  void MakeEnemyDoll(MapCell cell, const EnemyDetail& enemy);
  std::vector<MapEnemy*> Enemies() const;

  MapScreenLayout layout_;
  MapEventPort* events_ = nullptr;
  WalkGrid matrix;
  std::optional<MapCell> Selected_Tile_No;
};

}  // namespace tormalune

/*
 * Turns a numbered layout into a playable floor: layout codes become details, details become
 * figures under the cell holders, and the walk grid decides which tiles show. The floor number,
 * the layout number and the artifacts are read from the store. Each step of making a floor uses
 * what the earlier ones left, so the layout has to be chosen before details are rolled or
 * restored, and both before the objects are set. The event port starts null, so it must be
 * connected before an event is rolled or an event or box figure is made.
 */
#include "map/map_manager.h"

#include "core/artifact_checks.h"
#include "core/keys.h"
#include "map/enemy_rolls.h"
#include "map/floor_dressing.h"
#include "map/map_enemy.h"
#include "map/path_search.h"
#include "platform/random.h"
#include "platform/widgets.h"
#include "shell/behaviours.h"

namespace tormalune {
namespace {

constexpr Color kFloorTint = Color::Bytes(37, 43, 59);
constexpr Color kPassageTint = Color::Bytes(44, 146, 209);
constexpr float kDeselectSeconds = 0.5f;

// Whatever is not an artifact box comes out as a weapon box, so this is to be called for the two
// box kinds alone, as RollDetail does.
BoxDetail GetBoxDetailInfo(MapCellCode code) {
  return {code.kind == MapCellKind::ArtifactBox ? MapBoxCode::ArtifactBox : MapBoxCode::WeaponBox, code.power};
}

}  // namespace

Map_Manager_Cntr::Map_Manager_Cntr(Scene& scene) : Actor(scene), layout_(BuildMapScreen(scene)) {
  // The cell is captured by value because the loop variable is gone by the time of a tap. The
  // handler is looked up at that moment, so it can be assigned after construction.
  for (const MapCell cell : kMapCells) layout_.tiles[cell]->on_tap = [this, cell] { on_tile_tap(cell); };
  layout_.door->on_tap = [this] { on_door_tap(); };
  SelectMapData();
}

void Map_Manager_Cntr::ClearFloor() {
  MapDetail = {};
  for (const MapCell cell : kMapCells) CellHolder(cell).DestroyChildren();
}

void Map_Manager_Cntr::SelectMapData() {
  int layout_no = keys::MapTypeNo().Get(store());
  // A stored number outside 1 to kLayoutCount counts as none. The drawn number is stored, so a
  // later call finds the same layout.
  if (layout_no < 1 || layout_no > kLayoutCount) {
    layout_no = random().Range(1, LastLayoutOfFloor(Floor()) + 1);
    keys::MapTypeNo().Set(store(), layout_no);
  }
  MapData = LayoutByNumber(layout_no);
}

void Map_Manager_Cntr::MapDetailInfoSetting() {
  for (const MapCell cell : kMapCells) {
    // The boss takes the exit cell whatever the layout has there, and that cell's code is then not
    // rolled.
    MapDetail[cell] =
        HasBossOn(cell) ? GetEnemyDetailInfo(Floor(), random(), kMaxEnemyPower, true) : RollDetail(MapData[cell]);
  }
}

MapDetailInfo Map_Manager_Cntr::RollDetail(MapCellCode code) {
  switch (code.kind) {
    case MapCellKind::Event: return GetEventDetailInfo(code.power);
    case MapCellKind::Enemy: return GetEnemyDetailInfo(Floor(), random(), code.power, false);
    case MapCellKind::ArtifactBox:
    case MapCellKind::WeaponBox: return GetBoxDetailInfo(code);
    default: return {};
  }
}

EventDetail Map_Manager_Cntr::GetEventDetailInfo(int EventPower) {
  // The code is drawn here and kept in the detail, so a restored floor shows the same event
  // without another draw.
  return {events_->GetEventCode(EventPower), EventPower};
}

void Map_Manager_Cntr::RestoreMapDetail(const FloorDetails& saved) {
  for (const MapCell cell : kMapCells) MapDetail[cell] = Fits(cell, saved[cell]) ? saved[cell] : MapDetailInfo();
}

// Compares kinds, not powers. An empty detail falls through to the box test, where either answer
// leaves the cell empty.
bool Map_Manager_Cntr::Fits(MapCell cell, const MapDetailInfo& detail) const {
  const MapCellKind kind = MapData[cell].kind;
  if (std::holds_alternative<EnemyDetail>(detail)) return kind == MapCellKind::Enemy || HasBossOn(cell);
  if (std::holds_alternative<EventDetail>(detail)) return kind == MapCellKind::Event;
  return kind == MapCellKind::ArtifactBox || kind == MapCellKind::WeaponBox;
}

void Map_Manager_Cntr::MapTileSetting() {
  layout_.floor_number->SetText(std::to_string(Floor()));
  DressFloor(layout_, decor_random());
  MakeMapTile();
}

void Map_Manager_Cntr::MakeMapTile() {
  // True in the grid means blocked, for the tiles here as for the path search.
  matrix = MakeWalkGrid(MapData, Common::CheckArtifactHave(store(), ArtifactCode::MagicGlasses));
  for (const MapCell cell : kMapCells) {
    layout_.slabs[cell]->SetVisible(!matrix[cell]);
    layout_.tiles[cell]->SetVisible(!matrix[cell]);
    layout_.tiles[cell]->color = MapData[cell].kind == MapCellKind::HiddenPassage ? kPassageTint : kFloorTint;
  }
}

void Map_Manager_Cntr::MapObjectSetting() {
  for (const MapCell cell : kMapCells) {
    const MapDetailInfo& detail = MapDetail[cell];
    if (const auto* enemy = std::get_if<EnemyDetail>(&detail)) MakeEnemyDoll(cell, *enemy);
    if (const auto* event = std::get_if<EventDetail>(&detail)) events_->MakeMapEventObject(CellHolder(cell), *event);
    if (const auto* box = std::get_if<BoxDetail>(&detail)) events_->MakeMapBoxObject(CellHolder(cell), *box);
  }
  // The labels come last because the dolls are found by walking the holders.
  UpdateEnemyPowerLabels();
}

void Map_Manager_Cntr::MakeEnemyDoll(MapCell cell, const EnemyDetail& enemy) {
  CellHolder(cell).Add<MapEnemy>("EnemyDoll_" + std::to_string(enemy.EnemyPower), enemy);
}

void Map_Manager_Cntr::UpdateEnemyPowerLabels() {
  const bool known = !Common::CheckArtifactHave(store(), ArtifactCode::InfectedEye);
  for (MapEnemy* enemy : Enemies()) enemy->ShowPower(known);
}

void Map_Manager_Cntr::FreezeEnemies(bool frozen) {
  for (MapEnemy* enemy : Enemies()) enemy->SetFrozen(frozen);
}

// Dolls are picked out by type, since a holder may also carry other objects such as the party's
// token. The pointers hold only until those children are destroyed.
std::vector<MapEnemy*> Map_Manager_Cntr::Enemies() const {
  std::vector<MapEnemy*> enemies;
  for (const MapCell cell : kMapCells) {
    for (const auto& object : CellHolder(cell).children()) {
      if (auto* enemy = dynamic_cast<MapEnemy*>(object.get())) enemies.push_back(enemy);
    }
  }
  return enemies;
}

std::vector<MapCell> Map_Manager_Cntr::FindWay(MapCell StartPoint, MapCell EndPoint) const {
  // FindPath takes the end first. Each call searches with a new AStar, and false rules out
  // diagonal steps.
  return AStar(matrix).FindPath(EndPoint, StartPoint, false);
}

void Map_Manager_Cntr::SelectTile(MapCell cell) {
  if (Selected_Tile_No) {
    Button& last = *layout_.tiles[*Selected_Tile_No];
    SetTwinkleBlack(last, false);
    tween::ColorTo(last, kFloorTint, kDeselectSeconds);
  }
  Selected_Tile_No = cell;
  // Tapping one tile, another, then the first again within half a second finds its fade still
  // running; it is stopped before the new blink starts.
  tween::Kill(*layout_.tiles[cell]);
  SetTwinkleBlack(*layout_.tiles[cell], true);
}

int Map_Manager_Cntr::Floor() const { return keys::Dungeon_Floor().Get(store()); }

bool Map_Manager_Cntr::HasBossOn(MapCell cell) const { return cell == kExitCell && IsBossFloor(Floor()); }

}  // namespace tormalune

#pragma once

#include <optional>

#include "map/map_grid.h"
#include "stage/stage_concern.h"

namespace tormalune {

/// How long the party takes over one step; a step's arrival falls due then.
inline constexpr float kSecondsPerCell = 0.3f;

/// Turns a tap on a tile into a walk, one paid step after another, and keeps the walk budget.
class PartyWalk : public StageConcern {
 public:
  explicit PartyWalk(Stage_Manager_Cntr& stage);

  void TileClick(MapCell tile);
  /// Ends the walk where the party is.
  void InitDollMove();
  /// Ends the walk on the cell that the party is stepping onto, which it reaches as usual.
  void StopAfterThisStep();
  bool IsMoving() const { return DollMoving_YN; }

  /// Adds a signed number of steps, up to the maximum. Whoever takes steps makes sure that there are enough.
  void WalkChange(int Count);

 private:
  bool AcceptsTaps() const;
  void FindWay(MapCell tile);
  Routine IE_GoToWay(std::vector<MapCell> way);
  void TileMove(MapCell cell);
  void DollMove(MapCell cell);
  void EndStep();
  /// Sets the steps left and shows them, without storing them.
  void ShowWalkCount(int count);

  std::optional<MapCell> Target_Tile_No;
  bool DollMoving_YN = false;
  /// The cost of the step under way, which is stored when the cell that it reaches is saved.
  int step_in_flight_ = 0;
};

}  // namespace tormalune

#pragma once

#include "stage/stage_concern.h"

namespace tormalune {

/// The ways off a floor: down to the next one, or out of the run and back to the lobby.
class FloorPassage : public StageConcern {
 public:
  explicit FloorPassage(Stage_Manager_Cntr& stage);

  /// Asks whether to go down, or says that there is no further floor.
  void OfferNextFloor();
  /// Goes to the floor after the stored one; to go elsewhere, store the floor before that one first.
  void GoNextFloor() { Start(IE_GoNextFloor()); }

  void GiveUp_Step_1();
  void GiveUp_Step_2();
  /// Stops all that is under way, and clears the run from the store.
  void EndRun();
  void GoLobby();

 private:
  void DoorClick();
  Routine IE_GoNextFloor();
  void RecordDeepestFloors();
  void MakeStage();
  void InitStage();
  /// Pays for a newly reached deepest floor; true when it did.
  bool FirstFloorReward();
  void AnnounceFirstFloorReward();
  void SceneLoad_Home();
};

}  // namespace tormalune

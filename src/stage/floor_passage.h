#pragma once

#include <functional>

#include "stage/stage_concern.h"

namespace tormalune {

/// The ways off a floor: down to the next one, or out of the run and back to the lobby.
class FloorPassage : public StageConcern {
 public:
  explicit FloorPassage(Stage_Manager_Cntr& stage);

  /// Asks whether to go down, or says that there is no further floor.
  void OfferNextFloor();
  /// Goes to the floor after the stored one.
  void GoNextFloor() { GoFloorsOn(1); }
  /// Goes that many floors down, or up for a negative number. `fare` is paid in the step that builds the floor, so that
  /// a game closed on the way has neither paid nor moved.
  void GoFloorsOn(int floors, std::function<void()> fare = {}) { Start(IE_GoNextFloor(floors, std::move(fare))); }

  void GiveUp_Step_1();
  void GiveUp_Step_2();
  /// Stops all that is under way, and clears the run from the store.
  void EndRun();
  void GoLobby();

 private:
  void DoorClick();
  Routine IE_GoNextFloor(int floors, std::function<void()> fare);
  void RecordDeepestFloors();
  void MakeStage();
  void InitStage();
  /// Pays for a newly reached deepest floor; true when it did.
  bool FirstFloorReward();
  void AnnounceFirstFloorReward();
  void SceneLoad_Home();
};

}  // namespace tormalune

#pragma once

#include "stage/stage_concern.h"

namespace tormalune {

enum class StageView { Map, Battle };

/// The track of a battle against the enemies of the map, or of an event.
std::string BattleMusicName(int floor, bool on_exit, bool event_battle);

/// Switches between the map and the battle view that lies under it.
class StageViews : public StageConcern {
 public:
  explicit StageViews(Stage_Manager_Cntr& stage);

  /// Shows the battle that the caller has set up, and starts it after a countdown.
  void GoBattle();
  /// Drops a countdown that is running, and the outcome of a battle that has just been decided.
  void CallOffBattle();
  /// From a battle's set-up until the party is back on the map.
  bool IsBattleUnderWay() const;

  /// Fades over to a view between battles, for a look at the party and back.
  void ChangeStageScreen(StageView view);
  void ButtonClick_ChangeStageScreen();
  /// Puts the map back at once, with its button and without a pending aim, for a floor seen afresh.
  void ShowMapView();

 private:
  Routine IE_GoBattle();
  Routine IE_ChangeStageScreen(StageView view);
  void GoMap();
  void StopAiming();

  /// The battle's own status ends with the deciding blow, a while before its result is shown.
  bool battle_started_ = false;
};

}  // namespace tormalune

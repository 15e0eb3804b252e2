#pragma once

#include "stage/stage_concern.h"

namespace tormalune {

enum class StageData { MapDetail, DollPosition, UnitBuff, All };

/// Keeps the floor, the party's cell and its stage buffs in the store.
class RunSaves : public StageConcern {
 public:
  using StageConcern::StageConcern;

  /// Writes nothing once the run has ended, since a saved floor is what marks a run as in progress.
  void SaveStageData(StageData Type);
  /// The same a moment of game time later.
  Routine IE_SaveStageData(StageData Type);
  /// The floor and the party's cell, once what stood there is used up.
  void SaveMapAndPosition();

  /// Reads the floor's details back.
  void LoadStageData();
  /// Gives the party its saved buffs again.
  void CheckStageBuff();

 private:
  std::string UnitBuffText() const;
};

}  // namespace tormalune

#pragma once

#include "stage/stage_concern.h"

namespace tormalune {

/// What waits for the party when it is back on the map: its level-ups, and the stake of an event's battle.
class BattleRewards : public StageConcern {
 public:
  using StageConcern::StageConcern;

  /// Offers the first level-up that is due; only when there is none does it settle the event's battle.
  void CheckBattleReward();
  /// Stores the stake of the event's battle that has just ended, so that leaving the game before it is settled on the
  /// map loses nothing; it is cleared in the step that settles it.
  void KeepEventBattle();
  /// Settles the stake that a resumed run was left with, after any level-ups that are due.
  void ResumeEventBattle();

 private:
  bool IsLevelUpDue(const Unit_Cntr& unit) const;
  void SettleEventBattle();
  void UpgradeArtifact(ArtifactCode before, ArtifactCode after);
  void SettleDuel(bool won);
};

}  // namespace tormalune

/*
 * Gives battle code and shell code their own narrow views of the run, with a single object
 * implementing both interfaces over one stage reference, so that neither side has to include the
 * stage manager.
 */
#pragma once

#include "battle/battle_ports.h"
#include "shell/ports.h"

namespace tormalune {

class Stage_Manager_Cntr;

/// The run as the battle and the shell see it.
class RunLink : public BattleRunPort, public ShellRunPort {
 public:
  explicit RunLink(Stage_Manager_Cntr& stage) : stage_(stage) {}

  BattleEncounter Encounter() const override;
  void CheckArtifact() override;
  void ArtifactTwinkle(ArtifactCode code) override;
  void RemoveArtifact(ArtifactCode code, float redraw_delay) override;
  bool IsArtifactAimed() const override;
  void UseAimedArtifact(Unit_Cntr& unit) override;
  void CancelAimedArtifact() override;
  float CheckStress(float stress) const override;
  void DungeonCoinChange(int coins) override;
  void SetEventBattleResult(BattleResult result) override;
  void SaveStageDataAll() override;
  void EndRun() override;

  bool IsInBattle() const override;
  void GiveUp_Step_1() override;
  void ScreenStatusUpOrDown(bool up) override;

 private:
  // Not owned: the stage must outlive this link, which cannot be rebound to another one.
  Stage_Manager_Cntr& stage_;
};

}  // namespace tormalune

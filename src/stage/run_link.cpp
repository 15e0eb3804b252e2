/*
 * Gives its callers one narrow way into the run, by passing requests on to the stage's parts. It
 * keeps no state of its own here; Encounter gathers the facts a battle starts from, and
 * SaveStageDataAll adds a condition to the plain save.
 */
#include "stage/run_link.h"

#include "stage/stage_manager.h"

namespace tormalune {

BattleEncounter RunLink::Encounter() const {
  const auto* enemy = std::get_if<EnemyDetail>(&stage_.map.MapDetail[stage_.Doll_Position]);
  // The enemy is copied, so the result stays valid after CellArrival empties the cell. A cell
  // without one, as in an ambush, gives an empty optional.
  return {.cell_enemy = enemy ? std::optional(*enemy) : std::nullopt,
          .on_exit = stage_.Doll_Position == kExitCell,
          .DoingEventCode = stage_.events().DoingEventCode};
}

void RunLink::CheckArtifact() { stage_.artifacts.CheckArtifact(); }

void RunLink::ArtifactTwinkle(ArtifactCode code) { stage_.bars.ArtifactTwinkle(code); }

void RunLink::RemoveArtifact(ArtifactCode code, float redraw_delay) {
  stage_.artifacts.RemoveArtifact(code, redraw_delay);
}

bool RunLink::IsArtifactAimed() const { return stage_.artifact_use.IsAiming(); }

void RunLink::UseAimedArtifact(Unit_Cntr& unit) { stage_.artifact_use.UseArtifact_Step_2(unit); }

void RunLink::CancelAimedArtifact() { stage_.artifact_use.Cancel(); }

float RunLink::CheckStress(float stress) const { return stage_.artifacts.CheckStress(stress); }

void RunLink::DungeonCoinChange(int coins) { stage_.bars.DungeonCoinChange(coins); }

void RunLink::SetEventBattleResult(BattleResult result) { stage_.EventBattleResult = result; }

void RunLink::SaveStageDataAll() {
  stage_.saves.SaveStageData(StageData::All);
  // Once the run has ended its stage data are reset, so no event battle is kept for it.
  if (!stage_.Stage_End_YN) stage_.rewards.KeepEventBattle();
}

void RunLink::EndRun() { stage_.passage.EndRun(); }

bool RunLink::IsInBattle() const { return stage_.battle.IsFighting(); }

void RunLink::GiveUp_Step_1() { stage_.passage.GiveUp_Step_1(); }

void RunLink::ScreenStatusUpOrDown(bool up) { stage_.bars.ScreenStatusUpOrDown(up); }

}  // namespace tormalune

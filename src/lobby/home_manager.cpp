/*
 * Opens the lobby: an entry that never became a run is repaid first, then a stored map leads to
 * the question whether to continue that run or end it.
 */
#include "lobby/home_manager.h"

#include "core/keys.h"
#include "lobby/formation/formation_rules.h"
#include "stage/run_reset.h"

namespace tormalune {

void Home_Manager_Cntr::StartLobby() {
  RepayUnstartedEntry(store());
  menu().shell().StartLobby();
  if (keys::StageData_MapDetail().Get(store()).empty()) return;
  system().OnConfirm(
      "StageContinue", [this] { StageContinue(); }, [this] { EndSavedRun(); });
  // Both answers are registered before the question opens.
  system().OpenConfirm("StageContinue", lang().Format("Home_Manager_1", keys::Dungeon_Floor().Get(store())));
}

void Home_Manager_Cntr::StageContinue() { menu().LeaveForDungeon(); }

void Home_Manager_Cntr::EndSavedRun() {
  ResetStageData(store());
  if (on_run_ended) on_run_ended();
}

}  // namespace tormalune

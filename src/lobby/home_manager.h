#pragma once

#include "lobby/lobby_screen.h"

namespace tormalune {

/// Starts the lobby scene, and offers to continue a saved run.
class Home_Manager_Cntr : public LobbyScreen {
 public:
  using LobbyScreen::LobbyScreen;

  /// Told when the player has declined a saved run, which ends it.
  Action on_run_ended;

  void StartLobby();

 private:
  void StageContinue();
  void EndSavedRun();
};

}  // namespace tormalune

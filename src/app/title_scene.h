/*
 * Keeps the title manager and the online managers as members, so the callbacks between them last
 * as long as the scene.
 */
#pragma once

#include "app/game.h"
#include "online/online_managers.h"
#include "shell/shell.h"
#include "shell/title_manager.h"

namespace tormalune {

class TitleScene : public ShellScene {
 public:
  explicit TitleScene(Game& game);

  void Start() override;

 private:
  Title_Manager_Cntr title_;
  OnlineManagers online_;
};

}  // namespace tormalune

/*
 * Keeps the lobby's managers as members of its scene, so they live as long as it does.
 */
#pragma once

#include "lobby/home_manager.h"
#include "lobby/menu_manager.h"
#include "online/online_managers.h"
#include "shell/shell.h"

namespace tormalune {

class Game;

/// The lobby.
class HomeScene : public ShellScene {
 public:
  explicit HomeScene(Game& game);

  void Start() override;

  Menu_Manager_Cntr& menu() { return menu_; }
  OnlineManagers& online() { return online_; }

 private:
  // Must stay above home_, which is constructed from it.
  Menu_Manager_Cntr menu_;
  Home_Manager_Cntr home_;
  OnlineManagers online_;
};

}  // namespace tormalune

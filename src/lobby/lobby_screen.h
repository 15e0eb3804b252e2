#pragma once

#include "lobby/menu_manager.h"
#include "shell/shell.h"

namespace tormalune {

/// The base of the lobby's screens and panels: it gives them the lobby's shared state and the shell.
class LobbyScreen : public Actor {
 public:
  explicit LobbyScreen(Menu_Manager_Cntr& menu) : Actor(menu.scene()), menu_(menu) {}

 protected:
  Menu_Manager_Cntr& menu() const { return menu_; }
  const Lang_Manager_Cntr& lang() const { return menu_.shell().lang; }
  System_Manager_Cntr& system() const { return menu_.shell().system; }
  Sound_Manager_Cntr& sound() const { return menu_.shell().sound; }
  /// The roster number of the unit on show.
  int unit_no() const { return menu_.Screen_Unit_UnitNo; }
  /// A message made of the texts of two language keys.
  void ShowTwoLines(std::string_view first_key, std::string_view second_key) const {
    system().OpenSystemMessage(lang().getText(first_key) + "\n" + lang().getText(second_key));
  }

 private:
  Menu_Manager_Cntr& menu_;
};

}  // namespace tormalune

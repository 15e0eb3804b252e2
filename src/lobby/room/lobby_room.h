#pragma once

#include <array>

#include "core/data_manager.h"
#include "lobby/lobby_screen.h"

namespace tormalune {

class Figure;

/// The guild hall: the objects that lead to the lobby's screens, and the first units of the roster standing about.
class LobbyRoom : public LobbyScreen {
 public:
  explicit LobbyRoom(Menu_Manager_Cntr& menu);

  /// Dresses the standing figures again from the store.
  void RefreshHomeUnit();
  /// Renews the weapons of a unit's standing figure, if it has one.
  void ChangeWeapon(int unit_no);
  /// Whether a drag looks around the hall.
  void SetPanning(bool on);

 private:
  void AddFigures(Node& room);

  /// Entry k - 1 is unit k's; null for a number that was free when the lobby started.
  std::array<Figure*, Data_Manager_Cntr::HomeUnitCount - 1> figures_{};
};

}  // namespace tormalune

#pragma once

#include "lobby/lobby_screen.h"

namespace tormalune {

/// How many floors a ticket adds to a unit's deepest.
enum class FloorTicket { Ten = 10, Hundred = 100 };

/// What the unit screen's buttons do to the unit on show. Each asks first, and redraws the screen after a "yes".
class UnitOperations : public LobbyScreen {
 public:
  using LobbyScreen::LobbyScreen;

  void UnitFire_Step_1();
  void StarUpgrade_Step_1();
  void MaxFloorUp_Step_1(FloorTicket ticket);

 private:
  void UnitFire_Step_2();
  void StarUpgrade_Step_2();
  void MaxFloorUp_Step_2(FloorTicket ticket);

  int Grade() const;
};

}  // namespace tormalune

#pragma once

#include "lobby/formation/formation_layout.h"
#include "lobby/lobby_screen.h"

namespace tormalune {

/// Where a run is prepared: the party, the supplies and the start floor.
class FormationScreen : public LobbyScreen {
 public:
  explicit FormationScreen(Menu_Manager_Cntr& menu);

  void OpenPositionScreen();
  void ClosePositionScreen();

 private:
  void ShowParty();
  void SelectPosition(int position);
  void SelectPositionUnit(int roster_no);

  void ShowSupplies();
  void Purchase_Supply_Step_1(const Supply& supply);
  void Purchase_Supply_Step_2(const Supply& supply);

  void FloorChange(FloorStep step);
  void EnterDungeon_Step_1();
  void EnterDungeon_Step_2();

  FormationLayout layout_;
};

}  // namespace tormalune

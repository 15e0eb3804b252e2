#pragma once

#include "lobby/lobby_screen.h"
#include "lobby/units/unit_layout.h"
#include "lobby/units/unit_operations.h"

namespace tormalune {

/// One unit beside the whole roster. Its slots and buttons lead to everything that can be done with the unit.
class UnitScreen : public LobbyScreen {
 public:
  explicit UnitScreen(Menu_Manager_Cntr& menu);

  /// Draws everything anew for the unit on show, and ends the swap mode. The roster keeps its page.
  void OpenUnitScreen();
  void CloseUnitScreen();

 private:
  void BindButtons();
  void SetIllust_UnitScreen(UnitSkinType skin_type);
  void ShowInfo(const Unit& unit);
  void ShowStocks();

  /// A tap on an entry of the roster.
  void ChangeScreenUnit(int UnitNo);
  void UnitNoChange_Step_1();
  void UnitNoChange_Step_2(int ChangeUnitNo);
  void SetSwapMode(bool on);
  void UnitMerge_Cancel();

  UnitLayout layout_;
  UnitOperations operations_;
  /// Whether the next tap on the roster moves the unit on show there.
  bool UnitNoChange_YN = false;
  /// Whether the roster waits for a unit to merge. Nothing starts that, so it only ever ends.
  bool UnitMerge_YN = false;
};

}  // namespace tormalune

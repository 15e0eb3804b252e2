#pragma once

#include "lobby/lobby_screen.h"

namespace tormalune {

/// Stores the next character of the pre-rolled pool as a new unit or recruit, and returns it. A pool that is used up
/// or damaged is rolled anew, so that there always is one.
Unit DrawCharacter(Store& store, Data_Manager_Cntr& data, const Lang_Manager_Cntr& lang);

/// Draws a character and reveals it on the illustration viewer. The unit is stored before the reveal begins.
class CharacterDraw : public LobbyScreen {
 public:
  using LobbyScreen::LobbyScreen;

  /// Whether a reveal is running; no draw may start until it has ended.
  bool RandomUnit_Doing_YN() const { return revealing_; }
  void GetRandomUnit();

 private:
  void StartReveal();
  /// Ends the reveal, when its time is up or at a tap.
  void GetRandomUnitOnComplete();

  Unit RandomUnit;
  bool revealing_ = false;
};

}  // namespace tormalune

#pragma once

#include <memory>

#include "lobby/lobby_screen.h"

namespace tormalune {

/// The units that were drawn while the roster was full, one at a time, to be hired or dismissed.
class RecruitScreen : public LobbyScreen {
 public:
  explicit RecruitScreen(Menu_Manager_Cntr& menu);
  ~RecruitScreen() override;

  /// Shows a recruit with its base stats. For a free number it says that none is waiting, and closes.
  void OpenTempUnit(int TempUnitNo);

 private:
  struct Layout;

  void GetTempUnit();
  void FireTempUnit_Step_1();
  void FireTempUnit_Step_2();
  /// After the recruit on show has left: shows the one that moved up, or else the one before.
  void ShowNearestRecruit();
  int Grade() const;

  std::unique_ptr<Layout> layout_;
  int ShowingTempUnitNo = Data_Manager_Cntr::FirstRecruitNo;
};

}  // namespace tormalune

#pragma once

#include <vector>

#include "core/weapon_slot.h"
#include "lobby/lobby_screen.h"

namespace tormalune {

class Button;
class Image;
class WeaponTile;

struct SellModeSpec {
  Vec2 grades_at;   ///< The row of the five grade toggles.
  Vec2 buttons_at;  ///< The row of cancel and confirm. "Btn_SelectSell" takes the place of confirm outside the mode.
  float row_width = 346;
  float grades_width = 0;  ///< Of the toggles and their caption; 0 for as wide as the row.
  /// What is said when a grade has been marked, given the grade's name.
  std::function<std::string(const std::string&)> grade_notice;
  /// The slots in which marked grades are sold.
  std::function<std::vector<WeaponSlot>()> slots_on_show;
  Action on_switched;  ///< The mode has been entered or left.
  Action on_sold;
};

/// Selling many pieces at once: picked tiles, and whole grades. The grade marks are stored and shared by all lists.
class SellMode : public LobbyScreen {
 public:
  SellMode(Menu_Manager_Cntr& menu, Node& panel, SellModeSpec spec);

  bool IsOn() const { return SelectSell_YN; }
  /// Whether the mode can be entered: an empty list does not offer it.
  void Offer(bool offered);
  void SellSelect_Cancel() { Switch(false); }
  /// Picks a piece, or puts it back. A locked piece is refused.
  void TogglePick(const WeaponSlot& slot, WeaponTile& tile);

 private:
  struct Pick {
    WeaponSlot slot;
    WeaponTile* tile;
  };

  void AddGradeToggle(int grade, float side);
  void Switch(bool on);
  void SellSelect();
  void SelectWeaponSellGrade(int grade);
  void SellSelect_Confirm();

  SellModeSpec spec_;
  bool SelectSell_YN = false;
  bool offered_ = false;
  std::vector<Pick> OD_SelectSell;
  Node& grades_;
  std::vector<Image*> grade_checks_;
  Button* start_;
  Button* cancel_;
  Button* confirm_;
};

}  // namespace tormalune

#pragma once

#include <vector>

#include "lobby/equipment/sell_mode.h"
#include "shell/ui/frames.h"

namespace tormalune {

class WeaponCard;

/// The overflow: pieces that arrived while their inventory was full, to be taken or sold.
class TempInvenScreen : public LobbyScreen {
 public:
  explicit TempInvenScreen(Menu_Manager_Cntr& menu);

  /// Draws the page that was last shown, and shows the screen.
  void OpenTempInven();
  void CloseTempInven() { screen_.Hide(); }

 private:
  SellModeSpec SellingSpec();
  void BuildList();
  void BuildCard();
  bool CanTurn(int step) const;
  void TempInvenPage(int step);
  void ClickTempInvenSlot(int tile_no);
  void OpenTempWeaponInfo(const WeaponSlot& slot);
  void CloseTempWeaponInfo() { popup_->Hide(); }
  WeaponSlot showing() const { return WeaponSlot::TempInven(ShowingTempInvenNo); }
  void GetTempInvenWeapon();
  void SellTempWeapon_Step_1();
  void SellTempWeapon_Step_2();

  int ShowingTempInvenPage = 1;
  /// The number of the piece on the card.
  int ShowingTempInvenNo = 0;

  ui::ScreenFrame& screen_;
  Image& panel_;
  SellMode selling_;
  std::vector<WeaponTile*> tiles_;
  ui::Pager* pager_ = nullptr;
  Text* hint_ = nullptr;
  Text* empty_ = nullptr;
  Node* popup_ = nullptr;
  WeaponCard* card_ = nullptr;
};

}  // namespace tormalune

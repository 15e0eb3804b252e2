#pragma once

#include <vector>

#include "lobby/equipment/equipment_screen.h"
#include "lobby/equipment/inventory_windows.h"
#include "lobby/equipment/sell_mode.h"
#include "shell/items/weapon_tile.h"

namespace tormalune {

/// The 24 slots of the type on show, with the ways to change the type, to sort and to sell.
class InventoryPanel : public EquipmentPanel {
 public:
  explicit InventoryPanel(EquipmentScreen& screen);

  /// Draws the whole list, which ends the selling mode and closes the detail card.
  void OpenWeaponInven();
  /// Draws one tile, with its exact value.
  void RefreshInvenOneSlot(int slot_no);
  void ShowSelection();
  bool IsSelling() const { return selling_.IsOn(); }

 private:
  SellModeSpec SellingSpec();
  void BuildControls();
  WeaponType type() const { return selection().Screen_Weapon_WeaponType; }
  void DrawTile(int slot_no, TileValue value);
  void ShowCount();
  void ClickInvenWeaponSlot(int slot_no);
  void ChangeSortType(InventoryOrder order);

  Image& panel_;
  SellMode selling_;
  WeaponTypeWindow& type_window_;
  SortWindow& sort_window_;
  std::vector<WeaponTile*> tiles_;
  Text* label_ = nullptr;
  Text* count_ = nullptr;
  Text* empty_ = nullptr;
  Node* sockets_ = nullptr;
  Node* empty_picture_ = nullptr;
  Image* empty_sample_ = nullptr;
  Button* type_button_ = nullptr;
  Node* new_mark_ = nullptr;
  Button* sort_button_ = nullptr;
};

}  // namespace tormalune

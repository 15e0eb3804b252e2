#pragma once

#include <memory>

#include "core/weapon_slot.h"
#include "lobby/lobby_screen.h"

namespace tormalune {

class InventoryPanel;
class RuneWindow;
class UnitInfoPanel;
class UpgradeWindow;
class WeaponDetailPanel;
class WornPanel;
namespace ui {
class ScreenFrame;
}

/// What is chosen on the equipment screen.
struct EquipmentSelection {
  /// The equipment slot 1..10 that takes the type on show; 0 when the unit's class has none.
  int Screen_Weapon_SlotNo = 0;
  /// The type whose inventory is on show.
  WeaponType Screen_Weapon_WeaponType = WeaponType::None;
  /// The piece on the detail card, which all work is done on; no slot while the card is closed.
  WeaponSlot Weapon_Detail_Slot;
};

/// A unit's equipment beside one inventory. The third column holds its stats, or the card of the chosen piece.
class EquipmentScreen : public LobbyScreen {
 public:
  explicit EquipmentScreen(Menu_Manager_Cntr& menu);
  ~EquipmentScreen() override;

  EquipmentSelection selection;

  /// Chooses equipment slot 1..10 of the unit on show, and opens the screen if need be.
  void ClickUnitWeaponSlot(int slot_no);
  /// Draws everything anew for the unit on show, keeping the chosen slot.
  void OpenWeaponScreen();
  /// Goes back to the unit screen.
  void CloseWeaponScreen();
  /// Shows the previous (-1) or the next (1) unit of the roster.
  void WeaponScreenNextOrPrev(int step);
  /// Shows the inventory of a type, with the unit's first slot of that type chosen.
  void ChangeInvenType(WeaponType type);

  /// Draws the worn pieces, the figures and the stats, with what has changed marked.
  void ShowWornChange();
  /// Makes the tiles blink as the selection says.
  void ShowSelection();

  WornPanel& worn() const { return *worn_; }
  InventoryPanel& inventory() const { return *inventory_; }
  UnitInfoPanel& unit_info() const { return *unit_info_; }
  WeaponDetailPanel& detail() const { return *detail_; }
  UpgradeWindow& upgrade() const { return *upgrade_; }
  RuneWindow& runes() const { return *runes_; }
  Menu_Manager_Cntr& lobby() const { return menu(); }
  Node& root() const;

 private:
  ui::ScreenFrame& screen_;
  std::unique_ptr<WornPanel> worn_;
  std::unique_ptr<UnitInfoPanel> unit_info_;
  std::unique_ptr<WeaponDetailPanel> detail_;
  std::unique_ptr<InventoryPanel> inventory_;
  std::unique_ptr<UpgradeWindow> upgrade_;
  std::unique_ptr<RuneWindow> runes_;
};

/// The base of the equipment screen's panels and windows, which reach each other through it.
class EquipmentPanel : public LobbyScreen {
 public:
  explicit EquipmentPanel(EquipmentScreen& screen) : LobbyScreen(screen.lobby()), screen_(screen) {}

 protected:
  // The three columns.
  static constexpr float kColumnY = -30;
  static constexpr float kColumnHeight = 636;
  static constexpr float kWornX = -407;
  static constexpr float kInventoryX = 11;
  static constexpr float kDetailX = 418;
  static constexpr Vec2 kTileSize{82, 74};

  EquipmentScreen& screen() const { return screen_; }
  EquipmentSelection& selection() const { return screen_.selection; }

 private:
  EquipmentScreen& screen_;
};

}  // namespace tormalune

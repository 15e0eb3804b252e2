/*
 * Ties the panels of the equipment screen together through one shared selection and the unit
 * number kept by the menu. A tap or a change of unit first updates these, then has the panels draw
 * themselves from them. The inventory is drawn before the detail card is opened, since drawing the
 * whole list closes the card.
 */
#include "lobby/equipment/equipment_screen.h"

#include "lobby/equipment/equip_rules.h"
#include "lobby/equipment/inventory_panel.h"
#include "lobby/equipment/rune_window.h"
#include "lobby/equipment/unit_info_panel.h"
#include "lobby/equipment/upgrade_window.h"
#include "lobby/equipment/weapon_detail_panel.h"
#include "lobby/equipment/worn_panel.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr int kOverUnitScreen = 10;

}  // namespace

EquipmentScreen::EquipmentScreen(Menu_Manager_Cntr& menu)
    : LobbyScreen(menu),
      screen_(ui::AddScreen(ui::AddCanvas(scene(), "Canvas_Weapon", ui::Layer::Screen, kOverUnitScreen),
                            "Screen_Weapon", {.key = "Equipment_Title", .on_back = [this] { CloseWeaponScreen(); }})),
      worn_(std::make_unique<WornPanel>(*this)),
      unit_info_(std::make_unique<UnitInfoPanel>(*this)),
      detail_(std::make_unique<WeaponDetailPanel>(*this)),
      inventory_(std::make_unique<InventoryPanel>(*this)),
      upgrade_(std::make_unique<UpgradeWindow>(*this)),
      runes_(std::make_unique<RuneWindow>(*this)) {
  menu.AddWallet(screen_.top_bar());
  system().OnBack(BackOrder::Equipment, screen_, [this] { CloseWeaponScreen(); });
}

EquipmentScreen::~EquipmentScreen() = default;

Node& EquipmentScreen::root() const { return screen_; }

void EquipmentScreen::ClickUnitWeaponSlot(int slot_no) {
  selection.Screen_Weapon_SlotNo = slot_no;
  // Slot 1 is entry 0 of the list; at() throws for a number outside the list.
  selection.Screen_Weapon_WeaponType = SlotTypesOfUnit(store(), unit_no()).at(static_cast<std::size_t>(slot_no - 1));
  if (screen_.visible()) {
    inventory_->OpenWeaponInven();
  } else {
    OpenWeaponScreen();
  }
  detail_->OpenWeaponInfoDetail(WeaponSlot::Worn(unit_no(), slot_no));
}

void EquipmentScreen::OpenWeaponScreen() {
  worn_->ShowUnit();
  unit_info_->OpenUnitInfo(StatChanges::Marked);
  inventory_->OpenWeaponInven();
  screen_.Show();
}

// Clears the selection, so the next visit starts with no slot, type or piece chosen.
void EquipmentScreen::CloseWeaponScreen() {
  selection = {};
  detail_->CloseWeaponDetail();
  screen_.Hide();
  menu().OpenUnitScreen();
}

void EquipmentScreen::WeaponScreenNextOrPrev(int step) {
  // Must come first, because the unit screen and the panels take their unit from this number. The
  // selection is dropped after it, as a slot chosen for one class may take another type in the
  // next.
  menu().Screen_Unit_UnitNo = NeighbourUnitNo(store(), unit_no(), step);
  menu().OpenUnitScreen();
  selection = {};
  OpenWeaponScreen();
}

void EquipmentScreen::ChangeInvenType(WeaponType type) {
  selection.Screen_Weapon_WeaponType = type;
  // Becomes 0 when the class cannot wear the type; its inventory can still be looked through.
  selection.Screen_Weapon_SlotNo = FirstSlotOfType(store(), unit_no(), type);
  inventory_->OpenWeaponInven();
}

void EquipmentScreen::ShowWornChange() {
  worn_->OpenUnitWeaponSlot();
  worn_->ChangeWeapon();
  unit_info_->OpenUnitInfo(StatChanges::Marked);
}

void EquipmentScreen::ShowSelection() {
  worn_->ShowSelection();
  inventory_->ShowSelection();
}

}  // namespace tormalune

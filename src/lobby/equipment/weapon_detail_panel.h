#pragma once

#include "lobby/equipment/equipment_screen.h"

namespace tormalune {

class WeaponCard;
namespace ui {
class PushButton;
}

/// The card of the chosen piece, worn or in the inventory, with all that can be done to it.
class WeaponDetailPanel : public EquipmentPanel {
 public:
  explicit WeaponDetailPanel(EquipmentScreen& screen);

  /// A free slot closes the card.
  void OpenWeaponInfoDetail(WeaponSlot slot);
  void CloseWeaponDetail();

 private:
  void BuildButtons();
  const WeaponSlot& slot() const { return selection().Weapon_Detail_Slot; }
  bool IsWorn() const { return slot().place() == WeaponSlot::Place::Worn; }

  /// Puts an inventory piece on, or takes a worn one off.
  void EquipWeapon();
  void Unequip();
  void FinishMove(std::string_view clip, int inventory_slot_no);
  void LockWeapon();
  void SellWeapon_Step_1();
  void SellWeapon_Step_2();
  void WeaponOptionChange_Step_1();
  void WeaponOptionChange_Step_2();

  WeaponCard& card_;
  ui::PushButton* lock_ = nullptr;
  ui::PushButton* equip_ = nullptr;
  Text* tickets_ = nullptr;
  Text* selling_hint_ = nullptr;
};

}  // namespace tormalune

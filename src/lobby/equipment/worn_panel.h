#pragma once

#include "lobby/equipment/equipment_screen.h"
#include "lobby/widgets/unit_showcase.h"

namespace tormalune {

class Image;

/// The unit among its ten equipment slots, with its set bonuses and the controls that dress it.
class WornPanel : public EquipmentPanel {
 public:
  explicit WornPanel(EquipmentScreen& screen);

  void ShowUnit();
  /// Draws the ten tiles and the set bonuses that they earn.
  void OpenUnitWeaponSlot();
  void RefreshUnitWeaponOneSlot(int slot_no);
  /// Renews the weapons of the unit's figures, here and in the hall.
  void ChangeWeapon();
  void ShowSelection();

 private:
  void BuildArrows(Node& panel);
  void BuildButtons(Node& panel);
  void ShowAddedSetEffect();
  void WeaponSkinButtonClick();

  Node& panel_;
  UnitShowcase showcase_;
  Text* set_bonuses_ = nullptr;
  Text* no_set_bonus_ = nullptr;
  Image* design_check_ = nullptr;
};

}  // namespace tormalune

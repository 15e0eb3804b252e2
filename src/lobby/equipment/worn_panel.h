#pragma once

#include <vector>

#include "lobby/equipment/equipment_screen.h"

namespace tormalune {

class Figure;
class Image;
class WeaponTile;
namespace ui {
class StarRow;
}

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
  void BuildUnit(Node& panel);
  void BuildButtons(Node& panel);
  void ShowAddedSetEffect();
  void WeaponSkinButtonClick();

  Text* name_ = nullptr;
  ui::StarRow* stars_ = nullptr;
  Figure* figure_ = nullptr;
  std::vector<WeaponTile*> tiles_;
  Text* set_bonuses_ = nullptr;
  Text* no_set_bonus_ = nullptr;
  Image* design_check_ = nullptr;
};

}  // namespace tormalune

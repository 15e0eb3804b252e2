#pragma once

#include <optional>

#include "core/weapon.h"
#include "stage/card_layouts.h"
#include "stage/stage_concern.h"

namespace tormalune {

/// The card of a weapon found during a run, which is closed only by taking or selling it. While a weapon merchant is
/// being visited it shows his goods instead, and gives nothing.
class WeaponInfoCard : public StageConcern {
 public:
  explicit WeaponInfoCard(Stage_Manager_Cntr& stage);

  void OpenWeaponInfoDetail(const Weapon& weapon);
  /// For a weapon that is the party's, whatever event is in progress: it is stored at once, and leaves the inventory
  /// again only if it is sold.
  void OpenFoundWeapon(const Weapon& weapon);
  /// Shows again the card of a find that the game was left with, for the player to take or sell it.
  void OpenLeftWeapon();
  /// Puts a weapon into the inventory, and closes the card.
  void GetWeapon(const Weapon& weapon);

 private:
  void Build();
  void Open(const Weapon& weapon, bool preview);
  /// The find is answered: it stays where it is stored, or it is gone with its sale.
  void ForgetFoundWeapon();
  void ClickItemInfoBtn();
  void GetItemInfoWeapon();
  void SellItemInfoItem_Step_1();
  void SellItemInfoItem_Step_2();
  void CloseItemInfoDetail();
  void OpenSetInfo();
  void CloseSetInfo();

  Weapon Iteminfo_Weapon;
  bool preview_ = false;
  std::optional<WeaponInfoLayout> layout_;
};

}  // namespace tormalune

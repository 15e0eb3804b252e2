#pragma once

#include "lobby/equipment/equipment_screen.h"
#include "shell/ui/kit.h"

namespace tormalune {

class Particles;
class WeaponTile;

/// Upgrades the piece on the detail card. An attempt is paid and stored at once; the bar only keeps the player waiting.
class UpgradeWindow : public EquipmentPanel {
 public:
  explicit UpgradeWindow(EquipmentScreen& screen);

  void OpenWeaponUpgrade();

 private:
  struct Need {
    Image* icon;
    Text* name;
    Text* count;
  };

  void BuildPiece(Node& panel);
  Need AddNeed(std::string name, float x);
  static void ShowNeed(const Need& need, int held, int needed);
  void UpgradeWeapon_Step_1();
  void UpgradeWeapon_Step_2(bool success);
  void UpgradeWeapon_Step_3(bool success);
  void CloseWeaponUpgrade();

  bool WeaponUpgrading_YN = false;
  /// An attempt has been made, so what lies behind the window is out of date.
  bool InvenRefresh_YN = false;

  ui::Window& window_;
  WeaponTile* tile_ = nullptr;
  Particles* sparks_ = nullptr;
  Text* description_ = nullptr;
  Text* chance_ = nullptr;
  Text* strength_ = nullptr;
  Need gold_{};
  Need stone_{};
  ui::ProgressBar* bar_ = nullptr;
};

}  // namespace tormalune

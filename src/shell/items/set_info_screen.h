#pragma once

#include <array>

#include "content/weapon_types.h"
#include "shell/ui/frames.h"

namespace tormalune {

class WeaponTile;

/// A window with an armour set's name, its eight pieces and its four bonuses. Its close button hides it.
class SetInfoScreen : public ui::Window {
 public:
  /// `pieces_key` names the word that follows each count of pieces.
  SetInfoScreen(Scene& scene, std::string name, std::string pieces_key);

  void OpenSetInfo(ArmorSetCode set);
  void CloseSetInfo() { Hide(); }

 private:
  std::string pieces_key_;
  Text& name_;
  Text* bonuses_;
  Text* hint_;
  std::array<WeaponTile*, kArmorSlotCount> pieces_;
};

}  // namespace tormalune

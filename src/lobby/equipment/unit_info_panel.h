#pragma once

#include <vector>

#include "lobby/equipment/equipment_screen.h"

namespace tormalune {

class Image;

enum class StatChanges { Hidden, Marked };

/// The stats of the unit that is being equipped.
class UnitInfoPanel : public EquipmentPanel {
 public:
  explicit UnitInfoPanel(EquipmentScreen& screen);

  /// Reloads the lobby's `ScreenUnitClass` and shows it. The marks compare it with what it was before.
  void OpenUnitInfo(StatChanges changes);

 private:
  void BuildHeader(Node& panel);

  Image* portrait_ = nullptr;
  Text* tribe_and_class_ = nullptr;
  Text* floor_ = nullptr;
  std::vector<Text*> main_stats_;
  Text* offence_ = nullptr;
  Text* resistance_ = nullptr;
};

}  // namespace tormalune

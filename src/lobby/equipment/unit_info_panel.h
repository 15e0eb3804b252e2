#pragma once

#include "lobby/equipment/equipment_screen.h"
#include "lobby/widgets/stat_sheet.h"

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

  Node& panel_;
  StatSheet stats_;
  Image* portrait_ = nullptr;
  Text* tribe_and_class_ = nullptr;
  Text* floor_ = nullptr;
};

}  // namespace tormalune

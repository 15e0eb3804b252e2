#pragma once

#include <vector>

#include "lobby/equipment/equipment_screen.h"
#include "shell/ui/frames.h"

namespace tormalune {

/// Offers the five grades of the rune that fits a socket of the piece on the detail card.
class RuneWindow : public EquipmentPanel {
 public:
  explicit RuneWindow(EquipmentScreen& screen);

  void OpenRuneInsert(int socket);
  void CloseRuneInsert() { window_.Hide(); }

 private:
  struct Row {
    Image* rune;
    Text* name;
    Text* count;
  };

  void InsertRune_Step_1(int grade);
  void InsertRune_Step_2();

  int Selected_Rune_Slot_No = 0;
  int Selected_Rune_No = 0;
  int Selected_Rune_Grade = 0;

  ui::Window& window_;
  std::vector<Row> rows_;
};

}  // namespace tormalune

#include "platform/format.h"
#include "playtest/player/player.h"
#include "stage/stage_manager.h"

namespace tormalune {

void PlayEvent(Playtest& game, Stage_Manager_Cntr& stage) {
  if (stage.events().DoingEventCode == MapEventCode::UnitLevelUp) {
    for (int card = 1; card <= 5; ++card) {
      if (game.TryTap(Format("Btn_Select_{0}/Btn", card))) return;
    }
  }
  if (game.TryTap("Screen_Event/Btn")) return;
  for (int choice = 4; choice >= 1; --choice) {
    if (game.TryTap(Format("Btn_Select_{0}", choice))) return;
  }
}

}  // namespace tormalune

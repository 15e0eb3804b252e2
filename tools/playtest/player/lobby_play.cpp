#include "playtest/player/player.h"

namespace tormalune {

void PlayLobby(Playtest& game) {
  if (game.TryTap("Btn_Enter")) return;
  game.TryTap("Btn_DungeonList");
}

}  // namespace tormalune

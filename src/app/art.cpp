/*
 * Hands one Assets object to each layer's own Add function in turn. The Game constructor calls
 * this before it registers any scene, so the recipes are there when one loads.
 */
#include "app/art.h"

#include "appearance/figure_art.h"
#include "appearance/gear/gear_art.h"
#include "battle/view/battle_art.h"
#include "content/content_art.h"
#include "effects/effect_art.h"
#include "events/event_art.h"
#include "lobby/lobby_art.h"
#include "online/online_art.h"
#include "shell/art.h"

namespace tormalune {

void AddGameArt(Assets& assets) {
  AddContentArt(assets);
  AddShellArt(assets);
  AddGearArt(assets);
  AddFigureArt(assets);
  AddEffectArt(assets);
  AddOnlineArt(assets);
  AddBattleArt(assets);
  AddEventArt(assets);
  AddLobbyArt(assets);
}

}  // namespace tormalune

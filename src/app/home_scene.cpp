/*
 * Joins the lobby to the online services by callbacks: the menu opens the ranking, a run's end
 * saves it, and the server refreshes the gold and diamonds on show.
 */
#include "app/home_scene.h"

#include "app/game.h"

namespace tormalune {

HomeScene::HomeScene(Game& game)
    : ShellScene(game.services(), "Home"), menu_(*this, shell()), home_(menu_), online_(shell(), game.cloud()) {
  menu_.open_ranking = [this] { online_.server.OpenRankScreen_Step_1(); };
  home_.on_run_ended = [this] { online_.server.SaveRanking(); };
  online_.server.GoldAndDiamondUpdate = [this] { menu_.GoldAndDiamondUpdate(); };
}

void HomeScene::Start() { home_.StartLobby(); }

}  // namespace tormalune

#include "app/home_scene.h"

#include "app/game.h"

namespace tormalune {

HomeScene::HomeScene(Game& game) : ShellScene(game.services(), "Home"), menu_(*this, shell()), home_(menu_) {}

void HomeScene::Start() { home_.StartLobby(); }

}  // namespace tormalune

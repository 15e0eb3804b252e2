#include "app/stage_scene.h"

namespace tormalune {

StageScene::StageScene(Game& game) : ShellScene(game.services(), "Stage") { stage.Connect(events); }

}  // namespace tormalune

/*
 * Connects the stage to its events and online services during construction, before Start calls
 * StageSetting.
 */
#include "app/stage_scene.h"

namespace tormalune {

StageScene::StageScene(Game& game) : ShellScene(game.services(), "Stage"), online(shell(), game.cloud()) {
  stage.Connect(events);
  stage.Connect(online);
}

}  // namespace tormalune

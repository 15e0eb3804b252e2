#pragma once

#include "app/game.h"
#include "platform/scene.h"

namespace tormalune {

class StageScene : public Scene {
 public:
  explicit StageScene(Game& game) : Scene(game.services(), "Stage") {}
};

}  // namespace tormalune

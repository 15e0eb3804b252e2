#pragma once

#include "app/game.h"
#include "platform/scene.h"

namespace tormalune {

class HomeScene : public Scene {
 public:
  explicit HomeScene(Game& game) : Scene(game.services(), "Home") {}
};

}  // namespace tormalune

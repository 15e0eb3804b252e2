#pragma once

#include "app/game.h"
#include "platform/scene.h"

namespace tormalune {

class TitleScene : public Scene {
 public:
  explicit TitleScene(Game& game) : Scene(game.services(), "Title") {}
};

}  // namespace tormalune

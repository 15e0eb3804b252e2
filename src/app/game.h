#pragma once

#include "platform/engine.h"

namespace tormalune {

/// The whole game: the engine with the art and the scenes "Title", "Home" and "Stage", and whatever outlives a scene.
/// It begins on a bare scene; whoever drives it loads the first.
class Game {
 public:
  Game(EngineOptions options, Host& host);
  ~Game();

  Engine& engine() { return engine_; }
  const Services& services() const { return engine_.services(); }

 private:
  Engine engine_;
};

}  // namespace tormalune

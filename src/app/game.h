#pragma once

#include "platform/cloud/cloud_services.h"
#include "platform/engine.h"

namespace tormalune {

/// The whole game: the engine with the art and the scenes "Title", "Home" and "Stage", and whatever outlives a scene.
/// It begins on a bare scene; whoever drives it loads the first.
class Game {
 public:
  Game(const EngineOptions& options, Host& host, CloudPacing pacing = CloudPacing::Stepped);
  ~Game();

  Engine& engine() { return engine_; }
  const Services& services() const { return engine_.services(); }
  CloudServices& cloud() { return cloud_; }

 private:
  Engine engine_;
  CloudServices cloud_;
};

}  // namespace tormalune

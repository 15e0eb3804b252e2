#include "app/game.h"

#include "app/art.h"
#include "app/home_scene.h"
#include "app/stage_scene.h"
#include "app/title_scene.h"

namespace tormalune {

Game::Game(const EngineOptions& options, Host& host, CloudPacing pacing)
    : engine_(options, host), cloud_(services().clock, options.settings.database_location, options.profile, pacing) {
  AddGameArt(services().assets);
  engine_.AddScene("Title", [this] { return std::make_unique<TitleScene>(*this); });
  engine_.AddScene("Home", [this] { return std::make_unique<HomeScene>(*this); });
  engine_.AddScene("Stage", [this] { return std::make_unique<StageScene>(*this); });
}

// The scene may hold on to members that would otherwise go before it.
Game::~Game() { engine_.UnloadScene(); }

}  // namespace tormalune

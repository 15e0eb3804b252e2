#pragma once

#include "app/game.h"
#include "app/run_services.h"
#include "effects/ani_manager.h"
#include "events/event_manager.h"
#include "stage/stage_manager.h"

namespace tormalune {

/// A run: the floor map, and under it the view of its battles.
class StageScene : public ShellScene {
 public:
  explicit StageScene(Game& game);

  void Start() override { stage.StageSetting(); }

  Ani_Manager_Cntr effects{*this};
  Battle_Manager_Cntr battle{*this, shell().system, shell().sound, effects};
  Map_Manager_Cntr map{*this};
  Stage_Manager_Cntr stage{*this, map, battle};
  Event_Manager_Cntr events{stage};
  RunServices online;
};

}  // namespace tormalune

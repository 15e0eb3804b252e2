/*
 * Counts floors, won battles and ended runs by comparing a run's state with what the previous call
 * saw, so a change that comes and goes between two calls is missed. Scenes other than a run leave
 * the counts alone.
 */
#include "playtest/tally.h"

#include "app/stage_scene.h"
#include "core/keys.h"

namespace tormalune {

void Tally::Watch(Scene& scene) {
  auto* run = dynamic_cast<StageScene*>(&scene);
  if (!run) return;
  Stage_Manager_Cntr& stage = run->stage;
  const int floor = keys::Dungeon_Floor().Get(stage.store());
  if (watched_.get() != &scene.world()) {
    watched_ = scene.world();
    floor_ = floor;
    fighting_ = ended_ = false;
  }

  if (floor > floor_) runs_since_a_floor = 0;
  // The floor is set back to 1 in the step that ends a run.
  const int last_floor = std::exchange(floor_, floor);
  // Going from floor 3 to 6 adds 3; the fall back to 1 adds nothing.
  floors += std::max(0, floor - last_floor);
  if (std::exchange(fighting_, stage.battle.IsFighting()) && !fighting_ &&
      stage.battle.enemies().CheckAliveCount() == 0) {
    ++battles_won;
  }
  if (!std::exchange(ended_, stage.Stage_End_YN) && ended_) {
    ++runs_ended;
    ++runs_since_a_floor;
    ended_runs.push_back(
        {.floor = last_floor, .battles_won = battles_won - std::exchange(battles_before_run_, battles_won)});
  }
}

}  // namespace tormalune

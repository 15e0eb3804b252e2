/*
 * Ties a run's parts to one another and to the shell, the map and the battles, and hands its
 * beginning to start_.
 */
#include "stage/stage_manager.h"

namespace tormalune {

Stage_Manager_Cntr::Stage_Manager_Cntr(ShellScene& scene, Map_Manager_Cntr& floor_map, Battle_Manager_Cntr& battles)
    : Actor(scene),
      shell(scene.shell()),
      map(floor_map),
      battle(battles),
      items(store(), random(), [this](std::string_view clip) { shell.sound.CallClipByName(clip); }) {
  // Done in the body, once link_ is built.
  shell.Connect(link_);
}

void Stage_Manager_Cntr::Connect(StageEventPort& map_events) {
  events_ = &map_events;
  map.Connect(map_events);
}

void Stage_Manager_Cntr::StageSetting() {
  battle.Start(link_);
  start_.StageSetting();
}

}  // namespace tormalune

#pragma once

#include <array>
#include <optional>

#include "battle/flow/battle_manager.h"
#include "core/item_manager.h"
#include "shell/shell.h"
#include "stage/artifact_use.h"
#include "stage/battle_rewards.h"
#include "stage/cell_arrival.h"
#include "stage/floor_passage.h"
#include "stage/map_boxes.h"
#include "stage/party_doll.h"
#include "stage/party_walk.h"
#include "stage/run_artifacts.h"
#include "stage/run_link.h"
#include "stage/run_saves.h"
#include "stage/run_start.h"
#include "stage/spot_events.h"
#include "stage/stage_ports.h"
#include "stage/stage_views.h"
#include "stage/status_bars.h"
#include "stage/unit_info_card.h"
#include "stage/weapon_info_card.h"

namespace tormalune {

/// A run through the dungeon. It holds the state that all of the run shares; what the run does is spread over its
/// members, one for each concern. See docs/stage.md.
class Stage_Manager_Cntr : public Actor {
 public:
  Stage_Manager_Cntr(ShellScene& scene, Map_Manager_Cntr& floor_map, Battle_Manager_Cntr& battles);

  /// Comes before StageSetting.
  void Connect(StageEventPort& map_events);
  /// A run is played just as well without.
  void Connect(StageOnlinePort& services) { online_ = &services; }
  /// Begins a new run on the stored floor, or resumes the saved one.
  void StageSetting();

  StageEventPort& events() const { return *events_; }
  /// Null when none is connected.
  StageOnlinePort* online() const { return online_; }

  Shell& shell;
  Map_Manager_Cntr& map;
  Battle_Manager_Cntr& battle;
  Item_Manager_Cntr items;

  /// The cell that the party stands on, or is stepping onto.
  MapCell Doll_Position;
  int Walk_Count = 0;
  /// The stored maximum with the bonuses of boots.
  int Max_Walk_Count = 0;
  /// Once the run has ended, nothing may move, start a battle or be saved.
  bool Stage_End_YN = false;

  /// The event whose battle is being fought or waits to be settled; `None` for the enemies of the map.
  MapEventCode EventBattleCode = MapEventCode::None;
  std::optional<BattleResult> EventBattleResult;
  /// The artifacts pictured in the description of the open event.
  std::array<ArtifactCode, 3> Desc_Artifact_Code{};

  StatusBars bars{*this};
  RunArtifacts artifacts{*this};
  ArtifactUse artifact_use{*this};
  RunSaves saves{*this};
  PartyDoll doll{*this};
  PartyWalk walk{*this};
  CellArrival arrival{*this};
  MapBoxes boxes{*this};
  SpotEvents spot_events{*this};
  StageViews views{*this};
  BattleRewards rewards{*this};
  FloorPassage passage{*this};
  WeaponInfoCard weapon_card{*this};
  UnitInfoCard unit_card{*this};

 private:
  RunLink link_{*this};
  RunStart start_{*this};
  StageEventPort* events_ = nullptr;
  StageOnlinePort* online_ = nullptr;
};

}  // namespace tormalune

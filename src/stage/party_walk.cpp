/*
 * Walks the party along a way, one step at a time, and counts the steps left. A tap that is
 * accepted becomes a way, and the routine starts a step for each cell; EndStep then settles the
 * token and lets CellArrival act, which may stop the walk. Walk_Count drops when a step starts,
 * but the store follows only when the arrival is saved, with step_in_flight_ bridging the gap.
 */
#include "stage/party_walk.h"

#include <algorithm>

#include "core/keys.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr std::string_view kWalkRoutine = "IE_GoToWay";
constexpr int kLowWalkWarning = 50;
constexpr float kRefusalSeconds = 2;

}  // namespace

PartyWalk::PartyWalk(Stage_Manager_Cntr& stage) : StageConcern(stage) {
  stage_.map.on_tile_tap = [this](MapCell tile) { TileClick(tile); };
}

bool PartyWalk::AcceptsTaps() const {
  return !stage_.Stage_End_YN && system().touch_status() == TouchStatus::None && stage_.shell.chat.HasEnded() &&
         !DollMoving_YN && stage_.battle.Battle_Status == BattleStatus::None;
}

void PartyWalk::TileClick(MapCell tile) {
  if (!AcceptsTaps()) return;
  stage_.map.SelectTile(tile);
  FindWay(tile);
  // EndStep compares the party's position with this to tell that the walk has reached its end.
  Target_Tile_No = tile;
}

void PartyWalk::FindWay(MapCell tile) {
  std::vector<MapCell> way = stage_.map.FindWay(stage_.Doll_Position, tile);
  if (way.empty()) return;

  // The whole way must be affordable: 6 cells with 4 steps left are refused. Boots make steps free
  // and a water bag can be drunk on the way, so either lets the walk start.
  if (std::ssize(way) <= stage_.Walk_Count || Holds(ArtifactCode::UnlimitWalkBoots) ||
      Holds(ArtifactCode::FullWaterBag)) {
    Restart(kWalkRoutine, IE_GoToWay(std::move(way)));
  } else if (stage_.Walk_Count < 1) {
    system().OpenConfirm("GiveUp", getText("System_Manager_74") + "\n" + getText("Stage_Manager_76"));
  } else {
    stage_.doll.SayFor(getText("Event_Manager_186"), kRefusalSeconds);
    stage_.doll.TurnTowards(tile);
  }
}

// The way is taken by value, since the routine outlives the call that started it.
Routine PartyWalk::IE_GoToWay(std::vector<MapCell> way) {
  for (const MapCell cell : way) {
    // The step's end is requested before this wait, so it runs first and can stop the walk.
    TileMove(cell);
    co_await Wait(kSecondsPerCell);
  }
}

void PartyWalk::TileMove(MapCell cell) {
  stage_.doll.TurnTowards(cell);
  DollMove(cell);
}

void PartyWalk::DollMove(MapCell cell) {
  const bool boots = Holds(ArtifactCode::UnlimitWalkBoots);
  if (boots) stage_.bars.ArtifactTwinkle(ArtifactCode::UnlimitWalkBoots);
  const int cost = boots ? 0 : 1;

  // True only at 0 steps without the boots. Drinking the bag does not resume the walk; the player
  // has to tap again.
  if (stage_.Walk_Count < cost) {
    if (Holds(ArtifactCode::FullWaterBag)) {
      stage_.doll.Say(getText("Stage_Manager_10"));
      stage_.artifact_use.DrinkWaterBag();
    }
    return InitDollMove();
  }

  // Stored with the position it leads to, so that a game closed on the way has not paid for a step it did not take.
  step_in_flight_ = cost;
  ShowWalkCount(SaturatingStockSum(stage_.Walk_Count, -cost));
  DollMoving_YN = true;
  stage_.doll.StepTo(cell, kSecondsPerCell);
  if (!boots && stage_.Walk_Count < kLowWalkWarning) stage_.doll.FloatNotice("Stage_Manager_9", kBadNewsColor);
  After(kSecondsPerCell, [this] { EndStep(); });
}

void PartyWalk::EndStep() {
  // Cleared before the arrival, so that a WalkChange made there stores the count with this step
  // paid.
  step_in_flight_ = 0;
  if (stage_.Stage_End_YN) return;
  stage_.doll.Settle();
  if (Target_Tile_No == stage_.Doll_Position) InitDollMove();
  stage_.arrival.OnComplete_Move();
}

void PartyWalk::StopAfterThisStep() {
  // StepTo has already set the position to the cell ahead, so EndStep will find the target
  // reached.
  if (DollMoving_YN) Target_Tile_No = stage_.Doll_Position;
}

void PartyWalk::InitDollMove() {
  Stop(kWalkRoutine);
  if (DollMoving_YN) stage_.doll.Stand();
  Target_Tile_No.reset();
  DollMoving_YN = false;
}

void PartyWalk::WalkChange(int Count) {
  // If a step has brought 10 down to 9 and 5 are added before it ends, 14 are shown but 15 stored,
  // provided the maximum allows it.
  ShowWalkCount(SaturatingStockSum(stage_.Walk_Count, Count));
  // A step under way is not yet paid for in the store.
  keys::WalkCount().Set(store(),
                        std::min(SaturatingStockSum(stage_.Walk_Count, step_in_flight_), stage_.Max_Walk_Count));
}

void PartyWalk::ShowWalkCount(int count) {
  stage_.Walk_Count = std::min(count, stage_.Max_Walk_Count);
  stage_.bars.WalkTwinkle();
  stage_.bars.UpdateStageStatus();
}

}  // namespace tormalune

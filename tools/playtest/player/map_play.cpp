/*
 * Makes one decision per call for the map part of a run and acts on it with at most one tap. The
 * order is fixed: bring up the map, use a remedy, take the door at the exit, walk on. The walk
 * heads for the nearest cell whose detour costs no more extra steps than the cell is worth.
 * Nothing is remembered between calls, so each decision starts afresh from the stage's state.
 */
#include <limits>

#include "battle/unit/unit_cntr.h"
#include "core/artifact_checks.h"
#include "map/map_manager.h"
#include "platform/format.h"
#include "playtest/player/player.h"
#include "stage/artifact_bag.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr float kFitShare = 0.7f;
constexpr float kBadlyHurtShare = 0.45f;
constexpr int kNeverWorthIt = -1;
// What a fight on the way counts as, in steps, to a party that is not fit for one.
constexpr int kStepsOfAFight = 4;

Unit_Cntr* WorstOff(Stage_Manager_Cntr& stage) {
  const std::vector<Unit_Cntr*> party = stage.battle.party().Units();
  const auto worst = std::ranges::min_element(party, {}, [](const Unit_Cntr* unit) { return unit->HP / unit->Max_HP; });
  return worst == party.end() ? nullptr : *worst;
}

bool AllAbove(Stage_Manager_Cntr& stage, float share) {
  // The worst-off unit speaks for the whole party, and an empty party counts as above any share.
  const Unit_Cntr* unit = WorstOff(stage);
  return !unit || unit->HP >= unit->Max_HP * share;
}

bool UseRemedy(Playtest& game, Stage_Manager_Cntr& stage) {
  if (AllAbove(stage, kBadlyHurtShare)) return false;
  const ArtifactBag bag(game.store());
  for (const ArtifactCode remedy : {ArtifactCode::Corn, ArtifactCode::Pill, ArtifactCode::HPPotion}) {
    // The list is in order of preference. Only the first kind with uses left is tried: if its tap
    // fails, the answer is false and PlayMap goes on.
    if (bag.UsesOf(remedy) > 0) return game.TryTap(Format("Arti_{0}", *bag.FirstSlotOf(remedy)));
  }
  return false;
}

// The extra steps that what stands on a cell is worth.
int Worth(Stage_Manager_Cntr& stage, const MapDetailInfo& detail) {
  if (const auto* box = std::get_if<BoxDetail>(&detail)) {
    return Common::CheckBoxKeyHave(stage.store(), box->BoxType()) ? 6 + 2 * box->BoxPower : kNeverWorthIt;
  }
  if (const auto* event = std::get_if<EventDetail>(&detail)) {
    return event->EventCode == MapEventCode::Well || event->EventCode == MapEventCode::PitCamp ? 8 : 2;
  }
  // Worth 0 still passes as a goal, but only where the detour costs nothing extra.
  return std::holds_alternative<EnemyDetail>(detail) && AllAbove(stage, kFitShare) ? 0 : kNeverWorthIt;
}

int Effort(Stage_Manager_Cntr& stage, MapCell from, MapCell to) {
  const int fight = AllAbove(stage, kFitShare) ? 0 : kStepsOfAFight;
  int effort = 0;
  // For an unfit party, a way of 5 cells with one enemy costs 9, for a fit one 5. An empty way
  // costs 0.
  for (const MapCell cell : stage.map.FindWay(from, to)) {
    effort += 1 + (std::holds_alternative<EnemyDetail>(stage.map.MapDetail[cell]) ? fight : 0);
  }
  return effort;
}

// The nearest cell that is worth its detour, or else the exit.
MapCell NextGoal(Stage_Manager_Cntr& stage) {
  const MapCell here = stage.Doll_Position;
  const int direct = Effort(stage, here, kExitCell);
  MapCell goal = kExitCell;
  int goal_effort = std::numeric_limits<int>::max();
  for (const MapCell cell : kMapCells) {
    const int worth = cell == here || cell == kExitCell ? kNeverWorthIt : Worth(stage, stage.map.MapDetail[cell]);
    const int effort = worth < 0 ? 0 : Effort(stage, here, cell);
    // With 6 steps straight to the exit, a cell 3 away and 5 short of the exit is a detour of 2:
    // enough for an event worth 2, too much for an enemy worth 0. Effort 0 stands for a rejected
    // cell or an empty way.
    if (effort == 0 || effort >= goal_effort || effort + Effort(stage, cell, kExitCell) - direct > worth) continue;
    // A way over the exit would end there.
    const std::vector<MapCell> way = stage.map.FindWay(here, cell);
    if (std::ranges::find(way, kExitCell) != way.end()) continue;
    goal = cell;
    goal_effort = effort;
  }
  return goal;
}

}  // namespace

void PlayMap(Playtest& game, Stage_Manager_Cntr& stage) {
  if (stage.Stage_End_YN || stage.walk.IsMoving() || stage.views.IsBattleUnderWay()) return;
  if (!stage.map.Screen_Map().IsShown()) {
    const Unit_Cntr* patient = WorstOff(stage);
    if (patient && patient->Find("MainCanvas/Img_Target")->IsShown()) {
      game.TryTap(patient->name() + "/Btn_Unit");
    } else {
      game.TryTap("Btn_Screen");
    }
    return;
  }
  if (UseRemedy(game, stage)) return;
  if (stage.Doll_Position == kExitCell) {
    game.TryTap("Btn_Door");
    return;
  }

  // With too few steps left it walks as far as they reach.
  const std::vector<MapCell> way = stage.map.FindWay(stage.Doll_Position, NextGoal(stage));
  // The clamp below needs an upper bound of at least 1.
  if (way.empty()) return;
  const int steps = std::clamp(stage.Walk_Count, 1, static_cast<int>(way.size()));
  game.TryTap("Tile/" + way[static_cast<std::size_t>(steps - 1)].TileNo());
}

}  // namespace tormalune

/*
 * Takes the party from one floor to another and brings a run to its end. The constructor ties the
 * door, the confirmations and the closing message to the methods here. A floor change is a routine
 * that darkens the screen, stores the new floor number, builds and saves the floor in one step,
 * and then uncovers it. Giving up is asked first and checked again on the answer; EndRun then
 * raises Stage_End_YN, which the walk, the door and the give-up steps all consult, and the lobby
 * follows once the message is closed.
 */
#include "stage/floor_passage.h"

#include <algorithm>

#include "battle/unit/unit_cntr.h"
#include "core/keys.h"
#include "core/rules.h"
#include "stage/run_reset.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr float kFloorFadeSeconds = 0.5f;
constexpr float kLeaveFadeSeconds = 1;
constexpr float kLobbyDelay = 2;
constexpr int kNewFloorDiamonds = 1;

}  // namespace

FloorPassage::FloorPassage(Stage_Manager_Cntr& stage) : StageConcern(stage) {
  stage_.map.on_door_tap = [this] { DoorClick(); };
  system().OnConfirm("GoNextFloor", [this] {
    if (StageOnlinePort* online = stage_.online()) online->ShowAd_Screen();
    GoNextFloor();
  });
  // PartyWalk opens a confirmation under this same name when no steps are left, so both questions
  // end here.
  system().OnConfirm("GiveUp", [this] { GiveUp_Step_2(); });
  system().OnAfterClose(AfterCloseCall::GoLobby, [this] { GoLobby(); });
}

// Gives a player who turned down the offer on arrival a way to get it again while still standing
// at the exit.
void FloorPassage::DoorClick() {
  const bool waits_at_the_door = stage_.Doll_Position == kExitCell && !stage_.walk.IsMoving();
  if (waits_at_the_door && !stage_.views.IsBattleUnderWay() && !stage_.Stage_End_YN) OfferNextFloor();
}

void FloorPassage::OfferNextFloor() {
  if (Floor() >= Data_Manager_Cntr::Max_Dungeon_Floor) return system().ShowMessage("Stage_Manager_50");
  system().OpenConfirm("GoNextFloor", getText("Stage_Manager_51"));
}

Routine FloorPassage::IE_GoNextFloor(int floors, std::function<void()> fare) {
  // Any touch status other than None makes PartyWalk refuse taps, so no walk can start until
  // ScreenTouchOff below.
  system().ScreenTouchOn(TouchStatus::NextFloor);
  system().BlackOnOff(true, kFloorFadeSeconds);
  PlaySound("FootStep");
  co_await Wait(kFloorFadeSeconds);

  if (fare) fare();
  // The result stays within the dungeon: from floor 3, a move of -5 leads to floor 1. What follows
  // reads Floor(), so this must be stored first.
  keys::Dungeon_Floor().Set(store(), std::clamp(Floor() + floors, 1, Data_Manager_Cntr::Max_Dungeon_Floor));
  RecordDeepestFloors();
  keys::MapTypeNo().Set(store(), 0);
  MakeStage();
  stage_.views.ShowMapView();
  // Paid in the step that saves the floor, so that closing the game during the fade neither loses nor repeats it.
  const bool new_record = FirstFloorReward();
  system().BlackOnOff(false, kFloorFadeSeconds);
  co_await Wait(kFloorFadeSeconds);

  system().ScreenTouchOff();
  system().CloseAllSystemMessage();
  // Opened after the older messages are closed, or it would be closed with them.
  if (new_record) AnnounceFirstFloorReward();
  system().OpenTipScreen(TipTopic::Dungeon);
}

// Records only rise: on floor 5 a unit with 4 gets 5, and one with 7 keeps it. The live unit and
// the store are changed together.
void FloorPassage::RecordDeepestFloors() {
  for (Unit_Cntr* unit : Party()) {
    if (unit->unitClass.Max_Floor >= Floor()) continue;
    unit->unitClass.Max_Floor = Floor();
    UnitKeys(unit->UnitNo).Max_Floor().Set(store(), Floor());
  }
}

void FloorPassage::MakeStage() {
  InitStage();
  Map_Manager_Cntr& map = stage_.map;
  map.SelectMapData();
  map.MapDetailInfoSetting();
  map.MapTileSetting();
  map.MapObjectSetting();
  // Saved last, when the map is complete and the token stands on the start cell.
  stage_.saves.SaveStageData(StageData::All);
}

void FloorPassage::InitStage() {
  stage_.doll.Lift();
  stage_.map.ClearFloor();
  stage_.doll.PlaceOn(kStartCell);
}

// Pays once per new record, not per floor: going from a record of 4 straight to 7 gives one
// diamond, and returning to 6 later gives none.
bool FloorPassage::FirstFloorReward() {
  if (Floor() <= keys::Diamond_Floor().Get(store())) return false;
  keys::Diamond_Floor().Set(store(), Floor());
  Common::DiamondChange(store(), kNewFloorDiamonds);
  return true;
}

void FloorPassage::AnnounceFirstFloorReward() {
  system().OpenSystemImgMessage({.title = getText("Stage_Manager_73"),
                                 .message = lang().Format("Stage_Manager_74", kNewFloorDiamonds),
                                 .sprite = "Sprite/UI/Shop/Diamond_1"});
}

void FloorPassage::GiveUp_Step_1() {
  if (stage_.Stage_End_YN) return;
  if (stage_.battle.IsFighting()) return system().ShowMessage("Stage_Manager_75");
  system().OpenConfirm("GiveUp", getText("Stage_Manager_76"));
}

void FloorPassage::GiveUp_Step_2() {
  // Both conditions are tested again, since the run may have ended or a battle begun while the
  // question was open.
  if (stage_.Stage_End_YN) return;
  // The countdown runs on under the question.
  if (stage_.battle.IsFighting()) return system().ShowMessage("Stage_Manager_75");
  stage_.shell.options.CloseOptionScreen();
  system().SetAfterMessageClose(FadeKind::Black, kLeaveFadeSeconds, AfterCloseCall::GoLobby);
  // The floor number is put into the text now, because EndRun resets the stage data next.
  system().OpenSystemTitleMessage(getText("Stage_Manager_77"),
                                  getText("Stage_Manager_78") + "\n" + lang().Format("Stage_Manager_79", Floor()));
  EndRun();
}

void FloorPassage::EndRun() {
  // Only the first call gets past this. The flag is up before anything is stopped, so a step that
  // still ends finds the run over and meets nothing.
  if (std::exchange(stage_.Stage_End_YN, true)) return;
  StopAll();
  stage_.walk.InitDollMove();
  stage_.views.CallOffBattle();
  ResetStageData(store());
  if (StageOnlinePort* online = stage_.online()) online->SaveRanking();
}

void FloorPassage::GoLobby() {
  stage_.shell.sound.BGMOnOff(false, kLeaveFadeSeconds);
  // The music takes one second to fade, so it is silent for another second before the scene
  // changes.
  After(kLobbyDelay, [this] { SceneLoad_Home(); });
}

void FloorPassage::SceneLoad_Home() {
  if (StageOnlinePort* online = stage_.online()) online->SaveToCloud_Step_2();
  scene().LoadScene("Home");
}

}  // namespace tormalune

/*
 * Builds the run scene over recording ports and gives the tests their moves: entering, laying out
 * a floor, walking and meeting. What is put on a floor goes to the live map and is saved too, so
 * that a later Enter() finds it.
 */
#include "run_fixture.h"

#include "shell/speech_bubble.h"
#include "stage/artifact_bag.h"
#include "stage/save_strings.h"

namespace tormalune {

RunTestScene::RunTestScene(const Services& services, RecordingRunPorts& ports) : ShellScene(services, "Stage") {
  // The ports derive from both interfaces, so without the casts the overloaded Connect would be
  // ambiguous.
  stage.Connect(static_cast<StageEventPort&>(ports));
  stage.Connect(static_cast<StageOnlinePort&>(ports));
}

RunTest::RunTest() {
  game.Load<ShellScene>("Home");
  for (const char* key : {"Day", "Tuto_Dungeon_No", "Tuto_Battle_No"}) store.SetInt(key, 99);
  store.SetString("Lang", "EN");
}

void RunTest::Enter() {
  game.Load<RunTestScene>(ports);
  game.Wait(1.1f);
}

void RunTest::EnterEmptyFloor(int floor) {
  store.SetInt("MapTypeNo", kOpenLayout);
  Enter();
  // Stored after the scene has started, so a deep floor brings no head start.
  store.SetInt("Dungeon_Floor", floor);
  stage().doll.Lift();
  stage().map.ClearFloor();
  stage().doll.PlaceOn(kStartCell);
  stage().saves.SaveStageData(StageData::All);
}

void RunTest::Put(MapCell cell, const MapDetailInfo& detail) {
  stage().map.MapDetail[cell] = detail;
  stage().map.CellHolder(cell).Add("Object");
  stage().saves.SaveStageData(StageData::MapDetail);
}

void RunTest::WalkTo(MapCell cell) {
  game.Tap("Tile/" + cell.TileNo());
  while (stage().walk.IsMoving()) game.Step();
}

void RunTest::Meet(const MapDetailInfo& detail) {
  if (game.CanTap("Btn_TouchLock")) Dismiss();
  game.Wait(kStep);
  // Column 1 leads to 0 and any other column to 1, so repeated meetings alternate between two
  // cells.
  const MapCell next{0, stage().Doll_Position.column == 1 ? 0 : 1};
  Put(next, detail);
  WalkTo(next);
}

std::string RunTest::Said() { return dynamic_cast<SpeechBubble&>(*game.scene().Find("Unit_Doll/ChatBubble")).said(); }

int RunTest::UsesOf(ArtifactCode code) { return ArtifactBag(store).UsesOf(code); }

MapDetailInfo RunTest::SavedDetail(MapCell cell) {
  return ParseFloorDetails(store.GetString("StageData_MapDetail"))[cell];
}

}  // namespace tormalune

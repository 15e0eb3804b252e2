/*
 * Drives a running Stage scene for the event tests. The constructor puts its settings in the
 * store, enters the stage, clears the floor and saves, so a later Enter loads that state again.
 * Open goes straight to an event's screen, while Meet puts the event on the map and walks there.
 * Set and ExpectStored work on the store alone; SetBag also has the bars follow the new bag.
 */
#include "event_fixture.h"

#include "content/artifacts.h"
#include "stage/artifact_bag.h"

namespace tormalune {

EventTest::EventTest() {
  constexpr int kLayoutWithAnEventBesideTheStart = 43;
  game.Load<ShellScene>("Home");
  Set({{"Day", 99},
       {"Tuto_Dungeon_No", 99},
       {"Tuto_Battle_No", 99},
       {"Lang", "EN"},
       {"MapTypeNo", kLayoutWithAnEventBesideTheStart}});
  // The entries above must be in the store before this, because the scene is loaded from it.
  Enter();
  stage().doll.Lift();
  stage().map.ClearFloor();
  stage().doll.PlaceOn(kStartCell);
  stage().saves.SaveStageData(StageData::All);
}

void EventTest::Enter() {
  game.LoadScene("Stage");
  game.Wait(1.1f);
}

void EventTest::Open(MapEventCode code) {
  store.SetString("RunEventCode", ToString(code));
  events().OpenEventScreen(code, 2);
}

void EventTest::Meet(MapEventCode code) {
  const MapCell next{0, 1};
  stage().map.MapDetail[next] = EventDetail{code, 2};
  stage().map.MapObjectSetting();
  stage().saves.SaveStageData(StageData::MapDetail);
  // The tap only starts the walk; the loop below steps the game until it has ended.
  game.Tap("Tile/" + next.TileNo());
  while (stage().walk.IsMoving()) game.Step();
}

void EventTest::CloseAll() {
  game.TryTap("Popup_ImgConfirm/Btn_No");
  game.TryTap("Btn_TouchLock");
  if (IsOpen()) events().CloseEventScreen();
}

void EventTest::Choose(int button) {
  if (button == kLeaveButton) return game.Tap("Screen_Event/Btn");
  if (button == kRenewButton) return game.Tap("Screen_Event/Btn_2");
  // On an Event_Type_1 screen the choice itself is the button; elsewhere the button is its child.
  // Choice 3 is thus "Btn_Select_3" or "Btn_Select_3/Btn".
  game.Tap(game.IsShown("Event_Type_1") ? Select(button) : Select(button) + "/Btn");
}

void EventTest::Set(const std::vector<StoreEntry>& entries) {
  for (const auto& [key, value] : entries) {
    if (const int* number = std::get_if<int>(&value)) {
      store.SetInt(key, *number);
    } else {
      store.SetString(key, std::get<std::string>(value));
    }
  }
}

void EventTest::ExpectStored(const std::vector<StoreEntry>& entries) {
  for (const auto& [key, value] : entries) {
    if (const int* number = std::get_if<int>(&value)) {
      EXPECT_EQ(store.GetInt(key), *number) << key;
    } else {
      EXPECT_EQ(store.GetString(key), std::get<std::string>(value)) << key;
    }
  }
}

void EventTest::SetBag(const std::vector<ArtifactCode>& codes) {
  ArtifactBag bag(store);
  bag.Clear();
  for (const ArtifactCode code : codes) bag.Add(code, 1);
  stage().bars.UpdateArtifactStatus();
}

std::vector<ArtifactCode> EventTest::Bag() {
  const ArtifactBag bag(store);
  std::vector<ArtifactCode> codes;
  for (int slot = 1; slot <= bag.SlotCount(); ++slot) codes.push_back(bag.CodeAt(slot));
  return codes;
}

std::vector<ArtifactCode> EventTest::FullBag(std::vector<ArtifactCode> last) {
  // `last` may hold at most this many codes, since the subtraction below is unsigned. Two codes in
  // `last` get 14 fillers in front of them.
  constexpr std::size_t kCapacity = 16;
  // These change nothing outside a battle.
  const auto fillers = ArtifactPool(1).subspan(105, kCapacity - last.size());
  last.insert(last.begin(), fillers.begin(), fillers.end());
  return last;
}

std::string Select(int number) { return "Btn_Select_" + std::to_string(number); }

}  // namespace tormalune

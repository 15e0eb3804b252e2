#pragma once

#include <variant>
#include <vector>

#include "app/stage_scene.h"
#include "battle/unit/unit_cntr.h"
#include "platform/widgets.h"
#include "support/test_game.h"

namespace tormalune {

/// A store key with a number or a text.
struct StoreEntry {
  std::string key;
  std::variant<int, std::string> value;
};

/// The Stage scene with the first party, on an empty floor and past the tips.
class EventTest : public testing::Test {
 protected:
  EventTest();

  /// Loads the scene, for a new run or the saved one, and waits until it takes taps.
  void Enter();
  /// Opens an event's screen as an arrival does, whether or not the event is possible.
  void Open(MapEventCode code);
  /// Walks onto a cell that holds the event.
  void Meet(MapEventCode code);
  /// Closes whatever message, question or event is open.
  void CloseAll();
  /// Taps the button that reports this number to ClickEventButton.
  void Choose(int button);
  void Dismiss() { game.Tap("Btn_TouchLock"); }
  void Set(const std::vector<StoreEntry>& entries);
  void ExpectStored(const std::vector<StoreEntry>& entries);
  void SetBag(const std::vector<ArtifactCode>& codes);
  std::vector<ArtifactCode> Bag();
  /// As many artifacts as the bag holds, ending in `last`.
  static std::vector<ArtifactCode> FullBag(std::vector<ArtifactCode> last = {});

  bool IsOpen() { return game.IsShown("Screen_Event"); }
  std::string Message() { return game.TextOf("Popup_Message/Txt_Message"); }
  std::string Wording(std::string_view key) { return stage().shell.lang.getText(key); }
  Stage_Manager_Cntr& stage() { return game.SceneAs<StageScene>().stage; }
  Event_Manager_Cntr& events() { return game.SceneAs<StageScene>().events; }
  std::vector<Unit_Cntr*> Party() { return stage().battle.party().Units(); }

  TestGame game;
  Store& store = game.store();
};

/// The path of choice, slot or card `number`.
std::string Select(int number);

}  // namespace tormalune

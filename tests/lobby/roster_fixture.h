#pragma once

#include <map>

#include "lobby_fixture.h"
#include "platform/widgets.h"

namespace tormalune {

/// A lobby with the means to add units and to answer its questions.
class RosterTest : public LobbyTest {
 protected:
  void AddUnit(int unit_no, std::string_view skin_type = "Human_Thief", int grade = 1) {
    Unit::Newcomer(unit_no, UnitSkinType::Parse(skin_type), grade, NumberedKey("Fighter ", unit_no)).Save(store);
  }

  void FillRoster() {
    for (int unit_no = 5; unit_no <= 56; ++unit_no) AddUnit(unit_no);
  }

  /// Opens the unit screen on a unit of the list's first page.
  void ShowUnit(int unit_no) {
    if (!game.IsShown("Screen_Unit")) Tap("Btn_UnitManage");
    Tap(NumberedKey("In/Unit_", unit_no));
  }

  /// Answers "yes", and returns what was asked.
  std::string Agree(const std::string& popup = "Popup_Confirm") {
    std::string question = game.TextOf(popup + "/Txt_Message");
    Tap(popup + "/Btn_Yes");
    return question;
  }

  /// A text as it reads.
  template <typename... Arguments>
  std::string Worded(std::string_view key, const Arguments&... arguments) {
    return StripMarkup(menu().shell().lang.Format(key, arguments...));
  }

  std::string SpriteOf(std::string_view path) { return std::string(dynamic_cast<Image&>(game.Shown(path)).sprite()); }
  std::string NameOf(int unit_no) { return UnitKeys(unit_no).InUse(store) ? UnitKeys(unit_no).Name().Get(store) : ""; }

  /// Everything in the store, to show that a refusal has changed nothing.
  std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> values;
    for (const std::string& key : store.Keys()) values[key] = store.GetAsText(key);
    return values;
  }
};

}  // namespace tormalune

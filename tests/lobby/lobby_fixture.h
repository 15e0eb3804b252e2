#pragma once

#include "app/home_scene.h"
#include "core/keys.h"
#include "core/unit_keys.h"
#include "support/test_game.h"

namespace tormalune {

/// A new player's lobby, past its story and tips. Units 1 to 3, a Sworder, an Archer and a BlackMage, are the party.
class LobbyTest : public testing::Test {
 protected:
  explicit LobbyTest(EngineOptions options = {}) : game(std::move(options)) {
    keys::Day().Set(store, 99);
    keys::Tuto_Home_No().Set(store, 99);
    EnterLobby();
  }

  void EnterLobby() {
    game.LoadScene("Home");
    game.Wait(2.5f);
  }

  Menu_Manager_Cntr& menu() { return game.SceneAs<HomeScene>().menu(); }
  std::string TextOfKey(std::string_view key) { return menu().shell().lang.getText(key); }

  /// Taps, and lets whatever opens come to rest.
  void Tap(std::string_view path) {
    game.Tap(path);
    game.Wait(0.4f);
  }

  /// The message on show, which it closes.
  std::string TakeMessage() {
    std::string message = game.TextOf("Popup_Message/Txt_Message");
    Tap("Btn_TouchLock");
    return message;
  }

  int TimesPlayed(const std::string& clip) { return game.audio().TimesPlayed("Sound/Effect/" + clip); }

  TestGame game;
  Store& store = game.store();
};

}  // namespace tormalune

/*
 * Gives online tests a shared back end and players that reach it over their own connections. A
 * TestCloud is either a local SQLite file or a running PostgreSQL server, and its location is
 * written into a Player's engine options, so players built from the same cloud meet in the same
 * data. The operator's writes go around the game, straight to the database, while a Player acts by
 * tapping buttons on its scenes.
 */
#include "online/online_fixture.h"

#include "platform/format.h"
#include "platform/storage/sqlite.h"
#include "platform/translations.h"

namespace tormalune {
namespace {

EngineOptions WithLocation(EngineOptions options, const TestCloud& cloud) {
  options.settings.database_location = cloud.Location();
  return options;
}

}  // namespace

TestCloud::TestCloud(BackEnd kind) {
  if (kind == BackEnd::Server) server_.emplace();
  Connect()->CheckDependencies();
}

void TestCloud::Execute(const std::string& sql) {
  if (server_) {
    server_->Sql(sql);
  } else {
    SqliteDatabase(Location(), SqliteDatabase::Mode::Existing).Execute(sql.c_str());
  }
}

void TestCloud::SetNode(const std::string& path, const std::string& json) {
  // The upsert lets a test set the same path twice; the second value replaces the first.
  Execute(Format("INSERT INTO nodes VALUES ('{0}', '{1}') ON CONFLICT (path) DO UPDATE SET value = '{1}'", path, json));
}

void TestCloud::AddCode(const std::string& path, const std::string& code, bool once, const std::string& payload) {
  SetNode(path,
          R"({"CODE":")" + code + R"(","ONLY_YN":")" + (once ? "Y" : "N") + R"(","DEV_DATA":")" + payload + "\"}");
}

Player::Player(const TestCloud& cloud, EngineOptions options, const Disturbances& disturbances)
    : TestGame(WithLocation(std::move(options), cloud)) {
  // The disturbances must be in place before the title scene loads, because loading it may already
  // send requests.
  for (const auto& [request, disturbance] : disturbances) link().Disturb(request, disturbance);
  for (const IntKey& seen : {keys::Day(), keys::Tuto_Home_No(), keys::Tuto_Dungeon_No()}) seen.Set(store(), 99);
  LoadScene("Title");
}

void Player::EnterLobby() {
  Tap("Btn_Start");
  Wait(6);
  ASSERT_EQ(scene().name(), "Home");
}

void Player::TapOption(std::string_view button) {
  // TryTap is used since the message that this button dismisses may not be showing.
  TryTap("Btn_TouchLock");
  SceneAs<ShellScene>().shell().options.OpenOptionScreen();
  Tap(button);
}

void Player::Confirm(std::string_view button) {
  TapOption(button);
  Tap("Popup_Confirm/Btn_Yes");
}

void Player::Enter(std::string_view button, std::string_view text) {
  TapOption(button);
  Type(text);
  Tap("Popup_Input/Btn_Yes");
}

void Player::EndARun() {
  LoadScene("Stage");
  Wait(3);
  Confirm("Btn_GiveUp");
  Tap("Btn_TouchLock");
  Wait(6);
  ASSERT_EQ(scene().name(), "Home");
}

std::string Player::Message() {
  if (!IsShown("Popup_Message")) return "";
  const std::string shown = TextOf("Popup_Message/Txt_Message");
  const Translations& texts = services().translations;
  for (int no = 1; no <= 24; ++no) {
    for (const std::string_view family : {"GameService_Manager_", "Server_Manager_", "Add_"}) {
      // Works backwards from the text on screen to its key, so tests don't depend on the wording.
      // The first match wins if two keys share a text, and an unlisted text is returned as it is.
      const std::string key = NumberedKey(family, no);
      if (texts.Has(key) && texts.Get(key) == shown) return key;
    }
  }
  return shown;
}

}  // namespace tormalune

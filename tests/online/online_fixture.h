#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/home_scene.h"
#include "core/keys.h"
#include "online/postgres_server.h"
#include "platform/cloud/cloud_backend.h"
#include "support/test_game.h"

namespace tormalune {

enum class BackEnd { Embedded, Server };

/// One back end that several players share, with the operator's access to it.
class TestCloud {
 public:
  explicit TestCloud(BackEnd kind = BackEnd::Embedded);

  std::string Location() const { return server_ ? server_->Location() : folder_.File("shared.db"); }
  std::unique_ptr<CloudBackend> Connect() const { return MakeCloudBackend(Location(), std::nullopt); }
  PostgresServer& server() { return *server_; }

  /// Runs statements as the operator, on either back end.
  void Execute(const std::string& sql);
  void SetNode(const std::string& path, const std::string& json);
  void AddCode(const std::string& path, const std::string& code, bool once, const std::string& payload);
  bool HasNode(const std::string& path) const { return Connect()->ReadNode(path).has_value(); }

 private:
  ScratchFolder folder_;
  std::optional<PostgresServer> server_;
};

/// The game on one device, on the title screen. The story and the tips stay out of the way.
class Player : public TestGame {
 public:
  /// The disturbances hold from the title's first request on.
  using Disturbances = std::vector<std::pair<CloudRequest, CloudDisturbance>>;
  explicit Player(const TestCloud& cloud, EngineOptions options = {}, const Disturbances& disturbances = {});

  CloudLink& link() { return game().cloud().link; }
  OnlineManagers& online() { return SceneAs<HomeScene>().online(); }
  int Gold() const { return keys::Gold().Get(store()); }

  /// Taps the title and waits for the lobby.
  void EnterLobby();
  /// Taps a button of the options, after dismissing any message.
  void TapOption(std::string_view button);
  void Confirm(std::string_view button);
  void Enter(std::string_view button, std::string_view text);
  /// Goes down, gives up, and comes back to the lobby.
  void EndARun();
  /// The language key of the message on the screen, among those of the online services; empty without one.
  std::string Message();
};

/// A profile that shares its account with every other one made from the same digit.
struct AccountProfile : ScratchFolder {
  explicit AccountProfile(char digit = 'a') { Write("account.key", std::string(64, digit)); }
  EngineOptions options() const { return {.profile = path()}; }
};

}  // namespace tormalune

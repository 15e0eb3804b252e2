/*
 * Checks how long the title holds a player before the lobby loads and which account calls are made
 * meanwhile. A stored SERVER_ID separates the known player, who only logs in, from the new one,
 * for whom a quiet load is tried as well.
 */
#include "core/keys.h"
#include "shell/shell_fixture.h"
#include "shell/title_manager.h"

namespace tormalune {
namespace {

using testing::ElementsAre;

struct ConnectedTitle : ShellScene {
  ConnectedTitle(const Services& services, AccountPort& account) : ShellScene(services, "Title") {
    // The port is connected during construction, so title already has it when Start runs.
    title.Connect(account);
  }
  void Start() override { title.Start(); }

  Title_Manager_Cntr title{*this, shell()};
};

using Title = ShellTest;

TEST_F(Title, ATapTakesAKnownPlayerToTheLobbyInTwoSeconds) {
  keys::SERVER_ID().Set(game.store(), "123456789");
  game.Load<ConnectedTitle>(account);
  EXPECT_EQ(game.audio().Music(), "Sound/BGM/Title");
  game.Tap("Btn_Start");
  game.Wait(1.9f);
  EXPECT_EQ(game.scene().name(), "Title");
  game.Wait(0.1f);
  EXPECT_EQ(game.scene().name(), "Home");
  EXPECT_THAT(account.calls, ElementsAre("LogIn"));
}

TEST_F(Title, ANewPlayerWaitsThreeSecondsForTheCloudHoweverOftenTheyTap) {
  game.Load<ConnectedTitle>(account);
  game.Tap("Btn_Start");
  EXPECT_EQ(keys::SERVER_ID().Get(game.store()).size(), 9u);
  game.Tap("Btn_Start");
  // The whole wait is five seconds, three for the cloud and the usual two, and the second tap
  // neither restarts nor shortens it.
  game.Wait(4.9f);
  EXPECT_EQ(game.scene().name(), "Title");
  game.Wait(0.1f);
  EXPECT_EQ(game.scene().name(), "Home");
  EXPECT_THAT(account.calls, ElementsAre("LogIn", "QuietLoad"));
}

TEST_F(Title, ACloudLoadCutsTheWaitShort) {
  auto& scene = game.Load<ConnectedTitle>(account);
  game.Tap("Btn_Start");
  game.Wait(0.5f);
  // GameStart ends the cloud wait after half a second, so the lobby is reached after 2.5 seconds
  // instead of 5.
  scene.title.GameStart();
  game.Wait(2);
  EXPECT_EQ(game.scene().name(), "Home");
}

}  // namespace
}  // namespace tormalune

/*
 * Plays the online features through the game's screens: saving, loading, the first start, codes,
 * rankings, support and adverts. Tests on the fixture share one cloud and a player whose account
 * secret they know, so they can place a cloud copy beforehand and read it back afterwards. Disturb
 * fails or delays one kind of request until it is set again. The tests then compare the message
 * shown, the player's store and the cloud copy, which together tell whether a failure was reported
 * and did no harm.
 */
#include <algorithm>

#include "app/stage_scene.h"
#include "online/online_fixture.h"
#include "platform/files.h"
#include "platform/image.h"

namespace tormalune {
namespace {

using testing::HasSubstr;
using enum CloudRequest;

// The player is declared last because it is built from the cloud and the profile; it is also
// destroyed first, while both still exist. The secret must be the one the profile signs in with,
// or the helpers would read another account.
class OnlineFlow : public testing::Test {
 protected:
  std::string CloudCopy() { return cloud.Connect()->ReadSavedGame(secret, "tormalune"); }
  // Registers first, since an unknown account is refused, and opens the copy before the commit so
  // that it replaces an earlier one without a conflict.
  void PutInCloud(const std::string& text) {
    const auto backend = cloud.Connect();
    backend->Register(secret);
    backend->CommitSavedGame(secret, backend->OpenSavedGame(secret, "tormalune"), {text});
  }

  const std::string secret = std::string(64, 'a');
  TestCloud cloud;
  AccountProfile profile;
  Player player{cloud, profile.options()};
};

TEST_F(OnlineFlow, FailedSavesLoadsAndResetsSaySoAndKeepTheStore) {
  player.EnterLobby();
  // Placed after the lobby has opened, so the player has not loaded it: the store and the cloud
  // must hold different gold for the last two checks to mean anything.
  PutInCloud("Int#Gold#1*");
  keys::Gold().Set(player.store(), 77);
  // A save and a reset both open the copy and then commit, so each must report a failure at either
  // step. The disturbance is cleared at the end of a round, so that the next fails only at its own
  // step.
  for (const CloudRequest failing : {OpenSavedGame, CommitSavedGame}) {
    player.link().Disturb(failing, {.fail = true});
    player.Confirm("Btn_Save");
    player.Wait(1);
    EXPECT_EQ(player.Message(), "GameService_Manager_3");
    player.Enter("Btn_DataReset", "delete");
    player.Wait(3);
    EXPECT_EQ(player.Message(), "GameService_Manager_4");
    player.link().Disturb(failing, {});
  }
  player.link().Disturb(ReadSavedGame, {.fail = true});
  player.Confirm("Btn_Load");
  player.Wait(3);
  EXPECT_EQ(player.Message(), "GameService_Manager_9");
  EXPECT_EQ(player.Gold(), 77);
  EXPECT_EQ(CloudCopy(), "Int#Gold#1*");
}

TEST_F(OnlineFlow, SignedOutAControlOnlySignsIn) {
  for (const char* button : {"Btn_Save", "Btn_Load", "Btn_LeaderBoard", "Btn_Achievement", "Btn_Support"}) {
    // Every button needs a new game, since the first tap signs the player in and a second button
    // would no longer be tested signed out.
    TestGame game;
    keys::Day().Set(game.store(), 99);
    keys::Tuto_Home_No().Set(game.store(), 99);
    game.LoadScene("Home");
    game.Tap("Btn_Option");
    game.Tap(button);
    game.Wait(0.5f);
    EXPECT_TRUE(game.CanTap(button)) << button << " opened something";
    EXPECT_TRUE(game.game().cloud().games.IsSignedIn()) << button;
  }
}

TEST_F(OnlineFlow, TheEndOfARunPostsTheRankingAndSavesSilentlyAfterItsSceneHasGone) {
  player.EnterLobby();
  keys::Diamond_Floor().Set(player.store(), 12);
  // The opening is held for eight seconds, so the silent save can finish only after the scene that
  // started it has gone.
  player.link().Disturb(OpenSavedGame, {.delay_seconds = 8});
  player.EndARun();
  // Changed after the run has ended, yet expected in the cloud: the save takes the store as it is
  // when the opening is answered, not when it was asked for.
  keys::Gold().Set(player.store(), 31337);
  player.Wait(8);
  EXPECT_THAT(CloudCopy(), HasSubstr("*Int#Gold#31337*"));
  EXPECT_EQ(player.Message(), "");
  const RankSlot best = ParseRanking(*cloud.Connect()->ReadNode(Server_Manager_Cntr::getRankServerName()))->front();
  EXPECT_EQ(best.FLOOR, 12);
  // This player has no team name, so the post carries the ranking id in its place.
  EXPECT_EQ(best.Name, keys::SERVER_ID().Get(player.store()));

  // The games service's own board has the floor too, under the player's account.
  player.TapOption("Btn_LeaderBoard");
  player.Wait(1);
  EXPECT_EQ(player.TextOf("Score_1/Txt_Board"), "Deepest floor");
  EXPECT_EQ(player.TextOf("Score_1/Txt_Score"), "12");
  EXPECT_TRUE(player.IsShown("Score_1/Img_Selected")) << "the player's own row is not marked";
  EXPECT_FALSE(player.IsShown("Score_2"));
  // The cloud is a file on disk here, and neither the saved text nor the account's secret may
  // stand in it in plain form.
  EXPECT_THAT(ReadFile(cloud.Location()).value(), testing::Not(testing::AnyOf(HasSubstr("Gold#"), HasSubstr(secret))));
}

TEST_F(OnlineFlow, TheWindowsOverTheOptionsHideThemWholly) {
  player.EnterLobby();
  // Looks up the node among those placed on the screen, since the rectangle in the window depends
  // on where it was placed.
  const auto rect_of = [this](const std::string& path) {
    const Node* node = &player.Shown(path);
    return player.WindowRect(*std::ranges::find(player.Screen(), node, &PlacedNode::node));
  };
  // The top one covers the other if uniting them makes it no larger.
  const auto covers = [](const Rect& top, const Rect& beneath) { return top.Union(beneath) == top; };
  for (const auto& [button, window] : {std::pair{"Btn_LeaderBoard", "Screen_Leaderboard"},
                                       {"Btn_Achievement", "Screen_Achievements"},
                                       {"Btn_Support", "Screen_Support"},
                                       {"Btn_Glossary", "Popup_Glossary"}}) {
    player.TapOption(button);
    player.Wait(1);
    const std::string top(window);
    EXPECT_TRUE(covers(rect_of(top + "/Frame"), rect_of("Screen_Option/Frame"))) << top;
    EXPECT_TRUE(covers(rect_of(top + "/Btn_Close"), rect_of("Screen_Option/Btn_Close"))) << top;
    player.Back();
    EXPECT_FALSE(player.IsShown(top));
  }
}

TEST(OnlineSupport, ShowsThePlayersNumberAndWritesToTheAddress) {
  const TestCloud cloud;
  // Without an address the notice still shows the id, but there is no button to write, so that
  // round ends early.
  for (const std::string address : {"", "help@example.org"}) {
    Player player(cloud, {.settings = {.support_email = address}});
    player.EnterLobby();
    const std::string id = keys::SERVER_ID().Get(player.store());
    player.TapOption("Btn_Support");
    player.Wait(1);
    EXPECT_THAT(player.TextOf("Screen_Support/Notice/Txt_Notice"), HasSubstr(id));
    EXPECT_EQ(player.IsShown("Screen_Support/Btn_Write"), !address.empty());
    if (address.empty()) continue;
    EXPECT_THAT(player.TextOf("Screen_Support/Notice/Txt_Notice"), HasSubstr(address));
    player.Tap("Screen_Support/Btn_Write");
    // Exactly one address is opened. The id goes into the subject, and the space before it is
    // written as %20.
    EXPECT_THAT(player.host().opened_urls, testing::ElementsAre("mailto:help@example.org?subject=Tormalune%20" + id));
    player.ExpectNothingMissing();
  }
}

TEST_F(OnlineFlow, TheTitleWaitsForASlowFirstRead) {
  PutInCloud("String#SERVER_ID#123456789*Int#Gold#9000*");
  // Nine seconds are slow but within the twelve that the title allows, so the copy is still
  // applied and no failure is shown.
  player.link().Disturb(ReadSavedGame, {.delay_seconds = 9});
  player.Tap("Btn_Start");
  player.Wait(11);
  EXPECT_EQ(player.scene().name(), "Title");
  player.Wait(1);
  EXPECT_EQ(player.scene().name(), "Home");
  EXPECT_EQ(player.Gold(), 9000);
}

// A server that connects and then falls silent answers each request only after 25 s, and a sign-in and the opening of
// the copy may each keep the title waiting so. It waits twelve seconds in all, tells the player that nothing was
// loaded, and once they have read that they go on offline; a copy that comes later is not applied behind their back.
TEST(OnlineTitle, AFirstStartGoesOnOfflineWhenTheCloudKeepsItWaiting) {
  // The last row has two answers of ten seconds, each within the twelve but not together. It would
  // pass the title unnoticed if each request had a limit of its own.
  const std::pair<const char*, Player::Disturbances> kStalls[] = {
      {"a silent sign-in", {{SignIn, {.delay_seconds = 1000}}}},
      {"a silent opening", {{OpenSavedGame, {.delay_seconds = 1000}}}},
      {"a silent reading", {{ReadSavedGame, {.delay_seconds = 1000}}}},
      {"two slow answers in a row", {{SignIn, {.delay_seconds = 10}}, {OpenSavedGame, {.delay_seconds = 10}}}},
  };
  for (const auto& [name, stalls] : kStalls) {
    SCOPED_TRACE(name);
    const TestCloud cloud;
    const AccountProfile profile;
    const auto backend = cloud.Connect();
    backend->Register(std::string(64, 'a'));
    backend->CommitSavedGame(std::string(64, 'a'), {.name = "tormalune"}, {"Int#Gold#9000*"});
    // The stalls are handed to the constructor so that they hold from the first sign-in on.
    Player player(cloud, profile.options(), stalls);
    player.Tap("Btn_Start");
    // 11.9 and then 0.2 more seconds fall on either side of the twelve.
    player.Wait(11.9f);
    EXPECT_EQ(player.Message(), "");
    player.Wait(0.2f);
    EXPECT_EQ(player.Message(), "GameService_Manager_9");
    player.Wait(2.5f);
    EXPECT_EQ(player.Message(), "GameService_Manager_9") << "the title waits until the player has read it";
    player.Tap("Btn_TouchLock");
    player.Wait(2.5f);
    ASSERT_EQ(player.scene().name(), "Home");
    // Waits out the link's own limit as well, so that a late answer has had its chance to be
    // applied wrongly.
    player.Wait(CloudLink::kTimeLimitSeconds);
    EXPECT_NE(player.Gold(), 9000);
    EXPECT_TRUE(keys::CloudUnread_YN().Get(player.store())) << "the copy is spared by the silent save";
  }
}

TEST_F(OnlineFlow, AfterAFailedFirstReadOnlyThePlayerCanReplaceTheCloudCopy) {
  PutInCloud("Int#Gold#9000*");
  player.link().Disturb(ReadSavedGame, {.delay_seconds = 1000});
  player.Tap("Btn_Start");
  player.Wait(12.1f);
  EXPECT_EQ(player.Message(), "GameService_Manager_9");
  player.Tap("Btn_TouchLock");
  player.Wait(2);
  ASSERT_EQ(player.scene().name(), "Home");
  // The silent save at the end of a run must leave the cloud alone while its copy is unread, or a
  // nearly new game would replace 9000 gold.
  player.EndARun();
  EXPECT_EQ(CloudCopy(), "Int#Gold#9000*");

  // Saving by hand is the player's decision to replace the copy. It also lifts the guard, so the
  // silent save after the next run goes through with 5 gold.
  player.Confirm("Btn_Save");
  player.Wait(1);
  keys::Gold().Set(player.store(), 5);
  player.EndARun();
  EXPECT_THAT(CloudCopy(), HasSubstr("*Int#Gold#5*"));
}

TEST_F(OnlineFlow, ACodeIsPolledEverySecondForSixSeconds) {
  cloud.AddCode("BugFix/SLOW", "SLOW", false, "Int#Gold#1*");
  player.EnterLobby();
  player.Enter("Btn_BugFix", "UNKNOWN");
  // The message is closed and has to come back after each second, which shows that the code is
  // still being looked for.
  for (int second = 0; second < 6; ++second) {
    EXPECT_EQ(player.Message(), "Server_Manager_3") << second;
    player.Tap("Btn_TouchLock");
    player.Wait(1);
  }
  EXPECT_EQ(player.Message(), "Server_Manager_2");

  // The answer comes after 2.3 seconds but is noticed only at the next look, at 3: after 2.9 the
  // old message still stands.
  player.link().Disturb(ReadNode, {.delay_seconds = 2.3f});
  player.Enter("Btn_BugFix", "SLOW");
  player.Wait(2.9f);
  EXPECT_EQ(player.Message(), "Server_Manager_3");
  player.Wait(0.1f);
  EXPECT_EQ(player.Message(), "Server_Manager_1");
}

TEST_F(OnlineFlow, UnsafeBrokenAndReplacedCodesChangeNothing) {
  cloud.AddCode("Coupon/NAMELESS", "", true, "Gold#1");
  // The first part is sound and the second has no number. The whole code must be read before
  // anything is granted, or the player would keep the one gold.
  cloud.AddCode("Coupon/BROKEN", "BROKEN", true, "Gold#1*Diamond#many");
  cloud.AddCode("Coupon/LATE", "LATE", true, "Gold#1");
  player.EnterLobby();
  const int gold = player.Gold();
  player.Enter("Btn_Coupon", "../Info/GameInfo");
  EXPECT_EQ(player.Message(), "Server_Manager_6");
  // The code with a path in it is refused before any request is made, as it would otherwise reach
  // a node outside the coupons.
  EXPECT_EQ(player.link().RequestCount(ReadNode), 0);

  for (const char* code : {"NAMELESS", "BROKEN"}) {
    player.Enter("Btn_Coupon", code);
    player.Wait(1);
    EXPECT_EQ(player.Message(), "Server_Manager_6") << code;
  }
  // The second code is entered before the first is answered, so the answer to LATE no longer
  // counts. It must be neither granted nor taken, as the count of removals below confirms.
  player.Enter("Btn_Coupon", "LATE");
  player.Enter("Btn_Coupon", "UNKNOWN");
  player.Wait(7);
  EXPECT_EQ(player.Gold(), gold);
  EXPECT_EQ(keys::UsedCouponCode().Get(player.store()), "");
  EXPECT_EQ(player.link().RequestCount(RemoveNode), 0);
}

TEST_F(OnlineFlow, TheRankScreenAsksForANameAndDrawsStrangersSafely) {
  // A post by a stranger with markup in the name, a unit name that climbs out of the portrait
  // folder, and a unit with a number of 99. The name is shown as plain text and the last two units
  // as empty places.
  const RankSlot stranger{
      "Data9", 500, "9", "<size=90>Big", {{{"Human_Archer", 7}, {"../Secret", 3}, {"Other_Thief", 99}}}};
  cloud.SetNode(Server_Manager_Cntr::getRankServerName() + "/Data9", stranger.ToJson());
  player.EnterLobby();
  player.Tap("Btn_Ranking");
  player.Type("Us");
  player.Tap("Popup_Input/Btn_Yes");
  EXPECT_EQ(player.Message(), "Add_24");
  player.Wait(1.5f);
  EXPECT_EQ(player.Message(), "");

  const auto sprite = [&](std::string_view path) { return dynamic_cast<Image&>(player.Shown(path)).sprite(); };
  EXPECT_EQ(player.TextOf("Slot_1/Txt_TeamName"), "<size=90>Big");
  EXPECT_EQ(sprite("Slot_1/Unit_1/Img_Portrait"), "Sprite/Portrait/Human_Archer");
  EXPECT_EQ(sprite("Slot_1/Unit_1/Stars/Img_Star_2"), "Sprite/UI/Icon/Star_Purple_On_Png");
  EXPECT_EQ(sprite("Slot_1/Unit_2/Img_Portrait"), "Sprite/Portrait/EmptyUnit");
  EXPECT_EQ(sprite("Slot_1/Unit_3/Img_Portrait"), "Sprite/Portrait/EmptyUnit");
  player.ExpectNothingMissing();

  // Turning back on the first page stays there, and thirteen turns forward stop at the twelfth.
  // With four slots to a page, the last one is 12 * 4 = 48.
  player.Tap("Page/Btn_Prev");
  EXPECT_EQ(player.TextOf("Page/Txt_Page"), "1/12");
  for (int turn = 0; turn < 13; ++turn) player.Tap("Page/Btn_Next");
  EXPECT_EQ(player.TextOf("Page/Txt_Page"), "12/12");
  EXPECT_EQ(player.TextOf("Slot_4/Txt_Rank"), "Rank 48");

  player.Back();
  // The screen is left while the ranking is still being read; the late answer must not open it
  // again or show a message.
  player.link().Disturb(ReadNode, {.delay_seconds = 1.2f});
  player.Tap("Btn_Ranking");
  player.Wait(2);
  EXPECT_FALSE(player.IsShown("Screen_Rank"));
  EXPECT_EQ(player.Message(), "");
}

TEST(OnlineBoards, CallThePlayerByTheTeamNameAndOthersInTheLanguageOfTheDay) {
  const struct {
    const char* code;
    const char* stranger;
    const char* first_place;
  } kCases[] = {
      {"EN", "Player 9", "Rank 1"},     {"KO", "플레이어 9", "1위"}, {"JP", "プレイヤー9", "1位"},
      {"CH1", "玩家9", "第1名"},        {"CH2", "玩家9", "第1名"},   {"RU", "Игрок 9", "1-е место"},
      {"VI", "Người chơi 9", "Hạng 1"},
  };
  TestCloud cloud;
  const std::string other(64, 'b');
  const auto backend = cloud.Connect();
  const std::string other_account = backend->Register(other).id;
  backend->ReportScore(other, "DeepestFloor", 80);
  // A stranger who posted without a name, and an old post of the player's, under the team's former name.
  cloud.SetNode(Server_Manager_Cntr::getRankServerName() + "/Data9", RankSlot{"Data9", 500, "9", "9"}.ToJson());
  // The id is the player's own, so the row shows the present team name and not the one that was
  // posted.
  cloud.SetNode(Server_Manager_Cntr::getRankServerName() + "/Data8",
                RankSlot{"Data8", 40, "123456789", "Old"}.ToJson());
  const AccountProfile profile;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    Player player(cloud, profile.options());
    keys::Lang().Set(player.store(), c.code);
    keys::SERVER_ID().Set(player.store(), "123456789");
    keys::Team_Name().Set(player.store(), "Us");
    player.EnterLobby();
    player.Tap("Btn_Ranking");
    player.Wait(1.5f);
    EXPECT_EQ(player.TextOf("Slot_1/Txt_TeamName"), c.stranger);
    EXPECT_EQ(player.TextOf("Slot_1/Txt_Rank"), c.first_place);
    EXPECT_EQ(player.TextOf("Slot_2/Txt_TeamName"), "Us");
    player.Back();

    player.online().game_service.SendBoardScore("DeepestFloor", 12);
    player.TapOption("Btn_LeaderBoard");
    player.Wait(1);
    // The leaderboard puts the account's id where the ranking puts the 9, so the expected name is
    // made by swapping that digit.
    const std::string other_name = std::string(c.stranger).replace(std::string(c.stranger).find('9'), 1, other_account);
    EXPECT_EQ(player.TextOf("Score_1/Txt_Player"), other_name);
    EXPECT_EQ(player.TextOf("Score_2/Txt_Player"), "Us");
    player.ExpectNothingMissing();
  }
}

TEST(Adverts, ShowBetweenFloorsOnlyInTheFreeEditionPastTheFirstFloorOnceLoaded) {
  struct Case {
    bool free;
    int floor;
    float loading_seconds;
    bool shown;
  };
  const TestCloud cloud;
  // The first three cases each miss one condition: the paid edition, the first floor, and an
  // advert that takes longer to load than the test waits. Only the last meets them all.
  for (const Case& test : {Case{false, 2, 0, false}, {true, 1, 0, false}, {true, 2, 60, false}, {true, 2, 0, true}}) {
    Player player(cloud, {.settings = {.free_edition = test.free}});
    AdvertService& service = player.game().cloud().adverts;
    // Set before the stage is loaded, so that it already holds for the first advert requested.
    service.disturbance.delay_seconds = test.loading_seconds;
    keys::Dungeon_Floor().Set(player.store(), test.floor);
    player.LoadScene("Stage");
    player.Wait(2);
    System_Manager_Cntr& system = player.SceneAs<StageScene>().shell().system;
    system.OpenConfirm("GoNextFloor", "");
    system.ConfirmPopupConfirm(true);
    player.Wait(4);
    EXPECT_EQ(keys::Dungeon_Floor().Get(player.store()), test.floor + 1);
    EXPECT_EQ(player.TryTap("Screen_Advert/Card/Btn_Close"), test.shown);
    EXPECT_EQ(service.IsInitialized(), test.free);
    // The free edition requests one advert in advance and another once the first has been shown;
    // the paid one requests none.
    EXPECT_EQ(std::ssize(service.requests()), int{test.free} + int{test.shown});
  }
}

TEST(Adverts, ARewardIsOneGoldForAnAdvertWatchedToItsEnd) {
  const TestCloud cloud;
  Player player(cloud, {.settings = {.free_edition = true}});
  player.LoadScene("Stage");
  Ad_Manager_Cntr& adverts = player.SceneAs<StageScene>().online.adverts;
  // Returns what one viewing adds, so that the checks do not depend on the gold the player already
  // has. The last wait leaves time for the reward to arrive.
  const auto gain_from_watching = [&](float seconds) {
    const int before = player.Gold();
    adverts.ReadyAd_Reward();
    player.Wait(1);
    adverts.ShowAd_Reward();
    player.Wait(seconds);
    player.Tap("Screen_Advert/Card/Btn_Close");
    player.Wait(6);
    return player.Gold() - before;
  };
  // Set once for three viewings. Closing after two seconds pays nothing but keeps the claim,
  // watching for six pays one, and the third pays nothing because the type was not set again.
  adverts.RewardType = "Gold";
  EXPECT_EQ(gain_from_watching(2), 0);
  EXPECT_EQ(gain_from_watching(6), 1);
  EXPECT_EQ(gain_from_watching(6), 0);
}

}  // namespace
}  // namespace tormalune

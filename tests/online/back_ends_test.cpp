#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

#include "core/unit_keys.h"
#include "online/online_fixture.h"
#include "platform/cloud/postgres_connection.h"
#include "platform/format.h"

namespace tormalune {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string kAnn(64, 'a');
const std::string kBob(64, 'b');

class EitherBackEnd : public testing::TestWithParam<BackEnd> {
 protected:
  TestCloud cloud{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Embedded, EitherBackEnd, testing::Values(BackEnd::Embedded));
INSTANTIATE_TEST_SUITE_P(ServerSoak, EitherBackEnd, testing::Values(BackEnd::Server));

TEST_P(EitherBackEnd, ASaveIsRestoredOnASecondDeviceAndAResetErasesIt) {
  const AccountProfile phone, tablet, laptop;
  Player first(cloud, phone.options());
  first.EnterLobby();
  keys::Gold().Set(first.store(), 4321);
  UnitKeys(2).Name().Set(first.store(), "Луна 달");
  first.Confirm("Btn_Save");
  EXPECT_EQ(first.Message(), "GameService_Manager_1");
  first.Wait(1);
  EXPECT_EQ(first.Message(), "GameService_Manager_5");

  Player stranger(cloud);
  stranger.EnterLobby();
  EXPECT_NE(stranger.Gold(), 4321);

  Player second(cloud, {.profile = tablet.path(), .seed = 2});
  second.EnterLobby();
  EXPECT_EQ(second.Gold(), 4321);
  EXPECT_EQ(UnitKeys(2).Name().Get(second.store()), "Луна 달");
  EXPECT_EQ(keys::SERVER_ID().Get(second.store()), keys::SERVER_ID().Get(first.store()));

  second.Enter("Btn_DataReset", "delete");
  second.Wait(1);
  EXPECT_EQ(second.Message(), "GameService_Manager_6");
  second.Wait(2);
  EXPECT_EQ(second.scene().name(), "Title");
  EXPECT_FALSE(keys::SERVER_ID().Exists(second.store()));

  Player third(cloud, laptop.options());
  third.EnterLobby();
  EXPECT_NE(third.Gold(), 4321);
}

TEST_P(EitherBackEnd, CouponsCountOncePerPlayerAndOneTimeCodesGo) {
  cloud.AddCode("Coupon/ALL", "ALL", false, "Gold#1000*Diamond#-55");
  cloud.AddCode("Coupon/ONE", "ONE", true, "Gold#7");
  cloud.AddCode("BugFix/SORRY", "SORRY", true, "Int#Gold#42*String#Team_Name#Mended*");
  Player player(cloud);
  player.EnterLobby();
  keys::Gold().Set(player.store(), 0);
  keys::Diamond().Set(player.store(), 50);
  for (const auto& [code, message] : {std::pair{"ALL", "Server_Manager_5"},
                                      {"ONE", "Server_Manager_5"},
                                      {"ALL", "Server_Manager_4"},
                                      {"x' OR '1'='1", "Server_Manager_6"}}) {
    player.Enter("Btn_Coupon", code);
    player.Wait(7);
    EXPECT_EQ(player.Message(), message) << code;
  }
  EXPECT_EQ(player.Gold(), 1007);
  EXPECT_EQ(keys::Diamond().Get(player.store()), -5);
  EXPECT_EQ(keys::UsedCouponCode().Get(player.store()), ",ALL,ONE");

  player.Enter("Btn_BugFix", "SORRY");
  player.Wait(1);
  EXPECT_EQ(player.Message(), "Server_Manager_1");
  player.Wait(2);
  EXPECT_EQ(player.scene().name(), "Title");
  EXPECT_EQ(player.Gold(), 42);
  EXPECT_EQ(keys::Team_Name().Get(player.store()), "Mended");
  EXPECT_TRUE(cloud.HasNode("Coupon/ALL"));
  EXPECT_FALSE(cloud.HasNode("Coupon/ONE"));
  EXPECT_FALSE(cloud.HasNode("BugFix/SORRY"));
}

TEST_P(EitherBackEnd, PlayersShareOneRankingUnlessBanned) {
  const auto post = [](Player& player, const std::string& id, const std::string& name, int floor) {
    keys::SERVER_ID().Set(player.store(), id);
    keys::Team_Name().Set(player.store(), name);
    keys::Diamond_Floor().Set(player.store(), floor);
    player.online().server.SaveRanking();
    player.Wait(3);
  };
  cloud.SetNode("BlackList/ID", R"("111,93339")");
  Player ann(cloud), bob(cloud);
  ann.EnterLobby();
  bob.EnterLobby();
  post(ann, "100", "Ann", 20);
  post(bob, "200", "Bob", 30);
  post(bob, "333", "Cheat", 900);
  post(ann, "100", "Ann", 45);

  bob.Tap("Btn_Ranking");
  bob.Wait(1.5f);
  EXPECT_EQ(bob.TextOf("Slot_1/Txt_TeamName") + bob.TextOf("Slot_1/Depth/Txt_Floor"), "Ann45F");
  EXPECT_EQ(bob.TextOf("Slot_2/Txt_TeamName") + bob.TextOf("Slot_2/Depth/Txt_Floor"), "Bob30F");
  EXPECT_TRUE(bob.IsShown("Slot_3/Txt_Vacant"));
}

TEST_P(EitherBackEnd, InAConflictTheLongerPlayedTimeWins) {
  const auto backend = cloud.Connect();
  backend->Register(kAnn);
  const SavedGame stale = backend->OpenSavedGame(kAnn, "game");
  EXPECT_TRUE(stale.empty);
  EXPECT_TRUE(backend->CommitSavedGame(kAnn, stale, {"first", 200}));
  EXPECT_FALSE(backend->CommitSavedGame(kAnn, stale, {"shorter", 100}));
  EXPECT_EQ(backend->ReadSavedGame(kAnn, "game"), "first");
  EXPECT_TRUE(backend->CommitSavedGame(kAnn, stale, {"longer", 300}));
  // No conflict: a device whose clock is behind can still replace the copy that it has opened.
  const SavedGame current = backend->OpenSavedGame(kAnn, "game");
  EXPECT_FALSE(current.empty);
  const std::string bytes("any\0\xFF", 5);
  EXPECT_TRUE(backend->CommitSavedGame(kAnn, current, {bytes, 5}));
  EXPECT_EQ(backend->ReadSavedGame(kAnn, "game"), bytes);
}

TEST_P(EitherBackEnd, TheGameReachesOnlyWhatIsItsOwn) {
  cloud.AddCode("Coupon/ALL", "ALL", false, "Gold#1");
  const auto backend = cloud.Connect();
  backend->Register(kAnn);
  backend->CommitSavedGame(kAnn, {.name = "game"}, {"private"});
  EXPECT_THROW(backend->ReadSavedGame(kBob, "game"), std::runtime_error);
  backend->Register(kBob);
  EXPECT_EQ(backend->ReadSavedGame(kBob, "game"), "");

  for (const char* path : {"", "Coupon", "Coupon/", "Coupon/%", "Coupon/*"})
    EXPECT_FALSE(backend->ReadNode(path)) << path;
  for (const char* path : {"Coupon/ALL", "Coupon/NEW", "BlackList/ID", "Info/GameInfo", "Rank", "Rank/Data51"}) {
    EXPECT_FALSE(backend->WriteNode(path, RankSlot{.CODE = "ALL", .FLOOR = 9}.ToJson())) << path;
    EXPECT_FALSE(backend->RemoveNode(path)) << path;
  }
  EXPECT_TRUE(backend->WriteNode("Rank/Data7", RankSlot{.CODE = "Data7", .FLOOR = 9}.ToJson()));
  EXPECT_FALSE(backend->WriteNode("Rank/Data7", RankSlot{.CODE = "Data7", .FLOOR = 8}.ToJson()));
  for (const char* node : {"Rank", "Rank-EN", "Rank-JP", "Rank-CH"}) {
    EXPECT_EQ(ParseRanking(backend->ReadNode(node).value()).value().front().FLOOR, node == std::string("Rank") ? 9 : 0);
  }
}

TEST_P(EitherBackEnd, SignInsScoresTheVersionAndTheTimeWork) {
  Player player(cloud, {.settings = {.sign_in_email = "a@example.org", .sign_in_password = "hunter2"}});
  player.EnterLobby();
  Server_Manager_Cntr& server = player.online().server;
  const auto user_after = [&](void (Server_Manager_Cntr::*sign_in)()) {
    (server.*sign_in)();
    player.Wait(1);
    return server.User.value().id;
  };
  const std::string own = user_after(&Server_Manager_Cntr::LoginByPlatformAccount);
  EXPECT_EQ(own, player.game().cloud().games.player().id);
  const std::string by_email = user_after(&Server_Manager_Cntr::LoginByEmail);
  const std::string nameless = user_after(&Server_Manager_Cntr::LoginByNoName);
  EXPECT_EQ((std::set{own, by_email, nameless}).size(), 3u);
  EXPECT_EQ(user_after(&Server_Manager_Cntr::LoginByEmail), nameless) << "the address is taken";

  server.CheckVersion();
  server.PostToServer();
  for (const int score : {1200, 5}) player.online().game_service.SendBoardScore("depth", score);
  player.TapOption("Btn_LeaderBoard");
  player.Wait(1);
  EXPECT_EQ(player.TextOf("Score_1/Txt_Score"), "1,200");
  EXPECT_EQ(server.VersionUpdate_YN, VersionStatus::Current);
  EXPECT_NEAR(std::stod(cloud.Connect()->ReadNode("TimeStampTest/TimeStampValue").value()) / 1000, time(nullptr), 900);
}

TEST(ServerSoak, TheGamesRoleCanTouchNoTableAndBreakNoRanking) {
  TestCloud cloud(BackEnd::Server);
  const auto backend = cloud.Connect();
  backend->Register(kAnn);
  cloud.server().RunSetup();
  EXPECT_EQ(cloud.server().Sql("SELECT count(*) FROM accounts WHERE secret_hash = sha256('" + kAnn + "')"), "1");

  PostgresConnection intruder(cloud.Location());
  for (const char* sql : {"SELECT bytes FROM tormalune.saved_games", "SELECT secret_hash FROM tormalune.accounts",
                          "SELECT path FROM tormalune.nodes", "INSERT INTO tormalune.nodes VALUES ('Coupon/X', '1')",
                          "CREATE TABLE public.t ()", "CREATE TEMP TABLE nodes ()"}) {
    EXPECT_THAT([&] { intruder.Query(sql); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("permission denied")))
        << sql;
  }

  const std::string sound = RankSlot{.CODE = "Data1", .FLOOR = 9, .Name = "N"}.ToJson();
  for (const auto& [from, to] : {std::pair<std::string, std::string>{":9", ":\"9\""},
                                 {":9", ":1e30"},
                                 {"\"N\"", "null"},
                                 {"\"N\"", '"' + std::string(65, 'x') + '"'},
                                 {"\"Name\"", "\"Other\""},
                                 {"Data1", "Data2"}}) {
    const std::string post = std::string(sound).replace(sound.find(from), from.size(), to);
    EXPECT_FALSE(backend->WriteNode("Rank/Data1", post)) << post;
  }
}

TEST(ServerSoak, AServerThatStopsInMidCommitLosesNothingAndIsReported) {
  TestCloud cloud(BackEnd::Server);
  PostgresServer& server = cloud.server();
  Player player(cloud);
  player.EnterLobby();
  keys::Gold().Set(player.store(), 111);
  player.Confirm("Btn_Save");
  player.Wait(1);

  server.Sql(
      "CREATE FUNCTION stall() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN PERFORM pg_sleep(60); RETURN NEW; END';"
      "CREATE TRIGGER stall AFTER UPDATE ON saved_games FOR EACH ROW EXECUTE FUNCTION stall()");
  auto crash = std::async(std::launch::async, [&server] {
    for (int look = 0; look < 1000; ++look) {
      if (server.Sql("SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep'") != "1") continue;
      server.Crash();
      return true;
    }
    return false;
  });
  keys::Gold().Set(player.store(), 222);
  player.Confirm("Btn_Save");
  player.Wait(1);
  ASSERT_TRUE(crash.get());
  EXPECT_EQ(player.Message(), "GameService_Manager_3");
  EXPECT_EQ(player.Gold(), 222);

  server.Start();
  player.Confirm("Btn_Load");
  player.Wait(1);
  EXPECT_EQ(player.Message(), "GameService_Manager_10");
  EXPECT_EQ(player.Gold(), 111);
}

TEST(CloudLocation, AMistypedOneIsNotQuoted) {
  const auto backend = MakeCloudBackend("postgresql://game:hunter2@[::1/db", std::nullopt);
  EXPECT_THAT([&] { backend->Register(kAnn); }, testing::ThrowsMessage<std::runtime_error>(Not(HasSubstr("hunter2"))));
}

// A server on the network must prove itself before an account's secret goes to it.
TEST(CloudLocation, AServerWithoutTlsHearsNoSecret) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  auto heard = std::async(std::launch::async, [listener] {
    const int peer = accept(listener, nullptr, nullptr);
    std::string bytes(8, '\0');
    if (recv(peer, bytes.data(), bytes.size(), MSG_WAITALL) != 8) bytes.clear();
    send(peer, "N", 1, 0);  // No TLS here.
    char more[4096];
    for (ssize_t got; (got = recv(peer, more, sizeof more, 0)) > 0;) bytes.append(more, static_cast<std::size_t>(got));
    close(peer);
    return bytes;
  });
  const auto backend = MakeCloudBackend(
      Format("postgresql://tormalune_game@127.0.0.1:{0}/tormalune", ntohs(address.sin_port)), std::nullopt);
  EXPECT_THAT([&] { backend->Register(kAnn); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("SSL")));
  const std::string bytes = heard.get();
  close(listener);
  EXPECT_EQ(bytes.size(), 8) << "more than the request for TLS was sent";
  EXPECT_THAT(bytes, Not(HasSubstr(kAnn)));
}

TEST(LiveLink, StepsGoOnWhileARequestHangsUntilItsTimeIsUp) {
  TestGame game;
  CloudLink link(game.clock(), MakeCloudBackend("", std::nullopt), CloudPacing::Live);
  std::promise<int> release;
  std::vector<CloudStatus> answers;
  const auto note = [&](const CloudAnswer<int>& answer) { answers.push_back(answer.status); };
  link.Ask<int>(
      CloudRequest::ReadNode, [held = release.get_future().share()](CloudBackend&) { return held.get(); }, note);
  game.Wait(CloudLink::kTimeLimitSeconds - 1);
  EXPECT_TRUE(answers.empty());
  game.Wait(2);
  release.set_value(1);

  link.Ask<int>(
      CloudRequest::ReadNode, [](CloudBackend&) { return 2; }, note);
  while (answers.size() < 2) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    game.Step();
  }
  EXPECT_THAT(answers, testing::ElementsAre(CloudStatus::Canceled, CloudStatus::Success));
}

TEST(LiveLink, QuittingFinishesQuickRequestsAndLeavesAServerThatIsHeldUp) {
  TestGame game;
  std::promise<int> release;
  const auto held = release.get_future().share();
  const auto done = std::make_shared<std::atomic<int>>(0);
  {
    CloudLink link(game.clock(), MakeCloudBackend("", std::nullopt), CloudPacing::Live);
    link.Ask<int>(CloudRequest::CommitSavedGame, [done](CloudBackend&) { return ++*done; }, {});
    link.Ask<int>(CloudRequest::ReadNode, [held](CloudBackend&) { return held.get(); }, {});
    link.Ask<int>(CloudRequest::CommitSavedGame, [done](CloudBackend&) { return ++*done; }, {});
  }
  // Had the link waited for the held request, it would never have been released.
  EXPECT_EQ(*done, 1);
  release.set_value(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(*done, 1) << "a request ran after the game had quit";
}

}  // namespace
}  // namespace tormalune

/*
 * Runs one set of online scenarios against both an embedded database and a PostgreSQL server, then
 * puts the server alone through crashes, long calls and changes of its role. Some tests drive a
 * whole Player, whose taps send requests through its link and whose messages and store show the
 * answers. Others call a connection from cloud.Connect() to see what an account may read, write or
 * take. The cloud object holds the shared data, so players and connections made from one cloud see
 * each other's changes, and the order of their calls often decides the expected result.
 */
#include <functional>
#include <future>
#include <thread>

#include "core/unit_keys.h"
#include "online/online_fixture.h"
#include "platform/cloud/postgres_connection.h"
#include "platform/format.h"

namespace tormalune {
namespace {

using testing::HasSubstr;

// Account secrets for direct back-end calls. They differ so that the back end sees two accounts;
// the server test below finds kAnn again by its SHA-256 hash.
const std::string kAnn(64, 'a');
const std::string kBob(64, 'b');

// GoogleTest builds the fixture anew for every test, so no code, post or saved game carries over
// from one test to the next. The parameter is already set when the member initializer reads it.
class EitherBackEnd : public testing::TestWithParam<BackEnd> {
 protected:
  TestCloud cloud{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Embedded, EitherBackEnd, testing::Values(BackEnd::Embedded));
// The prefix matches the name of the server-only suite below, so one filter, ServerSoak*, selects
// or leaves out every test here that needs a PostgreSQL server.
INSTANTIATE_TEST_SUITE_P(ServerSoak, EitherBackEnd, testing::Values(BackEnd::Server));

TEST_P(EitherBackEnd, ASaveIsRestoredOnASecondDeviceAndAResetErasesIt) {
  // The three profiles have paths of their own but sign in to one account. What the tablet shows
  // can therefore have come only from the cloud, while the stranger, who has no profile, gets an
  // account and a store of its own.
  const AccountProfile phone, tablet, laptop;
  Player first(cloud, phone.options());
  first.EnterLobby();
  keys::Gold().Set(first.store(), 4321);
  UnitKeys(2).Name().Set(first.store(), "Луна 달");
  first.Confirm("Btn_Save");
  // This message stands while the save is under way; the one checked after the wait replaces it
  // when the commit has been answered.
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
  // The ranking id travels with the save, so the second device goes on posting as the same player.
  EXPECT_EQ(keys::SERVER_ID().Get(second.store()), keys::SERVER_ID().Get(first.store()));

  second.Enter("Btn_DataReset", "delete");
  second.Wait(1);
  EXPECT_EQ(second.Message(), "GameService_Manager_6");
  second.Wait(2);
  EXPECT_EQ(second.scene().name(), "Title");
  // The reset clears the local store as well as the cloud copy. The third device then proves the
  // cloud part, since it signs in to the same account and finds no 4321.
  EXPECT_FALSE(keys::SERVER_ID().Exists(second.store()));

  Player third(cloud, laptop.options());
  third.EnterLobby();
  EXPECT_NE(third.Gold(), 4321);
}

TEST_P(EitherBackEnd, CouponsCountOncePerPlayerAndOneTimeCodesGo) {
  // The flag tells a one-time code, which is removed when taken, from one that stays for other
  // players. Coupon parts have the form key#amount and are added to the store; the BugFix parts
  // name a type first and replace the value, which is why Gold ends at 42 and not at 1049.
  cloud.AddCode("Coupon/ALL", "ALL", false, "Gold#1000*Diamond#-55");
  cloud.AddCode("Coupon/ONE", "ONE", true, "Gold#7");
  cloud.AddCode("BugFix/SORRY", "SORRY", true, "Int#Gold#42*String#Team_Name#Mended*");
  Player player(cloud);
  player.EnterLobby();
  keys::Gold().Set(player.store(), 0);
  keys::Diamond().Set(player.store(), 50);
  // The order of the rows matters: ALL is refused the second time because the first row has
  // recorded it. The last code holds quotes that would change a query built by pasting; it has to
  // end like any unknown code.
  for (const auto& [code, message] : {std::pair{"ALL", "Server_Manager_5"},
                                      {"ONE", "Server_Manager_5"},
                                      {"ALL", "Server_Manager_4"},
                                      {"x' OR '1'='1", "Server_Manager_6"}}) {
    player.Enter("Btn_Coupon", code);
    player.Wait(7);
    EXPECT_EQ(player.Message(), message) << code;
  }
  // From 0, ALL adds 1000 and ONE adds 7; the repeated ALL adds nothing.
  EXPECT_EQ(player.Gold(), 1007);
  // 50 - 55 = -5: a coupon may take a currency below zero, and the result is not clamped.
  EXPECT_EQ(keys::Diamond().Get(player.store()), -5);
  EXPECT_EQ(keys::UsedCouponCode().Get(player.store()), ",ALL,ONE");

  player.Enter("Btn_BugFix", "SORRY");
  player.Wait(1.2f);
  EXPECT_EQ(player.Message(), "Server_Manager_1");
  // The repair is followed by a return to the title, so the store is read only after that change
  // of scene.
  player.Wait(2);
  EXPECT_EQ(player.scene().name(), "Title");
  EXPECT_EQ(player.Gold(), 42);
  EXPECT_EQ(keys::Team_Name().Get(player.store()), "Mended");
  EXPECT_TRUE(cloud.HasNode("Coupon/ALL"));
  EXPECT_FALSE(cloud.HasNode("Coupon/ONE"));
  EXPECT_FALSE(cloud.HasNode("BugFix/SORRY"));
}

// Three players who enter one code at once all read it; only the first to take it gets it.
TEST_P(EitherBackEnd, AOneTimeCodeGoesOnlyToThePlayerWhoTookIt) {
  cloud.AddCode("Coupon/ONCE", "ONCE", true, "Gold#500");
  cloud.AddCode("BugFix/ONCE", "ONCE", true, "Int#Gold#777*");
  std::vector<std::unique_ptr<Player>> players;
  for (int seed = 1; seed <= 3; ++seed) {
    // Each player gets a different seed and no shared profile, so the three are separate accounts.
    players.push_back(std::make_unique<Player>(cloud, EngineOptions{.seed = static_cast<std::uint64_t>(seed)}));
    players.back()->EnterLobby();
    keys::Gold().Set(players.back()->store(), 0);
    players.back()->Enter("Btn_Coupon", "ONCE");
  }
  // This short wait lets every player's read be answered while the node still exists. The next
  // loop then lets the players take it one after another, so the first in the list wins and the
  // order of the outcomes is fixed.
  for (const auto& player : players) player->Wait(0.2f);
  std::vector<std::string> outcomes;
  for (const auto& player : players) {
    player->Wait(3);
    // Message and gold are joined so that a player who is told of success without being paid, or
    // the reverse, fails the comparison.
    outcomes.push_back(player->Message() + " " + NumberText(player->Gold()));
  }
  EXPECT_THAT(outcomes, testing::ElementsAre("Server_Manager_5 500", "Server_Manager_6 0", "Server_Manager_6 0"));

  // And in a free race of ten.
  cloud.AddCode("Coupon/RACE", "RACE", true, "Gold#1");
  std::vector<std::future<bool>> takes;
  for (int racer = 0; racer < 10; ++racer) {
    // Each racer opens its own connection on its own thread, so the takes compete inside the back
    // end and not for one client object.
    takes.push_back(std::async(std::launch::async,
                               [&cloud = cloud] { return cloud.Connect()->TakeNode("Coupon/RACE").has_value(); }));
  }
  // get() waits for the racer and may be called once per future; count_if visits each future
  // exactly once.
  EXPECT_EQ(std::ranges::count_if(takes, [](auto& take) { return take.get(); }), 1);

  // A take that fails grants nothing, says so, and leaves the code for the next.
  Player& player = *players[1];
  // The disturbance lasts until it is replaced by the empty one below. This player lost the
  // coupon, so its gold is still 0 and the later 777 can come only from the second try.
  player.link().Disturb(CloudRequest::RemoveNode, {.fail = true});
  player.Enter("Btn_BugFix", "ONCE");
  player.Wait(3);
  EXPECT_EQ(player.Message(), "Server_Manager_2");
  EXPECT_EQ(player.Gold(), 0);
  EXPECT_TRUE(cloud.HasNode("BugFix/ONCE"));
  player.link().Disturb(CloudRequest::RemoveNode, {});
  player.Enter("Btn_BugFix", "ONCE");
  player.Wait(3);
  EXPECT_EQ(player.Gold(), 777);
  EXPECT_FALSE(cloud.HasNode("BugFix/ONCE"));
}

TEST_P(EitherBackEnd, PlayersShareOneRankingUnlessBanned) {
  // The identity is taken from the store at the time of posting, so one player can post under
  // several ids by changing the store first.
  const auto post = [](Player& player, const std::string& id, const std::string& name, int floor) {
    keys::SERVER_ID().Set(player.store(), id);
    keys::Team_Name().Set(player.store(), name);
    keys::Diamond_Floor().Set(player.store(), floor);
    player.online().server.SaveRanking();
    player.Wait(3);
  };
  // The cheat's id, 333, occurs in this list only inside 93339, and the test expects that to be
  // enough to keep the post off the board.
  cloud.SetNode("BlackList/ID", R"("111,93339")");
  Player ann(cloud), bob(cloud);
  ann.EnterLobby();
  bob.EnterLobby();
  post(ann, "100", "Ann", 20);
  post(bob, "200", "Bob", 30);
  post(bob, "333", "Cheat", 900);
  // The same id posts again with a higher floor: 45 takes the place of 20 and Ann still fills one
  // row.
  post(ann, "100", "Ann", 45);
  // Bob's account posts under an id that belongs to Ann's. If this were accepted, the first row
  // would read Impostor and 60.
  post(bob, "100", "Impostor", 60);

  ann.Tap("Btn_Ranking");
  ann.Wait(1.5f);
  EXPECT_EQ(ann.TextOf("Slot_1/Txt_TeamName") + ann.TextOf("Slot_1/Depth/Txt_Floor"), "Ann45F");
  EXPECT_EQ(ann.TextOf("Slot_2/Txt_TeamName") + ann.TextOf("Slot_2/Depth/Txt_Floor"), "Bob30F");
  EXPECT_TRUE(ann.IsShown("Slot_3/Txt_Vacant"));
}

// Anybody who can write a shared file may leave a slot of any shape in it.
TEST_P(EitherBackEnd, ABrokenSlotNeitherHidesTheRankingNorKeepsItsPlace) {
  const std::string ranking = Server_Manager_Cntr::getRankServerName();
  // RankSlot can hold only an int as its floor, so the slot is written with floor 1 and the text
  // ":1," is then swapped for raw JSON, such as 1e300 or a quoted 40.
  const auto slot = [](const char* code, const std::string& floor) {
    const std::string json = RankSlot{.CODE = code, .FLOOR = 1, .ID = "7", .Name = code}.ToJson();
    return std::string(json).replace(json.find(":1,"), 3, ":" + floor + ",");
  };
  cloud.SetNode(ranking + "/Data3", slot("Data3", "1e300"));
  cloud.SetNode(ranking + "/Data4", slot("Data4", "\"40\""));
  cloud.SetNode(ranking + "/Data5", slot("Data5", "30"));
  Player player(cloud);
  player.EnterLobby();
  keys::Team_Name().Set(player.store(), "Us");
  player.Tap("Btn_Ranking");
  player.Wait(1.5f);
  ASSERT_TRUE(player.IsShown("Screen_Rank"));
  // Only Data5 can be read. Its name is its code, so the name "Data5" followed by "30F" gives this
  // text, and it moves up to the first row.
  EXPECT_EQ(player.TextOf("Slot_1/Txt_TeamName") + player.TextOf("Slot_1/Depth/Txt_Floor"), "Data530F");

  const auto backend = cloud.Connect();
  backend->Register(kAnn);
  // A floor of 2 replaces a slot that claims 1e300: a floor that cannot be read does not count as
  // a record to beat.
  EXPECT_TRUE(backend->WriteNode(kAnn, ranking + "/Data3", RankSlot{.CODE = "Data3", .FLOOR = 2, .ID = "8"}.ToJson()));
}

TEST_P(EitherBackEnd, InAConflictTheLongerPlayedTimeWins) {
  const auto backend = cloud.Connect();
  backend->Register(kAnn);
  // This handle describes the copy as it was before the first commit. It is kept on purpose, so
  // that each later commit through it conflicts with what has been stored since.
  const SavedGame stale = backend->OpenSavedGame(kAnn, "game");
  EXPECT_TRUE(stale.empty);
  EXPECT_TRUE(backend->CommitSavedGame(kAnn, stale, {"first", 200}));
  // Both numbers are played times: 100 loses to the stored 200 and changes nothing, while the 300
  // below wins although its handle is just as old.
  EXPECT_FALSE(backend->CommitSavedGame(kAnn, stale, {"shorter", 100}));
  EXPECT_EQ(backend->ReadSavedGame(kAnn, "game"), "first");
  EXPECT_TRUE(backend->CommitSavedGame(kAnn, stale, {"longer", 300}));
  // No conflict: a device whose clock is behind can still replace the copy that it has opened.
  const SavedGame current = backend->OpenSavedGame(kAnn, "game");
  EXPECT_FALSE(current.empty);
  // The length must be given, or the string would end at the NUL after three characters. The NUL
  // and the byte 0xFF, which is not valid UTF-8, show that a save is kept as bytes and not as
  // text.
  const std::string bytes("any\0\xFF", 5);
  // A played time of 5 replaces one of 300, since the handle was opened after the last commit.
  EXPECT_TRUE(backend->CommitSavedGame(kAnn, current, {bytes, 5}));
  EXPECT_EQ(backend->ReadSavedGame(kAnn, "game"), bytes);
}

// A file or server that kept no ranking ids keeps all else, and its ids are their next poster's.
TEST_P(EitherBackEnd, AnOlderBackEndKeepsItsDataAndItsPlayersPostAgain) {
  cloud.Connect()->Register(kAnn);
  cloud.Connect()->CommitSavedGame(kAnn, {.name = "game"}, {"kept", 1});
  // SetNode writes the slot without an account, so no account owns id 100 yet.
  cloud.SetNode("Rank/Data1", RankSlot{.CODE = "Data1", .FLOOR = 20, .ID = "100", .Name = "Ann"}.ToJson());
  // Both branches bring back the state before ranking ids were kept. The server gets its table
  // back from the setup; the embedded file is marked with the older schema version, so that it is
  // upgraded when it is next used.
  if (GetParam() == BackEnd::Server) {
    cloud.Execute("DROP TABLE ranking_ids");
    cloud.server().RunSetup();
  } else {
    cloud.Execute("DROP TABLE ranking_ids; PRAGMA user_version = 1");
  }
  const auto backend = cloud.Connect();
  backend->Register(kBob);
  EXPECT_EQ(backend->ReadSavedGame(kAnn, "game"), "kept");
  EXPECT_EQ(ParseRanking(backend->ReadNode("Rank").value()).value().front().Name, "Ann");
  // Ann posts under id 100 first and so becomes its owner. Bob is then refused under that id even
  // though he aims at a different, empty slot.
  EXPECT_TRUE(backend->WriteNode(kAnn, "Rank/Data1", RankSlot{.CODE = "Data1", .FLOOR = 21, .ID = "100"}.ToJson()));
  EXPECT_FALSE(backend->WriteNode(kBob, "Rank/Data2", RankSlot{.CODE = "Data2", .FLOOR = 5, .ID = "100"}.ToJson()));
}

TEST_P(EitherBackEnd, TheGameReachesOnlyWhatIsItsOwn) {
  cloud.AddCode("Coupon/ALL", "ALL", false, "Gold#1");
  const auto backend = cloud.Connect();
  backend->Register(kAnn);
  backend->CommitSavedGame(kAnn, {.name = "game"}, {"private"});
  // An account that is not registered is an error, while a registered one without a save reads as
  // empty. The two must stay distinct, or a failed sign-in would look like a new player.
  EXPECT_THROW(backend->ReadSavedGame(kBob, "game"), std::runtime_error);
  backend->Register(kBob);
  EXPECT_EQ(backend->ReadSavedGame(kBob, "game"), "");

  // A read needs the full path of one node. A folder, a trailing slash or a wildcard finds
  // nothing, so codes cannot be listed.
  for (const char* path : {"", "Coupon", "Coupon/", "Coupon/%", "Coupon/*"})
    EXPECT_FALSE(backend->ReadNode(path)) << path;
  // None of these is a slot that a player may post to, and none is a one-time code. Coupon/ALL
  // does exist, but it was added as reusable, so taking it would remove it for everybody else.
  for (const char* path : {"Coupon/ALL", "Coupon/NEW", "BlackList/ID", "Info/GameInfo", "Rank", "Rank/Data51"}) {
    EXPECT_FALSE(backend->WriteNode(kAnn, path, RankSlot{.CODE = "ALL", .FLOOR = 9, .ID = "1"}.ToJson())) << path;
    EXPECT_FALSE(backend->TakeNode(path)) << path;
  }

  // A post has the shape of a slot, or a slot that nobody can read would hide the ranking.
  const std::string sound = RankSlot{.CODE = "Data7", .FLOOR = 9, .ID = "100", .Name = "N"}.ToJson();
  // Each row spoils one property of the sound post: the type, range, sign or wholeness of the
  // floor, the name, the set of keys, the match between code and path, the id, or the JSON itself.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{":9", ":\"9\""},
                                 {":9", ":1e30"},
                                 {":9", ":-9"},
                                 {":9", ":9.5"},
                                 {"\"N\"", "null"},
                                 {"\"N\"", '"' + std::string(65, 'x') + '"'},
                                 {"\"Name\"", "\"Other\""},
                                 {"}", ",\"More\":1}"},
                                 {"Data7", "Data2"},
                                 {"\"100\"", "\"\""},
                                 {"{", "["},
                                 {"}", ""}}) {
    // The first match is replaced in a copy, so each row starts from the sound post again. Text
    // that did not occur in it would make replace throw, so a row cannot pass by changing nothing.
    const std::string post = std::string(sound).replace(sound.find(from), from.size(), to);
    EXPECT_FALSE(backend->WriteNode(kAnn, "Rank/Data7", post)) << post;
  }
  // The unchanged post is accepted at the same path, which shows that each refusal above was due
  // to the change made. The next line then shows that a lower floor, 8 after 9, does not replace
  // it.
  EXPECT_TRUE(backend->WriteNode(kAnn, "Rank/Data7", sound));
  EXPECT_FALSE(backend->WriteNode(kAnn, "Rank/Data7", RankSlot{.CODE = "Data7", .FLOOR = 8, .ID = "100"}.ToJson()));
  for (const char* node : {"Rank", "Rank-EN", "Rank-JP", "Rank-CH"}) {
    // The boards of the other languages exist and can be parsed, but the post to Rank has not
    // reached them: their best floor is still 0.
    EXPECT_EQ(ParseRanking(backend->ReadNode(node).value()).value().front().FLOOR, node == std::string("Rank") ? 9 : 0);
  }

  // The first id that an account posts under is its own, until it takes another.
  EXPECT_FALSE(backend->WriteNode(kBob, "Rank/Data7", RankSlot{.CODE = "Data7", .FLOOR = 99, .ID = "100"}.ToJson()));
  // Another slot does not help, because the id belongs to an account and not to a slot. With an id
  // of his own, Bob may post there.
  EXPECT_FALSE(backend->WriteNode(kBob, "Rank/Data8", RankSlot{.CODE = "Data8", .FLOOR = 99, .ID = "100"}.ToJson()));
  EXPECT_TRUE(backend->WriteNode(kBob, "Rank/Data8", RankSlot{.CODE = "Data8", .FLOOR = 99, .ID = "200"}.ToJson()));
  // By taking id 101 Ann gives up 100, so Bob's next post under 100 is accepted. It also takes her
  // slot, since 11 beats her 10: a slot goes to the higher floor, whoever held it.
  EXPECT_TRUE(backend->WriteNode(kAnn, "Rank/Data7", RankSlot{.CODE = "Data7", .FLOOR = 10, .ID = "101"}.ToJson()));
  EXPECT_TRUE(backend->WriteNode(kBob, "Rank/Data7", RankSlot{.CODE = "Data7", .FLOOR = 11, .ID = "100"}.ToJson()));
}

TEST_P(EitherBackEnd, OnlyTheGamesOwnBoardIsKeptAndShown) {
  const auto backend = cloud.Connect();
  backend->Register(kAnn);
  backend->ReportScore(kAnn, "DeepestFloor", 30);
  EXPECT_THROW(backend->ReportScore(kAnn, "FREE DIAMONDS at example.org", 9), std::runtime_error);
  // Such as an older server or file kept.
  cloud.Execute("INSERT INTO scores VALUES ('AAA', 1, 5)");
  const std::vector<BoardScore> scores = backend->TopScores();
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].board_id, "DeepestFloor");
  EXPECT_EQ(scores[0].score, 30);
}

TEST_P(EitherBackEnd, SignInsScoresTheVersionAndTheTimeWork) {
  Player player(cloud, {.settings = {.sign_in_email = "a@example.org", .sign_in_password = "hunter2"}});
  player.EnterLobby();
  Server_Manager_Cntr& server = player.online().server;
  // Calls one kind of sign-in, waits for its answer and returns the id of the user then signed in.
  // If nobody is, value() throws and the test fails there.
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
  // The first call registered the address, so this one is refused, and a refused sign-in leaves
  // the user as it was. The nameless sign-in must come directly before it for the ids to match.
  EXPECT_EQ(user_after(&Server_Manager_Cntr::LoginByEmail), nameless) << "the address is taken";

  server.CheckVersion();
  server.PostToServer();
  // The lower score is sent last to show that it does not replace the best one.
  for (const int score : {1200, 5}) player.online().game_service.SendBoardScore("DeepestFloor", score);
  player.TapOption("Btn_LeaderBoard");
  player.Wait(1);
  EXPECT_EQ(player.TextOf("Score_1/Txt_Score"), "1,200");
  EXPECT_EQ(server.VersionUpdate_YN, VersionStatus::Current);
  // The node holds milliseconds, hence the division. The 900 seconds allow the two clocks to
  // differ by a quarter of an hour.
  EXPECT_NEAR(std::stod(cloud.Connect()->ReadNode("TimeStampTest/TimeStampValue").value()) / 1000, time(nullptr), 900);
}

TEST(ServerSoak, TheGamesRoleCanTouchNoTableAndBreakNoRanking) {
  TestCloud cloud(BackEnd::Server);
  const auto backend = cloud.Connect();
  backend->Register(kAnn);
  // Setting up again must keep the accounts: the count below is still 1, and finds the account by
  // a hash of its secret.
  cloud.server().RunSetup();
  EXPECT_EQ(cloud.server().Sql("SELECT count(*) FROM accounts WHERE secret_hash = sha256('" + kAnn + "')"), "1");

  // Every player logs in as the one role: none may end another's session or see where it comes from.
  const std::string player = cloud.server().Sql("SELECT pid FROM pg_stat_activity WHERE usename = 'tormalune_game'");
  PostgresConnection intruder(cloud.Location());
  for (const std::string& sql : std::vector<std::string>{
           "SELECT bytes FROM tormalune.saved_games", "SELECT secret_hash FROM tormalune.accounts",
           "SELECT path FROM tormalune.nodes", "INSERT INTO tormalune.nodes VALUES ('Coupon/X', '1')",
           "CREATE TABLE public.t ()", "CREATE TEMP TABLE nodes ()",
           "SELECT pg_terminate_backend(" + player + ")::text", "SELECT pg_cancel_backend(" + player + ")::text",
           "SELECT client_addr::text FROM pg_stat_activity", "SELECT pg_stat_get_backend_client_addr(1)::text",
           "SELECT lo_from_bytea(0, 'kept')::text", "SELECT tormalune.keep_limits()::text"}) {
    // The text of the error matters: a misspelled name or a missing table would throw too, and
    // prove nothing about permissions.
    EXPECT_THAT([&] { intruder.Query(sql.c_str()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("permission denied")))
        << sql;
  }
  // The session named in the two calls above that would end or cancel it is still connected.
  EXPECT_EQ(cloud.server().Sql("SELECT count(*) FROM pg_stat_activity WHERE pid = " + player), "1");

  // PostgreSQL lets a role change its own password and defaults, and so lock out, or unbind, every session to come.
  cloud.server().Sql("ALTER ROLE tormalune_game PASSWORD 'real'; SELECT note_role()");
  // Yields two flags, the password first and the settings second, each true while the live value
  // equals the noted one.
  const std::string kept = "SELECT role_password() = password, role_settings() = settings FROM kept_role";
  cloud.server().Sql(
      "ALTER ROLE tormalune_game PASSWORD 'mine'; ALTER ROLE tormalune_game SET statement_timeout = 0;"
      "ALTER ROLE tormalune_game IN DATABASE postgres SET default_transaction_read_only = on",
      "tormalune_game");
  cloud.server().RunSetup();  // Which notes nothing anew.
  EXPECT_EQ(cloud.server().Sql(kept), "f|f");
  // An ordinary read is enough to restore both.
  backend->ReadNode("Info/GameInfo");
  EXPECT_EQ(cloud.server().Sql(kept), "t|t");
  // The key 0 is PostgreSQL's mark for a setting that holds in all databases. The read-only
  // default, set for a single database, must be gone and not merely outvoted.
  EXPECT_EQ(cloud.server().Sql("SELECT settings FROM kept_role"), R"({"0": ["statement_timeout=15s"]})");
}

// Any call of the game, whichever a player makes, puts back what a player changed of the role and keeps to its limit.
TEST(ServerSoak, EveryCallOfTheGameKeepsTheRolesLimits) {
  TestCloud cloud(BackEnd::Server);
  cloud.AddCode("Coupon/ONCE", "ONCE", true, "Gold#1");
  const auto backend = cloud.Connect();
  backend->Register(kAnn);
  // One row for each kind of request the game makes. A call added to the back end needs a row
  // here, or nothing checks that it restores the role.
  const std::pair<const char*, std::function<void()>> kCalls[] = {
      {"register", [&] { backend->Register(kBob); }},
      {"identify", [&] { backend->Identify(kAnn); }},
      {"register_email", [&] { backend->RegisterEmail("ann@example.org", "hash"); }},
      {"open_saved_game", [&] { backend->OpenSavedGame(kAnn, "game"); }},
      {"read_saved_game", [&] { backend->ReadSavedGame(kAnn, "game"); }},
      {"commit_saved_game",
       [&] {
         backend->CommitSavedGame(kAnn, {.name = "game"}, {"kept", 1});
       }},
      {"report_score", [&] { backend->ReportScore(kAnn, "DeepestFloor", 3); }},
      {"top_scores", [&] { backend->TopScores(); }},
      {"read_node", [&] { backend->ReadNode("Info/GameInfo"); }},
      {"write_node", [&] { backend->WriteNode(kAnn, "Rank/Data1", RankSlot{.CODE = "Data1", .FLOOR = 2}.ToJson()); }},
      {"take_node", [&] { backend->TakeNode("Coupon/ONCE"); }},
  };
  const std::string kept = "SELECT role_settings() = settings FROM kept_role";
  for (const auto& [name, call] : kCalls) {
    // The limit is lifted anew for every row, as the call before has put it back. The assertion
    // then makes sure that there is something to restore, so a call that does nothing cannot pass.
    cloud.server().Sql("ALTER ROLE tormalune_game SET statement_timeout = 0", "tormalune_game");
    ASSERT_EQ(cloud.server().Sql(kept), "f");
    call();
    EXPECT_EQ(cloud.server().Sql(kept), "t") << name;
  }
}

// A session may lift its own limit of a call; the calls of the others stop it at the role's.
TEST(ServerSoak, NoSessionOutrunsTheRolesLimit) {
  TestCloud cloud(BackEnd::Server);
  // One second replaces the usual limit and is noted as the role's own, so the calls below enforce
  // it and the test stays short.
  cloud.server().Sql("ALTER ROLE tormalune_game SET statement_timeout = '1s'; SELECT note_role()");
  auto hog = std::async(std::launch::async, [&cloud]() -> std::string {
    PostgresConnection intruder(cloud.Location());
    // The last argument, false, makes the setting last for the whole session, and a timeout of 0
    // means none.
    intruder.Query("SELECT set_config('statement_timeout', '0', false)");
    try {
      intruder.Query("SELECT pg_sleep(20)::text");
    } catch (const std::runtime_error& stopped) {
      return stopped.what();
    }
    return "it slept";
  });
  auto caller = std::async(std::launch::async, [&cloud] { return SleepInAFunctionCall(cloud.Location(), 20); });
  const auto backend = cloud.Connect();
  // Both sessions must be asleep before the clock starts, or the pause below might not exceed the
  // limit for the later one.
  while (cloud.server().Sql("SELECT count(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep'") != "2") {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Half a second more than the limit, so whatever still runs now has outrun it.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  // Nor does lifting the role's limit help, even with a session that was made read-only and cannot put it back.
  cloud.server().Sql(
      "ALTER ROLE tormalune_game SET statement_timeout = 0;"
      "ALTER ROLE tormalune_game IN DATABASE postgres SET default_transaction_read_only = on",
      "tormalune_game");
  backend->ReadNode("Info/GameInfo");
  for (auto* stopped : {&hog, &caller}) {
    // Five seconds are far less than the 20 of the sleep, so a sleep that simply ended cannot pass
    // for one that was stopped.
    ASSERT_EQ(stopped->wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_THAT(stopped->get(), HasSubstr("canceling statement"));
  }
}

// The server's limit is 15 s; a client that gave up sooner told the player of a failure that then did not happen.
TEST(ServerSoak, ASaveThatTheServerTakesLongOverIsAwaited) {
  TestCloud cloud(BackEnd::Server);
  Player player(cloud);
  player.EnterLobby();
  // The trigger holds every save for nine seconds, which is slow but within the server's limit.
  cloud.server().Sql(
      "CREATE FUNCTION stall() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN PERFORM pg_sleep(9); RETURN NEW; END';"
      "CREATE TRIGGER stall AFTER INSERT OR UPDATE ON saved_games FOR EACH ROW EXECUTE FUNCTION stall()");
  keys::Gold().Set(player.store(), 4242);
  player.Confirm("Btn_Save");
  // One second of the player's time has to cover the nine that the server takes, so the step must
  // wait for the answer and not count it as lost.
  player.Wait(1);
  EXPECT_EQ(player.Message(), "GameService_Manager_5");
  EXPECT_EQ(cloud.server().Sql("SELECT count(*) FROM saved_games"), "1");
}

TEST(ServerSoak, AServerThatGoesBetweenTheReadAndTheTakeOfACodeGrantsNothing) {
  TestCloud cloud(BackEnd::Server);
  cloud.AddCode("Coupon/ONCE", "ONCE", true, "Gold#500");
  Player player(cloud);
  player.EnterLobby();
  // The starting gold is not fixed here, so it is noted and compared later.
  const int gold = player.Gold();
  player.Enter("Btn_Coupon", "ONCE");
  // Long enough for the code to be read, too short for it to be taken; the crash falls between the
  // two.
  player.Wait(0.2f);
  cloud.server().Crash();
  player.Wait(3);
  EXPECT_EQ(player.Message(), "Server_Manager_6");
  EXPECT_EQ(player.Gold(), gold);
  // The code is not recorded as used, so the player can enter it again once the server is back.
  EXPECT_EQ(keys::UsedCouponCode().Get(player.store()), "");
  cloud.server().Start();
  EXPECT_TRUE(cloud.HasNode("Coupon/ONCE"));
}

TEST(ServerSoak, AServerThatCannotBeReachedIsReported) {
  TestCloud cloud(BackEnd::Server);
  // The server is gone before the player exists, so the sign-in fails as well, and the lobby must
  // open all the same.
  cloud.server().Crash();
  Player player(cloud);
  player.EnterLobby();
  for (const auto& [button, message] :
       {std::pair{"Btn_Save", "GameService_Manager_3"}, {"Btn_Load", "GameService_Manager_9"}}) {
    player.TapOption(button);
    player.Wait(1);
    EXPECT_EQ(player.Message(), message) << button;
  }
}

TEST(ServerSoak, AServerThatStopsInMidCommitLosesNothingAndIsReported) {
  TestCloud cloud(BackEnd::Server);
  PostgresServer& server = cloud.server();
  Player player(cloud);
  player.EnterLobby();
  // This save has to be complete before the trigger exists. It is the copy that must survive, and
  // it also makes the next save an UPDATE, the only event this trigger fires on.
  keys::Gold().Set(player.store(), 111);
  player.Confirm("Btn_Save");
  player.Wait(1);

  server.Sql(
      "CREATE FUNCTION stall() RETURNS trigger LANGUAGE plpgsql AS 'BEGIN PERFORM pg_sleep(60); RETURN NEW; END';"
      "CREATE TRIGGER stall AFTER UPDATE ON saved_games FOR EACH ROW EXECUTE FUNCTION stall()");
  // The crash needs its own thread, since the player's wait below is held up by the stalled save.
  // The loop looks until the trigger sleeps, when the row has been changed but not committed. It
  // gives up after 1000 looks, so a save that does not stall fails the assertion and does not hang
  // the test.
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
  // A failed save leaves the local store alone, so the newer 222 is still there to be saved again.
  EXPECT_EQ(player.Gold(), 222);

  server.Start();
  player.Confirm("Btn_Load");
  player.Wait(1);
  EXPECT_EQ(player.Message(), "GameService_Manager_10");
  // The load brings back 111: the interrupted update was rolled back and the earlier save is
  // whole.
  EXPECT_EQ(player.Gold(), 111);
}

}  // namespace
}  // namespace tormalune

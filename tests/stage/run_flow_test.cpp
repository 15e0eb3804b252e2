/*
 * Drives whole runs through taps and waits: starting, resuming, walking, fighting, settling
 * battles, descending and giving up. Some tests write the store between two calls of Enter() to
 * shape what the next load finds; others set fields of the stage and call one step directly, such
 * as CheckBattleReward. Results are read from the screen, the store, the stage and the calls noted
 * by `ports`.
 */
#include <limits>

#include "run_fixture.h"

#include "content/artifacts.h"
#include "platform/widgets.h"
#include "stage/run_reset.h"

namespace tormalune {
namespace {

using enum ArtifactCode;
using testing::ElementsAre;

class RunFlowTest : public RunTest {
 protected:
  /// From the title message of a battle until its countdown is half over.
  void EnterCountdown() {
    Dismiss();
    game.Wait(2);
  }
  /// Ends the countdown with a tap and waits for the fight.
  void StartFight() {
    EnterCountdown();
    game.Tap("Btn_Screen");
    game.Wait(1.1f);
  }
  void GiveUp() {
    stage().passage.GiveUp_Step_1();
    game.Tap("Popup_Confirm/Btn_Yes");
  }
  std::string UnitKey(std::size_t member, std::string_view field) {
    return Format("Unit_{0}_{1}", Member(member).UnitNo, field);
  }
  /// The icon over the button's own face.
  std::string ViewIcon() { return std::string(dynamic_cast<Image&>(*game.AllShown("Btn_Screen/Img").back()).sprite()); }
  // Starts from an empty list of calls, and takes any call noted by the check for an offer. It
  // suits a stage without a pending event battle, and it discards the calls noted before.
  bool OffersLevelUp() {
    ports.calls.clear();
    stage().rewards.CheckBattleReward();
    return !ports.calls.empty();
  }
};

TEST_F(RunFlowTest, ANewRunOnADeeperFloorGetsAHeadStart) {
  store.SetInt("Dungeon_Floor", 30);
  Enter();
  // The walk budget is the average of the three members, rounded down: 20, 25 and 26 give 71 / 3 =
  // 23.
  EXPECT_EQ(Stored("WalkCount"), (Member(0).Walk_Count + Member(1).Walk_Count + Member(2).Walk_Count) / 3);
  EXPECT_EQ(game.TextOf("DungeonCoin/Txt"), "3");
  EXPECT_GE(store.GetFloat(UnitKey(2, "EXP")), 300);
  EXPECT_THAT(ports.calls, ElementsAre("LevelUp " + std::to_string(Member(0).UnitNo)));
  EXPECT_EQ(game.TextOf("Img_Flag/Txt"), "30");
  EXPECT_EQ(game.TextOf("Y_0/X_8/EnemyDoll_9/Power/Txt"), "9");
  EXPECT_TRUE(std::get<EnemyDetail>(SavedDetail(kExitCell)).SkinType.princess);

  Give(InfectedEye);
  EXPECT_EQ(game.TextOf("Y_0/X_8/EnemyDoll_9/Power/Txt"), "?");
  game.ExpectNothingMissing();
}

TEST_F(RunFlowTest, AWalkBudgetFromDamagedGearIsStillTheAverage) {
  Enter();
  store.SetString(UnitKey(0, "Weapon_9_Option1"), "Walk_Count");
  // Three thousand million exceeds the largest int, 2147483647, so the member's count must stop
  // there.
  store.SetFloat(UnitKey(0, "Weapon_9_OptionValue1"), 3e9f);
  // Without a saved floor the next Enter() starts a new run and works the budget out again.
  store.SetString("StageData_MapDetail", "");
  Enter();
  ASSERT_EQ(Member(0).Walk_Count, std::numeric_limits<int>::max());
  // Starting from 0LL makes the sum long long; adding the other two counts to 2147483647 would
  // overflow an int.
  const long long sum = 0LL + Member(0).Walk_Count + Member(1).Walk_Count + Member(2).Walk_Count;
  EXPECT_EQ(Stored("Max_Walk_Count"), sum / 3);
}

TEST_F(RunFlowTest, AResumedRunIsAsItWasLeft) {
  store.SetInt("MapTypeNo", kOpenLayout);
  Enter();
  WalkTo({2, 1});
  Member(1).buffs.RestoreStageBuff({Feather2, 600, 0.5f});
  stage().battle.SetAsideTempUnits();
  stage().saves.SaveStageData(StageData::UnitBuff);
  // Copies, because Enter() replaces the stage these values are read from.
  const FloorDetails floor = stage().map.MapDetail;
  const MapCell cell = stage().Doll_Position;
  const int steps = stage().Walk_Count;

  Enter();
  EXPECT_EQ(stage().map.MapDetail, floor);
  EXPECT_EQ(stage().Doll_Position, cell);
  EXPECT_EQ(stage().Walk_Count, steps);
  ASSERT_EQ(Member(1).buffs.StageBuffs().size(), 1u);
  EXPECT_NEAR(Member(1).buffs.StageBuffs()[0].fill, 0.5f, 0.01f);
}

TEST_F(RunFlowTest, AnEventLeftOpenIsPaidForOnce) {
  const std::pair<const char*, float> cases[] = {
      {"SurpriseAttack", 30}, {"EnemyTeamAttack", 30}, {"1vs1", 15}, {"HungryZombie", 15}, {"KeyMerchant", 0}};
  Enter();
  for (const auto& [code, stress] : cases) {
    // Cleared for each case: both attacks cost 30, and stress left over from the first would make
    // the second read 60.
    store.SetFloat(UnitKey(2, "Stress"), 0);
    store.SetString("RunEventCode", code);
    Enter();
    EXPECT_EQ(store.GetFloat(UnitKey(2, "Stress")), stress) << code;
    EXPECT_EQ(store.GetString("RunEventCode"), "");
  }
  Give(DragonMolar);
  store.SetString("RunEventCode", "DragonMolarUpgrade");
  Enter();
  EXPECT_EQ(UsesOf(DragonMolar), 0);
}

TEST_F(RunFlowTest, ARunLeftAfterTheLeadersFallEnds) {
  for (const bool offer_was_open : {true, false}) {
    Enter();
    if (offer_was_open) store.SetString("RunEventCode", "ReTry");
    store.SetFloat(UnitKey(0, "HP"), 0);
    Enter();
    EXPECT_EQ(game.TextOf("Popup_TitleMessage/Txt_Title"), Wording("Stage_Manager_77"));
    EXPECT_EQ(store.GetString("StageData_MapDetail"), "");
  }
}

TEST_F(RunFlowTest, DamagedRunDataStillGivesAFloorToWalk) {
  for (const int layout : {-3, 101, 52}) {
    SCOPED_TRACE(layout);
    ResetStageData(store);
    Enter();
    store.SetInt("MapTypeNo", layout);
    // The text is not empty, so the load takes it for a saved run. None of its entries is expected
    // to survive, which leaves an empty floor.
    store.SetString("StageData_MapDetail", "junk~MapDetail_0_0`EventCode:Well^EventPower:1^~MapDetail_9_9`~");
    store.SetString("StageData_DollPosition", layout == 52 ? "DollPosition:2:2^" : "DollPosition:7:70^");
    store.SetString("StageData_UnitBuff", "UnitNo_77_Buff`Code:Feather1^Duration:1^Fill:1^~`");
    Enter();
    EXPECT_EQ(stage().Doll_Position, kStartCell);
    EXPECT_EQ(stage().map.MapDetail, FloorDetails());
    WalkTo(kExitCell);
    EXPECT_EQ(Question(), "GoNextFloor");
  }
}

TEST_F(RunFlowTest, CountsOfAnyLengthFitOnOneLineOfTheStatusBar) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  Enter();
  store.SetInt("DungeonCoin", kLargest);
  for (const BoxKeyType key : AllOf<BoxKeyType>()) store.SetInt(ToString(key) + "_Count", kLargest);
  stage().Max_Walk_Count = kLargest;
  stage().Walk_Count = kLargest;
  stage().bars.UpdateStageStatus();
  for (const std::string counter : {"DungeonCoin", "Walk", "WeaponKey_1", "ArtifactKey_1"}) {
    const std::string path = "Screen_Status/" + counter + "/Txt";
    EXPECT_THAT(game.TextOf(path), testing::StartsWith("2147483647")) << counter;
    EXPECT_FALSE(dynamic_cast<Text&>(game.Shown(path)).IsClipped()) << counter;
  }
  game.NoteClippedTexts();
  game.ExpectNothingMissing();
}

TEST_F(RunFlowTest, TheExitLeadsDownAndPaysForANewRecord) {
  EnterEmptyFloor(9);
  // The record stands at 9, so floor 10 beats it by one and pays one diamond.
  store.SetInt("Diamond_Floor", 9);
  // This member's own record of 20 is higher than the new floor and must stay, while the leader's
  // rises to 10.
  store.SetInt(UnitKey(1, "Max_Floor"), 20);
  stage().artifacts.CheckArtifact();
  const int diamonds = Stored("Diamond");
  // Away from the exit the door asks nothing. On the exit cell it asks again after a refusal,
  // which the later taps rely on.
  game.Tap("Btn_Door");
  EXPECT_EQ(Question(), "");

  WalkTo({1, 8});
  ASSERT_EQ(stage().Doll_Position, kExitCell);
  game.Tap("Popup_Confirm/Btn_No");
  game.Tap("Btn_Door");
  game.Tap("Popup_Confirm/Btn_Yes");
  // The game may be closed in the very step of the new floor: its diamond must already be there.
  for (int step = 0; step < 600 && Stored("Dungeon_Floor") == 9; ++step) game.Step();
  EXPECT_EQ(Stored("Diamond"), diamonds + 1);
  EXPECT_EQ(Stored("Diamond_Floor"), 10);
  game.Wait(1.1f);
  EXPECT_EQ(game.TextOf("Popup_ImgMessage/Txt_Message"), stage().shell.lang.Format("Stage_Manager_74", 1));

  EXPECT_EQ(Stored("Dungeon_Floor"), 10);
  // The open layout, number 43, was for the old floor; the new one has drawn a number of at most
  // 10.
  EXPECT_LE(Stored("MapTypeNo"), 10);
  EXPECT_EQ(Stored("Diamond"), diamonds + 1);
  EXPECT_EQ(Stored(UnitKey(0, "Max_Floor")), 10);
  EXPECT_EQ(Stored(UnitKey(1, "Max_Floor")), 20);
  EXPECT_EQ(store.GetString("StageData_DollPosition"), "DollPosition:0:0^");
  EXPECT_TRUE(std::holds_alternative<EnemyDetail>(SavedDetail(kExitCell)));
  EXPECT_TRUE(game.IsShown("Y_0/X_0/Unit_Doll"));
  EXPECT_THAT(ports.calls, ElementsAre("Advert"));
}

TEST_F(RunFlowTest, TheLastFloorHasNoWayDown) {
  EnterEmptyFloor(100000);
  WalkTo(kExitCell);
  EXPECT_EQ(game.TextOf("Popup_Message/Txt_Message"), Wording("Stage_Manager_50"));
}

TEST_F(RunFlowTest, ABattleIsEnteredWonAndSaved) {
  EnterEmptyFloor();
  Meet(kTestEnemy);
  EXPECT_EQ(stage().battle.enemies().Units().at(0)->Class, UnitClass::Axer);
  EXPECT_EQ(stage().battle.ToTal_Enemy_Power, 12);

  StartFight();
  ASSERT_TRUE(stage().battle.IsFighting());
  EXPECT_FALSE(game.IsShown("Screen_Map"));
  EXPECT_EQ(game.audio().Music(), "Sound/BGM/Battle_1");

  stage().battle.Decide(BattleResult::Win);
  // A tap right after the win must not bring the map back before the battle's message has been
  // dismissed.
  game.Tap("Btn_Screen");
  game.Wait(1.1f);
  EXPECT_FALSE(game.IsShown("Screen_Map"));
  EXPECT_EQ(SavedDetail({0, 1}), MapDetailInfo());
  Dismiss();
  game.Wait(1.1f);
  WalkTo({0, 2});
  EXPECT_EQ(stage().Doll_Position, (MapCell{0, 2}));
}

TEST_F(RunFlowTest, TheSpoilsOfABattleAreSavedWithTheEnemysFall) {
  EnterEmptyFloor();
  Meet(kTestEnemy);
  StartFight();
  ASSERT_TRUE(stage().battle.IsFighting());

  const auto purse = [this] { return Stored("Gold") + Stored("DungeonCoin"); };
  const int before = purse();
  stage().battle.Decide(BattleResult::Win);
  // Stops at the first step that pays. The limit of 600 steps turns a missing payment into a
  // failure instead of an endless loop.
  for (int step = 0; step < 600 && purse() == before; ++step) game.Step();
  ASSERT_NE(purse(), before);
  // The game may be closed in this very step: what it saved must not hold the enemy and its spoils again.
  EXPECT_EQ(SavedDetail({0, 1}), MapDetailInfo());
  EXPECT_EQ(store.GetString("StageData_DollPosition"), "DollPosition:0:1^");
}

TEST_F(RunFlowTest, TheScreenButtonLooksAtThePartyOnlyOutsideAFight) {
  EnterEmptyFloor();
  game.Tap("Btn_Screen");
  // A quarter of a second in, the change of view is under way: the map is still shown, but the
  // button takes no taps.
  game.Wait(0.25f);
  EXPECT_TRUE(game.IsShown("Screen_Map"));
  EXPECT_FALSE(game.CanTap("Btn_Screen"));
  game.Wait(0.8f);
  EXPECT_FALSE(game.IsShown("Screen_Map"));
  EXPECT_EQ(ViewIcon(), "Sprite/UI/Icon/Map");
  game.Tap("Btn_Screen");
  game.Wait(1.05f);
  EXPECT_TRUE(game.IsShown("Screen_Map"));
  EXPECT_EQ(ViewIcon(), "Sprite/UI/Icon/Team");

  Meet(kTestEnemy);
  StartFight();
  ASSERT_TRUE(stage().battle.IsFighting());
  // In a fight the button answers with a message and leaves both view and icon as they are.
  game.Tap("Btn_Screen");
  EXPECT_EQ(game.TextOf("Popup_Message/Txt_Message"), Wording("Stage_Manager_72"));
  game.Wait(1.1f);
  EXPECT_FALSE(game.IsShown("Screen_Map"));
  EXPECT_EQ(ViewIcon(), "Sprite/UI/Icon/Team");
}

TEST_F(RunFlowTest, TheNextFloorOpensOnTheMapAfterALookAtThePartyOnTheWay) {
  EnterEmptyFloor();
  game.Tap("Tile/" + kExitCell.TileNo());
  game.Wait(kStep);
  // The view changes while the doll walks, so the question at the exit comes up over the party,
  // and agreeing to it must bring the map back.
  game.Tap("Btn_Screen");
  for (int step = 0; step < 10 * kStepsPerSecond && Question().empty(); ++step) game.Step();
  ASSERT_EQ(Question(), "GoNextFloor");
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("Screen_Map"));
  EXPECT_EQ(ViewIcon(), "Sprite/UI/Icon/Map");

  game.Tap("Popup_Confirm/Btn_Yes");
  game.Wait(1.1f);
  EXPECT_EQ(Stored("Dungeon_Floor"), 2);
  EXPECT_TRUE(game.IsShown("Screen_Map"));
  EXPECT_EQ(ViewIcon(), "Sprite/UI/Icon/Team");
  if (game.CanTap("Btn_TouchLock")) Dismiss();
  EXPECT_TRUE(game.CanTap("Tile/0_1"));
}

TEST(BattleMusic, ChangesEveryTenFloors) {
  EXPECT_EQ(BattleMusicName(10, false, false), "Battle_1");
  // Floors 125 and 131 lie in different tens and get different names. In the last two lines the
  // flags decide: the second one alone gives the princess's music, and the third overrides it.
  EXPECT_EQ(BattleMusicName(125, false, false), "Battle_0");
  EXPECT_EQ(BattleMusicName(131, false, false), "Battle_1");
  EXPECT_EQ(BattleMusicName(20, true, false), "Battle_Princess");
  EXPECT_EQ(BattleMusicName(20, true, true), "Battle_Event");
}

TEST_F(RunFlowTest, GivingUpInMidWalkDoesNotReviveTheRun) {
  EnterEmptyFloor(37);
  Put({0, 3}, kTestEnemy);
  game.Tap("Tile/0_5");
  // 0.75 seconds end in mid-walk, with an enemy still ahead on the way.
  game.Wait(2.5f * kStep);
  GiveUp();
  EXPECT_THAT(game.TextOf("Popup_TitleMessage/Txt_Message"), testing::HasSubstr("37"));
  // Confirms a second time. The run must still end once: the day goes from 99 to 100, and the
  // ranking and the cloud save are each called once.
  stage().passage.GiveUp_Step_2();
  game.Wait(2);
  EXPECT_EQ(stage().battle.Battle_Status, BattleStatus::None);
  EXPECT_EQ(store.GetString("StageData_DollPosition"), "");
  EXPECT_EQ(Stored("Day"), 100);

  Dismiss();
  game.Wait(3.1f);
  EXPECT_EQ(game.scene().name(), "Home");
  EXPECT_THAT(ports.calls, ElementsAre("Ranking", "CloudSave"));
}

// Given up, or resumed after the leader's fall: the run ends as the scene starts, over the counts it was left with.
TEST_F(RunFlowTest, TheBarsKeepTheRunsCountsUntilItsLastMessageIsTapped) {
  for (const bool resumed : {false, true}) {
    SCOPED_TRACE(resumed);
    EnterEmptyFloor();
    stage().bars.DungeonCoinChange(3);
    stage().bars.KeyChange(BoxKeyType::WeaponKey_2, 2);
    Give(ArtifactCode::Pick);
    game.Wait(1);
    if (resumed) {
      store.SetFloat(UnitKey(0, "HP"), 0);
      Enter();
    } else {
      GiveUp();
    }
    game.Wait(1);  // Past every delayed redraw.
    // The store is already reset while the bars keep the old counts, so a redraw from the store at
    // this point would show 0 instead of 2.
    ASSERT_EQ(Stored("WeaponKey_2_Count"), 0);
    EXPECT_EQ(game.TextOf("Screen_Status/DungeonCoin/Txt"), "3");
    EXPECT_EQ(game.TextOf("Screen_Status/WeaponKey_2/Txt"), "2");
    EXPECT_EQ(game.TextOf("Screen_Status/Artifact/Txt"), "1/16");
    EXPECT_TRUE(game.IsShown("Arti_1"));
  }
}

TEST_F(RunFlowTest, GivingUpDuringTheCountdownStartsNoBattle) {
  EnterEmptyFloor();
  Meet(kTestEnemy);
  EnterCountdown();
  GiveUp();
  // Three seconds reach past the end of the countdown, which must not start a battle once the run
  // is over.
  game.Wait(3);
  EXPECT_FALSE(stage().battle.IsFighting());
  EXPECT_EQ(store.GetString("StageData_MapDetail"), "");
  EXPECT_EQ(game.TextOf("Popup_TitleMessage/Txt_Title"), Wording("Stage_Manager_77"));
}

TEST_F(RunFlowTest, GivingUpIsRefusedWhenTheBattleBeganUnderTheQuestion) {
  EnterEmptyFloor();
  Meet(kTestEnemy);
  EnterCountdown();
  stage().passage.GiveUp_Step_1();
  // The countdown runs on under the open question, so the fight has begun by the time the answer
  // comes.
  game.Wait(1.1f);
  game.Tap("Popup_Confirm/Btn_Yes");
  EXPECT_EQ(game.TextOf("Popup_Message/Txt_Message"), Wording("Stage_Manager_75"));
  EXPECT_FALSE(stage().Stage_End_YN);
}

TEST_F(RunFlowTest, AChangeOfViewLeavesTheMessageOfAWalkToBeTapped) {
  EnterEmptyFloor();
  Put({0, 1}, kTestEnemy);
  game.Tap("Tile/0_1");
  game.Tap("Btn_Screen");
  // Five seconds pass without a fight because the battle's message waits to be tapped, and the
  // countdown begins after that.
  game.Wait(5);
  EXPECT_FALSE(stage().battle.IsFighting());
  EnterCountdown();
  game.Wait(1.1f);
  EXPECT_TRUE(stage().battle.IsFighting());
}

TEST_F(RunFlowTest, LevelUpsComeBeforeTheStakeOfADuel) {
  EnterEmptyFloor();
  // A new member levels up at 280: 279 falls one short, 280 is enough, and the member at level 30
  // is capped despite 99999. That leaves one offer.
  store.SetFloat(UnitKey(0, "EXP"), 279);
  store.SetFloat(UnitKey(1, "EXP"), 99999);
  store.SetInt(UnitKey(1, "LV"), 30);
  store.SetFloat(UnitKey(2, "EXP"), 280);
  ports.DoingEventUnit_DungeonCoin = 7;
  stage().EventBattleCode = MapEventCode::OneVsOne;
  stage().EventBattleResult = BattleResult::Win;

  // An offer ends the check before the stake is paid, so the coins stay at 0.
  stage().rewards.CheckBattleReward();
  EXPECT_THAT(ports.calls, ElementsAre("LevelUp " + std::to_string(Member(2).UnitNo)));
  EXPECT_EQ(Stored("DungeonCoin"), 0);
  // `ports` only notes the offer, so the level is raised by hand. The next check pays the seven
  // coins and the one after it finds nothing left to settle.
  Member(2).vitals.UnitLevelUp();
  stage().rewards.CheckBattleReward();
  stage().rewards.CheckBattleReward();
  EXPECT_EQ(Stored("DungeonCoin"), 7);

  // Losing a stake of 9 with 7 coins held leaves 0, not -2.
  ports.DoingEventUnit_DungeonCoin = 9;
  stage().EventBattleCode = MapEventCode::OneVsOne;
  stage().EventBattleResult = BattleResult::Loss;
  stage().rewards.CheckBattleReward();
  EXPECT_EQ(Stored("DungeonCoin"), 0);
}

TEST_F(RunFlowTest, AnUpgradeIsAnnouncedOnlyWhenItHappened) {
  EnterEmptyFloor();
  for (const bool held : {false, true}) {
    if (held) Give(ExitUnderAttack1);
    stage().EventBattleCode = MapEventCode::ExitUnderAttackUpgrade;
    // Without the artifact there is nothing to upgrade, so no message locks the screen. With it,
    // the upgraded artifact arrives with 3 uses.
    stage().rewards.CheckBattleReward();
    EXPECT_EQ(game.CanTap("Btn_TouchLock"), held);
    EXPECT_EQ(UsesOf(ExitUnderAttack2), held ? 3 : 0);
  }
}

TEST_F(RunFlowTest, LevelUpsStopAtTheCapThatOverLVRaises) {
  EnterEmptyFloor();
  store.SetFloat(UnitKey(0, "EXP"), 99999);
  store.SetInt(UnitKey(0, "LV"), 30);
  EXPECT_FALSE(OffersLevelUp());
  // OverLV lifts the cap from 30 to 35: level 34 still gets an offer, level 35 does not.
  Give(OverLV);
  EXPECT_TRUE(OffersLevelUp());
  store.SetInt(UnitKey(0, "LV"), 34);
  EXPECT_TRUE(OffersLevelUp());
  store.SetInt(UnitKey(0, "LV"), 35);
  EXPECT_FALSE(OffersLevelUp());
}

TEST_F(RunFlowTest, AnEventBattleIsSettledOnceBackOnTheMap) {
  EnterEmptyFloor();
  Give(DangerHPPotion);
  stage().Desc_Artifact_Code[0] = DangerHPPotion;
  stage().EventBattleCode = MapEventCode::DangerHPPotionUpgrade;
  stage().EventBattleResult = BattleResult::Loss;
  stage().rewards.CheckBattleReward();
  const Lang_Manager_Cntr& lang = stage().shell.lang;
  EXPECT_THAT(game.TextOf("Popup_ImgMessage/Txt_Message"),
              testing::HasSubstr(
                  lang.Format("Stage_Manager_4", ArtifactName(lang, DangerHPPotion), ArtifactName(lang, HPPotion))));
  EXPECT_EQ(UsesOf(DangerHPPotion), 0);
  EXPECT_GT(UsesOf(HPPotion), 0);
  // Both fields are emptied, or the next check would settle the same battle again.
  EXPECT_EQ(stage().EventBattleCode, MapEventCode::None);
  EXPECT_FALSE(stage().EventBattleResult);
  Dismiss();

  // A won surprise attack is settled without a message, but the code held by the ports must be
  // cleared along with the stage's own.
  ports.DoingEventCode = MapEventCode::SurpriseAttack;
  stage().EventBattleCode = MapEventCode::SurpriseAttack;
  stage().EventBattleResult = BattleResult::Win;
  stage().rewards.CheckBattleReward();
  EXPECT_EQ(ports.DoingEventCode, MapEventCode::None);
  EXPECT_EQ(stage().EventBattleCode, MapEventCode::None);
  EXPECT_FALSE(game.CanTap("Btn_TouchLock"));
}

}  // namespace
}  // namespace tormalune

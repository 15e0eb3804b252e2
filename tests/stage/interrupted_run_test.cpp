/*
 * Plays a run up to a point between payment and delivery, loads the scene again over the same
 * store, and compares what is stored before and after. Loading builds a new stage, so what lived
 * only in the old one is lost, while `store` and `ports` belong to the fixture and carry over.
 * Several tests load once more after the reward has arrived, to catch one that is paid on each
 * load.
 */
#include "run_fixture.h"

namespace tormalune {
namespace {

using enum ArtifactCode;

// The game closed at the worst moment: something is paid for, and what it bought is not yet in the player's hands.
// Entering again stands for the restart, which finds only what the store holds.
class InterruptedRunTest : public RunTest {
 protected:
  // Both prefixes are tested because "TempInven_" does not begin with "Inven_". A slot whose code
  // is an empty string holds no weapon and is not counted.
  int WeaponsStored() {
    return static_cast<int>(std::ranges::count_if(store.Keys(), [this](const std::string& key) {
      return (key.starts_with("Inven_") || key.starts_with("TempInven_")) && key.ends_with("_Code") &&
             !store.GetString(key).empty();
    }));
  }
  std::vector<std::string> CardTexts() {
    std::vector<std::string> texts;
    for (const char* path : {"ItemInfo/Txt_Name", "ItemInfo/Txt_Value", "ItemInfo/Txt_Price", "Option/Txt_1"}) {
      texts.push_back(game.TextOf(path));
    }
    return texts;
  }
  long long PriceOfStoredWeapons() {
    long long price = 0;
    for (const std::string& key : store.Keys()) {
      const bool stored = (key.starts_with("Inven_") || key.starts_with("TempInven_")) && key.ends_with("_Code") &&
                          !store.GetString(key).empty();
      // Cutting four letters drops "Code" and keeps the underscore, so "Inven_2_Code" leads to
      // "Inven_2_Price".
      if (stored) price += store.GetInt(key.substr(0, key.size() - 4) + "Price");
    }
    return price;
  }
  /// Meets a map enemy, fought for `code`, and waits until the battle has begun.
  void StartBattle(MapEventCode code = MapEventCode::None) {
    Meet(kTestEnemy);
    // The enemy that was met carries no event code, so the battle is tied to its event by hand,
    // before the countdown starts.
    stage().EventBattleCode = code;
    Dismiss();
    game.Wait(2);
    game.Tap("Btn_Screen");
    game.Wait(1.1f);
    ASSERT_TRUE(stage().battle.IsFighting());
  }
  /// Wins a battle against a map enemy fought for `code`, and waits until its end has been saved twice.
  void WinEventBattle(MapEventCode code) {
    // Level 30 is the cap without OverLV. Level-ups are offered before a stake is settled, so a
    // member below the cap could hold the settlement up.
    for (Unit_Cntr* unit : stage().battle.party().Units()) UnitKeys(unit->UnitNo).LV().Set(store, 30);
    StartBattle(code);
    stage().battle.Decide(BattleResult::Win);
    game.Wait(2);
    ASSERT_FALSE(stage().battle.IsFighting());
  }
};

TEST_F(InterruptedRunTest, AStepIsPaidForOnlyWithTheCellItReaches) {
  EnterEmptyFloor();
  const int steps = Stored("WalkCount");
  const MapCell next{0, 1};
  game.Tap("Tile/" + next.TileNo());
  // Half a cell's time leaves the doll between two cells: the step is shown as spent but is not
  // yet stored.
  game.Wait(kSecondsPerCell / 2);
  ASSERT_TRUE(stage().walk.IsMoving());
  EXPECT_EQ(stage().Walk_Count, steps - 1) << "the bar shows the step at once";

  Enter();
  EXPECT_EQ(stage().Doll_Position, kStartCell);
  EXPECT_EQ(Stored("WalkCount"), steps);

  // Steps gained on the way are stored at once, and the step under way still is not.
  stage().walk.WalkChange(-10);
  game.Tap("Tile/" + next.TileNo());
  game.Wait(kSecondsPerCell / 2);
  // The stage now counts steps - 10 - 1 + 3 = steps - 8, while the store must say steps - 7,
  // without the unfinished step.
  stage().walk.WalkChange(3);
  Enter();
  EXPECT_EQ(Stored("WalkCount"), steps - 7);

  stage().walk.WalkChange(7);
  WalkTo(next);
  Enter();
  EXPECT_EQ(stage().Doll_Position, next);
  EXPECT_EQ(Stored("WalkCount"), steps - 1);
}

TEST_F(InterruptedRunTest, WhatKillsEarnIsStoredWithTheBattlesOutcome) {
  EnterEmptyFloor();
  Give(SoulGem);
  store.SetInt("BloodBag_KillCount", 3);
  Give(BloodBag);
  const UnitKeys leader(Member(0).UnitNo);
  const float experience = leader.EXP().Get(store);
  const int stones = Stored("SoulStone");
  const auto kill = [](Unit_Cntr& unit) { unit.combat.Hurt({.damage = {1e9f}}); };

  // Closed in the middle, the battle is fought again: what its first kills earned must not be there twice.
  StartBattle();
  std::vector<Unit_Cntr*> foes = stage().battle.enemies().Units();
  // With one foe left standing, the first kill cannot decide the battle.
  ASSERT_GE(foes.size(), 2U);
  kill(*foes.front());
  game.Wait(0.2f);
  Enter();
  EXPECT_EQ(leader.EXP().Get(store), experience);
  EXPECT_EQ(Stored("SoulStone"), stones);
  EXPECT_EQ(Stored("BloodBag_KillCount"), 3);

  StartBattle();
  // Enter() replaced the scene, so the earlier pointers no longer refer to living units.
  foes = stage().battle.enemies().Units();
  for (Unit_Cntr* foe : foes) kill(*foe);
  game.Wait(1);
  EXPECT_GT(leader.EXP().Get(store), experience);
  // Three foes would give stones + 3 and a kill count of 6. A kill kept from the abandoned battle
  // would make both one too high.
  EXPECT_EQ(Stored("SoulStone"), stones + std::ssize(foes));
  EXPECT_EQ(Stored("BloodBag_KillCount"), 3 + std::ssize(foes));
}

TEST_F(InterruptedRunTest, AWeaponFromABoxIsKeptWhenTheGameClosesUnderItsCard) {
  EnterEmptyFloor();
  store.SetInt("WeaponKey_3_Count", 1);
  const int weapons = WeaponsStored();
  Meet(BoxDetail{MapBoxCode::WeaponBox, 3});
  game.Tap("Popup_Confirm/Btn_Yes");
  ASSERT_TRUE(game.IsShown("Screen_ItemInfo"));

  Enter();
  EXPECT_EQ(Stored("WeaponKey_3_Count"), 0);
  EXPECT_EQ(WeaponsStored(), weapons + 1);
}

TEST_F(InterruptedRunTest, AFoundWeaponsCardComesBackAfterARestartUntilItIsTakenOrSold) {
  EnterEmptyFloor();
  store.SetInt("WeaponKey_3_Count", 2);
  const int weapons = WeaponsStored();
  for (const bool sold : {false, true}) {
    SCOPED_TRACE(sold);
    Meet(BoxDetail{MapBoxCode::WeaponBox, 3});
    game.Tap("Popup_Confirm/Btn_Yes");
    ASSERT_TRUE(game.IsShown("Screen_ItemInfo"));
    const std::vector<std::string> card = CardTexts();

    Enter();
    ASSERT_TRUE(game.IsShown("Screen_ItemInfo"));
    EXPECT_EQ(CardTexts(), card);
    // The found weapon is already counted here, although its card is open. Taking it changes
    // neither gold nor worth; selling one priced 50 adds 50 gold and lowers the worth by 50.
    const long long worth = PriceOfStoredWeapons();
    const int gold = Stored("Gold");
    if (sold) {
      game.Tap("Btn_Sell");
      game.Tap("Popup_Confirm/Btn_Yes");
    } else {
      game.Tap("Btn_Get");
    }
    EXPECT_FALSE(game.IsShown("Screen_ItemInfo"));
    // A sale pays exactly what it takes out of the inventory.
    EXPECT_EQ(Stored("Gold") - gold, worth - PriceOfStoredWeapons());

    Enter();
    EXPECT_FALSE(game.IsShown("Screen_ItemInfo"));
  }
  EXPECT_EQ(WeaponsStored(), weapons + 1);
}

TEST_F(InterruptedRunTest, AFoundWeaponIsEitherKeptOrSoldNeverBoth) {
  EnterEmptyFloor();
  const Weapon helmet = stage().items.WeaponOptionSettingByData({WeaponType::HelmetCloth, 35}, 3);
  const int weapons = WeaponsStored();
  const int gold = Stored("Gold");
  stage().weapon_card.OpenFoundWeapon(helmet);
  game.Tap("Btn_Get");
  EXPECT_EQ(WeaponsStored(), weapons + 1);

  // The same helmet is offered again without a box or key, so the change in gold can be checked
  // against a known price.
  stage().weapon_card.OpenFoundWeapon(helmet);
  game.Tap("Btn_Sell");
  game.Tap("Popup_Confirm/Btn_Yes");
  EXPECT_EQ(WeaponsStored(), weapons + 1);
  EXPECT_EQ(Stored("Gold") - gold, helmet.Price);
}

TEST_F(InterruptedRunTest, AnArtifactFromABoxIsOfferedAgainUntilItIsAnswered) {
  EnterEmptyFloor();
  store.SetInt("ArtifactKey_1_Count", 2);
  for (const bool taken : {true, false}) {
    SCOPED_TRACE(taken);
    Meet(BoxDetail{MapBoxCode::ArtifactBox, 1});
    game.Tap("Popup_Confirm/Btn_Yes");
    ASSERT_TRUE(game.IsShown("Popup_ImgConfirm"));

    Enter();
    ASSERT_TRUE(game.IsShown("Popup_ImgConfirm"));
    game.Tap(taken ? "Popup_ImgConfirm/Btn_Yes" : "Popup_ImgConfirm/Btn_No");
    // The first pass takes Pick and raises its uses from 0 to 1; the second declines it, so the
    // count stays at 1.
    EXPECT_EQ(UsesOf(Pick), 1);

    Enter();
    EXPECT_FALSE(game.IsShown("Popup_ImgConfirm"));
    EXPECT_EQ(UsesOf(Pick), 1);
  }
  EXPECT_EQ(Stored("ArtifactKey_1_Count"), 0);
}

TEST_F(InterruptedRunTest, TheStakeOfAnEventBattleIsSettledOnceAfterARestart) {
  EnterEmptyFloor();
  ports.DoingEventUnit_DungeonCoin = 7;
  WinEventBattle(MapEventCode::OneVsOne);
  const int coins = Stored("DungeonCoin");
  // The ports outlive Enter(). Clearing the stake here makes sure the seven coins paid after the
  // restart come from the store.
  ports.DoingEventUnit_DungeonCoin = 0;

  Enter();
  EXPECT_EQ(Stored("DungeonCoin"), coins + 7);
  Enter();
  EXPECT_EQ(Stored("DungeonCoin"), coins + 7);
}

TEST_F(InterruptedRunTest, AnUpgradeWonInBattleIsGrantedAfterARestart) {
  EnterEmptyFloor();
  Give(DragonMolar);
  WinEventBattle(MapEventCode::DragonMolarUpgrade);

  Enter();
  EXPECT_EQ(UsesOf(DragonMolar), 0);
  EXPECT_GT(UsesOf(DragonHornNeck), 0);
}

TEST_F(InterruptedRunTest, AnEventBattleSettledOnTheMapLeavesNothingToSettleAgain) {
  EnterEmptyFloor();
  ports.DoingEventUnit_DungeonCoin = 7;
  WinEventBattle(MapEventCode::OneVsOne);
  Dismiss();
  game.Wait(2);
  // Read after the settlement, so the seven coins are already in this baseline and a second
  // payment would show.
  const int coins = Stored("DungeonCoin");
  EXPECT_EQ(store.GetString("StageData_EventBattle"), "");

  Enter();
  EXPECT_EQ(Stored("DungeonCoin"), coins);
}

TEST_F(InterruptedRunTest, ANewRunIsSavedInTheStepThatGrantsItsHeadStart) {
  store.SetInt("Dungeon_Floor", 30);
  // Loads without the wait in Enter(), so coins and floor must both be stored as the scene starts.
  // Without the floor, the next load would be a new run and grant the coins again.
  game.Load<RunTestScene>(ports);
  EXPECT_EQ(Stored("DungeonCoin"), 3);
  EXPECT_NE(store.GetString("StageData_MapDetail"), "");

  Enter();
  EXPECT_EQ(Stored("DungeonCoin"), 3);
}

}  // namespace
}  // namespace tormalune

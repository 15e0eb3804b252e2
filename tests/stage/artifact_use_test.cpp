/*
 * Uses artifacts from the bar the way a player does and checks the slots, limits, kill counters
 * and fighters afterwards. Use gains an artifact, taps its slot and confirms, and UseOnMember goes
 * on to pick a fighter as the target. Flashes, aiming and walking take game time, so the waits
 * decide whether a check falls before or after a change. The last tests let a walk continue
 * beneath a question, a card or the aiming.
 */
#include "run_fixture.h"

#include "content/colors.h"
#include "core/unit_keys.h"
#include "platform/widgets.h"

namespace tormalune {
namespace {

using enum ArtifactCode;

class ArtifactUseTest : public RunTest {
 protected:
  ArtifactUseTest() { EnterEmptyFloor(40); }

  /// Gains an artifact and uses it from the bar.
  void Use(ArtifactCode code, int uses = 1) {
    // A message left from an earlier step locks touches and would swallow the tap on the bar.
    if (game.CanTap("Btn_TouchLock")) Dismiss();
    Give(code, uses);
    // A new artifact takes the last slot, so the count is also its number.
    game.Tap("Arti_" + std::to_string(Stored("Artifact_Have_Count")));
    game.Tap("Popup_ImgConfirm/Btn_Yes");
  }
  void UseOnMember(ArtifactCode code, std::size_t member, int uses = 1) {
    Use(code, uses);
    // The waits on both sides of the tap give the aiming time to open and to close again.
    game.Wait(1.1f);
    game.Tap(Member(member).name() + "/Btn_Unit");
    game.Wait(1.1f);
  }
};

TEST_F(ArtifactUseTest, TheBarShowsUsesAndClosesUp) {
  Give(Pick);
  Give(ExitUnderAttack1);
  EXPECT_EQ(game.TextOf("Arti_2/Txt"), "3");
  game.Tap("Arti_1");
  // Pick cannot be used from the bar, so its tap brings up a message without a question.
  EXPECT_EQ(Question(), "");
  Dismiss();

  stage().artifacts.RemoveArtifact(Pick, 0.4f);
  // During the delay of 0.4 the bar still draws the old slots, so a tap there must do nothing.
  // Afterwards the artifact with 3 uses has moved to slot 1.
  game.Tap("Arti_2");
  EXPECT_FALSE(game.CanTap("Btn_TouchLock"));
  game.Wait(0.4f);
  EXPECT_EQ(game.TextOf("Arti_1/Txt"), "3");
  EXPECT_FALSE(game.IsShown("Arti_2"));
}

TEST_F(ArtifactUseTest, TheBarRedrawsAfterTheFlashOrAtOnceInSafeMode) {
  const auto icon = [this] { return dynamic_cast<Image&>(game.Shown("Arti_1")).sprite(); };
  Give(Corn, 2);
  game.Wait(0.4f);
  stage().artifacts.ArtifactCountMinus(Corn);
  // A single remaining use is shown without a number.
  EXPECT_EQ(game.TextOf("Arti_1/Txt"), "");
  stage().artifacts.ArtifactCountMinus(Corn);
  // The last use is gone, but the icon stays until its flash is over.
  EXPECT_TRUE(game.IsShown("Arti_1"));
  game.Wait(0.4f);
  EXPECT_FALSE(game.IsShown("Arti_1"));

  Give(Corn);
  game.Wait(0.4f);
  stage().artifacts.ChangeArtifact(Corn, Beet);
  game.Wait(0.2f);
  EXPECT_EQ(icon(), "Sprite/UI/Icon/Artifact/Artifact_Corn");
  // Halfway through the flash the old icon is enlarged, and the new one appears only at the end.
  EXPECT_GT(game.Shown("Arti_1").scale.x, 1);
  game.Wait(0.2f);
  EXPECT_EQ(icon(), "Sprite/UI/Icon/Artifact/Artifact_Beet");

  store.SetInt("SafeMode", 2);
  stage().artifacts.ChangeArtifact(Beet, Onion);
  EXPECT_EQ(icon(), "Sprite/UI/Icon/Artifact/Artifact_Onion");
  game.Wait(0.2f);
  // At the same moment as above there is no enlargement, since safe mode skips the flash.
  EXPECT_FLOAT_EQ(game.Shown("Arti_1").scale.x, 0.8f);
}

TEST_F(ArtifactUseTest, BootsAndTheChestOfArtifactsRaiseTheirLimits) {
  store.SetInt("Max_Walk_Count", 100);
  EXPECT_EQ(game.TextOf("Artifact/Txt"), "0/16");
  Give(BehaviorBoots);
  Give(PlateBoots);
  Give(ArtiBox);
  // Each pair of boots adds 10 steps to the 100, and ArtiBox raises the 16 places to 21.
  EXPECT_EQ(stage().Max_Walk_Count, 120);
  EXPECT_EQ(game.TextOf("Artifact/Txt"), "3/21");

  // 115 steps are allowed with both pairs, but losing one lowers the limit to 110, and the steps
  // left must be cut with it.
  stage().Walk_Count = 115;
  stage().artifacts.RemoveArtifact(PlateBoots, 0);
  EXPECT_EQ(game.TextOf("Walk/Txt"), "110/110");
}

TEST_F(ArtifactUseTest, CoinsShowAfterTheirFlashOrAtOnceInSafeMode) {
  stage().bars.DungeonCoinChange(10);
  EXPECT_EQ(game.TextOf("DungeonCoin/Txt"), "0");
  game.Wait(0.4f);
  EXPECT_EQ(game.TextOf("DungeonCoin/Txt"), "10");
  store.SetInt("SafeMode", 1);
  stage().bars.DungeonCoinChange(-15);
  // 10 minus 15 stops at 0 instead of going negative.
  EXPECT_EQ(game.TextOf("DungeonCoin/Txt"), "0");
}

TEST_F(ArtifactUseTest, PipesCutGainsOfStressOnly) {
  Give(Pipe1);
  EXPECT_FLOAT_EQ(stage().artifacts.CheckStress(10), 8);
  Give(Pipe2);
  // The cuts add up: Pipe1 takes 2 of the 10 and Pipe2 another 5, which leaves 3. Applying one
  // after the other, 0.8 times 0.5, would have left 4.
  EXPECT_FLOAT_EQ(stage().artifacts.CheckStress(10), 3);
  EXPECT_FLOAT_EQ(stage().artifacts.CheckStress(-30), -30);
}

TEST_F(ArtifactUseTest, PotionsActOnThePartyAndTheBadOneNeverKills) {
  // Leaves the first member with 40 percent. The bad outcome costs half of Max_HP, which would
  // kill this member, so HP stops at 1, while the second drops from full to half.
  Member(0).vitals.HPChange(-0.6f * Member(0).Max_HP);
  game.random().Script({0});
  Use(DangerHPPotion);
  EXPECT_EQ(UnitKeys(Member(0).UnitNo).HP().Get(store), 1);
  EXPECT_NEAR(Member(1).HP, Member(1).Max_HP / 2, 1);

  Use(HPPotion);
  EXPECT_EQ(Member(0).HP, Member(0).Max_HP);
  EXPECT_EQ(Stored("Artifact_Have_Count"), 0);
}

TEST_F(ArtifactUseTest, KillsFillPocketsBoxesAndTheBloodBag) {
  const int gold = Stored("Gold");
  store.SetInt("Poison_KillCount", 25);
  Use(PoisonGoldPocket);
  EXPECT_EQ(Stored("Gold") - gold, 3500);
  // The pocket only reads its counter and leaves it as it was, unlike the blood bag below, which
  // sets its own back to 0.
  EXPECT_EQ(Stored("Poison_KillCount"), 25);

  // The kill counts include the edges of the grades: 5 still gives grade 1 and 6 already grade 2,
  // 24 gives grade 4 and 25 grade 5.
  for (const auto& [kills, grade] : {std::pair{5, 1}, {6, 2}, {15, 3}, {24, 4}, {25, 5}}) {
    store.SetInt("Elec_KillCount", kills);
    Use(ElecWeaponBox);
    EXPECT_EQ(game.Shown("Screen_ItemInfo/Info").Find("ItemInfo/Txt_Name")->color, Common::GetGradeColorText(grade));
    // The card has to be closed before the next round can reach the bar.
    game.Tap("Btn_Get");
  }

  store.SetInt("BloodBag_KillCount", 40);
  Give(BloodBag);
  Member(0).Tribe = UnitTribe::Vampire;
  Member(1).Tribe = UnitTribe::Human;
  Member(0).HP = Member(1).HP = 1;
  stage().artifact_use.UseArtifact_Step_1(BloodBag);
  // 40 kills heal a vampire by 40 percent of Max_HP on top of the 1 it had. The human gets
  // nothing, and the bag itself is not used up.
  EXPECT_NEAR(Member(0).HP, 1 + 0.4f * Member(0).Max_HP, 1);
  EXPECT_EQ(Member(1).HP, 1);
  EXPECT_EQ(Stored("BloodBag_KillCount"), 0);
  EXPECT_EQ(UsesOf(BloodBag), 1);
}

TEST_F(ArtifactUseTest, AnAimedArtifactIsSpentOnlyOnTheUnitThatIsTapped) {
  Member(1).vitals.Stressed(50, true);
  UseOnMember(Onion, 1, 2);
  EXPECT_EQ(Member(1).Stress, 20);
  EXPECT_EQ(UsesOf(Onion), 1);
  EXPECT_TRUE(game.IsShown("Screen_Map"));

  UseOnMember(Feather2, 2);
  // The buff is stored under the unit's number, not its place in the party, so it is looked up
  // through UnitNo.
  EXPECT_THAT(store.GetString("StageData_UnitBuff"),
              testing::StartsWith(Format("UnitNo_{0}_Buff`Code:Feather2^Duration:600^", Member(2).UnitNo)));

  Use(Pill);
  game.Wait(1.1f);
  // A tap beside the fighters cancels the aiming, and the Pill keeps its use.
  game.Tap("Btn_Screen");
  game.Wait(1.1f);
  EXPECT_FALSE(stage().artifact_use.IsAiming());
  EXPECT_EQ(UsesOf(Pill), 1);
  game.ExpectNothingMissing();
}

TEST_F(ArtifactUseTest, NothingIsUsedOnceAWalkHasRunIntoABattle) {
  Put({0, 3}, kTestEnemy);
  Give(HPPotion);
  Member(0).HP = 1;
  game.Tap("Tile/0_3");
  game.Tap("Arti_1");
  // The question stays open while the party walks on into the enemy, so the Yes comes too late and
  // neither the potion nor the HP may change.
  game.Wait(2);
  game.Tap("Popup_ImgConfirm/Btn_Yes");
  EXPECT_EQ(UsesOf(HPPotion), 1);
  EXPECT_EQ(Member(0).HP, 1);
}

TEST_F(ArtifactUseTest, AWeaponBoxOpenedOnTheWayHaltsThePartyBeforeItsCard) {
  Put({0, 5}, kTestEnemy);
  game.Tap("Tile/0_5");
  Use(FreezingWeaponBox);
  // This tap falls while the box is being opened and must not send the party elsewhere. The walk
  // halts after its first cell, short of the enemy, and the card appears.
  game.Tap("Tile/2_0");
  game.Wait(2);
  EXPECT_TRUE(game.CanTap("Btn_Get"));
  EXPECT_EQ(stage().battle.Battle_Status, BattleStatus::None);
  EXPECT_EQ(stage().Doll_Position, (MapCell{0, 1}));
  EXPECT_EQ(UsesOf(FreezingWeaponBox), 0);
}

TEST_F(ArtifactUseTest, ABattleThatAWalkRunsIntoEndsTheAiming) {
  Put({0, 5}, kTestEnemy);
  game.Tap("Tile/0_5");
  Use(Pill);
  game.Wait(2);
  // The walk has met the enemy by now, but the hint goes only after the message is dismissed. The
  // Pill was never aimed at anyone and so is not spent.
  EXPECT_TRUE(game.IsShown("Aim_Hint"));
  Dismiss();
  game.Wait(1.1f);
  EXPECT_FALSE(stage().artifact_use.IsAiming());
  EXPECT_FALSE(game.IsShown("Aim_Hint"));
  EXPECT_EQ(UsesOf(Pill), 1);
}

}  // namespace
}  // namespace tormalune

/*
 * Walks the doll over the map and checks the step budget, the saved position, the figure and the
 * artifacts that change the rules of walking. Most tests enter an empty floor, set the budget,
 * walk with WalkTo and then read the stage or the screen. Where a test has to look in the middle
 * of a walk, it taps the tile itself and lets the time pass in portions.
 */
#include "run_fixture.h"

namespace tormalune {
namespace {

using enum ArtifactCode;

class WalkTest : public RunTest {
 protected:
  static constexpr std::string_view kWarning = "Screen_Map/DamageValue/Text_Damage_Value";

  // Goes through WalkChange with the difference, so that the game's own cap and display apply:
  // from 80 steps, a wish for 3 sends -77.
  void SetSteps(int steps) { stage().walk.WalkChange(steps - stage().Walk_Count); }
  // The sign of the horizontal scale: 1 towards higher columns, -1 towards lower ones.
  float Facing() { return game.Shown("UnitForDoll/Body").scale.x; }
  bool StandsUnder(MapCell cell) {
    return game.IsShown("Y_" + std::to_string(cell.row) + "/X_" + std::to_string(cell.column) + "/Unit_Doll");
  }
};

TEST_F(WalkTest, EachCellCostsAStepAndIsSaved) {
  EnterEmptyFloor();
  SetSteps(3);
  // The target {1, 2} is one row and two columns away, which uses up the 3 steps exactly. After
  // one step the cell on the way, {0, 1}, is already saved.
  game.Tap("Tile/1_2");
  game.Wait(kStep);
  EXPECT_EQ(store.GetString("StageData_DollPosition"), "DollPosition:0:1^");
  // Tapped while the doll is still walking: the new target is ignored and the walk to {1, 2} goes
  // on.
  game.Tap("Tile/3_0");
  game.Wait(2 * kStep);

  EXPECT_FALSE(stage().walk.IsMoving());
  EXPECT_TRUE(game.IsShown("Y_1/X_2/Unit_Doll"));
  EXPECT_EQ(store.GetString("StageData_DollPosition"), "DollPosition:1:2^");
  EXPECT_EQ(Stored("WalkCount"), 0);
  EXPECT_THAT(game.TextOf("Walk/Txt"), testing::StartsWith("0/"));
  // Every step warns, in place of the step before.
  EXPECT_EQ(game.TextOf("Screen_Map/DamageValue/Text_Damage_Value"), "[" + Wording("Stage_Manager_9") + "]");
}

TEST_F(WalkTest, TheLastFiftyStepsAreWarnedOfAndTheBudgetHasACap) {
  EnterEmptyFloor();
  SetSteps(51);
  WalkTo({0, 1});
  EXPECT_EQ(stage().Walk_Count, 50);
  // With 50 steps left there is no warning yet; it comes with the step that leaves 49.
  EXPECT_FALSE(game.IsShown(kWarning));
  WalkTo({0, 2});
  EXPECT_EQ(stage().Walk_Count, 49);
  EXPECT_EQ(game.TextOf(kWarning), "[" + Wording("Stage_Manager_9") + "]");

  Give(UnlimitWalkBoots);
  WalkTo({0, 3});
  EXPECT_EQ(stage().Walk_Count, 49);
  EXPECT_FALSE(game.IsShown(kWarning));

  stage().walk.WalkChange(1000);
  EXPECT_EQ(Stored("WalkCount"), stage().Max_Walk_Count);
}

TEST_F(WalkTest, TheFigureTurnsOnSidewaysStepsAndDropsIntoTheRowInFrontOnArrival) {
  EnterEmptyFloor();
  WalkTo({0, 2});
  EXPECT_EQ(Facing(), 1);
  WalkTo({0, 0});
  EXPECT_EQ(Facing(), -1);
  WalkTo({1, 0});
  EXPECT_EQ(Facing(), -1);

  // In the middle of a step between rows 1 and 2 the doll hangs under row 1, whichever way it
  // goes. Going to row 2 it changes its parent on arrival, going back to row 1 at the start.
  game.Tap("Tile/2_0");
  game.Step();
  EXPECT_TRUE(StandsUnder({1, 0}));
  game.Wait(kStep);
  EXPECT_TRUE(StandsUnder({2, 0}));
  game.Tap("Tile/1_0");
  game.Step();
  EXPECT_TRUE(StandsUnder({1, 0}));
}

TEST_F(WalkTest, StopsAtTheFirstThingInTheWay) {
  EnterEmptyFloor();
  Put({0, 2}, EventDetail{MapEventCode::DungeonCoin, 1});
  WalkTo({0, 5});
  game.Wait(1);
  EXPECT_EQ(stage().Doll_Position, (MapCell{0, 2}));
  EXPECT_EQ(stage().map.CellHolder({0, 2}).ChildCount(), 1);
}

TEST_F(WalkTest, TooFewStepsAreRefusedAndNoneOfferToGiveUp) {
  EnterEmptyFloor();
  SetSteps(2);
  // Three cells with 2 steps left: the walk is refused as a whole, so no step is spent. With 0
  // steps the question to give up comes instead.
  WalkTo({0, 3});
  EXPECT_EQ(Said(), Wording("Event_Manager_186"));
  EXPECT_EQ(stage().Walk_Count, 2);

  SetSteps(0);
  WalkTo({0, 1});
  EXPECT_EQ(Question(), "GiveUp");
  EXPECT_EQ(stage().Doll_Position, kStartCell);
}

TEST_F(WalkTest, TheWaterBagRefillsWhereTheStepsRunOutAndTheBootsWalkForFree) {
  EnterEmptyFloor();
  SetSteps(1);
  Give(FullWaterBag);
  // With the full bag the walk starts although 1 step cannot pay for 4 cells. It ends at {0, 1},
  // where the step is spent, and the refill to 50 leaves an empty bag behind.
  WalkTo({0, 4});
  EXPECT_EQ(stage().Doll_Position, (MapCell{0, 1}));
  EXPECT_EQ(stage().Walk_Count, 50);
  EXPECT_EQ(UsesOf(EmptyWaterBag), 1);
  Dismiss();

  SetSteps(0);
  Give(UnlimitWalkBoots);
  WalkTo({0, 4});
  EXPECT_EQ(stage().Doll_Position, (MapCell{0, 4}));
  EXPECT_EQ(stage().Walk_Count, 0);
}

TEST_F(WalkTest, ItsOwnCellAndAClosedRoomStartNothingUntilTheGlassesOpenThePassage) {
  store.SetInt("MapTypeNo", 89);
  Enter();
  const int steps = stage().Walk_Count;
  WalkTo(kStartCell);
  WalkTo({0, 4});
  EXPECT_EQ(stage().Walk_Count, steps);
  EXPECT_FALSE(game.IsShown("Tile/1_4"));

  Give(MagicGlasses);
  EXPECT_EQ(game.Shown("Tile/1_4").color, Color::Bytes(44, 146, 209));
  // The same target that did nothing before now starts a walk, which ends at {2, 1}.
  WalkTo({0, 4});
  EXPECT_EQ(stage().Doll_Position, (MapCell{2, 1}));
}

TEST_F(WalkTest, BootsRaiseTheMaximumOnlyWhileHeld) {
  EnterEmptyFloor();
  store.SetInt("Max_Walk_Count", 100);
  Give(BehaviorBoots);
  Give(PlateBoots);
  SetSteps(115);
  // The stored 100 and 10 for each pair of boots make 120. Losing one pair lowers the maximum to
  // 110 and cuts the 115 steps down to it.
  EXPECT_EQ(game.TextOf("Walk/Txt"), "115/120");
  stage().artifacts.RemoveArtifact(PlateBoots, 0);
  EXPECT_EQ(game.TextOf("Walk/Txt"), "110/110");
}

}  // namespace
}  // namespace tormalune

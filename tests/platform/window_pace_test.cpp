#include "platform/window_pace.h"

#include "platform/engine.h"
#include "platform/tween.h"
#include "support/test_game.h"

namespace tormalune::window_pace {
namespace {

using std::chrono::milliseconds;

// A screen whose picture has shown nothing new for half a second, with no input for a while.
Stillness Still(int steps_unlooked = 0, std::optional<int> due = std::nullopt) {
  return {.still_frames = 30, .steps_unlooked = steps_unlooked, .due = due};
}

TEST(WindowPaceTest, OnlyAStillScreenWaitsAndThenUntilItsLookOrWhatFallsDue) {
  const struct {
    const char* screen;
    Stillness stillness;
    int wakes_at_step;
  } cases[] = {
      {"input a moment ago", {.followed = true, .still_frames = 90}, 1},
      {"the picture changed a quarter of a second ago", {.still_frames = 15}, 1},
      {"a window just uncovered", {.still_frames = 30, .shows_whole = true}, 1},
      {"still, just painted", Still(), 6},
      {"still, painted two steps ago", Still(2), 4},
      {"still, a call due in three steps", Still(0, 3), 3},
      {"still, a tween under way", Still(0, 1), 1},
      {"still, a call due in two seconds", Still(1, 120), 5},
      // It draws nothing, and takes its steps a few at a time, whatever is under way.
      {"hidden, a battle under way", {.followed = true, .hidden = true, .due = 1}, kHiddenStepsPerWake},
      {"hidden and still", {.still_frames = 90, .hidden = true}, kHiddenStepsPerWake},
  };
  for (const auto& given : cases) {
    EXPECT_EQ(StepsBeforeWaking(given.stillness), given.wakes_at_step) << given.screen;
  }
}

TEST(WindowPaceTest, AStillScreenIsPaintedAtEverySixthStepAndWhenSomethingFellDue) {
  EXPECT_TRUE(LooksNow({.still_frames = 10, .steps_unlooked = 1}, 1));
  EXPECT_FALSE(LooksNow(Still(1), 1));
  EXPECT_TRUE(LooksNow(Still(6), 6));
  EXPECT_FALSE(LooksNow(Still(2, 3), 2));  // Woken by input that moved nothing before the call.
  EXPECT_TRUE(LooksNow(Still(3, 3), 3));
}

TEST(WindowPaceTest, AWaitLosesNoStepsAndOnlyAStallPastItSkipsTime) {
  const Time::time_point next{milliseconds(1000)};
  // Woken a millisecond after a wait of six steps as planned: all six are due, from the first.
  const Time::time_point wake = next + kStep * 5;
  const StepsDue planned = StepsDueBy(next, wake, wake + milliseconds(1));
  EXPECT_EQ(planned.count, 6);
  EXPECT_EQ(planned.first, next);
  // Woken by input two and a half steps into it: the three steps due by then.
  EXPECT_EQ(StepsDueBy(next, wake, next + kStep * 5 / 2).count, 3);
  EXPECT_EQ(StepsDueBy(next, wake, next - milliseconds(1)).count, 0);
  // Held up for two seconds at the full rate: six steps, the last now, and the rest of the time skipped.
  const Time::time_point late = next + std::chrono::seconds(2);
  const StepsDue stalled = StepsDueBy(next, next, late);
  EXPECT_EQ(stalled.count, 6);
  EXPECT_EQ(stalled.first, late - kStep * 5);
  // The same stall past a planned wait of six steps: those six are owed, and five steps of the stall.
  EXPECT_EQ(StepsDueBy(next, wake, late).first, late - kStep * 10);
}

TEST(WindowPaceTest, InputMeetsTheStepsThatFellDueBeforeItCame) {
  const Time::time_point next{milliseconds(1000)};
  // At the full rate the loop wakes at its step, and input that came over the step before is handled ahead of it.
  EXPECT_EQ(StepsDueBy(next, next, next + milliseconds(1)).before_input, 0);
  // So too at the end of a wait that ran its course: the last step is the one due as the input came.
  const Time::time_point wake = next + kStep * 5;
  EXPECT_EQ(StepsDueBy(next, wake, wake + milliseconds(1)).before_input, 5);
  // Input that ended the wait two and a half steps into it came after the three steps due by then.
  EXPECT_EQ(StepsDueBy(next, wake, next + kStep * 5 / 2).before_input, 3);
}

struct EngineDueTest : testing::Test {
  TestGame game;
  Node& node = game.scene().world().Add("Owner");
  int calls = 0;

  // Whether the engine names the step at which the first thing falls due: nothing before it, and it then.
  void ExpectFallsDueIn(int steps) {
    ASSERT_EQ(game.engine().StepsUntilDue(), steps);
    const int before = calls;
    game.Step(steps - 1);
    EXPECT_EQ(calls, before);
    game.Step();
    EXPECT_EQ(calls, before + 1);
  }
};

TEST_F(EngineDueTest, NamesTheStepOfTheNextCallOnEitherTime) {
  EXPECT_EQ(game.engine().StepsUntilDue(), std::nullopt);
  node.After(0.5f, [this] { ++calls; });
  node.AfterRealTime(0.2f, [this] { ++calls; });
  ExpectFallsDueIn(12);
  ExpectFallsDueIn(18);
  // Game time stopped: only real time falls due.
  game.clock().SetTimeScale(0);
  node.After(0.1f, [this] { ++calls; });
  EXPECT_EQ(game.engine().StepsUntilDue(), std::nullopt);
  node.AfterRealTime(1, [this] { ++calls; });
  ExpectFallsDueIn(60);
  // At twice the speed, the stopped call's six game steps take three, and a second of game time thirty.
  game.clock().SetTimeScale(2);
  node.After(1, [this] { ++calls; });
  ExpectFallsDueIn(3);
  ExpectFallsDueIn(27);
}

TEST_F(EngineDueTest, NamesTheStepAtWhichADelayedTweenBeginsAndEveryStepOfOneUnderWay) {
  tween::LocalMoveX(node, 10, 0.5f).SetDelay(0.25f);
  EXPECT_EQ(game.engine().StepsUntilDue(), 15);
  game.Step(14);
  EXPECT_EQ(game.engine().StepsUntilDue(), 1);
  game.Step();  // It reads where it starts from.
  EXPECT_EQ(node.position.x, 0);
  EXPECT_EQ(game.engine().StepsUntilDue(), 1);
  game.Step();
  EXPECT_GT(node.position.x, 0);
  EXPECT_EQ(game.engine().StepsUntilDue(), 1);
  game.Wait(0.5f);
  EXPECT_EQ(game.engine().StepsUntilDue(), std::nullopt);
  // An endless loop under way is seen in the picture; it never falls due of itself.
  tween::OpacityTo(node, 0.5f, 1).SetLoops(kLoopForever, LoopMode::Yoyo).RealTime();
  game.Step();
  EXPECT_EQ(game.engine().StepsUntilDue(), std::nullopt);
}

TEST_F(EngineDueTest, AFigureThatActedInTheFrameJustDrawnMovesAtTheNextStep) {
  game.clock().NoteActing();
  EXPECT_EQ(game.engine().StepsUntilDue(), 1);
  game.Step();
  EXPECT_EQ(game.engine().StepsUntilDue(), std::nullopt);
}

}  // namespace
}  // namespace tormalune::window_pace

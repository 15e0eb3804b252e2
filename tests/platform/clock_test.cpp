/*
 * Sets tasks going on a game's clock and reads from `log`, to which they append letters, which of
 * them ran and in what order. The tasks belong to a node or to a TaskOwner, and the test moves the
 * game on with Step or Wait, so an expected string fixes both what ran and when.
 */
#include "platform/clock.h"

#include "support/test_game.h"

namespace tormalune {
namespace {

Routine WriteAfter(std::string* log, char letter, Delay delay) {
  co_await delay;
  *log += letter;
}

struct ClockTest : testing::Test {
  Action Write(char letter) {
    return [this, letter] { log += letter; };
  }

  TestGame game;
  Node& node = game.scene().world().Add("Owner");
  std::string log;
};

TEST_F(ClockTest, WhatFallsDueTogetherRunsInRequestOrder) {
  node.After(0.3f, Write('a'));
  node.Start(WriteAfter(&log, 'b', Wait(0.3f)));
  node.AfterRealTime(0.3f, Write('c'));
  node.Every("Tick", 0.3f, 1, Write('d'));
  game.Step(12);
  node.After(0.1f, Write('e'));
  game.Step(5);
  EXPECT_EQ(log, "");
  game.Step();
  EXPECT_EQ(log, "abcde");
}

TEST_F(ClockTest, OnlyGameTimeObeysTheTimeScale) {
  game.clock().SetTimeScale(0);
  node.Start(WriteAfter(&log, 'g', Wait(0)));
  node.Start(WriteAfter(&log, 'r', WaitRealTime(0.5f)));
  game.Wait(1);
  EXPECT_EQ(log, "r");
  game.clock().SetTimeScale(1);
  game.Step();
  EXPECT_EQ(log, "rg");
}

TEST_F(ClockTest, StoppingANameStopsAllOfThatName) {
  node.Start("Script", WriteAfter(&log, 'a', Wait(1)));
  node.Start("Script", WriteAfter(&log, 'b', Wait(1)));
  node.Start("Other", WriteAfter(&log, 'c', Wait(1)));
  node.Every("Tick", 0.2f, 0.2f, [this] {
    log += 't';
    if (log == "tt") node.Stop("Tick");
  });
  node.Stop("Script");
  EXPECT_FALSE(node.IsRunning("Script"));
  game.Wait(2);
  EXPECT_EQ(log, "ttc");
}

// `local` is read after the interrupt, so the routine's own variables must outlive the end of its
// owner until the next wait.
Routine Interrupted(std::string* log, Action interrupt) {
  const auto local = std::make_unique<std::string>("b");
  co_await WriteAfter(log, 'a', Wait(0));
  interrupt();
  *log += *local;
  co_await Wait(0);
  *log += "never";
}

// Each pair of letters must stay together: a routine resumes as soon as the one it awaits ends, or
// the log would read "aaabbb".
TEST_F(ClockTest, ARoutineEndedFromInsideRunsOnToItsNextWait) {
  auto owner = std::make_unique<Actor>(game.scene());
  Node& doomed = node.Add("Doomed");
  node.Start("Self", Interrupted(&log, [this] { node.Stop("Self"); }));
  doomed.Start(Interrupted(&log, [&doomed] { doomed.Destroy(); }));
  owner->Start(Interrupted(&log, [&owner] { owner.reset(); }));
  game.Wait(1);
  EXPECT_EQ(log, "ababab");
}

TEST_F(ClockTest, TasksEndWithTheirSceneButNotWithAnotherScene) {
  TaskOwner lasting(game.clock());
  lasting.After(0.1f, Write('l'));
  node.After(0.1f, Write('s'));
  game.engine().UnloadScene();
  game.Wait(1);
  EXPECT_EQ(log, "l");
}

Routine Throwing() {
  co_await Wait(0);
  throw std::runtime_error("a fault, on purpose");
}

Routine AwaitThrowing(std::string* log) {
  co_await Throwing();
  *log += "never";
}

TEST_F(ClockTest, AFaultEndsOnlyItsOwnRoutineAndIsCounted) {
  node.Start(AwaitThrowing(&log));
  node.After(0, Write('a'));
  game.Wait(1);
  EXPECT_EQ(log, "a");
  game.ExpectErrors(1);
}

}  // namespace
}  // namespace tormalune

/*
 * Runs tweens on one node of a test game and checks the values and callbacks they leave, moving
 * time on by seconds with Wait or by sixtieths of a second with Step.
 */
#include "platform/tween.h"

#include "support/test_game.h"

namespace tormalune {
namespace {

struct TweenTest : testing::Test {
  TestGame game;
  Node& node = game.scene().world().Add("Moved");
};

TEST_F(TweenTest, ReadsItsStartAtTheFirstUpdateAndEndsBeforeAWaitOfItsLength) {
  float seen = 0;
  // This call falls due on the step that ends the tween, and seeing 20 shows that the tween moves
  // the node before the call is made.
  node.After(0.4f, [&] { seen = node.position.x; });
  tween::LocalMoveX(node, 20, 0.4f);
  node.position.x = 4;
  game.Wait(0.2f);
  EXPECT_FLOAT_EQ(node.position.x, 16);  // Three quarters of the way at half the time.
  game.Wait(0.2f);
  EXPECT_EQ(seen, 20);
}

TEST_F(TweenTest, KillingInsideACallbackNeitherCompletesNorCallsBack) {
  bool called = false;
  tween::FadeTo(node, 0, 0.5f).OnComplete([this] {
    tween::Kill(node);
    tween::ScaleTo(node, 2, 0.1f);
  });
  tween::LocalMoveX(node, 60, 1).SetEase(Ease::Linear).OnComplete([&] { called = true; });
  game.Wait(2);
  EXPECT_FALSE(called);
  // The move gains 1 a step. The fade, made first, is updated first and kills it at step 30,
  // before its thirtieth gain.
  EXPECT_FLOAT_EQ(node.position.x, 29);
  EXPECT_EQ(node.scale.x, 2);
}

TEST_F(TweenTest, KillTransformSparesFadesAndAllDieWithTheirTarget) {
  bool called = false;
  tween::FadeTo(node, 0, 0.1f);
  tween::LocalMoveX(node, 5, 0.1f);
  tween::KillTransform(node);
  game.Wait(0.1f);
  EXPECT_EQ(node.color.a, 0);
  EXPECT_EQ(node.position.x, 0);

  tween::FadeTo(node, 1, 0.1f).OnComplete([&] { called = true; });
  node.Destroy();
  game.Wait(1);
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, ASequencePlaysInOrderAndLoops) {
  std::vector<float> seen;
  tween::Sequence(node)
      .Append(tween::LocalMoveX(node, 10, 0.5f))
      .Join(tween::LocalMoveY(node, 3, 0.25f))
      .AppendCallback([&] { seen.push_back(node.position.x + node.position.y); })
      .AppendInterval(0.25f)
      .Append(tween::LocalMoveX(node, 2, 0.25f).SetEase(Ease::Linear))
      .SetLoops(2)
      .OnComplete([&] { seen.push_back(node.position.x); });
  game.Step(50);
  // The second move along x starts after 45 steps and lasts 15, so 5 steps in it has gone a third
  // of the way from 10 to 2.
  EXPECT_NEAR(node.position.x, 10 - 8.0f / 3, 1e-4);
  game.Wait(3);
  EXPECT_THAT(seen, testing::ElementsAre(13, 13, 2));
}

TEST_F(TweenTest, InterruptedShakesLeaveNoDrift) {
  node.position = {1, 2};
  for (int i = 0; i < 5; ++i) {
    // Each shake is cut off while the node is displaced; if the next took that place for its rest,
    // the offsets would add up.
    tween::Kill(node);
    tween::Shake(node, {1, 1}, 0.5f);
    game.Step(4);
    EXPECT_NE(node.position, (Vec2{1, 2}));
  }
  game.Wait(1);
  EXPECT_EQ(node.position, (Vec2{1, 2}));
}

}  // namespace
}  // namespace tormalune

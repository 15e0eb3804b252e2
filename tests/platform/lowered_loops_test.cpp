#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/actor.h"
#include "platform/assets.h"
#include "platform/particles.h"
#include "platform/render/bitmap.h"
#include "platform/skeleton.h"
#include "platform/tween.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

// Once the player lets the window be, the loops that only decorate are posed at every kLoopPoseSteps real steps, all
// on the same ones, and everything else as before. The canvas is drawn at a pixel to the unit here.
struct LoweredLoopsTest : testing::Test {
  LoweredLoopsTest() {
    for (TestGame* each : {&game, &twin}) {
      each->scene().background = Color::Hex(0x000000);
      each->services().assets.AddRecipes("Test/", [](std::string_view) {
        return Recipe{.layers = {{.art = R"(<rect x="-2" y="-2" width="4" height="4" fill="#FFFFFF"/>)"}},
                      .view = {-2, -2, 4, 4}};
      });
    }
  }

  // The steps of real time since the game began, by which the shared phase is kept.
  int RealStep() { return static_cast<int>(std::lround(game.clock().RealSeconds() * kStepsPerSecond)); }
  // How many steps ago the loops posed at every `steps` were last posed.
  int StepsSincePose(int steps = kLoopPoseSteps) { return RealStep() % steps; }

  // The pixels of the columns from `from` up to `to`.
  static std::vector<Pixel> Columns(const Bitmap& frame, int from, int to) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = from; x < to; ++x) pixels.push_back(frame.At(x, y));
    }
    return pixels;
  }

  // Steps and draws both games. What lies in the columns `held`, posed at every `steps`, shows at a pose what the twin
  // shows, and between two what it showed at the last; what lies in `followed` always shows what the twin shows. True
  // when `held` differed from the twin's.
  bool StepBoth(std::pair<int, int> held, std::pair<int, int> followed, int steps = kLoopPoseSteps) {
    game.Step();
    twin.Step();
    const bool holding = game.clock().HoldsLoops();
    const Bitmap& shown = game.Draw();
    const Bitmap& truth = twin.Draw();
    const std::vector<Pixel> now = Columns(shown, held.first, held.second);
    const std::vector<Pixel> truly = Columns(truth, held.first, held.second);
    if (!holding || StepsSincePose(steps) == 0) {
      EXPECT_EQ(now, truly) << "at a pose";
      posed_ = now;
    } else if (!posed_.empty()) {
      EXPECT_EQ(now, posed_) << "between poses";
    }
    EXPECT_EQ(Columns(shown, followed.first, followed.second), Columns(truth, followed.first, followed.second));
    return now != truly;
  }

  TestGame game;
  TestGame twin;  ///< The same game, never lowered.
  std::vector<Pixel> posed_;
};

TEST_F(LoweredLoopsTest, AnEndlessTweenShowsItsLastPoseWhileItsTimeRunsOnAndInputBringsTheTrueOne) {
  // At a pixel to the unit: a sway of 40 pixels a second, one of 600 (ten a step), a move that ends, and a blink on
  // real time (one that runs while the game is paused, as a dialog's does).
  const auto add = [](TestGame& each) {
    Node& canvas = each.scene().canvas();
    tween::LocalMoveX(canvas.Add("Swaying"), 20, 0.5f).SetEase(Ease::Linear).SetLoops(kLoopForever, LoopMode::Yoyo);
    tween::LocalMoveX(canvas.Add("Fast"), 300, 0.5f).SetEase(Ease::Linear).SetLoops(kLoopForever, LoopMode::Yoyo);
    tween::LocalMoveX(canvas.Add("Moving"), 600, 10).SetEase(Ease::Linear);
    tween::LocalMoveX(canvas.Add("Blinking"), 15, 0.5f).SetLoops(kLoopForever, LoopMode::Yoyo).RealTime();
  };
  add(game);
  add(twin);
  game.Step(40);
  twin.Step(40);
  const auto x = [](TestGame& each, std::string_view name) { return each.scene().canvas().Find(name)->position.x; };

  // Once the window is let be, each is followed for a whole cycle (half a second) before it may be held.
  game.engine().LowerLoopRates(true);
  for (int step = 0; step < 30; ++step) {
    game.Step();
    twin.Step();
    EXPECT_FLOAT_EQ(x(game, "Swaying"), x(twin, "Swaying")) << step;
  }
  game.Step(2);
  twin.Step(2);
  float posed = x(twin, "Swaying");
  bool held = false;
  for (int step = 0; step < 10; ++step) {
    game.Step();
    twin.Step();
    if (StepsSincePose() == 0) posed = x(twin, "Swaying");
    EXPECT_FLOAT_EQ(x(game, "Swaying"), posed) << step;
    held = held || posed != x(twin, "Swaying");
    for (const std::string_view name : {"Fast", "Moving", "Blinking"}) {
      EXPECT_FLOAT_EQ(x(game, name), x(twin, name)) << name << " at " << step;
    }
  }
  EXPECT_TRUE(held);

  // Input lifts the lower rate before it is handled: the true pose at once, with no step between.
  while (StepsSincePose() == 0) {
    game.Step();
    twin.Step();
  }
  ASSERT_NE(x(game, "Swaying"), x(twin, "Swaying"));
  game.engine().LowerLoopRates(false);
  EXPECT_FLOAT_EQ(x(game, "Swaying"), x(twin, "Swaying"));
  game.Step();
  twin.Step();
  EXPECT_FLOAT_EQ(x(game, "Swaying"), x(twin, "Swaying"));
}

TEST_F(LoweredLoopsTest, ALoopSlowEnoughInASmallWindowIsShownAtEveryStepInALargeOne) {
  // 50 pixels a second at a pixel to the unit, under two a pose at 30 a second; 150 in a window three times as large,
  // five a pose.
  for (TestGame* each : {&game, &twin}) {
    tween::LocalMoveX(each->scene().canvas().Add("Swaying"), 25, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(kLoopForever, LoopMode::Yoyo);
  }
  const auto x = [](TestGame& each) { return each.scene().canvas().Find("Swaying")->position.x; };
  const auto differs = [&](int steps) {
    bool differed = false;
    for (int step = 0; step < steps; ++step) {
      game.Step();
      twin.Step();
      differed = differed || x(game) != x(twin);
    }
    return differed;
  };
  game.engine().LowerLoopRates(true);
  EXPECT_TRUE(differs(40));
  // Resized while it is held, it is judged again at once.
  for (TestGame* each : {&game, &twin}) each->engine().Resize(kCanvasSize * 3.0f);
  EXPECT_FALSE(differs(40));
}

TEST_F(LoweredLoopsTest, AStreamOfParticlesAgesAsBeforeAndOneTooFastForTheLowerRateIsShownAtEveryStep) {
  // The slow one moves 100 pixels a second, under four pixels a pose at 30 a second, the fast one 150, five.
  const auto stream = [](float speed) {
    return Emitter{
        .sprite = "Test/Dot", .count = 6, .loop = true, .life = {1}, .direction = {0}, .speed = {speed}, .size = {4}};
  };
  for (TestGame* each : {&game, &twin}) {
    each->scene().canvas().Add<Particles>("Slow", stream(100)).position = {-200, 0};
    each->scene().canvas().Add<Particles>("Fast", stream(150)).position = {200, 100};
    each->Step(30);
  }
  game.engine().LowerLoopRates(true);
  bool held = false;
  for (int step = 0; step < 8; ++step) held = StepBoth({0, 640}, {640, 1280}) || held;
  EXPECT_TRUE(held);
  // The fast one is drawn as it moves, not held.
  const std::vector<Pixel> fast = Columns(game.Draw(), 640, 1280);
  game.Step();
  EXPECT_NE(Columns(game.Draw(), 640, 1280), fast);
}

TEST_F(LoweredLoopsTest, AFigureBreathesAtTheLowerRateButMovesAndIsReadAtTheTrueTime) {
  SkeletonData rig;
  rig.bones = {{.name = "root"}};
  rig.slots = {{.name = "body", .attachment = "body"}};
  // At 100 pixels to the unit, 20 pixels a second on the way up and back; at five times the speed, 100 (an eager
  // stance, under four pixels a pose at 30 a second); at seven and a half, 150.
  rig.animations = {{.name = "breathe",
                     .duration = 2,
                     .bones = {{0, BoneChannel::Y, {{0, 0}, {1, 0.2f, Ease::Linear}, {2, 0, Ease::Linear}}}}},
                    {.name = "strike", .duration = 0.5f}};
  Skin skin;
  skin.Set({.name = "body", .picture = "Test/Dot"});
  std::vector<Skeleton*> figures;
  for (TestGame* each : {&game, &twin}) {
    auto& slow = each->scene().canvas().Add<Skeleton>("Slow", rig);
    auto& eager = each->scene().canvas().Add<Skeleton>("Eager", rig);
    auto& fast = each->scene().canvas().Add<Skeleton>("Fast", rig);
    slow.position.x = -200;
    fast.position.x = 200;
    for (Skeleton* figure : {&slow, &eager, &fast}) {
      figure->scale = {100, 100};
      figure->SetSkin(skin);
    }
    slow.Play("breathe", 1, true);
    eager.Play("breathe", 5, true);
    fast.Play("breathe", 7.5f, true);
    each->Step(30);
    each->Draw();
  }
  auto& slow = static_cast<Skeleton&>(*game.scene().canvas().Find("Slow"));
  auto& twin_slow = static_cast<Skeleton&>(*twin.scene().canvas().Find("Slow"));
  game.engine().LowerLoopRates(true);
  bool held = false;
  bool eager_held = false;
  std::vector<Pixel> eager_posed;
  // Twenty pixels a second is two in four steps, so it is posed at the slowest rate; the eager one at every second.
  for (int step = 0; step < 40; ++step) {
    held = StepBoth({438, 442}, {838, 842}, kSlowLoopPoseSteps) || held;
    // What the rules read is at the true time.
    EXPECT_FLOAT_EQ(slow.BoneTransform("root").origin.y, twin_slow.BoneTransform("root").origin.y);
    const std::vector<Pixel> eager = Columns(game.Draw(), 638, 642);
    const std::vector<Pixel> eager_truly = Columns(twin.Draw(), 638, 642);
    if (StepsSincePose() == 0) eager_posed = eager_truly;
    if (!eager_posed.empty()) {
      EXPECT_EQ(eager, eager_posed) << step;
    }
    eager_held = eager_held || eager != eager_truly;
  }
  EXPECT_TRUE(held);
  EXPECT_TRUE(eager_held);

  // While a figure acts (an attack, say) and for two seconds after, nothing is held.
  for (TestGame* each : {&game, &twin}) {
    auto& striking = each->scene().canvas().Add<Skeleton>("Striking", rig);
    striking.SetSkin(skin);
    striking.Play("strike");
  }
  // It is seen to act as it is drawn.
  for (TestGame* each : {&game, &twin}) {
    each->Step();
    each->Draw();
  }
  for (int step = 1; step < 30 + 2 * kStepsPerSecond - 10; ++step) {
    EXPECT_FALSE(StepBoth({438, 442}, {838, 842}, kSlowLoopPoseSteps)) << step;
  }
  held = false;
  for (int step = 0; step < 24; ++step) held = StepBoth({438, 442}, {838, 842}, kSlowLoopPoseSteps) || held;
  EXPECT_TRUE(held) << "held again once the figures rest";

  // One that moves across the screen is followed at every step, whatever its loop does.
  for (int step = 0; step < 4; ++step) {
    slow.position.x += 1;
    twin_slow.position.x += 1;
    game.Step();
    twin.Step();
    EXPECT_EQ(Columns(game.Draw(), 438, 442), Columns(twin.Draw(), 438, 442)) << step;
  }
}

// At 30 poses a second a loop may step by four pixels a pose at most; at 15, only one that changes no colour, by two.
TEST_F(LoweredLoopsTest, EachLoopIsPosedAtTheFewestStepsAtWhichItStepsFewEnoughPixelsAPose) {
  struct Case {
    std::string_view name;
    float pixels;  // Gone over half a second, at an even pace, and back.
    bool fades;    // Its opacity swings with it.
    float window_scale;
    int pose_steps;
    bool by_actor = false;  // Its tween is on a piece of the game that is no node, so what it changes is not seen.
  };
  const Case cases[] = {
      {"10 pixels a second", 5, false, 1, kSlowLoopPoseSteps},
      {"30 pixels a second, two in four steps", 15, false, 1, kSlowLoopPoseSteps},
      {"the same, fading as it goes", 15, true, 1, kLoopPoseSteps},
      {"a fade that moves nothing", 0, true, 1, kLoopPoseSteps},
      {"40 pixels a second", 20, false, 1, kLoopPoseSteps},
      {"30 pixels a second in a window twice as large", 15, false, 2, kLoopPoseSteps},
      {"60 pixels a second, two in two steps", 30, false, 1, kLoopPoseSteps},
      {"70 pixels a second", 35, false, 1, kLoopPoseSteps},
      {"100 pixels a second, as an eager stance sways", 50, false, 1, kLoopPoseSteps},
      {"100 pixels a second, fading as it goes", 50, true, 1, kLoopPoseSteps},
      {"110 pixels a second, under four in two steps", 55, false, 1, kLoopPoseSteps},
      {"130 pixels a second", 65, false, 1, 1},
      {"150 pixels a second", 75, false, 1, 1},
      {"70 pixels a second in a window twice as large", 35, false, 2, 1},
      {"10 pixels a second, by what is no node", 5, false, 1, kLoopPoseSteps, true},
  };
  for (const Case& row : cases) {
    TestGame lowered;
    TestGame truth;
    std::vector<std::unique_ptr<Actor>> actors;
    for (TestGame* each : {&lowered, &truth}) {
      each->engine().Resize(kCanvasSize * row.window_scale);
      Node& node = each->scene().canvas().Add("Loop");
      Actor& target = row.by_actor ? *actors.emplace_back(std::make_unique<Actor>(each->scene())) : node;
      tween::Progress(target, 0.5f,
                      [&node, row](float t) {
                        node.position.x = row.pixels * t;
                        if (row.fades) node.opacity = Lerp(1.0f, 0.8f, t);
                      })
          .SetEase(Ease::Linear)
          .SetLoops(kLoopForever, LoopMode::Yoyo);
      each->Step(40);
    }
    const auto shown = [](TestGame& each) {
      const Node& node = *each.scene().canvas().Find("Loop");
      return std::pair{node.position.x, node.opacity};
    };
    // Followed for a whole cycle once the window is let be, then held between its poses.
    lowered.engine().LowerLoopRates(true);
    lowered.Step(32);
    truth.Step(32);
    std::optional<std::pair<float, float>> posed;
    for (int step = 0; step < 4 * kSlowLoopPoseSteps; ++step) {
      lowered.Step();
      truth.Step();
      const auto real = std::lround(lowered.clock().RealSeconds() * kStepsPerSecond);
      if (real % row.pose_steps == 0) posed = shown(truth);
      if (posed) {
        EXPECT_EQ(shown(lowered), *posed) << row.name << ", step " << step;
      }
    }
  }
}

TEST_F(LoweredLoopsTest, TheSlowestLoopsArePosedOnStepsThatPoseTheOthersToo) {
  game.engine().LowerLoopRates(true);
  int poses = 0;
  int slow_poses = 0;
  for (int step = 0; step < 4 * kSlowLoopPoseSteps; ++step) {
    game.Step();
    poses += game.clock().PosesLoops();
    slow_poses += game.clock().PosesSlowLoops();
    EXPECT_TRUE(game.clock().PosesLoops() || !game.clock().PosesSlowLoops()) << step;
  }
  EXPECT_EQ(poses, 4 * kSlowLoopPoseSteps / kLoopPoseSteps);
  EXPECT_EQ(slow_poses, 4);
}

TEST_F(LoweredLoopsTest, AFigureThatBlinksAsItBreathesSlowlyBlinksAsAtTheFinerRate) {
  SkeletonData rig;
  rig.bones = {{.name = "root"}};
  rig.slots = {{.name = "body", .attachment = "body"}, {.name = "mark"}};
  // 20 pixels a second, slow enough for the slowest rate, with a blink of five steps; and a mark shown from half a
  // second on by a single key, which the loop's start takes away again.
  rig.animations = {
      {.name = "breathe",
       .duration = 2,
       .bones = {{0, BoneChannel::Y, {{0, 0}, {1, 0.2f, Ease::Linear}, {2, 0, Ease::Linear}}}},
       .attachments = {{0, {{0, "body"}, {1.5f, "blink"}, {1.5f + 5 * kStepSeconds, "body"}}}, {1, {{0.5f, "mark"}}}}}};
  Skin skin;
  skin.Set({.name = "body", .picture = "Test/Dot"});
  skin.Set({.name = "blink", .picture = "Blink/Red"});
  skin.Set({.slot = 1, .name = "mark", .picture = "Blink/Green", .pose = {.position = {0, 0.08f}}});
  for (TestGame* each : {&game, &twin}) {
    each->services().assets.AddRecipes("Blink/", [](std::string_view path) {
      const std::string fill = path.ends_with("Red") ? "#FF0000" : "#00FF00";
      return Recipe{.layers = {{.art = R"(<rect x="-2" y="-2" width="4" height="4" fill=")" + fill + R"("/>)"}},
                    .view = {-2, -2, 4, 4}};
    });
    auto& figure = each->scene().canvas().Add<Skeleton>("Blinking", rig);
    figure.position.x = -200;
    figure.scale = {100, 100};
    figure.SetSkin(skin);
    figure.Play("breathe", 1, true);
    each->Step(30);
    each->Draw();
  }
  // Whether the frame shows the blink, and whether the mark.
  const auto blinks = [](const Bitmap& frame) {
    const std::vector<Pixel> pixels = Columns(frame, 436, 444);
    return std::pair{std::ranges::any_of(pixels, [](Pixel pixel) { return pixel.r > 128 && pixel.g < 64; }),
                     std::ranges::any_of(pixels, [](Pixel pixel) { return pixel.r < 64 && pixel.g > 128; })};
  };
  game.engine().LowerLoopRates(true);
  bool posed_slowly = false;
  std::pair<bool, bool> truth_blinked_at_pose = blinks(twin.Draw());
  int blinked = 0;
  int marked = 0;
  for (int step = 0; step < 4 * kStepsPerSecond; ++step) {
    game.Step();
    twin.Step();
    const Bitmap& shown = game.Draw();
    const Bitmap& truth = twin.Draw();
    // The blink shows and ends at the steps that pose the other loops, as it did before.
    if (StepsSincePose() == 0) truth_blinked_at_pose = blinks(truth);
    EXPECT_EQ(blinks(shown), truth_blinked_at_pose) << step;
    blinked += blinks(shown).first;
    marked += blinks(shown).second;
    posed_slowly = posed_slowly || (StepsSincePose() == 0 && Columns(shown, 430, 450) != Columns(truth, 430, 450));
  }
  EXPECT_GT(blinked, 0);
  EXPECT_GT(marked, 0);
  EXPECT_LT(marked, 4 * kStepsPerSecond);
  EXPECT_TRUE(posed_slowly) << "away from the blink it is posed at the slowest rate";
}

}  // namespace
}  // namespace tormalune

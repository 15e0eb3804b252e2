#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/image.h"
#include "platform/particles.h"
#include "platform/render/partial_target.h"
#include "platform/render/renderer.h"
#include "platform/skeleton.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "platform/widgets.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

constexpr Vec2 kWindow{640, 360};

// A game drawn as the window draws it without a graphics card, once the player has let it be: the loops lowered,
// slight changes held, and the frames in which nothing drawn can have changed left out.
struct DrawnGame {
  explicit DrawnGame(int held) {
    target.Resize(static_cast<int>(kWindow.x), static_cast<int>(kWindow.y));
    target.HoldSlightChanges(held);
    game.services().assets.AddRecipes("Test/", [](std::string_view) {
      return Recipe{.layers = {{.art = R"(<rect x="-2" y="-2" width="4" height="4" fill="#FFFFFF"/>)"}},
                    .view = {-2, -2, 4, 4}};
    });
  }

  TestGame game{{.window_size = kWindow}};
  PartialTarget target{MemoryTarget::Placement::WholePixels};
  Renderer renderer{target, game.services().fonts};
};

// Each case changes its screen at this time, after three seconds in which each loop has been followed for a cycle.
constexpr float kChangeSeconds = 4;

// A rig of one part that bobs up and down, slowly enough to be held between poses.
SkeletonData Rig() {
  SkeletonData rig;
  rig.bones = {{.name = "root"}};
  rig.slots = {{.name = "body", .attachment = "body"}};
  rig.animations = {{.name = "bob",
                     .duration = 2,
                     .bones = {{0, BoneChannel::Y, {{0, 0}, {1, 0.4f, Ease::Linear}, {2, 0, Ease::Linear}}}}},
                    {.name = "strike", .duration = 0.5f, .bones = {{0, BoneChannel::X, {{0, 0}, {0.5f, 2}}}}}};
  return rig;
}

struct Case {
  const char* change;
  // Builds the screen; what it starts is to change it at kChangeSeconds, by no input.
  std::function<void(TestGame&, const SkeletonData&)> build;
  // Changes it from outside at kChangeSeconds, as input does, where it is given.
  std::function<void(TestGame&)> from_outside;
};

Skeleton& AddFigure(Node& parent, const SkeletonData& rig, std::string name) {
  auto& figure = parent.Add<Skeleton>(std::move(name), rig);
  figure.scale = {60, 60};
  Skin skin;
  skin.Set({.name = "body", .picture = "Test/Dot"});
  figure.SetSkin(skin);
  return figure;
}

const Case kCases[] = {
    {"a tween moves a node after its delay",
     [](TestGame& game, const SkeletonData&) {
       auto& box = game.scene().canvas().Add<ColorFill>("Box", Color::Hex(0x3080F0));
       box.size = {80, 80};
       tween::MoveX(box, 300, 0.5f).SetDelay(kChangeSeconds);
     }},
    {"a timed call changes a text",
     [](TestGame& game, const SkeletonData&) {
       auto& text = game.scene().canvas().Add<Text>("Label", "Before", TextStyle{.size = 40});
       text.size = {400, 60};
       text.After(kChangeSeconds, [&text] { text.SetText("After"); });
     }},
    {"a node appears and another goes",
     [](TestGame& game, const SkeletonData&) {
       Node& canvas = game.scene().canvas();
       auto& going = canvas.Add<ColorFill>("Going", Color::Hex(0xF08030));
       going.size = {100, 100};
       canvas.After(kChangeSeconds, [&canvas, &going] {
         going.Destroy();
         canvas.Add<ColorFill>("Coming", Color::Hex(0x30F080)).size = {60, 200};
       });
     }},
    {"a node is hidden",
     [](TestGame& game, const SkeletonData&) {
       auto& box = game.scene().canvas().Add<ColorFill>("Box", Color::Hex(0xF0F030));
       box.size = {120, 40};
       box.After(kChangeSeconds, [&box] { box.Hide(); });
     }},
    {"a slight flicker of colour, as a glow's, and a loop held between its poses",
     [](TestGame& game, const SkeletonData&) {
       auto& glow = game.scene().canvas().Add<ColorFill>("Glow", Color{0.5f, 0.5f, 0.5f});
       glow.size = {300, 300};
       tween::ColorTo(glow, Color{0.51f, 0.5f, 0.5f}, 0.3f).SetLoops(kLoopForever, LoopMode::Yoyo);
       auto& swell = game.scene().canvas().Add<ColorFill>("Swell", Color::Hex(0x8040C0));
       swell.size = {40, 40};
       swell.position.x = 400;
       tween::ScaleTo(swell, 1.1f, 2).SetLoops(kLoopForever, LoopMode::Yoyo);
     }},
    {"particles begin after their delay, of themselves",
     [](TestGame& game, const SkeletonData&) {
       game.scene().canvas().Add<Particles>("Burst", Emitter{.sprite = "Test/Dot",
                                                             .count = 8,
                                                             .burst_time = 0.2f,
                                                             .delay = kChangeSeconds,
                                                             .life = {0.5f},
                                                             .speed = {300},
                                                             .size = {12}});
     }},
    {"a figure breathes at the lower rate, and strikes",
     [](TestGame& game, const SkeletonData& rig) {
       Skeleton& figure = AddFigure(game.scene().canvas(), rig, "Figure");
       figure.Play("bob", 1, true);
       figure.After(kChangeSeconds, [&figure] { figure.Play("strike"); });
     }},
    {"a node follows a bone of a figure that walks",
     [](TestGame& game, const SkeletonData& rig) {
       Skeleton& figure = AddFigure(game.scene().canvas(), rig, "Walker");
       figure.After(kChangeSeconds, [&figure] { figure.Play("bob", 1, true); });
       auto& mark = game.scene().canvas().Add<ColorFill>("Mark", Color::Hex(0xFF2020));
       mark.size = {10, 10};
       mark.Attach<BoneFollower>(figure, "root", Vec2{0, 2});
     }},
    {"a blink on real time while the game is paused",
     [](TestGame& game, const SkeletonData&) {
       auto& caret = game.scene().canvas().Add<ColorFill>("Caret", kWhite);
       caret.size = {6, 60};
       game.clock().SetTimeScale(0);
       tween::OpacityTo(caret, 0.2f, 0.5f).SetLoops(kLoopForever, LoopMode::Yoyo).RealTime().SetDelay(kChangeSeconds);
     }},
    {"the camera follows what moves in the world",
     [](TestGame& game, const SkeletonData&) {
       auto& thing = game.scene().world().Add<ColorFill>("Thing", Color::Hex(0x20C0C0));
       thing.size = {2, 2};
       auto& post = game.scene().world().Add<ColorFill>("Post", Color::Hex(0xC0C020));
       post.size = {1, 3};
       game.scene().camera().target = thing;
       tween::MoveX(thing, 4, 1).SetDelay(kChangeSeconds);
     }},
    {"the world moves under a canvas that covers the window, which then opens",
     [](TestGame& game, const SkeletonData&) {
       auto& thing = game.scene().world().Add<ColorFill>("Thing", Color::Hex(0x20C0C0));
       thing.size = {2, 2};
       tween::MoveX(thing, 5, 1).SetLoops(kLoopForever, LoopMode::Yoyo);
       auto& cover = game.scene().canvas().Add<ColorFill>("Cover", Color::Hex(0x402040));
       cover.size = kCanvasSize;
       cover.After(kChangeSeconds, [&cover] { cover.Hide(); });
     }},
    {"a tween on the canvas over a cover of the window, with the world moving under it",
     [](TestGame& game, const SkeletonData&) {
       auto& thing = game.scene().world().Add<ColorFill>("Thing", Color::Hex(0x20C0C0));
       thing.size = {2, 2};
       tween::MoveX(thing, 5, 1).SetLoops(kLoopForever, LoopMode::Yoyo);
       game.scene().canvas().Add<ColorFill>("Cover", Color::Hex(0x402040)).size = kCanvasSize;
       auto& box = game.scene().canvas().Add<ColorFill>("Box", Color::Hex(0x3080F0));
       box.size = {80, 80};
       tween::MoveY(box, 200, 0.5f).SetDelay(kChangeSeconds);
     }},
    {"a move in the world under a cover of the window ends, and what it calls then changes the canvas",
     [](TestGame& game, const SkeletonData&) {
       auto& thing = game.scene().world().Add<ColorFill>("Thing", Color::Hex(0x20C0C0));
       thing.size = {2, 2};
       game.scene().canvas().Add<ColorFill>("Cover", Color::Hex(0x402040)).size = kCanvasSize;
       auto& label = game.scene().canvas().Add<Text>("Label", "Walking", TextStyle{.size = 40});
       label.size = {400, 60};
       tween::MoveX(thing, 5, kChangeSeconds).OnComplete([&label] { label.SetText("Arrived"); });
     }},
    {"a press on a button",
     [](TestGame& game, const SkeletonData&) {
       auto& button = game.scene().canvas().Add<Button>("Btn_Test", "Test/Dot");
       button.size = {200, 100};
       button.blocks_taps = true;
     },
     [](TestGame& game) { game.engine().Press(kWindow / 2); }},
    {"a resized window",
     [](TestGame& game, const SkeletonData&) {
       auto& box = game.scene().canvas().Add<ColorFill>("Box", Color::Hex(0x3080F0));
       box.size = {80, 80};
       box.anchor = {1, 0};
     },
     [](TestGame& game) {
       game.engine().Resize({kWindow.x * 1.25f, kWindow.y});
     }},
};

// Each kind of change is drawn at the step at which it comes, as drawing every frame draws it, and each frame
// between two changes is left out unpainted: a game drawn so beside its twin drawn at every step, pixel for pixel.
TEST(LeftOutFramesTest, AChangeOfAnyKindIsDrawnAtItsStepAndTheFramesWithNoneAreLeftOut) {
  const SkeletonData rig = Rig();
  for (const Case& each : kCases) {
    for (const int held : {0, 2}) {
      SCOPED_TRACE(std::string(each.change) + (held > 0 ? ", slight changes held" : ""));
      DrawnGame game(held);
      DrawnGame twin(held);
      for (DrawnGame* drawn : {&game, &twin}) {
        each.build(drawn->game, rig);
        drawn->game.engine().LowerLoopRates(true);
      }
      const int change = static_cast<int>(kChangeSeconds) * kStepsPerSecond;
      int painted_while_still = 0;
      for (int steps = 0; steps < change + kStepsPerSecond; ++steps) {
        if (steps == change && each.from_outside) {
          for (DrawnGame* drawn : {&game, &twin}) each.from_outside(drawn->game);
        }
        for (DrawnGame* drawn : {&game, &twin}) {
          const Vec2 size = drawn->game.engine().viewport().pixels;
          if (drawn->target.bitmap().Size() != size) {
            drawn->target.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
          }
          drawn->game.Step();
        }
        // The twin draws every frame, with no count of changes to go by.
        twin.renderer.Draw(twin.game.scene(), twin.game.engine().viewport());
        const bool painted =
            game.renderer.Draw(game.game.scene(), game.game.engine().viewport(), game.game.engine().SceneChanges());
        if (painted && steps >= change - kStepsPerSecond && steps < change) ++painted_while_still;
        ASSERT_EQ(game.target.bitmap().pixels, twin.target.bitmap().pixels) << "at step " << steps;
      }
      // In the second before the change nothing moves but loops held between their poses, at every second step at
      // most, and the frames between are left out.
      EXPECT_LE(painted_while_still, kStepsPerSecond / kLoopPoseSteps);
    }
  }
}

// What begins of itself, such as particles that wait to start, says when it will, so that a window that waits on a
// still screen wakes for it: at worst a step early, never late.
TEST(LeftOutFramesTest, WhatBeginsOfItselfSaysAtWhichStepItWill) {
  for (const float delay : {0.3f, 0.55f, 1.0f}) {
    SCOPED_TRACE(delay);
    DrawnGame game(0);
    DrawnGame twin(0);
    for (DrawnGame* drawn : {&game, &twin}) {
      drawn->game.scene().canvas().Add<Particles>(
          "Burst", Emitter{.sprite = "Test/Dot", .count = 4, .delay = delay, .speed = {100}, .size = {20}});
      drawn->game.Step();
      drawn->renderer.Draw(drawn->game.scene(), drawn->game.engine().viewport());
    }
    const std::optional<int> said = game.renderer.StepsUntilChange(game.game.clock().time_scale());
    ASSERT_TRUE(said.has_value());
    // The first step at which the twin draws anything new.
    int begins = 0;
    for (int step = 1; step <= 2 * kStepsPerSecond && begins == 0; ++step) {
      twin.game.Step();
      twin.renderer.Draw(twin.game.scene(), twin.game.engine().viewport());
      if (!twin.target.changed().empty()) begins = step;
    }
    EXPECT_LE(*said, begins);
    EXPECT_GE(*said, begins - 1);
    // Paused, it waits for ever; once it has burst and gone, it never changes again.
    EXPECT_EQ(game.renderer.StepsUntilChange(0), std::nullopt);
    game.game.Step(2 * kStepsPerSecond);
    game.renderer.Draw(game.game.scene(), game.game.engine().viewport());
    EXPECT_EQ(game.renderer.StepsUntilChange(1), std::nullopt);
  }
}

}  // namespace
}  // namespace tormalune

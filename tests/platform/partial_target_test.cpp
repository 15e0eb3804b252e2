#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/both_ways.h"
#include "platform/render/partial_target.h"
#include "platform/render/renderer.h"
#include "playtest/player/player.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

// The game's own screens, each step drawn both ways, and compared pixel for pixel: the title, the hall with its story,
// a tip, a floor of the map and a battle, with what moves, fades, types, opens and closes on them.
TEST(PartialTargetTest, FramesDrawnWhereTheyChangedAreTheFramesDrawnWhole) {
  constexpr int kWidth = 1024;
  constexpr int kHeight = 576;
  TestGame game({.window_size = {kWidth, kHeight}});
  BothWays target(kWidth, kHeight);
  Renderer renderer(target, game.services().fonts);
  const long long whole_frame = static_cast<long long>(kWidth) * kHeight;
  int drew_part = 0;
  int drew_nothing = 0;
  const auto play = [&](float seconds, const std::string& where) {
    for (int step = 0; step < static_cast<int>(seconds * kStepsPerSecond); ++step) {
      game.Step();
      renderer.Draw(game.scene(), game.engine().viewport());
      const long long drawn = Pixels(target.partial.changed());
      drew_part += drawn > 0 && drawn < whole_frame ? 1 : 0;
      drew_nothing += drawn == 0 ? 1 : 0;
      const int differing = DifferingPixels(target.whole.bitmap(), target.partial.bitmap());
      ASSERT_EQ(differing, 0) << where << ", frame " << step;
    }
  };

  game.LoadScene("Title");
  play(3, "the title");
  game.LoadScene("Home");
  play(1.5f, "the hall");
  for (int line = 0; line < 8 && game.IsShown("Btn_NextLine"); ++line) {
    if (!game.TryTap("Btn_TouchLock")) game.TryTap("Btn_NextLine");
    play(0.5f, "the story");
  }
  game.LoadScene("Home");
  for (int wait = 0; wait < 10 && !game.CanTap("Popup_Tip/Btn_Ok"); ++wait) play(0.25f, "the hall");
  while (game.TryTap("Popup_Tip/Btn_Ok")) play(0.5f, "a tip closing");
  game.Tap("Btn_Tip");
  play(1, "the tips");
  game.LoadScene("Stage");
  play(2.5f, "the map");
  if (game.CanTap("Popup_Tip/Btn_Ok")) game.Tap("Popup_Tip/Btn_Ok");
  play(1, "the map");
  ASSERT_TRUE(PlayToABattle(game, 200)) << "no battle began";
  play(3, "a battle");

  // Else this would show nothing of the partial drawing.
  EXPECT_GT(drew_part, 50);
  EXPECT_GT(drew_nothing, 0);
}

// Every frame drawn red first into a bitmap, and blue first straight into pixels such as a window's, whose rows have
// room after them that holds what it held.
struct BothOrders : DrawnTwice<PartialTarget, PartialTarget> {
  static constexpr Pixel kPast{1, 2, 3, 4};

  BothOrders(int width, int height)
      : DrawnTwice(MemoryTarget::Placement::WholePixels, PartialTarget::Order::BlueFirst),
        window(width + 5, height, kPast) {
    red.Resize(width, height);
    blue.DrawInto(Canvas(window.pixels.data(), width, height, window.width));
  }

  // The pixels that differ from the frame drawn red first, red and blue traded, and from what lay past the rows.
  int Differing() const {
    int differing = 0;
    for (int y = 0; y < window.height; ++y) {
      for (int x = 0; x < window.width; ++x) {
        Pixel expected = kPast;
        if (x < red.bitmap().width) {
          const Pixel drawn = red.bitmap().At(x, y);
          expected = {drawn.b, drawn.g, drawn.r, drawn.a};
        }
        differing += window.At(x, y) == expected ? 0 : 1;
      }
    }
    return differing;
  }

  PartialTarget& red = first;
  PartialTarget& blue = second;
  Bitmap window;
};

// Blue first, from the same pages and draw lists, each frame of the game's screens is the frame drawn red first with
// red and blue traded, to the byte: tints, fills, shades, text, turned and stretched pictures, glows added over what
// lies behind, and flickers held as the window holds them.
TEST(PartialTargetTest, FramesDrawnBlueFirstAreTheFramesDrawnRedFirstTraded) {
  constexpr int kWidth = 800;
  constexpr int kHeight = 450;
  TestGame game({.window_size = {kWidth, kHeight}});
  BothOrders target(kWidth, kHeight);
  target.red.HoldSlightChanges(2);
  target.blue.HoldSlightChanges(2);
  Renderer renderer(target, game.services().fonts);
  const auto play = [&](float seconds, const std::string& where) {
    for (int step = 0; step < static_cast<int>(seconds * kStepsPerSecond); ++step) {
      game.Step();
      renderer.Draw(game.scene(), game.engine().viewport());
      ASSERT_EQ(target.red.changed(), target.blue.changed()) << where << ", frame " << step;
      ASSERT_EQ(target.Differing(), 0) << where << ", frame " << step;
    }
  };
  game.LoadScene("Title");
  play(2, "the title");
  game.LoadScene("Home");
  play(1, "the hall");
  game.LoadScene("Stage");
  play(2, "the map");
  if (game.CanTap("Popup_Tip/Btn_Ok")) game.Tap("Popup_Tip/Btn_Ok");
  ASSERT_TRUE(PlayToABattle(game, 200)) << "no battle began";
  play(2, "a battle");
}

DrawList Frame(Vec2 square, bool with_spot, std::uint8_t alpha = 160) {
  Quads scene;
  scene.frame.background = {10, 20, 30, 255};
  scene.AddQuad(0, {0, 0, 320, 200}, {0, 0, 1, 1});
  scene.AddQuad(kNoPage, {square.x, square.y, 12.5f, 9.25f}, {}, {200, 40, 40, alpha});
  if (with_spot) scene.AddQuad(kNoPage, {300, 180, 6, 6}, {}, {0, 255, 0, 255});
  return scene.frame;
}

// A shaded quad, which a target on whole pixels draws as two triangles.
DrawList Shaded(float x) {
  Quads scene;
  scene.frame.background = {10, 20, 30, 255};
  scene.AddQuad(0, {x, 20, 100, 60}, {0, 0, 1, 1}, {255, 255, 255, 255}, Pixel{40, 40, 200, 120});
  return scene.frame;
}

Bitmap Gradient(int width, int height, int shift) {
  Bitmap page(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      page.At(x, y) = {static_cast<std::uint8_t>(x + shift), static_cast<std::uint8_t>(y), 90, 255};
    }
  }
  return page;
}

// Two pages of gradients that differ.
void AddTwoPages(BothWays& target) {
  target.AddPage(0, 64, 64);
  target.Upload(0, 0, 0, Gradient(64, 64, 0));
  target.AddPage(1, 64, 64);
  target.Upload(1, 0, 0, Gradient(64, 64, 60));
}

TEST(PartialTargetTest, OnlyWhatChangedIsDrawnAndAnUnchangedFrameDrawsNothing) {
  BothWays target(320, 200);
  target.AddPage(0, 64, 64);
  target.Upload(0, 0, 0, Gradient(64, 64, 0));
  const auto draw = [&](const DrawList& frame) {
    target.Draw(frame);
    return Pixels(target.partial.changed());
  };

  EXPECT_EQ(draw(Frame({40, 40}, false)), 320 * 200);
  EXPECT_EQ(draw(Frame({40, 40}, false)), 0);
  EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);

  // Moved by fractions of a pixel, and a spot that comes and goes: a few tiles each time.
  for (const Vec2 square : {Vec2{40.25f, 40}, Vec2{41.5f, 43.75f}, Vec2{80, 120.5f}}) {
    for (const bool spot : {true, false}) {
      const long long drawn = draw(Frame(square, spot));
      EXPECT_GT(drawn, 0);
      EXPECT_LE(drawn, 6 * FrameDamage::kTile * FrameDamage::kTile);
      EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0)
          << "at " << square.x << ", " << square.y;
    }
  }

  // On whole pixels a move within a pixel draws nothing, and one onto the next does.
  draw(Shaded(20));
  for (const auto& [x, moves] : {std::pair{20.25f, false}, {20.45f, false}, {20.75f, true}, {20.5f, true}}) {
    EXPECT_EQ(draw(Shaded(x)) > 0, moves) << "at " << x;
    EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0) << "at " << x;
  }

  // What a page holds is not in the frame: a page written again has the next frame drawn whole.
  target.Upload(0, 0, 0, Gradient(64, 64, 100));
  EXPECT_EQ(draw(Frame({80, 120.5f}, false)), 320 * 200);
  EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);

  // As after a window was covered and shown again.
  target.partial.Invalidate();
  EXPECT_EQ(draw(Frame({80, 120.5f}, false)), 320 * 200);
}

// Each way a frame can differ from the one before without anything moving, one after another, drawn where it changed
// and compared with the frame drawn whole; with flickers held, once they have had their frames.
TEST(PartialTargetTest, NoChangeLeavesAStalePixel) {
  for (const int held : {0, 2}) {
    BothWays target(320, 200);
    AddTwoPages(target);
    target.partial.HoldSlightChanges(held);
    DrawList frame = Frame({40, 40}, true);
    Quads over{frame};
    over.AddQuad(1, {100, 60, 40, 30}, {0, 0, 0.5f, 0.5f}, {250, 250, 250, 250});
    frame = over.frame;
    // A change of colours alone that cannot move a pixel by more than a level may stay held.
    const auto check = [&](const std::string& what, int levels = 0) {
      for (int step = 0; step <= held; ++step) target.Draw(frame);
      if (held == 0 || levels == 0) {
        EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0) << what << ", held " << held;
      } else {
        EXPECT_LE(MostApart(target.whole.bitmap(), target.partial.bitmap()), levels) << what << ", held " << held;
      }
    };
    check("first");
    frame.batches[2].clip = {0, 0, 303, 183};
    check("a clip narrowed");
    frame.batches[3].blend = Blend::Add;
    check("a blend");
    for (int corner = 0; corner < 4; ++corner) frame.vertices[12 + corner].color = {250, 250, 250, 251};
    check("an alpha a level higher", 1);
    for (int corner = 0; corner < 4; ++corner) frame.vertices[12 + corner].uv.x += 0.01f;
    check("another part of a page");
    frame.batches[3].page = 0;
    check("another page");
    target.CopyBetweenPages(1, {0, 0, 32, 32}, 0, 0, 0);
    check("a picture copied into a page");
    target.DropPage(0);
    target.AddPage(0, 64, 64);
    target.Upload(0, 0, 0, Gradient(64, 64, 30));
    check("a page made again");
    frame.background = {11, 20, 30, 255};
    check("the background");
    frame.batches.pop_back();
    check("a quad gone");
    frame.batches[1].index_count = 3;
    check("half a quad gone");
    target.partial.Resize(300, 190);
    target.whole.Resize(300, 190);
    check("the frame resized");
  }
}

// What moves under an opaque picture or fill changes nothing that can be seen; under one a level short of opaque it
// does.
TEST(PartialTargetTest, WhatMovesUnderAnOpaqueQuadIsNotDrawn) {
  BothWays target(320, 200);
  target.AddPage(0, 64, 64);
  target.Upload(0, 0, 0, Gradient(64, 64, 0));
  for (const std::uint8_t cover : {255, 254}) {
    for (const int page : {0, kNoPage}) {
      const auto frame = [&](float x) {
        DrawList drawn = Frame({x, 40}, false);
        Quads over{drawn};
        over.AddQuad(page, {0, 0, 160, 128}, {0.25f, 0.25f, 0.5f, 0.5f}, {255, 255, 255, cover});
        return over.frame;
      };
      target.Draw(frame(40));
      target.Draw(frame(40));
      target.Draw(frame(48));
      const bool hidden = cover == 255;
      EXPECT_EQ(Pixels(target.partial.changed()) == 0, hidden) << "page " << page << ", alpha " << int{cover};
      EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);
    }
  }
}

// Under two opaque fills that hide a tile only together the change is drawn again, comes out the same, and leaves the
// frame still, as an unchanged one does; a change that shows does not.
TEST(PartialTargetTest, AChangeThatComesOutTheSameLeavesTheFrameStill) {
  BothWays target(320, 200);
  target.AddPage(0, 64, 64);
  target.Upload(0, 0, 0, Gradient(64, 64, 0));
  target.partial.HoldSlightChanges(2);
  const auto frame = [](float x, bool covered) {
    DrawList drawn = Frame({x, 40}, false);
    Quads over{drawn};
    if (covered) {
      over.AddQuad(kNoPage, {0, 0, 48, 128}, {}, {9, 9, 9, 255});
      over.AddQuad(kNoPage, {48, 0, 112, 128}, {}, {9, 9, 9, 255});
    }
    return over.frame;
  };
  for (const bool covered : {true, false}) {
    target.Draw(frame(40, covered));
    target.Draw(frame(40, covered));
    EXPECT_TRUE(target.partial.IsStill());
    target.Draw(frame(44, covered));
    EXPECT_GT(Pixels(target.partial.changed()), 0);
    EXPECT_EQ(target.partial.IsStill(), covered);
    EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);
  }
}

// A tile begins from what it kept of the triangles behind what changed, so that these are not drawn again; when
// something at the back moves under what lies in front, or the back changes colour, the tile must not begin from
// what it kept of them. Each frame as drawn whole, over moves at the front, at the back and of both.
TEST(PartialTargetTest, WhatMovesAtTheBackUnderWhatStaysInFrontIsDrawnAsAWholeFrameDrawsIt) {
  BothWays target(320, 200);
  target.AddPage(0, 64, 64);
  target.Upload(0, 0, 0, Gradient(64, 64, 0));
  const auto frame = [](float back, float front, std::uint8_t back_alpha = 200) {
    Quads scene;
    scene.frame.background = {10, 20, 30, 255};
    // Nothing hides a tile whole, so that drawing any triangle twice would show.
    scene.AddQuad(0, {0, 0, 320, 200}, {0, 0, 1, 1}, {255, 255, 255, 230});
    scene.AddQuad(kNoPage, {back, 50, 40, 30}, {}, {40, 200, 40, back_alpha});
    // A glass over both, and something opaque in front of part of it.
    scene.AddQuad(0, {20, 30, 200, 100}, {0.1f, 0.1f, 0.9f, 0.9f}, {255, 255, 255, 120});
    scene.AddQuad(kNoPage, {150, 60, 20, 20}, {}, {250, 250, 250, 255});
    scene.AddQuad(kNoPage, {front, 70, 16, 12}, {}, {200, 40, 40, 170});
    return scene.frame;
  };
  struct Step {
    float back;
    float front;
    std::uint8_t back_alpha = 200;
  };
  // Long enough still at the back for the tiles to keep it, then a move there, a change of its colour, and a return to
  // an earlier frame.
  std::vector<Step> steps;
  for (const float back : {40.0f, 45.0f, 47.0f, 120.0f, 40.0f}) {
    for (int front = 0; front < 2 * FrameDamage::kSteadyFrames; ++front) steps.push_back({back, 60.0f + front});
    steps.push_back({back, 60.0f, 120});
  }
  steps.push_back({121, 141});
  for (std::size_t i = 0; i < steps.size(); ++i) {
    target.Draw(frame(steps[i].back, steps[i].front, steps[i].back_alpha));
    if (i > 0) {
      EXPECT_LT(Pixels(target.partial.changed()), 320 * 200) << "step " << i;
    }
    EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0) << "step " << i;
  }
}

// Once the tiles under what moves keep what lies behind it, each way that can change without a triangle moving must
// still show: the page it reads written or copied into, the background, the clip and blend of a batch at the back,
// and the frame resized to as many tiles. With flickers held too, which the move in front is not.
TEST(PartialTargetTest, WhatATileKeptIsNotBegunFromOnceWhatLayBehindChanged) {
  for (const int held : {0, 2}) {
    BothWays target(320, 200);
    AddTwoPages(target);
    target.partial.HoldSlightChanges(held);
    Pixel background{10, 20, 30, 255};
    PixelRect clip{0, 0, 320, 200};
    Blend blend = Blend::Normal;
    const auto frame = [&](float front) {
      Quads scene;
      scene.frame.background = background;
      scene.AddQuad(0, {0, 0, 320, 200}, {0, 0, 1, 1}, {255, 255, 255, 230});
      // Shaded, so drawn as two triangles, across several tiles.
      scene.AddQuad(1, {20, 30, 200, 100}, {0.1f, 0.1f, 0.9f, 0.9f}, {255, 255, 255, 200}, Pixel{40, 40, 200, 120});
      scene.frame.batches.back().clip = clip;
      scene.frame.batches.back().blend = blend;
      scene.AddQuad(kNoPage, {front, 70, 16, 12}, {}, {200, 40, 40, 170});
      return scene.frame;
    };
    const auto play = [&](const std::string& what) {
      for (int step = 0; step < 2 * FrameDamage::kSteadyFrames; ++step) {
        target.Draw(frame(60.0f + static_cast<float>(step)));
        EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0)
            << what << ", frame " << step << ", held " << held;
      }
    };
    play("first");
    target.Upload(0, 0, 0, Gradient(64, 64, 100));
    play("a page written again");
    target.CopyBetweenPages(1, {0, 0, 48, 48}, 0, 8, 8);
    play("a picture copied into a page");
    background = {90, 20, 30, 255};
    play("the background");
    clip = {0, 0, 303, 183};
    play("a clip narrowed");
    blend = Blend::Add;
    play("a blend");
    target.partial.Resize(310, 190);
    target.whole.Resize(310, 190);
    play("the frame resized to as many tiles");
  }
}

// Within a tile that changed, only where what moved was and is can differ, and only that is drawn: what moved under a
// quad that hides the tile counts for nothing there. But all of a tile is drawn where what it began from changed,
// such as the background. Each frame as drawn whole.
TEST(PartialTargetTest, ATileDrawsOnlyWhereWhatMovedWasAndIs) {
  BothWays target(320, 200);
  target.AddPage(0, 64, 64);
  target.Upload(0, 0, 0, Gradient(64, 64, 0));
  Pixel background{10, 20, 30, 255};
  const auto frame = [&](float front, float back) {
    Quads scene;
    scene.frame.background = background;
    // Nothing hides the tiles on the left; a fill hides those from 160 to 288, and the background shows past it.
    scene.AddQuad(0, {0, 0, 160, 200}, {0, 0, 1, 1}, {255, 255, 255, 230});
    scene.AddQuad(kNoPage, {back, 100, 6, 6}, {}, {40, 200, 40, 200});
    scene.AddQuad(kNoPage, {160, 0, 128, 200}, {}, {90, 90, 90, 255});
    // A square over the picture, one over the fill with one under it, and one over the background.
    scene.AddQuad(kNoPage, {front, 40, 6, 6}, {}, {200, 40, 40, 170});
    scene.AddQuad(kNoPage, {front + 128, 100, 6, 6}, {}, {200, 40, 40, 170});
    scene.AddQuad(kNoPage, {front + 250, 150, 6, 6}, {}, {200, 40, 40, 170});
    return scene.frame;
  };
  const auto draw = [&](float front, float back, const std::string& what) {
    target.Draw(frame(front, back));
    EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0) << what;
    return Pixels(target.partial.changed());
  };
  float front = 36;
  for (int step = 0; step < 2 * FrameDamage::kSteadyFrames; ++step) draw(front += 2, 170, "still at the back");
  // Each square moved by two pixels: a few dozen pixels of its tile.
  constexpr long long kTilePixels = FrameDamage::kTile * FrameDamage::kTile;
  EXPECT_LT(draw(front += 2, 170, "a move at the front"), kTilePixels);
  EXPECT_LT(draw(front += 2, 200, "a move at the front and under the fill"), kTilePixels);
  background = {90, 20, 30, 255};
  draw(front += 2, 200, "a move at the front, and the background");
}

// A tile drawn alone in its frame is drawn whole and not followed; what it holds then is not what it last recorded, so
// the next time it is drawn it is drawn whole, or the square's place in between would be left as it was.
TEST(PartialTargetTest, ATileDrawnWithoutBeingFollowedIsDrawnWholeNextTime) {
  BothWays target(320, 200);
  target.AddPage(0, 64, 64);
  target.Upload(0, 0, 0, Gradient(64, 64, 0));
  const auto frame = [](float square, float spot) {
    Quads scene;
    scene.frame.background = {10, 20, 30, 255};
    scene.AddQuad(0, {0, 0, 320, 200}, {0, 0, 1, 1}, {255, 255, 255, 230});
    scene.AddQuad(kNoPage, {square, 40, 4, 4}, {}, {200, 40, 40, 170});
    scene.AddQuad(kNoPage, {spot, 150, 4, 4}, {}, {40, 200, 40, 170});
    return scene.frame;
  };
  // The square moves within one tile, alone and then, back past where it was, with the spot far from it.
  for (const auto& [square, spot] : {std::pair{34.0f, 200.0f}, {34.0f, 240.0f}, {54.0f, 240.0f}, {40.0f, 200.0f}}) {
    target.Draw(frame(square, spot));
    EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0) << "square at " << square;
  }
}

// A tile where something moves in front of what stays, or changes its colour by more than a level while slight changes
// are held, keeps a copy of what lies behind once that has been the same for kSteadyFrames, and then begins on that
// copy: each tile after the last quad that stays in it. So does one where something moves while a slight flicker
// elsewhere is weighed and left as it was.
TEST(PartialTargetTest, ATileBeginsOnACopyOfWhatStaysBehindWhatChanges) {
  for (const auto& [moves, flickers] : {std::pair{true, false}, {false, false}, {true, true}}) {
    FrameDamage damage(MemoryTarget::Placement::WholePixels, nullptr);
    const auto frame = [moves, flickers](int step) {
      const float move = moves ? static_cast<float>(step % 2) : 0.0f;
      const auto alpha = static_cast<std::uint8_t>(moves || step % 2 == 0 ? 170 : 90);
      Quads scene;
      scene.AddQuad(0, {0, 0, 320, 200}, {0, 0, 1, 1}, {255, 255, 255, 230});
      scene.AddQuad(0, {0, 0, 160, 100}, {0, 0, 1, 1}, {255, 255, 255, 120});
      scene.AddQuad(kNoPage, {40 + move, 40, 12, 12}, {}, {200, 40, 40, alpha});
      scene.AddQuad(kNoPage, {240 - move, 150, 12, 12}, {}, {40, 200, 40, alpha});
      // By a level, in a tile of its own.
      if (flickers) {
        scene.AddQuad(kNoPage, {200, 40, 12, 12}, {}, {static_cast<std::uint8_t>(100 + step % 2), 90, 80, 255});
      }
      return scene.frame;
    };
    const std::size_t under_middle = 1 * 10 + 1;  // Tiles of 32 pixels, 10 to a row.
    const std::size_t under_back = 4 * 10 + 7;
    for (int step = 0; step < 3 * FrameDamage::kSteadyFrames; ++step) {
      const std::vector<PixelRect> areas = damage.Find(frame(step), 320, 200, moves && !flickers ? 0 : 2);
      const std::string what = fmt::format("{}{}, frame {}", moves ? "moving" : "changing colour",
                                           flickers ? " beside a flicker" : "", step);
      // Past the first, each frame draws within those two tiles alone.
      if (step > 0) {
        EXPECT_EQ(areas.size(), 2u) << what;
      }
      for (const auto& [tile, behind] :
           {std::pair{under_middle, MemoryTarget::OrderOf(1, 0)}, {under_back, MemoryTarget::OrderOf(0, 0)}}) {
        const MemoryTarget::TileStart start = damage.starts()[tile];
        const bool kept = step > FrameDamage::kSteadyFrames;
        EXPECT_EQ(start.from, kept ? behind : MemoryTarget::kBeforeAll) << what << ", tile " << tile;
        EXPECT_EQ(start.keep, step == FrameDamage::kSteadyFrames ? behind : MemoryTarget::kBeforeAll)
            << what << ", tile " << tile;
      }
    }
  }
}

// A fill that flickers by a level is left as it was for as long as it stays within a level of how it was drawn, one
// by more is drawn, and what moves or fades the screen is drawn at once.
TEST(PartialTargetTest, ASlightChangeOfColourWaitsAndAMoveDoesNot) {
  BothWays target(320, 200);
  target.AddPage(0, 64, 64);
  target.Upload(0, 0, 0, Gradient(64, 64, 0));
  target.partial.HoldSlightChanges(2);
  const auto draw = [&](const DrawList& frame) {
    target.Draw(frame);
    return Pixels(target.partial.changed());
  };
  draw(Frame({40, 40}, false, 160));

  for (int frame = 0; frame < 6; ++frame) EXPECT_EQ(draw(Frame({40, 40}, false, 161)), 0) << frame;
  EXPECT_GT(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);
  EXPECT_LE(MostApart(target.whole.bitmap(), target.partial.bitmap()), 1);
  EXPECT_GT(draw(Frame({40, 40}, false, 162)), 0);
  EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);
  // Past a step of two levels the change is not slight.
  EXPECT_GT(draw(Frame({40, 40}, false, 170)), 0);
  EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);
  EXPECT_EQ(draw(Frame({40, 40}, false, 171)), 0);
  EXPECT_GT(draw(Frame({41, 40}, false, 171)), 0);
  EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);
  EXPECT_GT(draw(Frame({41, 40}, true, 171)), 0);
  EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);

  // A fade of the whole frame is drawn at once, however slight each step.
  const auto faded = [](std::uint8_t black) {
    DrawList drawn = Frame({41, 40}, true, 171);
    Quads over{drawn};
    over.AddQuad(kNoPage, {0, 0, 320, 200}, {}, {0, 0, 0, black});
    return over.frame;
  };
  draw(faded(100));
  for (const std::uint8_t black : {101, 102, 103}) {
    EXPECT_EQ(draw(faded(black)), 320 * 200) << int{black};
    EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);
  }
}

// A glow over several tiles that flickers while something moves within one of them: where one tile is drawn anew and
// the next is left as it was, the glow may step along their edge, but never by more than a level.
TEST(PartialTargetTest, AGlowLeftAsItWasStepsByAtMostALevelBesideWhatMoves) {
  BothWays target(320, 200);
  target.AddPage(0, 64, 64);
  target.Upload(0, 0, 0, Gradient(64, 64, 0));
  target.partial.HoldSlightChanges(2);
  const auto frame = [](float x, std::uint8_t glow) {
    DrawList drawn = Frame({x, 40}, false);
    Quads over{drawn};
    over.AddQuad(kNoPage, {16, 16, 200, 100}, {}, {255, 255, 255, glow});
    return over.frame;
  };
  int held = 0;
  float x = 40;
  for (const std::uint8_t glow : {160, 161, 161, 166, 167, 160, 161, 172, 160}) {
    target.Draw(frame(x += 1, glow));
    int most = 0;
    for (std::size_t i = 0; i < target.whole.bitmap().pixels.size(); ++i) {
      const Pixel whole = target.whole.bitmap().pixels[i];
      const Pixel partial = target.partial.bitmap().pixels[i];
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
        most = std::max(most, std::abs(whole.*channel - partial.*channel));
    }
    EXPECT_LE(most, 1) << "glow at " << int{glow};
    held += most > 0 ? 1 : 0;
  }
  EXPECT_GT(held, 0);
}

}  // namespace
}  // namespace tormalune

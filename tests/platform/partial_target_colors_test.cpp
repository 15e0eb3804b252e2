#include <gtest/gtest.h>

#include <algorithm>

#include "platform/both_ways.h"
#include "platform/render/renderer.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

// A page of white texels whose alpha is `heart` in its left half and `rim` in its right half.
Bitmap Glow(std::uint8_t heart, std::uint8_t rim) {
  Bitmap page(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) page.At(x, y) = {255, 255, 255, x < 32 ? heart : rim};
  }
  return page;
}

// Over a dark background, pictures of the whole of a page stretched across the top 64 rows, a texel to five pixels, so
// that the left half of the frame shows the page's left half; each tinted white at an alpha of its own.
DrawList Glows(std::initializer_list<std::pair<int, std::uint8_t>> glows) {
  Quads scene;
  scene.frame.background = {10, 10, 10, 255};
  for (const auto& [page, alpha] : glows) scene.AddQuad(page, {0, 0, 320, 64}, {0, 0, 1, 1}, {255, 255, 255, alpha});
  return scene.frame;
}

// Each of `pages` in turn from page 0, slight changes held, and `first` drawn, whole and then as it was.
void Begin(BothWays& target, std::initializer_list<Bitmap> pages, const DrawList& first) {
  int page = 0;
  for (const Bitmap& glow : pages) {
    target.AddPage(page, 64, 64);
    target.Upload(page++, 0, 0, glow);
  }
  target.partial.HoldSlightChanges(2);
  target.Draw(first);
  target.Draw(first);
}

bool Reaches(const std::vector<PixelRect>& areas, int x) {
  return std::ranges::any_of(areas, [x](const PixelRect& area) { return area.x <= x && x < area.x + area.width; });
}

// Every pixel that the last frame drew is the one that drawing the whole frame makes.
bool DrawnExactly(const BothWays& target) {
  return std::ranges::all_of(target.partial.changed(), [&](const PixelRect& area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) {
        if (!(target.partial.bitmap().At(x, y) == target.whole.bitmap().At(x, y))) return false;
      }
    }
    return true;
  });
}

// The blend's alpha is the texel's times the tint's, over 255, cut short or rounded to a whole number, and a step of
// it moves a channel by at most a level. From a tint's alpha of 150 as drawn, over texels of alpha up to 24, it moves
// by at most a step for any up to 162 (24 x 162 / 255 = 15.2 against 14.1), and those are left as they were; over
// opaque ones by ten at 160, and those are drawn. At 163 a texel of 22 moves by two (22 x 163 / 255 = 14.06 against
// 12.94), and the rim is drawn, though the frame before it was at 155, within a step of it: what a change is weighed
// against is the alpha that drew it.
TEST(PartialTargetColorsTest, AGlowIsLeftWhereItsTexelsKeepItsChangeWithinALevel) {
  BothWays target(320, 200);
  Begin(target, {Glow(255, 24)}, Glows({{0, 150}}));

  target.Draw(Glows({{0, 160}}));
  // Texels of the left half are read up to pixel 160, and a few texels past, for the filtering; from texel 40 on, only
  // those of the right half.
  EXPECT_TRUE(Reaches(target.partial.changed(), 0));
  EXPECT_TRUE(Reaches(target.partial.changed(), 159));
  EXPECT_FALSE(Reaches(target.partial.changed(), 200));
  EXPECT_TRUE(DrawnExactly(target));
  EXPECT_GT(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);
  EXPECT_LE(MostApart(target.whole.bitmap(), target.partial.bitmap()), 1);

  target.Draw(Glows({{0, 155}}));
  EXPECT_FALSE(Reaches(target.partial.changed(), 200));
  target.Draw(Glows({{0, 162}}));
  EXPECT_FALSE(Reaches(target.partial.changed(), 200));
  EXPECT_LE(MostApart(target.whole.bitmap(), target.partial.bitmap()), 1);
  target.Draw(Glows({{0, 155}}));
  target.Draw(Glows({{0, 163}}));
  EXPECT_TRUE(Reaches(target.partial.changed(), 200));
  EXPECT_TRUE(Reaches(target.partial.changed(), 319));
  EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);
}

// Two glows over the same pixels, whose alpha of 24 keeps a change of 10 within a level each: one changing alone is
// left as it was, but both together may move a pixel by two levels, and do here (the blend's alpha goes from 14 to 15
// in each, 24 x 150 / 255 and 24 x 160 / 255 cut to whole numbers: over the background of 10, red goes from 23 to 24
// and then from 35 to 37), so they are drawn.
TEST(PartialTargetColorsTest, GlowsThatChangeOverOnePixelAddUp) {
  BothWays target(320, 200);
  Begin(target, {Glow(24, 24), Glow(24, 24)}, Glows({{0, 150}, {1, 150}}));
  const Bitmap before = target.whole.bitmap();
  EXPECT_EQ(before.At(100, 30).r, 35);

  target.Draw(Glows({{0, 160}, {1, 150}}));
  EXPECT_TRUE(target.partial.changed().empty());
  EXPECT_LE(MostApart(target.whole.bitmap(), target.partial.bitmap()), 1);

  target.Draw(Glows({{0, 160}, {1, 160}}));
  EXPECT_EQ(target.whole.bitmap().At(100, 30).r, 37);
  EXPECT_EQ(MostApart(before, target.whole.bitmap()), 2);
  EXPECT_TRUE(Reaches(target.partial.changed(), 100));
  EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);
}

// While the player follows the screen, nothing is held: a glow left within a level is drawn at once.
TEST(PartialTargetColorsTest, AGlowLeftAsItWasIsDrawnOnceSlightChangesAreNotHeld) {
  BothWays target(320, 200);
  Begin(target, {Glow(24, 24)}, Glows({{0, 150}}));
  target.Draw(Glows({{0, 160}}));
  EXPECT_TRUE(target.partial.changed().empty());
  EXPECT_TRUE(target.partial.Repeat());
  target.partial.HoldSlightChanges(0);
  EXPECT_FALSE(target.partial.Repeat());
  target.Draw(Glows({{0, 160}}));
  EXPECT_EQ(DifferingPixels(target.whole.bitmap(), target.partial.bitmap()), 0);
}

// The title and a floor of the map left alone, as the window draws them once the player lets it be: the torches' halos
// flicker, and much of them is left as it was, never more than a level from the frame drawn whole.
TEST(PartialTargetColorsTest, TheGamesScreensLeftAloneStayWithinALevel) {
  constexpr int kWidth = 1280;
  constexpr int kHeight = 720;
  TestGame game({.window_size = {kWidth, kHeight}});
  BothWays target(kWidth, kHeight);
  Renderer renderer(target, game.services().fonts);
  const auto play = [&](float seconds, bool let_be, const std::string& where) {
    target.partial.HoldSlightChanges(let_be ? 2 : 0);
    game.engine().LowerLoopRates(let_be);
    int left = 0;
    for (int step = 0; step < static_cast<int>(seconds * kStepsPerSecond); ++step) {
      game.Step();
      renderer.Draw(game.scene(), game.engine().viewport());
      const int most = MostApart(target.whole.bitmap(), target.partial.bitmap());
      ASSERT_LE(most, 1) << where << ", frame " << step;
      left += most > 0 ? 1 : 0;
    }
    if (let_be) {
      EXPECT_GT(left, 0) << where;
    }
  };
  game.LoadScene("Title");
  play(1, false, "the title");
  play(3, true, "the title left alone");
  game.LoadScene("Stage");
  play(2.5f, false, "the map");
  if (game.CanTap("Popup_Tip/Btn_Ok")) game.Tap("Popup_Tip/Btn_Ok");
  play(0.5f, false, "the map");
  play(3, true, "the map left alone");
}

}  // namespace
}  // namespace tormalune

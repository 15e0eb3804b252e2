#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/both_ways.h"
#include "platform/render/kept_rows.h"
#include "platform/render/memory_target.h"
#include "platform/render/partial_target.h"
#include "platform/render/renderer.h"
#include "playtest/player/player.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

// Two windows without a graphics card, as the window draws once the player lets it be: one keeps stretched pictures'
// rows as filtered, the other does not.
struct WithAndWithout : DrawnTwice<PartialTarget, PartialTarget> {
  WithAndWithout(int width, int height) : DrawnTwice(MemoryTarget::Placement::WholePixels) {
    without.KeepRows(false);
    Resize(width, height);
    with.HoldSlightChanges(2);
    without.HoldSlightChanges(2);
  }

  PartialTarget& with = first;
  PartialTarget& without = second;
};

// The title, a floor of the map and a battle, each step drawn both ways with the loops posed as the window poses them
// once let be, and compared pixel for pixel: the halos flicker there in front of what moves.
TEST(KeptRowsTest, FramesDrawnFromKeptRowsAreTheFramesDrawnWithout) {
  constexpr int kWidth = 1024;
  constexpr int kHeight = 576;
  TestGame game({.window_size = {kWidth, kHeight}});
  WithAndWithout target(kWidth, kHeight);
  Renderer renderer(target, game.services().fonts);
  game.engine().LowerLoopRates(true);
  std::size_t most_kept = 0;
  const auto play = [&](float seconds, const std::string& where) {
    for (int step = 0; step < static_cast<int>(seconds * kStepsPerSecond); ++step) {
      game.Step();
      renderer.Draw(game.scene(), game.engine().viewport());
      most_kept = std::max(most_kept, target.with.KeptRowBytes());
      ASSERT_EQ(target.with.changed(), target.without.changed()) << where << ", frame " << step;
      ASSERT_EQ(DifferingPixels(target.with.bitmap(), target.without.bitmap()), 0) << where << ", frame " << step;
    }
  };

  game.LoadScene("Title");
  play(4, "the title");
  game.LoadScene("Stage");
  play(2.5f, "the map");
  if (game.CanTap("Popup_Tip/Btn_Ok")) game.Tap("Popup_Tip/Btn_Ok");
  play(2, "the map");
  ASSERT_TRUE(PlayToABattle(game, 200)) << "no battle began";
  play(2, "a battle");

  // Else this would show nothing of the kept rows.
  EXPECT_GT(most_kept, std::size_t{100'000});
  EXPECT_LE(most_kept, KeptRows::kMostBytes);
}

// A page whose texels differ from each other in every channel, alpha too, so that filtering them shows.
Bitmap Texels(int shift) {
  Bitmap page(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      page.At(x, y) = {static_cast<std::uint8_t>(4 * x + shift), static_cast<std::uint8_t>(4 * y),
                       static_cast<std::uint8_t>(x * y + shift), static_cast<std::uint8_t>(60 + 3 * x)};
    }
  }
  return page;
}

struct Glow {
  Rect area{120, 30, 150, 95};  // The page stretched, and cut by a frame of 200 wide.
  std::uint8_t alpha = 150;
  PixelRect clip{0, 0, 320, 200};
};

// A backdrop, the glow, and a stretched picture in front of it that stays as it is.
DrawList Frame(const Glow& glow) {
  DrawList frame{.background = {10, 20, 30, 255}};
  const auto quad = [&](const Rect& area, Pixel color, const PixelRect& clip) {
    const auto first_vertex = static_cast<int>(frame.vertices.size());
    frame.vertices.push_back({area.Min(), color, {0, 0}});
    frame.vertices.push_back({{area.Max().x, area.y}, color, {1, 0}});
    frame.vertices.push_back({area.Max(), color, {1, 1}});
    frame.vertices.push_back({{area.x, area.Max().y}, color, {0, 1}});
    frame.batches.push_back({.page = 0,
                             .blend = Blend::Add,
                             .clip = clip,
                             .first_vertex = first_vertex,
                             .first_index = static_cast<int>(frame.indices.size()),
                             .index_count = 6});
    frame.indices.insert(frame.indices.end(), {0, 1, 2, 0, 2, 3});
  };
  quad(glow.area, {255, 220, 160, glow.alpha}, glow.clip);
  quad({140, 50, 90, 41}, {255, 255, 255, 200}, {0, 0, 320, 200});
  return frame;
}

// Each frame drawn whole both ways: what was kept is used only while the page, the picture's place and clip, and the
// frame's size are those that it was kept for.
TEST(KeptRowsTest, RowsAreNotUsedOnceThePageThePlaceOrTheSizeChanged) {
  MemoryTarget with(MemoryTarget::Placement::WholePixels);
  MemoryTarget without(MemoryTarget::Placement::WholePixels);
  without.KeepRows(false);
  const auto both = [&](auto call) {
    call(with);
    call(without);
  };
  both([](MemoryTarget& target) {
    target.Resize(200, 140);
    target.AddPage(0, 64, 64);
    target.Upload(0, 0, 0, Texels(0));
  });
  struct Step {
    const char* what;
    Glow glow;
    int shift = -1;    // The page's texels made anew, where not -1.
    int width = 0;     // The frame resized to that width, where not 0.
    bool kept = true;  // Whether rows are kept after the step.
  };
  const Step steps[] = {
      {.what = "first drawn", .glow = {}, .kept = false},
      {.what = "its tint changed", .glow = {.alpha = 170}},
      {.what = "and again", .glow = {.alpha = 160}},
      {.what = "a page changed", .glow = {.alpha = 150}, .shift = 40, .kept = false},
      {.what = "the tint again", .glow = {.alpha = 170}},
      {.what = "moved by a pixel", .glow = {.area = {121, 30, 150, 95}, .alpha = 160}},
      {.what = "moved by a fraction", .glow = {.area = {121.4f, 30.3f, 150, 95}, .alpha = 150}},
      {.what = "the tint again", .glow = {.area = {121.4f, 30.3f, 150, 95}, .alpha = 160}},
      {.what = "a wider frame", .glow = {.area = {121.4f, 30.3f, 150, 95}, .alpha = 170}, .width = 320, .kept = false},
      {.what = "the tint again", .glow = {.area = {121.4f, 30.3f, 150, 95}, .alpha = 160}},
      {.what = "a narrower clip", .glow = {.area = {121.4f, 30.3f, 150, 95}, .alpha = 150, .clip = {0, 40, 200, 60}}},
      {.what = "the clip as it was", .glow = {.area = {121.4f, 30.3f, 150, 95}, .alpha = 170}},
      // Kept within a narrow clip, and then drawn within a wider one, which reaches past what was kept.
      {.what = "a page changed, in a narrow clip",
       .glow = {.alpha = 150, .clip = {30, 40, 140, 60}},
       .shift = 80,
       .kept = false},
      {.what = "its tint changed, in the narrow clip", .glow = {.alpha = 170, .clip = {30, 40, 140, 60}}},
      {.what = "a wider clip", .glow = {.alpha = 160}},
  };
  for (const Step& step : steps) {
    if (step.shift >= 0) both([&](MemoryTarget& target) { target.Upload(0, 0, 0, Texels(step.shift)); });
    if (step.width > 0) both([&](MemoryTarget& target) { target.Resize(step.width, 140); });
    const DrawList frame = Frame(step.glow);
    both([&](MemoryTarget& target) { target.Draw(frame); });
    EXPECT_EQ(DifferingPixels(with.bitmap(), without.bitmap()), 0) << step.what;
    EXPECT_EQ(with.KeptRowBytes() > 0, step.kept) << step.what;
  }
}

// A picture's rows are kept only once it is drawn again, where its tint changed, or drawn a third time unchanged; and
// all that is kept stays within the bound, of which pictures whose tint has not changed may take only half.
TEST(KeptRowsTest, RowsAreKeptWithinTheirBound) {
  constexpr int kRowBytes = 100 * sizeof(Pixel);
  KeptRows rows(10 * kRowBytes);
  const auto picture = [](float x) {
    return KeptRows::Picture{
        .corner = {x, 0}, .opposite = {x + 100, 32}, .opposite_uv = {1, 1}, .clip = {0, 0, 1000, 100}, .page = 0};
  };
  const Pixel faint{255, 255, 255, 100};
  const Pixel bright{255, 255, 255, 200};
  const auto find = [&](float x, Pixel tint, int count, std::size_t drawn) {
    return rows.Find(0, picture(x), tint, tint, 0, 100, 0, count, drawn) != nullptr;
  };
  rows.BeginFrame(1);
  for (const float x : {0, 200, 400, 600}) EXPECT_FALSE(find(x, faint, x == 200 ? 4 : 6, 600)) << "drawn once";
  rows.BeginFrame(1);
  EXPECT_FALSE(find(600, bright, 6, 200)) << "drawn again, but a third of it";
  EXPECT_TRUE(find(0, bright, 6, 600)) << "its tint changed";
  EXPECT_FALSE(find(200, faint, 4, 400)) << "unchanged, drawn twice";
  EXPECT_FALSE(find(400, bright, 6, 600)) << "past the bound";
  rows.BeginFrame(1);
  EXPECT_TRUE(find(0, faint, 6, 600)) << "kept";
  EXPECT_FALSE(find(200, faint, 4, 400)) << "unchanged, past half of the bound with the first";
  EXPECT_EQ(rows.bytes(), std::size_t{6 * kRowBytes});
  for (int frame = 0; frame <= KeptRows::kForgetAfter; ++frame) rows.BeginFrame(1);
  EXPECT_EQ(rows.bytes(), 0u) << "not drawn for a while";
  for (int frame = 0; frame < 3; ++frame) {
    rows.BeginFrame(1);
    EXPECT_EQ(find(200, faint, 4, 400), frame == 2) << "unchanged, within half of the bound, drawn " << frame + 1;
  }
}

// Rows forgotten leave no gap in the store: those still kept keep what they hold, and the room is taken again.
TEST(KeptRowsTest, RowsForgottenMakeRoomForOthers) {
  constexpr int kWidth = 100;
  KeptRows rows(10 * kWidth * sizeof(Pixel));
  const auto picture = [](float x) {
    return KeptRows::Picture{
        .corner = {x, 0}, .opposite = {x + kWidth, 32}, .opposite_uv = {1, 1}, .clip = {0, 0, 1000, 100}, .page = 0};
  };
  const auto find = [&](float x, std::uint8_t alpha, int count) {
    return rows.Find(0, picture(x), {255, 255, 255, alpha}, {255, 255, 255, alpha}, 0, kWidth, 0, count,
                     static_cast<std::size_t>(kWidth) * count);
  };
  // Two pictures whose tint changes, kept one after the other, each row filled with its own value.
  for (const std::uint8_t alpha : {100, 200}) {
    rows.BeginFrame(1);
    for (const float x : {0, 200}) {
      if (KeptRows::Rows* kept = find(x, alpha, 4)) {
        for (int row = 0; row < 4; ++row)
          std::fill_n(kept->Fill(row), kWidth, Pixel{static_cast<std::uint8_t>(x + row)});
      }
    }
  }
  ASSERT_EQ(rows.bytes(), 8 * kWidth * sizeof(Pixel));
  // The first is no longer drawn; the second is, until the first is forgotten.
  for (int frame = 0; frame <= KeptRows::kForgetAfter; ++frame) {
    rows.BeginFrame(1);
    ASSERT_NE(find(200, 200, 4), nullptr);
  }
  EXPECT_EQ(rows.bytes(), 4 * kWidth * sizeof(Pixel));
  const KeptRows::Rows* second = find(200, 200, 4);
  for (int row = 0; row < 4; ++row) {
    ASSERT_NE(second->Row(row), nullptr);
    EXPECT_EQ(second->Row(row)[kWidth - 1], Pixel{static_cast<std::uint8_t>(200 + row)}) << "row " << row;
  }
  // Six rows more fit in the ten, beside the four kept.
  for (const std::uint8_t alpha : {100, 200}) {
    rows.BeginFrame(1);
    find(200, 200, 4);
    EXPECT_EQ(find(400, alpha, 6) != nullptr, alpha == 200);
  }
  EXPECT_EQ(rows.bytes(), 10 * kWidth * sizeof(Pixel));
}

}  // namespace
}  // namespace tormalune

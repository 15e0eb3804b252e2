#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <ranges>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/both_ways.h"
#include "platform/render/bitmap.h"
#include "platform/render/fonts.h"
#include "platform/render/memory_target.h"
#include "platform/render/renderer.h"
#include "platform/skeleton.h"
#include "platform/text_layout.h"
#include "platform/translations.h"
#include "platform/utf8.h"
#include "platform/widgets.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kEmpty{0, 0, 0, 255};

// Pages in memory that count how many the atlas made and dropped, and the most that it held at once.
struct CountedPages : MemoryTarget {
  void AddPage(int page, int width, int height) override {
    ++made;
    most = std::max(most, Kept());
    MemoryTarget::AddPage(page, width, height);
  }
  void DropPage(int page) override {
    ++dropped;
    MemoryTarget::DropPage(page);
  }
  int Kept() const { return made - dropped; }
  int made = 0;
  int dropped = 0;
  int most = 0;
};

// A quad of a page's `uv` over `area` of the target, drawn untinted.
void AddQuad(DrawList& frame, int page, const Rect& area, const Rect& uv) {
  tormalune::AddQuad(frame, page, area, uv, {0, 0, 800, 800});
}

struct DrawingTest : testing::Test {
  // "Test/Framed" is a red square of 30 pixels with a blue one of 10 inside; "Test/Unpainted" lacks the red.
  DrawingTest() {
    game.scene().background = kBlack;
    assets.AddRecipes("Test/", [](std::string_view name) {
      Recipe recipe{.layers = {{.art = R"(<rect x="-15" y="-15" width="30" height="30" fill="$rim"/>)"
                                       R"(<rect x="-5" y="-5" width="10" height="10" fill="#0000FF"/>)"}},
                    .view = {-15, -15, 30, 30},
                    .border = Insets::All(13)};
      if (name == "Framed") recipe.layers[0].palette = {{"rim", Color::Hex(0xFF0000)}};
      if (name == "Halves") {
        recipe = {.layers = {{.art = R"(<rect x="-10" y="-5" width="10" height="10" fill="#FF0000"/>)"
                                     R"(<rect x="0" y="-5" width="10" height="10" fill="#0000FF"/>)"}},
                  .view = {-10, -5, 20, 10}};
      }
      return recipe;
    });
  }

  Pixel At(int x, int y) { return game.Draw().At(640 + x, 360 - y); }

  // "PREFIX/N" is a square of that many pixels in the colour {N, 128, 128}.
  void AddSquares(std::string_view prefix, int side) {
    assets.AddRecipes(prefix, [side](std::string_view name) {
      const auto length = static_cast<float>(side);
      return Recipe{.layers = {{.art = fmt::format(R"(<rect width="{0}" height="{0}" fill="#{1:02X}8080"/>)", side,
                                                   std::stoi(std::string(name)))}},
                    .view = {0, 0, length, length}};
    });
  }

  std::vector<std::string> Lines(std::string_view markup, float width) {
    std::vector<std::string> lines;
    float base_line = 1000;
    for (const auto& letter : LayOutText(markup, {.size = 18}, {0, 0, width, 0}, game.services().fonts).letters) {
      if (std::exchange(base_line, letter.pen.y) != letter.pen.y) lines.emplace_back();
      lines.back() += EncodeUtf8({&letter.character, 1});
    }
    return lines;
  }

  float Width(std::string_view text) {
    float width = 0;
    for (const char32_t character : DecodeUtf8(text)) width += game.services().fonts.Advance(character) * 18;
    return width;
  }

  TestGame game;
  Assets& assets = game.services().assets;
};

TEST_F(DrawingTest, ImagesAreSlicedFilledAndMasked) {
  Node& mask = game.scene().canvas().Add("Mask");
  auto& image = mask.Add<Image>("Image", "Test/Framed");
  image.size = {200, 200};
  EXPECT_EQ(At(95, 0), kRed);
  EXPECT_EQ(At(85, 0), kBlue) << "the border keeps its width";

  image.fill = 0.25f;
  EXPECT_EQ(At(-60, 0), kBlue);
  EXPECT_EQ(At(-40, 0), kEmpty);

  image.fill_mode = FillMode::Clockwise;
  EXPECT_EQ(At(80, 80), kRed);
  EXPECT_EQ(At(80, -80), kEmpty);

  mask.size = {100, 100};
  mask.clips_children = true;
  EXPECT_EQ(At(10, 10), kBlue);
  EXPECT_EQ(At(80, 80), kEmpty);
}

TEST_F(DrawingTest, AClippedPictureShowsTheRightPart) {
  // "Test/Halves" is red on its left and blue on its right; the mask shows only the left half of the window.
  Node& mask = game.scene().canvas().Add("Mask");
  mask.position = {-320, 0};
  mask.size = {640, 720};
  mask.clips_children = true;
  auto& image = mask.Add<Image>("Image", "Test/Halves");
  image.position = {320, 0};
  image.size = {800, 400};
  EXPECT_EQ(At(-10, 0), kRed);
  EXPECT_EQ(At(-390, 0), kRed);
  EXPECT_EQ(At(10, 0), kEmpty);
  image.scale = {-1, 1};
  EXPECT_EQ(At(-10, 0), kBlue) << "mirrored";
  EXPECT_EQ(At(-390, 0), kBlue);
}

TEST_F(DrawingTest, APictureWhoseTextWasLetGoIsMadeAgainTheSame) {
  // Each picture is a red square padded to a quarter of a megabyte, so that a few push the first one's text out.
  std::map<std::string, int> made;
  assets.AddRecipes("Padded/", [&made](std::string_view name) {
    ++made[std::string(name)];
    std::string art = R"(<rect x="-5" y="-5" width="10" height="10" fill="#FF0000"/>)";
    for (int i = 0; i < 60'000; ++i) art += "<g/>";
    return Recipe{.layers = {{.art = art}}, .view = {-5, -5, 10, 10}};
  });
  const Picture& first = *assets.Find("Padded/0");
  const std::string text = *first.Text();
  const Bitmap drawn = Rasterise(first, 8, 8);
  for (int i = 1; i <= 5; ++i) assets.Find(fmt::format("Padded/{}", i));
  EXPECT_TRUE(first.text.expired());

  EXPECT_EQ(*first.Text(), text);
  EXPECT_EQ(Rasterise(first, 8, 8).pixels, drawn.pixels);
  EXPECT_EQ(made["0"], 2);
  EXPECT_EQ(drawn.At(4, 4), kRed);
}

TEST_F(DrawingTest, PicturesUsedLongAgoAreForgottenBetweenScenesAndMadeAgainTheSame) {
  std::map<std::string, int> made;
  assets.AddRecipes("Many/", [&made](std::string_view name) {
    ++made[std::string(name)];
    return Recipe{.layers = {{.art = R"(<rect x="-5" y="-5" width="10" height="10" fill="#FF0000"/>)"}},
                  .view = {-5, -5, 10, 10}};
  });
  auto& image = game.scene().canvas().Add<Image>("Image", "Many/0");
  image.size = {100, 100};
  EXPECT_EQ(At(0, 0), kRed);
  for (int i = 1; i <= 2000; ++i) assets.Find(fmt::format("Many/{}", i));
  EXPECT_EQ(made["0"], 1) << "nothing is forgotten while a scene may hold it";

  game.Load<Scene>("Next");
  game.scene().background = kBlack;
  EXPECT_NE(assets.Find("Many/2000"), nullptr);
  EXPECT_EQ(made["2000"], 1) << "the latest are kept";
  game.scene().canvas().Add<Image>("Image", "Many/0").size = {100, 100};
  EXPECT_EQ(made["0"], 2);
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(At(60, 0), kEmpty);
}

TEST_F(DrawingTest, SkinsUsedLongAgoAreForgottenAndMadeAgainTheSame) {
  std::map<std::string, int> made;
  SkeletonData data;
  data.make_skin = [&made](std::string_view name) -> std::optional<Skin> {
    if (name == "none") return std::nullopt;
    ++made[std::string(name)];
    Skin skin;
    skin.Set({.name = "body", .picture = std::string(name)});
    return skin;
  };
  EXPECT_EQ(data.FindSkin("none"), nullptr);
  data.FindSkin("first");
  for (int i = 0; i < 2000; ++i) {
    ASSERT_EQ(data.FindSkin("busy")->attachments()[0].picture, "busy");
    data.FindSkin(fmt::format("once/{}", i));
  }
  EXPECT_EQ(made["busy"], 1) << "one in use is kept";
  EXPECT_EQ(made["once/1999"], 1);
  EXPECT_EQ(data.FindSkin("first")->attachments()[0].picture, "first");
  EXPECT_EQ(made["first"], 2);
}

// A picture that the assets forgot may leave its address to another, which must not be drawn with its rasters.
TEST_F(DrawingTest, APictureAtTheAddressOfAForgottenOneIsMadeAnew) {
  MemoryTarget target;
  Atlas atlas(target, game.services().fonts);
  Picture picture{
      .view = {-5, -5, 10, 10}, .svg = R"(<rect x="-5" y="-5" width="10" height="10" fill="#FF0000"/>)", .serial = 1};
  atlas.ForPicture(picture, 1);
  atlas.MakeWanted();
  const AtlasRegion red = atlas.ForPicture(picture, 1);
  ASSERT_NE(red.page, kNoPage);

  picture = {
      .view = picture.view, .svg = R"(<rect x="-5" y="-5" width="10" height="10" fill="#0000FF"/>)", .serial = 2};
  EXPECT_EQ(atlas.ForPicture(picture, 1).page, kNoPage) << "wanted, not yet made";
  atlas.MakeWanted();
  const AtlasRegion blue = atlas.ForPicture(picture, 1);
  ASSERT_NE(blue.page, kNoPage);
  EXPECT_NE(blue.uv.x, red.uv.x);
}

TEST_F(DrawingTest, PagesMadeAheadAreFilledBeforeAnyOtherIsMade) {
  CountedPages target;
  Atlas atlas(target, game.services().fonts);
  const Picture& framed = *assets.Find("Test/Framed");
  const auto page_of_framed = [&] {
    atlas.ForPicture(framed, 1);
    atlas.MakeWanted();
    return atlas.ForPicture(framed, 1).page;
  };
  atlas.AddPagesAhead(2);
  EXPECT_EQ(page_of_framed(), 0);
  EXPECT_EQ(target.made, 2);
  atlas.Clear();
  EXPECT_EQ(page_of_framed(), 0) << "a fresh start forgets the pages that it dropped";
  EXPECT_EQ(target.made, 3);
}

// What is drawn every frame may fill more than the budget: a round of packing then empties each page once, and the next
// round waits, rather than every frame copying all that is kept onto another page.
TEST_F(DrawingTest, ARoundOfPackingEmptiesEachPageOnceAndTheNextWaits) {
  // Three to a page.
  AddSquares("Slab/", 660);
  CountedPages target;
  Atlas atlas(target, game.services().fonts);
  std::vector<const Picture*> slabs;
  for (int i = 0; i < 36; ++i) slabs.push_back(assets.Find(fmt::format("Slab/{}", i)));
  const auto draw_all = [&] {
    for (const Picture* slab : slabs) atlas.ForPicture(*slab, 1);
    atlas.MakeWanted();
  };
  draw_all();
  const int pages = target.made;
  ASSERT_GT(pages, 6);
  // Four seconds: many rounds' worth of frames, but less than the wait between two rounds.
  for (int frame = 1; frame <= 4 * kStepsPerSecond; ++frame) {
    atlas.BeginFrame(800 * 800, frame * kStepSeconds);
    draw_all();
    atlas.EndFrame();
  }
  EXPECT_GT(target.dropped, 0);
  EXPECT_LE(target.dropped, pages);
}

// Past its budget the atlas empties the pages that hold least of what is still drawn, copying that onto the page that
// it fills, and forgets the rest: what it kept must draw exactly as before, and what it forgot must be made again.
TEST_F(DrawingTest, PackingThePagesKeepsWhatIsStillDrawnPixelForPixel) {
  // Three to a page, each with a colour and an edge of its own.
  assets.AddRecipes("Tile/", [](std::string_view name) {
    const int n = std::stoi(std::string(name));
    return Recipe{.layers = {{.art = fmt::format(R"(<rect width="660" height="660" fill="#{:02X}{:02X}80"/>)"
                                                 R"(<circle cx="{}" cy="{}" r="150" fill="#FFFFFF"/>)",
                                                 n * 7, 255 - n * 7, 160 + n * 5, 330 - n * 3)}},
                  .view = {0, 0, 660, 660}};
  });
  CountedPages target;
  target.Resize(800, 800);
  Atlas atlas(target, game.services().fonts);
  constexpr int kTiles = 36;
  std::vector<const Picture*> tiles;
  for (int i = 0; i < kTiles; ++i) tiles.push_back(assets.Find(fmt::format("Tile/{}", i)));
  const auto region_of = [&](const Picture& tile) {
    if (atlas.ForPicture(tile, 1).page == kNoPage) atlas.MakeWanted();
    return atlas.ForPicture(tile, 1);
  };
  // One tile of each page is drawn on, and a letter of the first; the rest are not. Like a frame, it asks again until
  // nothing was made or moved.
  const auto tiles_drawn = [&](bool drawn) {
    std::vector<AtlasRegion> regions;
    do {
      regions.clear();
      for (int i = 0; i < kTiles; ++i) {
        if ((i % 3 == 0) == drawn) regions.push_back(atlas.ForPicture(*tiles[i], 1));
      }
      if (drawn) regions.push_back(atlas.ForLetter(U'Q', 60, 2));
    } while (atlas.MakeWanted());
    return regions;
  };
  // Each region in a cell of a grid, shrunk so that every pixel is filtered, beside two of its corners enlarged so that
  // the rim is.
  const auto shown = [&](const std::vector<AtlasRegion>& regions) {
    DrawList frame{.background = kEmpty};
    const auto add_quad = [&](int page, const Rect& area, const Rect& uv) { AddQuad(frame, page, area, uv); };
    for (std::size_t i = 0; i < regions.size(); ++i) {
      const Rect& uv = regions[i].uv;
      const Vec2 cell{static_cast<float>(i % 6) * 130, static_cast<float>(i / 6) * 130};
      const Vec2 corner = uv.Size() * 0.02f;
      add_quad(regions[i].page, {cell.x, cell.y, 80, 80}, uv);
      add_quad(regions[i].page, {cell.x + 85, cell.y, 40, 40}, {uv.x, uv.y, corner.x, corner.y});
      add_quad(regions[i].page, {cell.x + 85, cell.y + 45, 40, 40},
               {uv.Max().x - corner.x, uv.Max().y - corner.y, corner.x, corner.y});
    }
    target.Draw(frame);
    return target.bitmap();
  };

  atlas.ForLetter(U'Q', 60, 2);
  for (const Picture* tile : tiles) region_of(*tile);
  const int filled_pages = target.Kept();
  ASSERT_GE(filled_pages, 12);
  const std::vector<AtlasRegion> before = tiles_drawn(true);
  const Bitmap shown_before = shown(before);
  const Bitmap left_before = shown(tiles_drawn(false));

  for (int frame = 1; frame < 10'000 && target.Kept() >= filled_pages; ++frame) {
    atlas.BeginFrame(800 * 800, frame * kStepSeconds);
    tiles_drawn(true);
    atlas.EndFrame();
  }
  ASSERT_LT(target.Kept(), filled_pages) << "no page was emptied";
  const std::vector<AtlasRegion> after = tiles_drawn(true);
  EXPECT_TRUE(std::ranges::any_of(std::views::iota(std::size_t{0}, after.size()), [&](std::size_t i) {
    return after[i].page != before[i].page || after[i].uv.Min() != before[i].uv.Min();
  })) << "nothing was moved";
  EXPECT_TRUE(shown(after).pixels == shown_before.pixels);
  EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, kTiles), [&](int i) {
    return i % 3 != 0 && atlas.ForPicture(*tiles[i], 1).page == kNoPage;
  })) << "nothing was forgotten";
  EXPECT_TRUE(shown(tiles_drawn(false)).pixels == left_before.pixels);
}

// However fast the screens change, a frame adds no page past five while another holds enough that it does not draw: it
// empties that page first, and paints again. What it draws is there, whole, as it draws it; a frame that draws more
// than five pages' worth by itself still gets it all, and the frames after it bring the pages back down.
TEST_F(DrawingTest, AFrameEmptiesAPageThatItDoesNotDrawBeforePassingTheCeiling) {
  // Three to a page.
  AddSquares("Slab/", 660);
  CountedPages target;
  target.Resize(800, 800);
  Atlas atlas(target, game.services().fonts);
  int frame = 0;
  // Draws those slabs and a letter as the renderer does, and shows each slab in a cell of the target.
  const auto draw = [&](int first, int count) {
    atlas.BeginFrame(800 * 800, ++frame * kStepSeconds);
    std::vector<AtlasRegion> slabs;
    do {
      slabs.clear();
      for (int n = first; n < first + count; ++n)
        slabs.push_back(atlas.ForPicture(*assets.Find(fmt::format("Slab/{}", n)), 1));
      atlas.ForLetter(U'Q', 60, 2);
    } while (atlas.MakeWanted());
    DrawList list{.background = kEmpty};
    for (int i = 0; i < count; ++i) AddQuad(list, slabs[i].page, {i % 8 * 100.0f, i / 8 * 100.0f, 80, 80}, slabs[i].uv);
    target.Draw(list);
    atlas.EndFrame();
    for (int i = 0; i < count; ++i) {
      const Pixel centre = target.bitmap().At(i % 8 * 100 + 40, i / 8 * 100 + 40);
      EXPECT_EQ(centre, (Pixel{static_cast<std::uint8_t>(first + i), 0x80, 0x80, 255})) << "slab " << first + i;
    }
  };
  // Four slabs a screen, a page and a third, each screen new.
  for (int screen = 0; screen < 20; ++screen) draw(screen * 4, 4);
  EXPECT_EQ(target.most, 5);
  draw(100, 18);
  for (int screen = 0; screen < 3; ++screen) draw(200 + screen * 4, 4);
  EXPECT_LE(target.Kept(), 5);
}

// Pictures made anew at the addresses of forgotten ones, as the assets reuse their slots, leave the old rasters on
// their pages with nothing that draws them; a language left behind does the same with its letters. Those pages are the
// first to give room under the ceiling, not a reason to pass it.
TEST_F(DrawingTest, PagesThatHoldOnlyForgottenPicturesGiveRoomUnderTheCeiling) {
  CountedPages target;
  Atlas atlas(target, game.services().fonts);
  // Three to a page: five pages, the ceiling.
  std::vector<Picture> slabs(15);
  const auto draw_all = [&](int frame, std::string_view fill) {
    for (std::size_t n = 0; n < slabs.size(); ++n) {
      slabs[n] = {.view = {0, 0, 660, 660},
                  .svg = fmt::format(R"(<rect width="660" height="660" fill="{}"/>)", fill),
                  .serial = static_cast<std::uint64_t>(frame * 100 + n)};
    }
    atlas.BeginFrame(800 * 800, frame * kStepSeconds);
    do {
      for (const Picture& slab : slabs) atlas.ForPicture(slab, 1);
    } while (atlas.MakeWanted());
    atlas.EndFrame();
  };
  draw_all(1, "#FF0000");
  ASSERT_EQ(target.Kept(), 5);
  draw_all(2, "#0000FF");
  EXPECT_EQ(target.most, 5);
  for (const Picture& slab : slabs) EXPECT_NE(atlas.ForPicture(slab, 1).page, kNoPage);
}

// When a frame draws more than the ceiling of five pages by itself, parts that half a page can hold get pages of half
// the height, so that the pages pass it by as little as they can.
TEST_F(DrawingTest, PastTheCeilingSmallPartsOpenPagesOfHalfTheHeight) {
  // Eight fill a page exactly, rims included.
  AddSquares("Cell/", 510);
  struct Heights : MemoryTarget {
    void AddPage(int page, int width, int height) override {
      heights.push_back(height);
      MemoryTarget::AddPage(page, width, height);
    }
    std::vector<int> heights;
  } target;
  Atlas atlas(target, game.services().fonts);
  atlas.BeginFrame(800 * 800, kStepSeconds);
  for (int n = 0; n < 48; ++n) atlas.ForPicture(*assets.Find(fmt::format("Cell/{}", n)), 1);
  atlas.MakeWanted();
  EXPECT_EQ(target.heights, (std::vector<int>{1024, 1024, 1024, 1024, 1024, 512, 512}));
  atlas.ForPicture(*assets.Find("Test/Framed"), 1);
  atlas.MakeWanted();
  EXPECT_EQ(target.heights.size(), 8);
  EXPECT_EQ(target.heights.back(), 512);
  for (int n : {0, 47}) EXPECT_NE(atlas.ForPicture(*assets.Find(fmt::format("Cell/{}", n)), 1).page, kNoPage);
  EXPECT_NE(atlas.ForPicture(*assets.Find("Test/Framed"), 1).page, kNoPage);
}

// Pictures of many sizes, as a screen's are, fill the pages closely and never overlap.
TEST_F(DrawingTest, PicturesOfManySizesFillThePagesWithoutOverlapping) {
  assets.AddRecipes("Block/", [](std::string_view name) {
    const int n = std::stoi(std::string(name));
    const int width = 30 + n * 97 % 420;
    const int height = 20 + n * 53 % 300;
    return Recipe{.layers = {{.art = fmt::format(R"(<rect width="{}" height="{}" fill="#808080"/>)", width, height)}},
                  .view = {0, 0, static_cast<float>(width), static_cast<float>(height)}};
  });
  struct Slots : RenderTarget {
    std::vector<std::pair<int, PixelRect>> slots;
    std::vector<PixelRect> pages;
    void AddPage(int page, int width, int height) override {
      if (page >= static_cast<int>(pages.size())) pages.resize(page + 1);
      pages[page] = {0, 0, width, height};
    }
    void Upload(int page, int x, int y, const Bitmap& bitmap) override {
      slots.emplace_back(page, PixelRect{x, y, bitmap.width, bitmap.height});
    }
    void DropPage(int /*page*/) override {}
    void DropPages() override {}
    void Draw(const DrawList& /*frame*/) override {}
  } target;
  Atlas atlas(target, game.services().fonts);
  std::int64_t pixels = 0;
  for (int n = 0; n < 160; ++n) {
    atlas.ForPicture(*assets.Find(fmt::format("Block/{}", n)), 1);
    atlas.MakeWanted();
  }
  const auto overlap = [](const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (std::size_t i = 0; i < target.slots.size(); ++i) {
    const auto& [page, slot] = target.slots[i];
    const PixelRect& bounds = target.pages[page];
    EXPECT_TRUE(slot.x >= 0 && slot.y >= 0 && slot.x + slot.width <= bounds.width &&
                slot.y + slot.height <= bounds.height);
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(target.slots[j].first == page && overlap(target.slots[j].second, slot)) << i << " over " << j;
    }
    pixels += static_cast<std::int64_t>(slot.width) * slot.height;
  }
  ASSERT_EQ(target.slots.size(), 160u);
  // Three quarters full at least, the page being filled aside.
  const std::int64_t page_pixels = static_cast<std::int64_t>(target.pages[0].width) * target.pages[0].height;
  EXPECT_LE(static_cast<std::int64_t>(target.pages.size() - 1) * page_pixels * 3 / 4, pixels);
}

TEST_F(DrawingTest, BandsOfAPictureJoinIntoTheWholePicture) {
  const Picture& logo = *assets.Find("Sprite/Title/Logo");
  const Bitmap whole = Rasterise(logo, 925, 168);
  Bitmap banded(925, 168);
  const std::shared_ptr<const std::string> text = logo.Text();
  for (int row = 0; row < banded.height; row += 37) {
    ASSERT_TRUE(RasteriseRows(logo, *text, row, std::min(37, banded.height - row), banded));
  }
  // Where rounding tips over, an edge pixel may take another of its few samples. A band one row out of place would
  // change a sixth of the pixels.
  int differing = 0;
  for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
    const Pixel a = whole.pixels[i];
    const Pixel b = banded.pixels[i];
    // As it would show over black: a colour that is nearly clear hardly counts.
    const auto shown = [](std::uint8_t channel, std::uint8_t alpha) { return channel * alpha / 255; };
    const int difference =
        std::max({std::abs(shown(a.r, a.a) - shown(b.r, b.a)), std::abs(shown(a.g, a.a) - shown(b.g, b.a)),
                  std::abs(shown(a.b, a.a) - shown(b.b, b.a)), std::abs(a.a - b.a)});
    differing += difference > 2;
  }
  EXPECT_LT(differing, static_cast<int>(whole.pixels.size()) / 50);
}

// Pictures that are only gradients are made small and stretched; any edge keeps them sharp at their drawn size.
TEST_F(DrawingTest, OnlySoftPicturesAreMadeSmall) {
  struct Uploads : RenderTarget {
    int widest = 0;
    void AddPage(int /*page*/, int /*width*/, int /*height*/) override {}
    void Upload(int /*page*/, int /*x*/, int /*y*/, const Bitmap& bitmap) override {
      widest = std::max(widest, bitmap.width);
    }
    void DropPage(int /*page*/) override {}
    void DropPages() override {}
    void Draw(const DrawList& /*frame*/) override {}
  };
  const struct {
    std::string_view sprite;
    bool soft;
  } kCases[] = {{"Sprite/UI/Kit/Glow", true},
                {"Sprite/UI/Kit/Fade", true},
                {"Sprite/Battle/PortraitBack", false},
                {"Sprite/Map/Floor/Sheen", false}};
  for (const auto& [sprite, soft] : kCases) {
    TestGame fresh;
    auto& image = fresh.scene().canvas().Add<Image>("Image", sprite);
    image.fit = Fit::Stretch;
    image.size = {1000, 700};
    Uploads target;
    Renderer(target, fresh.services().fonts).Draw(fresh.scene(), fresh.engine().viewport());
    if (soft) {
      EXPECT_LE(target.widest, 330) << sprite;
    } else {
      EXPECT_GE(target.widest, 900) << sprite;
    }
  }
}

// A window's first frame is made ahead from pictures rasterised meanwhile; they must never show at a size they were
// not made for.
TEST_F(DrawingTest, PicturesMadeAheadAreDrawnOnlyAtTheirOwnSize) {
  auto& image = game.scene().canvas().Add<Image>("Image", "Test/Halves");
  image.size = {200, 100};
  const Viewport& viewport = game.engine().viewport();
  std::vector<MadePicture> made = Renderer::MakeAhead(game.scene(), viewport, game.services().fonts).get();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].picture, assets.Find("Test/Halves"));
  ASSERT_FALSE(made[0].bitmap.pixels.empty());
  // Made green, so that where it is drawn shows.
  constexpr Pixel kGreen{0, 255, 0, 255};
  std::ranges::fill(made[0].bitmap.pixels, kGreen);

  MemoryTarget target;
  target.Resize(1280, 720);
  Renderer renderer(target, game.services().fonts);
  renderer.Adopt(made);
  renderer.Draw(game.scene(), viewport);
  EXPECT_EQ(target.bitmap().At(640 - 50, 360), kGreen);
  EXPECT_EQ(target.bitmap().At(640 + 50, 360), kGreen);

  // Twice the size is made anew, though the same bitmap is on offer.
  image.size = {400, 200};
  renderer.Adopt(made);
  renderer.Draw(game.scene(), viewport);
  EXPECT_EQ(target.bitmap().At(640 - 150, 360), kRed);
  EXPECT_EQ(target.bitmap().At(640 + 150, 360), kBlue);
}

// A screen that fills the window with an opaque colour hides the world and the screens under it, whose pictures
// then need not be made; anything less than that leaves them drawn.
TEST_F(DrawingTest, WhatAnOpaqueFillOfTheWindowHidesIsNotDrawn) {
  auto& beneath = game.scene().world().Add<Image>("Beneath", "Test/Halves");
  beneath.size = {0.2f, 0.1f};
  auto& pressed = game.scene().canvas().Add<Button>("Pressed");
  pressed.size = {100, 100};
  bool tapped = false;
  pressed.on_tap = [&tapped] { tapped = true; };
  auto& cover = game.scene().canvas().Add<ColorFill>("Cover", Color::Hex(0x120C24));
  cover.size = kCanvasSize;
  cover.stretch = {1, 1};
  auto& above = game.scene().canvas().Add<Image>("Above", "Test/Framed");
  above.size = {30, 30};
  const auto listed = [this] {
    std::vector<std::string> paths;
    for (const MadePicture& made :
         Renderer::MakeAhead(game.scene(), game.engine().viewport(), game.services().fonts).get()) {
      paths.emplace_back(made.picture->path);
    }
    std::ranges::sort(paths);
    return paths;
  };
  using Paths = std::vector<std::string>;
  EXPECT_EQ(listed(), Paths({"Test/Framed"}));
  EXPECT_EQ(At(300, 200), (Pixel{0x12, 0x0C, 0x24, 255}));
  EXPECT_EQ(At(0, 0), kBlue) << "what lies over the fill is drawn";
  game.Tap(pressed);
  EXPECT_TRUE(tapped) << "a fill that lets taps through still does";

  struct Case {
    std::string_view name;
    std::function<void()> change;
  };
  const std::array<Case, 4> cases{{
      {"faded", [&] { cover.opacity = 0.99f; }},
      {"see-through", [&] { cover.color.a = 0.99f; }},
      {"short of the window's edge", [&] { cover.size.x -= 1; }},
      {"turned", [&] { cover.rotation = 0.01f; }},
  }};
  for (const Case& each : cases) {
    each.change();
    EXPECT_EQ(listed(), Paths({"Test/Framed", "Test/Halves"})) << each.name;
    cover.opacity = 1;
    cover.color.a = 1;
    cover.size = kCanvasSize;
    cover.rotation = 0;
    EXPECT_EQ(listed(), Paths({"Test/Framed"})) << each.name;
  }

  // A window of another shape: the fill follows its edges.
  game.engine().Resize({2340, 1080});
  EXPECT_EQ(listed(), Paths({"Test/Framed"}));
  cover.stretch = {};
  EXPECT_EQ(listed(), Paths({"Test/Framed", "Test/Halves"}));
}

// The painter puts an upright fill on whole pixels, while a turned one is drawn where it lies. Where the two meet on a
// half pixel, they must take the same side of it: a line of the backdrop would show between them. The sides fall on
// half pixels an odd and an even number from the window's edge, which rounding to the nearest even pixel tells apart.
TEST_F(DrawingTest, AFillOnWholePixelsAndATurnedOneMeetOnAHalfPixelWithNoLineBetween) {
  constexpr float kLength = 60;
  auto& upright = game.scene().canvas().Add<ColorFill>("Upright", Color::Hex(0xFF0000));
  auto& turned = game.scene().canvas().Add<ColorFill>("Turned", Color::Hex(0xFF0000));
  turned.rotation = 180;
  // One side at canvas x (or y) `side`; the upright fill before it or after it.
  const auto place = [&](bool across, float side, bool upright_first) {
    const Vec2 size = across ? Vec2{kLength, 40} : Vec2{40, kLength};
    const Vec2 step = across ? Vec2{kLength / 2, 0} : Vec2{0, kLength / 2};
    const Vec2 at = across ? Vec2{side, 0} : Vec2{0, side};
    upright.size = turned.size = size;
    upright.position = upright_first ? at - step : at + step;
    turned.position = upright_first ? at + step : at - step;
  };
  MemoryTarget on_whole_pixels(MemoryTarget::Placement::WholePixels);
  Renderer renderer(on_whole_pixels, game.services().fonts);
  const auto drawn = [&](MemoryTarget::Placement placement) -> const Bitmap& {
    if (placement == MemoryTarget::Placement::Exact) return game.Draw();
    const Viewport& viewport = game.engine().viewport();
    on_whole_pixels.Resize(static_cast<int>(viewport.pixels.x), static_cast<int>(viewport.pixels.y));
    renderer.Draw(game.scene(), viewport);
    return on_whole_pixels.bitmap();
  };
  for (const auto placement : {MemoryTarget::Placement::Exact, MemoryTarget::Placement::WholePixels}) {
    for (const bool across : {true, false}) {
      for (const float side : {11.5f, 10.5f, -11.5f}) {
        for (const bool upright_first : {true, false}) {
          place(across, side, upright_first);
          const Bitmap& frame = drawn(placement);
          // Along the middle of the two, from well inside the one to well inside the other.
          int gaps = 0;
          for (int along = -static_cast<int>(kLength) + 2; along < static_cast<int>(kLength) - 2; ++along) {
            const int x = across ? 640 + static_cast<int>(std::floor(side)) + along : 640;
            const int y = across ? 360 : 360 - static_cast<int>(std::floor(side)) + along;
            gaps += frame.At(x, y) != kRed;
          }
          EXPECT_EQ(gaps, 0) << (across ? "side by side at x " : "one above the other at y ") << side
                             << (upright_first ? ", the upright one first" : ", the turned one first")
                             << (placement == MemoryTarget::Placement::Exact ? ", exact" : ", on whole pixels");
        }
      }
    }
  }
}

TEST_F(DrawingTest, MissingRefusedAndBrokenPicturesAreCountedAndDrawNothing) {
  EXPECT_EQ(assets.Find("Sprite/Nothing"), nullptr);
  ASSERT_NE(assets.Find("Sprite/UI/Icon/Gold"), nullptr);
  EXPECT_EQ(assets.Find("../assets/Sprite/UI/Icon/Gold"), nullptr);
  EXPECT_EQ(assets.Find("Test/Unpainted"), nullptr);
  EXPECT_EQ(game.diagnostics().missing_assets().size(), 3u);
  game.ExpectErrors(1);
}

TEST_F(DrawingTest, TextWrapsAsItsLanguageDoes) {
  using testing::ElementsAre;
  EXPECT_THAT(Lines("go <COLOR=Red>down</color> deep", 90), ElementsAre("go down ", "deep"));
  EXPECT_THAT(Lines("地下へ進む。扉", 18 * 5), ElementsAre("地下へ進", "む。扉")) << "no line starts with a full stop";
  EXPECT_THAT(Lines("地下へ進む扉", 18 * 5), ElementsAre("地下へ進", "む扉")) << "no character is left alone";
  EXPECT_THAT(Lines("地下へ進む扉。", 18 * 6), ElementsAre("地下へ進", "む扉。")) << "nor ends in a lone character";
  EXPECT_THAT(Lines("地下へ進む扉\n扉", 18 * 5), ElementsAre("地下へ進", "む扉\n", "扉"));
  EXPECT_THAT(Lines("던전 입구에서", 18 * 5), ElementsAre("던전 ", "입구에서"));
  EXPECT_THAT(Lines("в отряде — лидер", Width("в отряде —") - 1), ElementsAre("в ", "отряде — ", "лидер"))
      << "no line starts with a dash";
  EXPECT_THAT(Lines("Đại cuộn kỹ năng", Width("Đại cuộn kỹ")), ElementsAre("Đại cuộn ", "kỹ năng"))
      << "no paragraph ends in one word alone";
  EXPECT_THAT(Lines("one two three fourteen", Width("one two three")), ElementsAre("one two three ", "fourteen"))
      << "unless the word above is too long to join it";
  EXPECT_THAT(Lines("down deep\nwe go", Width("down")), ElementsAre("down ", "deep\n", "we ", "go"))
      << "and it leaves two words above";
}

TEST_F(DrawingTest, TheFaceOfALanguageLeftBehindOpensAgainTheSame) {
  Fonts& fonts = game.services().fonts;
  Translations& translations = game.services().translations;
  translations.SetLanguage("ja");
  const float japanese = Width("地下へ go");
  const Bitmap letter = fonts.Render(U'扉', 24, 1).bitmap;
  translations.SetLanguage("ko");
  EXPECT_EQ(fonts.CurrentFace(), 1);
  EXPECT_GT(Width("던전"), 0);
  translations.SetLanguage("ja");
  EXPECT_EQ(Width("地下へ go"), japanese);
  const Bitmap again = fonts.Render(U'扉', 24, 1).bitmap;
  EXPECT_EQ(again.width, letter.width);
  EXPECT_EQ(again.pixels, letter.pixels);
}

TEST_F(DrawingTest, TextShrinksToFitAndKnowsWhenItCannot) {
  auto& text = game.scene().canvas().Add<Text>("Text", "漢字漢字", TextStyle{.size = 30});
  text.size = {80, 30};
  EXPECT_FLOAT_EQ(text.Measure().x, 80);
  EXPECT_FALSE(text.IsClipped());
  text.size = {60, 30};
  EXPECT_TRUE(text.IsClipped());
}

TEST_F(DrawingTest, AWordIsSplitOnlyWhenItCannotFitEvenAtTheLeastSize) {
  const auto breaks = [this](std::string_view markup, float width) {
    return LayOutText(markup, {.size = 18, .min_size = 12}, {0, 0, width, 40}, game.services().fonts).broke_word;
  };
  struct Case {
    std::string_view markup;
    float width;
    bool broken;
  };
  const float costume = Width("Costume");
  for (const auto& [markup, width, broken] : std::to_array<Case>({
           {"Costume", costume, false},
           {"Costume", costume * 0.8f, false},  // Shrinks to fit on one line.
           {"Costume", costume * 0.5f, true},
           {"My Costume", costume * 0.5f, true},  // Wraps at the space first, and still splits the word.
           {"Костюм", Width("Костюм") * 0.5f, true},
           {"Trang phục", Width("phục") * 0.5f, true},
           {"던전 입구에서", Width("입구에서") * 0.5f, true},
           {"地下へ進む扉", Width("地下") * 1.01f, false},  // Wraps between any two characters.
       })) {
    EXPECT_EQ(breaks(markup, width), broken) << markup << " in " << width;
  }
}

TEST_F(DrawingTest, TheRightTagPushesOnlyTheRestOfItsLine) {
  const auto letters =
      LayOutText("a<right>b\nc", {.align = Align::Left}, {0, 0, 200, 0}, game.services().fonts).letters;
  EXPECT_EQ(letters[0].pen.x, 0);
  EXPECT_FLOAT_EQ(letters[1].pen.x + letters[1].advance, 200);
  EXPECT_EQ(letters[3].pen.x, 0);
}

TEST_F(DrawingTest, TagsAreNoLettersUnlessAPlayerTypedThem) {
  auto& text = game.scene().canvas().Add<Text>("Text", "<size=30>a<color=#F00>b</color></size> < c");
  EXPECT_EQ(text.LetterCount(), 6);
  text.SetPlainText("<size=900>x");
  EXPECT_EQ(game.TextOf("Text"), "<size=900>x");
}

TEST_F(DrawingTest, ASkeletonPlaysFadesAndFreezesWithItsFollower) {
  SkeletonData rig;
  rig.bones = {{.name = "root"}, {.name = "hand", .parent = 0, .setup = {.position = {2, 0}}}};
  rig.animations = {{.name = "rest"},
                    {.name = "raise", .bones = {{0, BoneChannel::Rotation, {{0, 0}, {1, 180, Ease::Linear}}}}}};
  auto& skeleton = game.scene().world().Add<Skeleton>("Body", rig);
  Node& pinned = game.scene().world().Add("Pinned");
  pinned.Attach<BoneFollower>(skeleton, "hand");
  const auto angle = [&pinned] { return AngleOf(pinned.position); };

  skeleton.Play("raise", 2, false, 0.1f);
  game.Wait(0.2f);
  EXPECT_NEAR(angle(), 90, 0.01);
  skeleton.SetFrozen(true);
  game.Wait(1);
  EXPECT_NEAR(angle(), 90, 0.01);
  skeleton.SetFrozen(false);
  skeleton.Play("rest");
  game.Wait(rig.mix_seconds / 2);
  EXPECT_NEAR(angle(), 45, 0.01);
}

}  // namespace
}  // namespace tormalune

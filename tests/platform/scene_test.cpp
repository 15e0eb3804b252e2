/*
 * Builds small trees of nodes in a test game, sends pointer presses, drags and typing through its
 * engine, and checks what was tapped, moved, scrolled or refused. Taps come back as names: a
 * button made by the fixture appends its own to a shared string, which the tests compare and which
 * must be emptied between taps. Points are in window pixels with y down, while positions on the
 * canvas run up from its centre, so the tests convert between the two.
 */
#include "platform/camera.h"
#include "platform/widgets.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

// The middle of a window as large as the canvas, where a canvas pixel is a window pixel.
constexpr Vec2 kWindowCentre{640, 360};

// GoogleTest makes a new fixture for each test, so no nodes or recorded taps carry over.
struct SceneTest : testing::Test {
  Button& AddButton(Node& parent, const std::string& name, Vec2 size, Vec2 position = {}) {
    auto& button = parent.Add<Button>(name);
    button.size = size;
    button.position = position;
    // Appending rather than assigning shows a tap that reached two buttons as both names run
    // together.
    button.on_tap = [this, name] { tapped += name; };
    return button;
  }

  std::string TapAt(Vec2 point) {
    game.TapAt(point);
    // Reading empties the record, so the next tap starts from nothing; tests that read `tapped`
    // directly leave it filled.
    return std::exchange(tapped, "");
  }

  void Drag(Vec2 from, Vec2 to) {
    game.engine().Press(from);
    game.engine().Move(to);
    game.Wait(0.5f);
    game.engine().Release(to);
  }

  // Must stay above the two references, which are bound from its scene as members initialise in
  // order.
  TestGame game;
  Node& canvas = game.scene().canvas();
  Node& world = game.scene().world();
  std::string tapped;
};

TEST_F(SceneTest, ChangesToTheTreeShowAtOnce) {
  Node& left = world.Add("Left");
  Node& right = world.Add("Right");
  right.position = {10, 0};
  right.scale = {-2, 2};
  right.Hide();
  const Ref<Node> child = left.Add("Child");
  child->position = {4, 6};

  // The child keeps its place in the world, so its own position is worked out anew: (4 - 10) / -2
  // = 3 across and 6 / 2 = 3 up. Its new parent is hidden, and so then is it.
  child->SetParent(right);
  EXPECT_EQ(child->WorldPosition(), (Vec2{4, 6}));
  EXPECT_EQ(child->position, (Vec2{3, 3}));
  EXPECT_FALSE(child->IsShown());
  EXPECT_EQ(world.Find("Right/Child"), child.get());
  EXPECT_EQ(left.ChildCount(), 0);

  right.Destroy();
  // The reference outlives the node: it turns false, and using it throws instead of reaching a
  // destroyed child.
  EXPECT_FALSE(child);
  EXPECT_EQ(game.scene().Find("Child"), nullptr);
  EXPECT_THROW(child->Show(), std::logic_error);
}

TEST_F(SceneTest, ATapGoesToTheTopmostOfOverlappingLayers) {
  AddButton(world, "far", {4, 4});
  AddButton(world.Add("Group"), "near", {4, 4}).sorting_order = 5;
  AddButton(world, "middle", {4, 4}).sorting_order = 1;
  // Order 5 wins over 1 and 0, though the button sits a level deeper and was added before the last
  // one.
  EXPECT_EQ(TapAt(kWindowCentre), "near");

  Node& dialog = canvas.Add("Dialog");
  dialog.sorting_order = 10;
  dialog.size = {300, 300};
  dialog.blocks_taps = true;
  Button& outer = AddButton(canvas, "outer", {400, 400});
  Button& inner = AddButton(outer, "inner", {50, 50});
  EXPECT_EQ(TapAt(kWindowCentre), "");
  // A tap by name fails loudly when something covers the button, where a tap at a point just comes
  // back empty.
  EXPECT_THROW(game.Tap("inner"), PlaytestFailure);

  dialog.Hide();
  EXPECT_EQ(TapAt(kWindowCentre), "inner");
  EXPECT_EQ(TapAt(kWindowCentre + Vec2{100, 0}), "outer");
  inner.SetInteractable(false);
  // A button switched off still stops the tap, which does not fall through to the one around it.
  EXPECT_EQ(TapAt(kWindowCentre), "");
}

// At 1024 x 768 the canvas is drawn at 0.8: a 46 px button is 36.8 px in the window, and takes taps over 46.
TEST_F(SceneTest, ASmallButtonTakesTapsJustOutsideItsDrawnBox) {
  constexpr Vec2 kCentre{512, 384};
  // Canvas offsets to window points: y is turned over and both are scaled by 0.8.
  const auto window = [kCentre](float x, float y) { return kCentre + Vec2{x, -y} * 0.8f; };
  game.engine().Resize({1024, 768});
  AddButton(canvas, "small", {46, 46}, {-300, 0});
  // Widening adds (46 - 36.8) / 2 = 4.6 px a side, so 3 px out still hits and 6 px out misses.
  EXPECT_EQ(TapAt(window(-300 + 23, 0) + Vec2{3, 0}), "small");
  EXPECT_EQ(TapAt(window(-300, -23) + Vec2{0, 3}), "small");
  EXPECT_EQ(TapAt(window(-300 + 23, 0) + Vec2{6, 0}), "") << "beyond a thumb's print";

  // 12 px apart, so that their widened boxes overlap by 5.5 px.
  AddButton(canvas, "left", {40, 40}, {-26, 0});
  AddButton(canvas, "right", {40, 40}, {26, 0});
  // Both points lie in both widened boxes, and the button whose drawn box is nearer takes the tap.
  EXPECT_EQ(TapAt(window(-2, 0)), "left");
  EXPECT_EQ(TapAt(window(2, 0)), "right");

  // What is drawn and tappable, or switched off, keeps its taps.
  AddButton(canvas, "wide", {200, 60}, {0, -58});
  // The widened boxes above reach down to 23 / 0.8 = 28.75, past this point, but the wide button
  // is drawn from 28 down.
  EXPECT_EQ(TapAt(window(0, -28.5f)), "wide");
  Button& off = AddButton(canvas, "off", {60, 60}, {0, 100});
  off.SetInteractable(false);
  AddButton(canvas, "beside_off", {30, 30}, {-45, 100});
  EXPECT_EQ(TapAt(window(-29, 100)), "");

  // A popup's panel and its shade cover what lies behind; its own buttons still reach over the shade.
  Node& shade = canvas.Add("Shade");
  shade.size = kCanvasSize;
  shade.blocks_taps = true;
  AddButton(shade, "close", {40, 40}, {300, 0});
  EXPECT_EQ(TapAt(window(-300 + 23, 0) + Vec2{3, 0}), "");
  EXPECT_EQ(TapAt(window(300 + 20, 0) + Vec2{3, 0}), "close");
  shade.Hide();
  Node& card = canvas.Add("Card");
  card.size = {100, 100};
  // Puts the card's left edge 1 px of the canvas beyond the small button's, leaving a sliver
  // between them that the last tap here hits.
  card.position = {-300 + 23 + 50 + 1, 0};
  card.blocks_taps = true;
  EXPECT_EQ(TapAt(window(-300 + 23 + 3, 0)), "");
  EXPECT_EQ(TapAt(window(-300 + 23 + 0.5f, 0)), "small");

  game.engine().Resize(kCanvasSize);
  card.Hide();
  EXPECT_EQ(TapAt({640 - 300 + 23 + 3, 360}), "") << "46 px in the window already";
}

// A player sees the drawn button, so at 1024 x 768 it is drawn at least 46 px: 57.5 px of the canvas.
TEST_F(SceneTest, ButtonsDrawnUnderAThumbsPrintAtTheNarrowestWindowAreNoted) {
  // 58 x 0.8 = 46.4 px, just large enough to go unlisted.
  AddButton(canvas, "thumb", {58, 58}, {-300, 0});
  AddButton(canvas, "flat", {200, 50}, {0, 0});
  AddButton(canvas, "thin", {30, 120}, {300, 0});
  AddButton(canvas, "halved", {40, 40}, {0, 200}).scale = {0.5f, 0.5f};
  AddButton(canvas, "off", {30, 30}, {0, -200}).SetInteractable(false);
  Node& cover = canvas.Add("Cover");
  cover.size = {100, 100};
  cover.position = {-300, -200};
  cover.blocks_taps = true;
  // Moved behind the cover, which hides it whole, so it is not listed either.
  AddButton(canvas, "covered", {30, 30}, {-300, -200}).SetSiblingIndex(0);

  game.NoteSmallButtons();
  EXPECT_THAT(game.small_buttons(), testing::ElementsAre("Canvas/flat 160 x 40", "Canvas/halved 16 x 16",
                                                         "Canvas/off 24 x 24", "Canvas/thin 24 x 96"));
}

TEST_F(SceneTest, AWidenedButtonInAListReachesNoFurtherThanTheList) {
  game.engine().Resize({1024, 768});
  auto& area = canvas.Add<ScrollArea>("List", Vec2{200, 200});
  area.content().size = {200, 500};
  AddButton(area.content(), "row", {200, 30}, {100, -15});
  const Vec2 top_edge = Vec2{512, 384} - Vec2{0, 100 * 0.8f};
  // 3 px below the row's drawn bottom, within its widened box and still inside the list.
  EXPECT_EQ(TapAt(top_edge + Vec2{0, 30 * 0.8f + 3}), "row");
  EXPECT_EQ(TapAt(top_edge - Vec2{0, 2}), "") << "outside the list";
}

TEST_F(SceneTest, AnchoredObjectsKeepToTheEdgesOfAnyWindow) {
  AddButton(canvas, "corner", {40, 40}, {620, 340}).anchor = {1, 1};
  for (const Vec2 window : {Vec2{1024, 768}, Vec2{2340, 1080}}) {
    game.engine().Resize(window);
    EXPECT_EQ(TapAt({window.x - 5, 5}), "corner");
  }
}

TEST_F(SceneTest, ADragScrollsAndDoesNotTap) {
  auto& area = canvas.Add<ScrollArea>("List", Vec2{200, 200});
  area.content().size = {200, 500};
  AddButton(area.content(), "first", {200, 200}, {100, -100});
  AddButton(area.content(), "last", {200, 100}, {100, -450});
  // The last row's centre is 450 down the content, 350 below the middle of a list that shows only
  // 100 below it.
  EXPECT_EQ(TapAt(kWindowCentre + Vec2{0, 350}), "") << "what is scrolled out of view takes no taps";

  Drag(kWindowCentre, kWindowCentre - Vec2{0, 60});
  EXPECT_EQ(area.offset(), (Vec2{0, 60}));
  EXPECT_EQ(tapped, "");
  // Tapping by name scrolls the button into view first, here to the end of the content: 500 - 200
  // = 300.
  game.Tap("last");
  EXPECT_EQ(tapped, "last");
  EXPECT_EQ(area.offset().y, 300);
}

TEST_F(SceneTest, ADragOnTheWorldPansTheCameraWithinItsLimits) {
  Camera& camera = game.scene().camera();
  camera.drag_pans = true;
  camera.pan_limits = {-5, 0, 10, 0};
  AddButton(world, "door", {4, 4});
  Drag(kWindowCentre, kWindowCentre + Vec2{72, 72});
  // 72 px are 2 units of the world, and the camera moves against the drag; limits of no height
  // hold y at 0.
  EXPECT_EQ(camera.position, (Vec2{-2, 0}));
  EXPECT_EQ(tapped, "");
}

TEST_F(SceneTest, AFieldCountsCharactersAndGivesUpTheKeyboardWhenHidden) {
  auto& field = canvas.Add<TextField>("Name", "", TextStyle{});
  field.size = {300, 50};
  field.max_length = 4;
  game.Tap("Name");
  game.Type("가\n나<다라마");
  // The line break is dropped and the rest cut at four characters, not bytes: each Korean letter
  // takes three in UTF-8.
  EXPECT_EQ(field.text(), "가나<다");
  field.Backspace();
  EXPECT_EQ(game.TextOf("Name"), "가나<");
  field.Hide();
  EXPECT_THROW(game.Type("x"), PlaytestFailure);
}

}  // namespace
}  // namespace tormalune

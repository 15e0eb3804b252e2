#include "platform/camera.h"
#include "platform/widgets.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

constexpr Vec2 kWindowCentre{640, 360};

struct SceneTest : testing::Test {
  Button& AddButton(Node& parent, const std::string& name, Vec2 size, Vec2 position = {}) {
    auto& button = parent.Add<Button>(name);
    button.size = size;
    button.position = position;
    button.on_tap = [this, name] { tapped += name; };
    return button;
  }

  std::string TapAt(Vec2 point) {
    game.TapAt(point);
    return std::exchange(tapped, "");
  }

  void Drag(Vec2 from, Vec2 to) {
    game.engine().Press(from);
    game.engine().Move(to);
    game.Wait(0.5f);
    game.engine().Release(to);
  }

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

  child->SetParent(right);
  EXPECT_EQ(child->WorldPosition(), (Vec2{4, 6}));
  EXPECT_EQ(child->position, (Vec2{3, 3}));
  EXPECT_FALSE(child->IsShown());
  EXPECT_EQ(world.Find("Right/Child"), child.get());
  EXPECT_EQ(left.ChildCount(), 0);

  right.Destroy();
  EXPECT_FALSE(child);
  EXPECT_EQ(game.scene().Find("Child"), nullptr);
  EXPECT_THROW(child->Show(), std::logic_error);
}

TEST_F(SceneTest, ATapGoesToTheTopmostOfOverlappingLayers) {
  AddButton(world, "far", {4, 4});
  AddButton(world.Add("Group"), "near", {4, 4}).sorting_order = 5;
  AddButton(world, "middle", {4, 4}).sorting_order = 1;
  EXPECT_EQ(TapAt(kWindowCentre), "near");

  Node& dialog = canvas.Add("Dialog");
  dialog.sorting_order = 10;
  dialog.size = {300, 300};
  dialog.blocks_taps = true;
  Button& outer = AddButton(canvas, "outer", {400, 400});
  Button& inner = AddButton(outer, "inner", {50, 50});
  EXPECT_EQ(TapAt(kWindowCentre), "");
  EXPECT_THROW(game.Tap("inner"), PlaytestFailure);

  dialog.Hide();
  EXPECT_EQ(TapAt(kWindowCentre), "inner");
  EXPECT_EQ(TapAt(kWindowCentre + Vec2{100, 0}), "outer");
  inner.SetInteractable(false);
  EXPECT_EQ(TapAt(kWindowCentre), "");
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
  EXPECT_EQ(TapAt(kWindowCentre + Vec2{0, 350}), "") << "what is scrolled out of view takes no taps";

  Drag(kWindowCentre, kWindowCentre - Vec2{0, 60});
  EXPECT_EQ(area.offset(), (Vec2{0, 60}));
  EXPECT_EQ(tapped, "");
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
  EXPECT_EQ(camera.position, (Vec2{-2, 0}));
  EXPECT_EQ(tapped, "");
}

TEST_F(SceneTest, AFieldCountsCharactersAndGivesUpTheKeyboardWhenHidden) {
  auto& field = canvas.Add<TextField>("Name", "", TextStyle{});
  field.size = {300, 50};
  field.max_length = 4;
  game.Tap("Name");
  game.Type("가\n나<다라마");
  EXPECT_EQ(field.text(), "가나<다");
  field.Backspace();
  EXPECT_EQ(game.TextOf("Name"), "가나<");
  field.Hide();
  EXPECT_THROW(game.Type("x"), PlaytestFailure);
}

}  // namespace
}  // namespace tormalune

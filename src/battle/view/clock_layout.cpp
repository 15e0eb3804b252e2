#include "battle/view/clock_layout.h"

#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr Vec2 kPlaqueSize{184, 66};
constexpr float kSuddenDeathWidth = 250;
constexpr Color kTitleColor = Color::Hex(0x9DB8E6);
constexpr Color kAlarmColor = Color::Hex(0xFF5D6C);

void SetLook(Text& text, Vec2 at, float size, Color color) {
  TextStyle style = text.style();
  style.size = size;
  style.color = color;
  text.SetStyle(style);
  text.position = at;
}

}  // namespace

ClockLayout ClockLayout::Build(Node& canvas) {
  const float y = kCanvasSize.y / 2 - ui::kTopBarHeight - kPlaqueSize.y / 2 + 2;
  Node& root =
      ui::AddImage(canvas, "BattleTime", {.at = {0, y}, .sprite = "Sprite/Battle/ClockPlaque", .anchor = ui::kTop});
  root.Hide();
  return {
      .root = root,
      .hourglass = ui::AddImage(root, "Img", {.at = {-34, 2}, .size = {44, 44}, .sprite = "Sprite/Battle/Hourglass"}),
      .title = ui::AddText(root, "Txt_Title", {}),
      .value = ui::AddText(root, "Txt_Value", {})};
}

void ClockLayout::ShowCountdown() const {
  root.size = kPlaqueSize;
  hourglass.Show();
  SetLook(title, {20, 20}, 18, kTitleColor);
  SetLook(value, {20, -6}, 34, ui::kCream);
  title.SetText("TIME");
}

void ClockLayout::ShowSuddenDeath() const {
  root.size.x = kSuddenDeathWidth;
  hourglass.Hide();
  SetLook(title, {0, 16}, 22, kAlarmColor);
  SetLook(value, {0, -10}, 20, ui::kCream);
  title.SetText("SUDDEN DEATH!");
  ui::PopIn(root);
}

}  // namespace tormalune

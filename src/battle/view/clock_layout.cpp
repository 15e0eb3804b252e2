/*
 * Lays out the battle clock's plaque and switches it between two looks, the countdown and sudden
 * death. Build leaves texts and size unset, so ShowCountdown comes first; sudden death changes
 * only the width and keeps the height set there. The caller supplies the text of the value in both
 * looks.
 */
#include "battle/view/clock_layout.h"

#include "battle/view/battle_colors.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr Vec2 kPlaqueSize{184, 70};
constexpr float kSuddenDeathWidth = 250;
constexpr Color kTitleColor = Color::Bytes(78, 110, 161);
constexpr Color kAlarmColor = Color::Bytes(255, 0, 0);

void SetLook(Text& text, Vec2 at, const TextStyle& style) {
  text.SetStyle(style);
  text.position = at;
}

}  // namespace

ClockLayout ClockLayout::Build(Node& canvas) {
  // Puts the plaque's upper edge 2 above the lower edge of the top bar, so that no gap shows
  // between them.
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
  // Undoes the hiding by ShowSuddenDeath, as the same plaque serves again.
  hourglass.Show();
  SetLook(title, {20, 19}, Glowing(ui::kCaption, kTitleColor));
  SetLook(value, {20, -7}, ui::kDisplay);
  title.SetText("TIME");
}

void ClockLayout::ShowSuddenDeath() const {
  root.size.x = kSuddenDeathWidth;
  hourglass.Hide();
  // With the hourglass gone, both texts move from x = 20 to the middle.
  SetLook(title, {0, 15}, Glowing(ui::kOnArt, kAlarmColor));
  SetLook(value, {0, -11}, ui::kBody);
  title.SetText("SUDDEN DEATH!");
  ui::PopIn(root);
}

}  // namespace tormalune

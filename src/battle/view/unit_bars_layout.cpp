/*
 * Builds everything that is drawn on or about one unit, and the area that takes its taps, as
 * children of the unit so that they move with it. The drawn parts sit in spaces scaled to pixels,
 * each with a sorting order, so their places can be written as pixels from the feet. The touch
 * area hangs on the unit itself and is converted by hand. Build returns pointers to the parts that
 * change later; rings, intent and target mark start hidden.
 */
#include "battle/view/unit_bars_layout.h"

#include "shell/behaviours.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

// In pixels from the unit's feet. The plate hangs low enough to stay clear of the second row of artifacts.
constexpr float kPlateY = 314;
constexpr Vec2 kPlateSize{166, 52};
constexpr Vec2 kTouchSize{180, 360};
// Five to a row, 33 apart, from -58 to 74; the sixth begins a new row.
constexpr ui::Grid kBuffPlaces{.first = {-58, kPlateY + 45}, .step = {33, -33}, .columns = 5};

constexpr int kGroundOrder = 3;
constexpr Color kFoeMark = Color::Hex(0xFF5D6C);

// The scale undoes the battle's pixels per unit. At 100 pixels to a unit, a child placed at 314
// would stand 3.14 units from the feet.
Node& AddPixelSpace(Node& unit, std::string name, int order) {
  Node& space = unit.Add(std::move(name));
  space.scale = Vec2{1, 1} / kBattlePixelsPerUnit;
  space.sorting_order = order;
  return space;
}

// Each ring has a space of its own, so that cursor and target ring can be shown and hidden
// independently.
Node& AddGroundRing(Node& unit, std::string name, Color color) {
  Node& ring = AddPixelSpace(unit, std::move(name), kGroundOrder);
  ui::AddImage(ring, "Img", {.sprite = "Sprite/Battle/GroundRing", .color = color});
  ring.Hide();
  return ring;
}

void AddPlate(Node& canvas, UnitBarsLayout& layout) {
  constexpr float kCentreX = 10;
  layout.plate = &ui::AddImage(
      canvas, "Plate",
      {.at = {kCentreX, kPlateY}, .size = kPlateSize, .sprite = ui::art::kRound, .color = ui::kEdge.WithAlpha(0.72f)});
  layout.hp = &ui::AddBar(canvas, "Slider_HP", {.at = {20, kPlateY + 11}, .size = {140, 25}, .trail = true});
  layout.stress =
      &ui::AddBar(canvas, "Slider_Stress", {.at = {54, kPlateY - 13}, .size = {70, 13}, .color = ui::BarColor::Violet});
  // Reads the bar's position, so the bar must exist first. The text hangs on the canvas like the
  // bar, so the same coordinates put it over the bar's centre.
  layout.hp_text = &ui::AddText(canvas, "Txt_HP", {.at = layout.hp->position, .style = ui::kTag});
  layout.action_points = ActionPointGauge::Build(canvas, 46, 22);
  layout.action_points.root->position = {-70, kPlateY};
  layout.action_points.value->position = {24, -13};
}

void AddIntent(Node& canvas, UnitBarsLayout& layout) {
  // Bubble, icon and alert all hang below this group, so one call shows or hides the whole intent.
  layout.intent = &ui::AddGroup(canvas, "WillSkill", {.at = {-63, kPlateY - 58}});
  Node& bubble = ui::AddImage(*layout.intent, "Img_Skill", {.sprite = "Sprite/Battle/IntentBubble"});
  layout.intent_icon = &ui::AddImage(bubble, "Img_WillSkill", {.size = {50, 50}});
  ui::AddImage(bubble, "Alert", {.at = {-28, 22}, .sprite = "Sprite/Battle/IntentAlert"});
  layout.intent->Hide();
}

}  // namespace

UnitBarsLayout UnitBarsLayout::Build(Node& unit, Side side) {
  const Color mark_color = side == Side::Enemy ? kFoeMark : ui::kGood;
  UnitBarsLayout layout;
  layout.cursor = &AddGroundRing(unit, "Cursor", ui::kGold);
  layout.target_ring = &AddGroundRing(unit, "TargetRing", mark_color);

  Node& canvas = AddPixelSpace(unit, "MainCanvas", kBarsOrder);
  layout.canvas = &canvas;
  AddPlate(canvas, layout);
  // Lies at the canvas's own origin, so the places from BuffPosition count from the feet here too.
  layout.buff_row = &canvas.Add("Buff");
  AddIntent(canvas, layout);
  layout.target_mark =
      &ui::AddImage(canvas, "Img_Target", {.at = {0, 120}, .sprite = "Sprite/Battle/TargetMark", .color = mark_color});
  layout.target_mark->Hide();
  layout.target_mark->Attach<Breath_Cntr>(Vec2{0.85f, 0.85f}, Vec2{1, 1}, 0.35f);
  // Apart from the canvas, so that it has its own sorting order and stays in view if the canvas is
  // hidden. Its unit is a pixel, as the parent in a DamageValueRequest requires.
  layout.numbers = &AddPixelSpace(unit, "DamageValue", kNumbersOrder);

  // Outside the pixel spaces, so its size is divided to cover the same 180 by 360 pixels.
  layout.touch_area = &ui::AddTapArea(unit, "Btn_Unit", {.size = kTouchSize / kBattlePixelsPerUnit});
  // Makes the area reach up from the feet, 0 to 360, instead of 180 to either side. The plate,
  // whose top is at 314 + 26 = 340, lies within it.
  layout.touch_area->pivot.y = 0;
  return layout;
}

Vec2 UnitBarsLayout::BuffPosition(int index) { return kBuffPlaces.At(index); }

}  // namespace tormalune

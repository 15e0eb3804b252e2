#include "lobby/cosmetics/cosmetic_layout.h"

#include "core/store_key.h"
#include "lobby/widgets/unit_showcase.h"
#include "shell/ui/backdrop.h"

namespace tormalune {
namespace {

using ui::ButtonStyle;
using ui::PanelStyle;

constexpr int kOverUnitScreen = 10;
constexpr float kMiddleY = -30;
constexpr float kColumnX = 290;
constexpr float kColumnWidth = 676;
constexpr float kInnerWidth = kColumnWidth - 32;
constexpr float kCardHeight = 372;
constexpr float kRowHeight = 122;
constexpr float kLineHeight = 68;
constexpr float kGap = 10;

}  // namespace

CosmeticLayout::CosmeticLayout(Scene& scene, CosmeticKind kind)
    : screen(ui::AddScreen(ui::AddCanvas(scene, "Canvas_" + ToString(kind), ui::Layer::Screen, kOverUnitScreen),
                           "Screen_" + ToString(kind), {.key = "Cosmetics_" + ToString(kind)})) {
  AddStage();
  AddCard();
}

void CosmeticLayout::AddStage() {
  Image& panel = ui::AddPanel(screen, "Visual", {.at = {-343, kMiddleY}, .size = {570, 636}});
  figure = &AddPreviewFigure(panel, "Unit_Skin", {0, -196}, 1.2f);
  prev = &ui::AddButton(panel, "Btn_Prev",
                        {.at = {-236, 10}, .size = {68, 130}, .style = ButtonStyle::Action, .icon = ui::art::kPrev});
  next = &ui::AddButton(panel, "Btn_Next",
                        {.at = {236, 10}, .size = {68, 130}, .style = ButtonStyle::Action, .icon = ui::art::kNext});
}

void CosmeticLayout::AddCard() {
  card = &ui::AddPanel(screen, "Item", {.size = {kColumnWidth, kCardHeight}});
  ui::AddGlow(*card, "Glow", {0, 136}, {600, 90}, ui::kTorch.WithAlpha(0.35f));
  name = &ui::AddText(
      *card, "Txt_Skin_Name",
      {.at = {0, 136}, .size = {kInnerWidth, 60}, .style = ui::kDisplay, .color = ui::kGold, .font_size = 36});
  ui::AddPanel(*card, "Well", {.at = {0, 4}, .size = {kInnerWidth, 180}, .style = PanelStyle::Inset});
  desc = &ui::AddText(
      *card, "Txt_Skin_Desc",
      {.at = {0, 4}, .size = {kInnerWidth - 32, 168}, .style = {.size = 24, .color = ui::kCream, .line_height = 1.5f}});

  ui::ButtonSpec button{
      .at = {0, -135}, .size = {400, 70}, .style = ButtonStyle::Primary, .key = "Cosmetics_Wear", .font_size = 28};
  equip = &ui::AddButton(*card, "Btn_Equip", button);
  button.style = ButtonStyle::Action;
  button.key = {};
  purchase = &ui::AddButton(*card, "Btn_Purchase", button);
  ui::AddText(*purchase, "Txt_Buy",
              {.at = {-16, 3}, .key = "Cosmetics_Buy", .style = ui::kTag, .align = Align::Right, .font_size = 28});
  ui::AddImage(*purchase, "Img_Price", {.at = {20, 3}, .size = {40, 40}, .sprite = ui::art::kDiamond});
  price =
      &ui::AddText(*purchase, "Txt_Count", {.at = {46, 3}, .style = ui::kTag, .align = Align::Left, .font_size = 28});
}

void CosmeticLayout::AddAccessoryRow(std::string_view accessory, int count, int lines) {
  const std::string code(accessory);
  const float height = kRowHeight + kLineHeight * static_cast<float>(lines - 1);
  AccessoryRow& row = accessories.emplace_back();
  row.panel = &ui::AddPanel(screen, code, {.size = {kColumnWidth, height}});
  ui::AddSection(*row.panel, "Caption",
                 {.at = {0, height / 2 - 26}, .width = kInnerWidth - 12, .key = "Cosmetics_" + code});
  const int columns = (count + lines) / lines;
  const float step = kInnerWidth / static_cast<float>(columns);
  const ui::Grid grid{
      .first = {ui::Spaced(0, columns, step), height / 2 - 75}, .step = {step, kLineHeight}, .columns = columns};
  // A long row closes its gaps rather than draw its buttons under a thumb's print.
  const Vec2 size{std::max(step - 5, std::min(step - 1, ui::kThumbSide)), grid.step.y - 6};
  for (int no = 0; no <= count; ++no) {
    Button& button = ui::AddPanelButton(*row.panel, NumberedKey("Btn_", no),
                                        {.at = grid.At(no), .size = size, .style = PanelStyle::Card});
    if (no == 0) {
      ui::AddImage(button, "Img", {.size = {26, 26}, .sprite = ui::art::kClose, .color = ui::kDim});
    } else {
      ui::AddImage(button, "Img",
                   {.size = size - Vec2{8, 10}, .sprite = NumberedKey("Sprite/Accessory/" + code + "_", no)});
    }
    row.buttons.push_back(&button);
    row.rings.push_back(&ui::AddSelectionRing(button));
  }
}

void CosmeticLayout::Arrange() const {
  float height = kCardHeight;
  for (const AccessoryRow& row : accessories) height += row.panel->visible() ? kGap + row.panel->size.y : 0;
  float top = kMiddleY + height / 2;
  const auto stack = [&top](Node& panel) {
    panel.position = {kColumnX, top - panel.size.y / 2};
    top -= panel.size.y + kGap;
  };
  stack(*card);
  for (const AccessoryRow& row : accessories) {
    if (row.panel->visible()) stack(*row.panel);
  }
}

}  // namespace tormalune

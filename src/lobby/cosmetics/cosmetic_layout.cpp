/*
 * Builds and arranges the parts of a cosmetics screen: a figure with two arrows on one side, and a
 * column with the item's card and the accessory rows on the other. It creates the widgets and
 * exposes them, while their taps and contents are left to its user. Heights depend on each other:
 * `Arrange` measures the visible rows, gives the rest of the column to the card and has `FillCard`
 * place the card's contents. It therefore has to run again after rows are added, shown or hidden.
 */
#include "lobby/cosmetics/cosmetic_layout.h"

#include <algorithm>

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
constexpr float kColumnHeight = 636;
/// The card takes what the accessory rows leave of the column, but no less.
constexpr float kCardHeight = 372;
/// A card this tall has room for the item's picture above the description.
constexpr float kRoomForPicture = 520;
constexpr float kRowHeight = 122;
constexpr float kLineHeight = 68;
constexpr float kGap = 10;

}  // namespace

CosmeticLayout::CosmeticLayout(Scene& scene, CosmeticKind kind)
    : screen(ui::AddScreen(ui::AddCanvas(scene, "Canvas_" + ToString(kind), ui::Layer::Screen, kOverUnitScreen),
                           "Screen_" + ToString(kind), {.key = "Cosmetics_" + ToString(kind)})) {
  AddStage();
  AddCard();
  // There are no rows yet, so the card takes the full 636.
  Arrange();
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
  // The height is provisional, and so are the places of the card's contents, many of which are
  // given none here. `FillCard` sets them from the final height.
  card = &ui::AddPanel(screen, "Item", {.size = {kColumnWidth, kCardHeight}});
  name_glow = &ui::AddGlow(*card, "Glow", {}, {600, 90}, ui::kTorch.WithAlpha(0.35f));
  name = &ui::AddText(*card, "Txt_Skin_Name",
                      {.size = {kInnerWidth, 60}, .style = ui::kDisplay, .color = ui::kGold, .font_size = 36});
  well = &ui::AddPanel(*card, "Well", {.size = {kInnerWidth, 180}, .style = PanelStyle::Inset});
  well->Attach<ui::GrowsAsFrame>();
  picture = &ui::AddGroup(*card, "Picture");
  ui::AddGlow(*picture, "Glow", {}, {300, 220}, ui::kTeal.WithAlpha(0.3f));
  picture_image_ = &ui::AddImage(*picture, "Img", {.size = {190, 150}});
  desc =
      &ui::AddText(*card, "Txt_Skin_Desc",
                   {.size = {kInnerWidth - 32, 168}, .style = {.size = 24, .color = ui::kCream, .line_height = 1.5f}});

  ui::ButtonSpec button{.size = {400, 70}, .style = ButtonStyle::Primary, .key = "Cosmetics_Wear", .font_size = 28};
  equip = &ui::AddButton(*card, "Btn_Equip", button);
  button.style = ButtonStyle::Action;
  // The spec is used again for the second button, whose label is cleared because it gets a text, a
  // diamond and a price of its own instead.
  button.key = {};
  purchase = &ui::AddButton(*card, "Btn_Purchase", button);
  ui::AddText(*purchase, "Txt_Buy",
              {.at = {-16, 3}, .key = "Cosmetics_Buy", .style = ui::kTag, .align = Align::Right, .font_size = 28});
  ui::AddImage(*purchase, "Img_Price", {.at = {20, 3}, .size = {40, 40}, .sprite = ui::art::kDiamond});
  price =
      &ui::AddText(*purchase, "Txt_Count", {.at = {46, 3}, .style = ui::kTag, .align = Align::Left, .font_size = 28});
}

void CosmeticLayout::ShowPicture(std::string sprite) {
  has_picture_ = !sprite.empty();
  picture_image_->SetSprite(sprite);
  // The height stays the same, but the description has to make room for the picture or take its
  // room back.
  FillCard(card->size.y);
  if (screen.visible()) screen.FillHeight();
}

// Name and buttons keep their distance from the card's top and bottom edges, and the well takes
// what lies between. At height 636, `top` is 318 and the well reaches from 222 down to -204, so it
// is 426 tall. Its middle is at 9 for any height, as the two margins differ by a constant.
void CosmeticLayout::FillCard(float height) {
  card->size.y = height;
  const float top = height / 2;
  name->position.y = name_glow->position.y = top - 50;
  equip->position.y = purchase->position.y = 62 - top;
  const float well_top = top - 96;
  const float well_bottom = 114 - top;
  well->size.y = well_top - well_bottom;
  well->position.y = (well_top + well_bottom) / 2;
  // The picture fills what two or three lines of description leave of a tall well, and the two stand in its middle.
  const bool with_picture = has_picture_ && height >= kRoomForPicture;
  picture->SetVisible(with_picture);
  // The picture's image covers 20 to 170 above the well's middle and the description, 200 tall,
  // reaches from 25 above to 175 below it.
  picture->position.y = well->position.y + 95;
  desc->size.y = with_picture ? 200 : well->size.y - 12;
  desc->position.y = well->position.y - (with_picture ? 75 : 0);
}

void CosmeticLayout::AddAccessoryRow(std::string_view accessory, int count, int lines) {
  const std::string code(accessory);
  // The base height includes the caption and one line of buttons; Horn, with two lines, gets 122 +
  // 68 = 190.
  const float height = kRowHeight + kLineHeight * static_cast<float>(lines - 1);
  AccessoryRow& row = accessories.emplace_back();
  row.panel = &ui::AddPanel(screen, code, {.size = {kColumnWidth, height}});
  ui::AddSection(*row.panel, "Caption",
                 {.at = {0, height / 2 - 26}, .width = kInnerWidth - 12, .key = "Cosmetics_" + code});
  // Number 0 adds a button, so this is `count` + 1 divided by `lines` and rounded up. Horn has 12
  // buttons in 2 lines: (11 + 2) / 2 = 6 columns.
  const int columns = (count + lines) / lines;
  const float step = kInnerWidth / static_cast<float>(columns);
  const ui::Grid grid{
      .first = {ui::Spaced(0, columns, step), height / 2 - 75}, .step = {step, kLineHeight}, .columns = columns};
  // A long row closes its gaps rather than draw its buttons under a thumb's print.
  const Vec2 size{std::max(step - 5, std::min(step - 1, ui::kThumbSide)), grid.step.y - 6};
  // Runs from 0 through `count`, so that a button's place in `buttons`, and its ring's in `rings`,
  // is the accessory's number.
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

void CosmeticLayout::Arrange() {
  float rows = 0;
  // Each visible row counts with the gap above it, while a hidden one takes no room.
  for (const AccessoryRow& row : accessories) rows += row.panel->visible() ? kGap + row.panel->size.y : 0;
  // With one visible row of 122, `rows` is 132 and the card gets 504, too low for a picture. Two
  // such rows leave exactly the minimum of 372.
  FillCard(std::max(kCardHeight, kColumnHeight - rows));
  // This is the upper edge of the whole stack, centred on `kMiddleY`: with a total of 636 it is
  // -30 + 318 = 288. If the minimum card makes the stack taller, it grows equally up and down.
  float top = kMiddleY + (card->size.y + rows) / 2;
  const auto stack = [&top](Node& panel) {
    panel.position = {kColumnX, top - panel.size.y / 2};
    // Moves the shared edge down past the panel and a gap, so the order of the calls is the order
    // on the screen.
    top -= panel.size.y + kGap;
  };
  stack(*card);
  for (const AccessoryRow& row : accessories) {
    if (row.panel->visible()) stack(*row.panel);
  }
}

}  // namespace tormalune

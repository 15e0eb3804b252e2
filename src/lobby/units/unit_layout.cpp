/*
 * Builds the unit screen's widgets and keeps pointers to those that its user fills, shows or
 * connects. The constructor places the figure's panel with its showcase, then the action buttons,
 * stock buttons, illustration, info panel and roster list, and finally brings the figure's panel
 * to the front. Positions derive from a few shared constants, so that the parts line up without
 * being measured. Taps on equipment slots and roster entries go to the two callbacks passed in;
 * the other buttons get no action here. SkillSocket is also used by the skill screen's layout.
 */
#include "lobby/units/unit_layout.h"

#include "content/lang_manager.h"
#include "core/store_key.h"
#include "shell/behaviours.h"
#include "shell/ui/backdrop.h"

namespace tormalune {
namespace {

using ui::ButtonStyle;
using ui::PanelStyle;

constexpr Vec2 kVisualAt{-407, -30};
constexpr Vec2 kInfoAt{413, 107};
constexpr Vec2 kInfoSize{430, 362};
constexpr float kActionHeight = 58;
constexpr float kActionGap = 5;
/// The illustration and the row of buttons under it take the height of the info panel.
constexpr Vec2 kIllustSize{364, kInfoSize.y - kActionHeight - kActionGap};
// Moves the card up by half the height it gives away, so its top stays level with the info
// panel's: 138.5 + 149.5 = 288 = 107 + 181.
constexpr Vec2 kIllustAt{6, kInfoAt.y + (kInfoSize.y - kIllustSize.y) / 2};
// Puts the bottom of the button row level with the bottom of the info panel: -45 - 29 = -74 = 107
// - 181. A gap of 5 remains below the card.
constexpr Vec2 kManageAt{kIllustAt.x, kInfoAt.y - (kInfoSize.y - kActionHeight) / 2};
constexpr float kInfoInnerWidth = 402;
constexpr Vec2 kRosterAt{226, -216};
constexpr Vec2 kRosterSize{804, 264};

/// The point of the placement table that lies in the middle of the card.
constexpr Vec2 kIllustCentre{152, -238};
constexpr float kIllustZoom = 0.85f;

// Matched to kUnitScreenStats by position, so a change in the order of one needs the same change
// in the other.
constexpr std::string_view kStatIcons[kUnitScreenStats.size()] = {ui::art::kAttack, ui::art::kDefence, ui::art::kHeart,
                                                                  ui::art::kBolt};

/// One of `count` equal buttons in a row of that width.
ui::PushButton& AddAction(Node& parent, std::string name, Vec2 row_at, float row_width, int index, int count,
                          ui::ButtonSpec spec) {
  // Adding one gap to the width before dividing makes the buttons fill the row exactly. For a
  // width of 364 and two buttons the step is 184.5 and each is 179.5 wide: 179.5 + 5 + 179.5 =
  // 364.
  const float step = (row_width + kActionGap) / static_cast<float>(count);
  spec.at = row_at + Vec2{ui::Spaced(index, count, step), 0};
  spec.size = {step - kActionGap, kActionHeight};
  spec.font_size = 19;
  return ui::AddButton(parent, std::move(name), spec);
}

/// One of `count` equal buttons in row 0 or 1 under the figure.
ui::PushButton& AddAction(Node& visual, std::string name, int row, int index, int count, ui::ButtonSpec spec) {
  // Row 0 lies at -220 and row 1 at -282, which leaves 4 between the buttons.
  const Vec2 row_at{0, -220 - (kActionHeight + 4) * static_cast<float>(row)};
  return AddAction(visual, std::move(name), row_at, UnitShowcase::kInnerWidth, index, count, std::move(spec));
}

StockButton AddStockButton(Node& visual, std::string name, int index, std::string_view label, std::string_view icon) {
  // The button belongs to the figure's panel but is meant to lie over the info panel, so the
  // distance between the two centres is added. The result is a row 130 below the middle of the
  // info panel.
  const Vec2 at = kInfoAt - kVisualAt + Vec2{ui::Spaced(index, 3, 136), -130};
  ui::PushButton& button =
      ui::AddButton(visual, std::move(name),
                    {.at = at, .size = {131, 78}, .style = index == 0 ? ButtonStyle::Primary : ButtonStyle::Action});
  ui::AddText(button, "Txt_Label", {.at = {0, 21}, .size = {123, 28}, .text = label, .style = ui::kTag});
  ui::AddPanel(button, "Well", {.at = {2, -11}, .size = {113, 28}, .style = PanelStyle::Pill});
  ui::AddImage(button, "Img_Stock", {.at = {-44, -11}, .size = {32, 32}, .sprite = icon});
  return {&button,
          &ui::AddText(button, "Txt_Count",
                       {.at = {53, -11}, .size = {78, 28}, .style = ui::OneLine(ui::kTag, 6), .align = Align::Right})};
}

}  // namespace

// The icon, plus and lock are children of the frame, which therefore has to stay the first member
// of the struct.
SkillSocket::SkillSocket(Node& parent, Vec2 at, float side)
    : frame(ui::AddPanel(parent, "Img_Skill", {.at = at, .size = {side, side}, .style = PanelStyle::Slot})),
      icon(ui::AddImage(frame, "Img_Skill", {.size = {side, side}})),
      plus(ui::AddImage(frame, "Img_Plus",
                        {.size = Vec2{side, side} * 0.45f, .sprite = ui::art::kPlus, .color = ui::kDim})),
      lock(ui::AddImage(frame, "Img_Lock",
                        {.at = Vec2{side, -side} * 0.32f, .size = Vec2{side, side} * 0.3f, .sprite = ui::art::kLock})) {
  lock.Hide();
}

// Icon and plus exclude each other: just one of them is visible after a call.
void SkillSocket::Show(std::string_view icon_path) const {
  icon.SetSprite(icon_path);
  icon.SetVisible(!icon_path.empty());
  plus.SetVisible(icon_path.empty());
  lock.Hide();
}

// The screen, the figure's panel and the showcase are each built on the one before, so their order
// of declaration matters. The pointer members have no value until the Add methods in the body have
// run.
UnitLayout::UnitLayout(Scene& scene, const std::function<void(int)>& on_equipment_slot,
                       std::function<void(int)> on_roster_entry)
    : screen(ui::AddScreen(ui::AddCanvas(scene, "Canvas_Unit", ui::Layer::Screen), "Screen_Unit",
                           {.key = "Lobby_Fighters"})),
      visual(ui::AddPanel(screen, "Visual", {.at = kVisualAt, .size = UnitShowcase::kPanelSize})),
      showcase(visual, on_equipment_slot) {
  AddActions();
  AddStockButtons();
  AddIllustration();
  AddInfo();
  ui::AddPanel(screen, "Roster", {.at = kRosterAt, .size = kRosterSize});
  roster = &screen.Add<RosterList>(
      "Unit_List",
      RosterListSpec{.at = kRosterAt, .width = kRosterSize.x - 28, .on_entry = std::move(on_roster_entry)});
  // Its stock buttons lie over the info panel.
  visual.BringToFront();
}

void UnitLayout::AddActions() {
  rename =
      &ui::AddButton(visual, "Btn_Rename", {.at = {178, 274}, .size = {58, 58}, .icon = "Sprite/Lobby/Mark/Rename"});
  auto_equip =
      &AddAction(visual, "Btn_AutoEquip", 0, 0, 2, {.style = ButtonStyle::Action, .key = "Equipment_AutoEquip"});
  unequip_all = &AddAction(visual, "Btn_UnAutoEquip", 0, 1, 2, {.key = "Equipment_UnequipAll"});
  int index = 0;
  // The kind's code serves as part of the object name, the text key and the sprite path, so a new
  // kind needs a text and a sprite to match. The row is divided by a fixed 3, which has to grow
  // with the number of kinds.
  for (const CosmeticKind kind : AllOf<CosmeticKind>()) {
    const std::string code = ToString(kind);
    cosmetics[static_cast<std::size_t>(index)] =
        &AddAction(visual, "Btn_" + code, 1, index, 3,
                   {.style = ButtonStyle::Add, .key = "Cosmetics_" + code, .icon = "Sprite/Lobby/Mark/" + code});
    ++index;
  }

  // Moving and dismissing act on the roster, so they stand between the illustration and the roster.
  Node& manage = ui::AddGroup(screen, "Manage", {.at = kManageAt});
  // Index 0 is shared by the move button and its cancel, index 1 by merge, its cancel and dismiss.
  // Buttons with the same index cover each other, so the user of the layout has to keep one of
  // them visible at a time.
  const auto add = [&manage](std::string name, int index, ui::ButtonSpec spec) -> ui::PushButton& {
    return AddAction(manage, std::move(name), {}, kIllustSize.x, index, 2, std::move(spec));
  };
  start_swap = &add("Btn_UnitNoChange", 0, {.key = "Units_Move", .icon = "Sprite/UI/Icon/btn_icon_refresh"});
  // Held as a PushButton first, because its label is needed for the twinkle and the member is a
  // plain Button pointer.
  ui::PushButton& cancel = add("Btn_Cancel", 0, {.style = ButtonStyle::Primary, .key = "Shell_Cancel"});
  SetTwinkle(cancel.label(), true);
  cancel_swap = &cancel;
  merge = &add("Btn_Merge", 1, {.key = "Units_Merge"});
  merge->Hide();
  cancel_merge = &add("Btn_Merge_Cancel", 1, {.style = ButtonStyle::Primary, .key = "Shell_Cancel"});
  cancel_merge->Hide();
  dismiss = &add("Btn_Fire", 1, {.style = ButtonStyle::Danger, .key = "Units_Dismiss"});
}

void UnitLayout::AddStockButtons() {
  // Two of the labels contain a number, so the texts are looked up here and passed in finished,
  // not as keys. Both floor buttons use the same text with 10 or 100 filled in.
  const Lang_Manager_Cntr lang(screen.services().translations);
  star_up = AddStockButton(visual, "Btn_SoulStone", 0, lang.getText("Units_StarUp"), ui::art::kSoulStone);
  floor_10 =
      AddStockButton(visual, "Btn_Floor10", 1, lang.Format("Units_FloorUp", 10), "Sprite/UI/Icon/Item/Floor10Ticket");
  floor_100 = AddStockButton(visual, "Btn_Floor100", 2, lang.Format("Units_FloorUp", 100),
                             "Sprite/UI/Icon/Item/Floor100Ticket");
}

void UnitLayout::AddIllustration() {
  illust_card = &ui::AddPanelButton(screen, "Btn_Illust", {.at = kIllustAt, .size = kIllustSize});
  const Vec2 view = kIllustSize - Vec2{20, 20};
  ui::AddPanel(*illust_card, "Well", {.size = view, .style = PanelStyle::Inset}).Attach<ui::GrowsAsFrame>();
  // The mask is a sibling of the card, not its child, so it has its own position and must grow the
  // same way to stay aligned with the well. It is 4 smaller than the well on both axes, which
  // leaves the well's rim uncovered.
  Node& mask = ui::AddGroup(screen, "Illust", {.at = kIllustAt, .size = view - Vec2{4, 4}});
  mask.clips_children = true;
  // A tall window shows more of the fighter below, with the mark to zoom still in the corner.
  mask.Attach<ui::GrowsAsFrame>();
  mask.Attach<ui::KeepsLayout>();
  ui::AddGlow(mask, "Glow", {}, {480, 480}, ui::kTorch.WithAlpha(0.6f));
  ui::AddImage(mask, "Rays", {.size = {520, 520}, .sprite = ui::art::kRays, .color = ui::kGold.WithAlpha(0.4f)})
      .Attach<Rotation_Cntr>();
  // Shifts the picture so that kIllustCentre falls on the middle of the mask. The offset is scaled
  // too, because the holder's scale applies to what is inside it and not to its own position:
  // (-152, 238) * 0.85 = (-129.2, 202.3).
  Node& holder = ui::AddGroup(mask, "In_Illust", {.at = -kIllustCentre * kIllustZoom});
  holder.scale = {kIllustZoom, kIllustZoom};
  illust = &ui::AddImage(holder, "Img_Illust", {});
  // Placed on the mask and not in the holder, so the picture's scale and shift do not affect it.
  ui::AddImage(mask, "Img_Zoom", {.at = view / 2 - Vec2{26, 26}, .size = {34, 34}, .sprite = "Sprite/UI/Option/Zoom"});
}

void UnitLayout::AddInfo() {
  constexpr float kLeftEdge = -kInfoInnerWidth / 2;
  Image& info = ui::AddPanel(screen, "Info", {.at = kInfoAt, .size = kInfoSize});
  Node& stat = ui::AddGroup(info, "Stat");
  Image& badge =
      ui::AddImage(stat, "Img_Blue_Circle",
                   {.at = {kLeftEdge + 29, 137}, .size = {56, 56}, .sprite = "Sprite/UI/Button/Circle_Blue_Png"});
  class_icon = &ui::AddImage(badge, "Img_Class", {.size = {44, 44}});
  tribe_and_class =
      &ui::AddText(stat, "Txt_TribeClass",
                   {.at = {kLeftEdge + 66, 151}, .size = {332, 32}, .style = ui::kHeading, .align = Align::Left});
  Node& floor = ui::AddGroup(stat, "Max_Floor", {.at = {kLeftEdge + 66, 122}});
  const Text& caption =
      ui::AddText(floor, "Txt", {.key = "Menu_Manager_96", .style = ui::kCaption, .align = Align::Left});
  // The value starts 10 after the caption, whose width depends on the language and is therefore
  // measured.
  max_floor =
      &ui::AddText(floor, "Txt_Value", {.at = {caption.Measure().x + 10, 0}, .align = Align::Left, .color = ui::kGold});

  // Two tiles of 198 with a gap of 6 take up the inner width of 402 exactly.
  constexpr ui::Grid kStatTiles{.first = {-102, 75}, .step = {204, 55}, .columns = 2};
  for (std::size_t i = 0; i < stats.size(); ++i) {
    // The stat's code is both the tile's object name and the key of its caption.
    const std::string code = ToString(kUnitScreenStats[i]);
    Image& tile = ui::AddPanel(
        stat, code, {.at = kStatTiles.At(static_cast<int>(i)), .size = {198, 51}, .style = PanelStyle::Inset});
    ui::AddImage(tile, "Img", {.at = {-75, 0}, .size = {34, 34}, .sprite = kStatIcons[i]});
    ui::AddText(tile, "Txt",
                {.at = {-52, 12}, .size = {148, 24}, .key = code, .style = ui::kCaption, .align = Align::Left});
    stats[i] = &ui::AddText(tile, "Txt_Value", {.at = {-52, -10}, .style = ui::kValue, .align = Align::Left});
  }

  constexpr float kSkillSide = 74;
  Node& row = ui::AddGroup(info, "Skill", {.at = {0, -48}});
  for (int i = 0; i < kSkillSlotCount; ++i) {
    Button& button = ui::AddTapArea(row, NumberedKey("Skill_", i + 1),
                                    {.at = {ui::Spaced(i, kSkillSlotCount, 82), 0}, .size = {kSkillSide, kSkillSide}});
    button.shows_press = true;
    // Both vectors grow together, so the same index gives a button and the socket inside it. Five
    // sockets of 74 with gaps of 8 again fill 402.
    skill_buttons.push_back(&button);
    skills.emplace_back(button, Vec2{}, kSkillSide);
  }
}

}  // namespace tormalune

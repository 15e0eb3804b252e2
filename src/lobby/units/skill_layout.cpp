/*
 * Builds the widgets of the skill screen and keeps pointers to those that change later. A titled
 * panel of slots stands above a titled panel of class skills, with a description panel to their
 * right. Nothing here reads a unit or reacts to a tap: SkillScreen sets the callbacks, fills in
 * texts and sprites, and shows or hides the parts. Cells are stored in index order, and that order
 * gives the slot and skill numbers.
 */
#include "lobby/units/skill_layout.h"

#include "core/data_manager.h"
#include "core/store_key.h"

namespace tormalune {
namespace {

using ui::PanelStyle;

constexpr int kOverUnitScreen = 10;
constexpr float kLeftX = -224;
constexpr float kLeftWidth = 808;
constexpr float kDescWidth = 438;
constexpr float kDescInnerWidth = 406;
constexpr float kSlotSide = 96;
constexpr std::string_view kBlueDisc = "Sprite/UI/Button/Circle_Blue_Png";

// Positions count from the panel's centre, so the caption's y follows from the height: at 196 tall
// it sits at 98 - 28 = 70.
Image& AddTitledPanel(Node& screen, std::string name, float y, float height, std::string_view key) {
  Image& panel = ui::AddPanel(screen, std::move(name), {.at = {kLeftX, y}, .size = {kLeftWidth, height}});
  ui::AddSection(panel, "Caption", {.at = {0, height / 2 - 28}, .width = kLeftWidth - 48, .key = key});
  return panel;
}

// The index starts at 0 while the object's name starts at 1, like the slot numbers used by
// SkillScreen.
SkillSlotCell AddSlot(Node& panel, int index) {
  const Vec2 size{kSlotSide, kSlotSide};
  Button& cell = ui::AddTapArea(panel, NumberedKey("Skill_Slot_", index + 1),
                                {.at = {ui::Spaced(index, kSkillSlotCount, 152) - 10, -28}, .size = size});
  cell.shows_press = true;
  SkillSlotCell slot{.button = &cell, .socket = SkillSocket(cell, {}, kSlotSide)};
  slot.ring = &ui::AddSelectionRing(cell);
  slot.ring->SetName("Img_Skill_Top");
  // The glow is a child of the ring, so showing or hiding the ring takes the glow along.
  ui::AddGlow(*slot.ring, "Glow", {}, size * 1.9f, ui::kGold.WithAlpha(0.75f));
  // The socket was added before the ring; this puts the ring ahead of it among the cell's
  // children.
  slot.ring->SetSiblingIndex(0);

  // The disc and the number share one group, so an empty slot hides both with a single call.
  slot.cost_mark = &ui::AddGroup(cell, "Img_Behavior", {.at = {-40, -38}});
  slot.cost_disc = &ui::AddImage(*slot.cost_mark, "Img_In", {.size = {40, 40}, .sprite = kBlueDisc});
  slot.cost = &ui::AddText(*slot.cost_mark, "Txt_Value", {.style = ui::kOnArt});
  slot.uses_mark =
      &ui::AddPanel(cell, "Img_SkillCount", {.at = {32, -40}, .size = {50, 30}, .style = PanelStyle::Pill});
  slot.uses = &ui::AddText(*slot.uses_mark, "Txt_Value", {.color = ui::kGold});
  // On the corner, mostly beside the icon: a thumb's print would hide a quarter of it.
  slot.remove = &ui::AddButton(cell, "Btn_Remove",
                               {.at = {kSlotSide / 2 + 20, kSlotSide / 2 - 4},
                                .size = {ui::kThumbSide, ui::kThumbSide},
                                .style = ui::ButtonStyle::Danger,
                                .icon = ui::art::kClose});
  return slot;
}

ClassSkillCell AddClassSkill(Node& panel, int index) {
  // A step of 262 by 92 with cells of 254 by 86 leaves gaps of 8 across and 6 down.
  constexpr ui::Grid kCells{.first = {-262, 120}, .step = {262, 92}, .columns = 3};
  constexpr Vec2 kSize{254, 86};
  Button& cell = ui::AddPanelButton(panel, NumberedKey("Skill_", index + 1),
                                    {.at = kCells.At(index), .size = kSize, .style = PanelStyle::Card});
  ClassSkillCell skill{.button = &cell};
  skill.icon = &ui::AddImage(ui::AddGroup(cell, "Img_Skill", {.at = {-87, 1}}), "Image", {.size = {66, 66}});
  skill.name = &ui::AddText(cell, "Txt_Name", {.at = {-46, 1}, .size = {170, 76}, .align = Align::Left});
  skill.kind_mark = &ui::AddImage(cell, "Img_AP", {.at = {-109, -24}, .size = {30, 30}});
  skill.kind = &ui::AddText(*skill.kind_mark, "Text", {.style = ui::kTag});
  skill.lock = &ui::AddImage(cell, "Img_Lock", {.at = {-65, -24}, .size = {26, 26}, .sprite = ui::art::kLock});
  skill.lock->Hide();
  // At 258 by 90 the ring surrounds the card yet stays inside the grid step, so the rings of
  // neighbours do not overlap.
  skill.check =
      &ui::AddImage(cell, "Img_Check", {.size = kSize + Vec2{4, 4}, .sprite = ui::art::kRing, .color = ui::kGold});
  return skill;
}

// The text starts 50 from the left edge of the well and is 58 narrower than it, which leaves 8
// free on the right.
Text& AddNumberLine(Node& well, std::string name, float y, std::string_view icon) {
  constexpr float kLeftEdge = -kDescInnerWidth / 2;
  ui::AddImage(well, "Icon", {.at = {kLeftEdge + 26, y}, .size = {26, 26}, .sprite = icon});
  return ui::AddText(well, std::move(name),
                     {.at = {kLeftEdge + 50, y}, .size = {kDescInnerWidth - 58, 30}, .align = Align::Left});
}

SkillDescPanel AddDescPanel(Node& screen) {
  Image& panel = ui::AddPanel(screen, "SkillDesc", {.at = {409, -30}, .size = {kDescWidth, 636}});
  SkillDescPanel desc{};
  desc.hint =
      &ui::AddText(panel, "Txt_Hint", {.at = {0, 30}, .size = {360, 200}, .key = "Units_SkillHint", .color = ui::kDim});

  // Hint and details lie on the same panel and take turns: SkillScreen hides one whenever it shows
  // the other.
  Node& details = *(desc.details = &ui::AddGroup(panel, "Details"));
  ui::AddGlow(details, "Glow", {0, 236}, {300, 170}, ui::kTeal.WithAlpha(0.4f));
  desc.icon = &ui::AddImage(details, "Img_Skill", {.at = {0, 242}, .size = {108, 108}});
  desc.name = &ui::AddText(details, "Txt_Skill_Name",
                           {.at = {0, 158}, .size = {kDescInnerWidth, 56}, .style = ui::kTitle, .color = ui::kGold});
  desc.level = &ui::AddText(details, "Txt_Skill_LV", {.at = {0, 120}, .style = ui::kCaption});
  ui::AddPanel(details, "Well", {.at = {0, -8}, .size = {kDescInnerWidth, 216}, .style = PanelStyle::Inset});
  desc.desc =
      &ui::AddText(details, "Txt_Skill_Desc", {.at = {0, -8}, .size = {kDescInnerWidth - 28, 204}, .font_size = 22});

  // The lines stand 33 apart and are 30 high, so they reach from 48 to -48 inside a well that ends
  // at 54 and -54.
  desc.numbers =
      &ui::AddPanel(details, "Numbers", {.at = {0, -177}, .size = {kDescInnerWidth, 108}, .style = PanelStyle::Inset});
  desc.cost = &AddNumberLine(*desc.numbers, "Txt_Skill_Behavior", 33, ui::art::kBolt);
  desc.cool_time = &AddNumberLine(*desc.numbers, "Txt_Skill_Cool", 0, ui::art::kClock);
  desc.uses = &AddNumberLine(*desc.numbers, "Txt_Skill_Count", -33, "Sprite/UI/Icon/btn_icon_refresh");
  desc.duration = &ui::AddText(details, "Txt_Skill_Duration", {.at = {-kDescInnerWidth / 4, 92}});
  desc.area = &ui::AddText(details, "Txt_Skill_Area", {.at = {kDescInnerWidth / 4, 92}});
  // Added to the panel and not to the details, because it must stay usable while no skill is
  // described: it then empties the chosen slot.
  desc.equip = &ui::AddButton(panel, "Btn_Equip", {.at = {0, -271}, .size = {kDescInnerWidth, 64}, .font_size = 28});
  return desc;
}

}  // namespace

// The description panel is built on the screen, so screen has to be declared before desc in the
// struct; members are initialised in that order.
SkillScreenLayout::SkillScreenLayout(Scene& scene)
    : screen(ui::AddScreen(ui::AddCanvas(scene, "Canvas_Skill", ui::Layer::Screen, kOverUnitScreen), "Screen_Skill",
                           {.key = "Units_Skills"})),
      desc(AddDescPanel(screen)) {
  // The two left panels span 288 to 92 and 82 to -348, which matches the description panel's 288
  // to -348 with a gap of 10. Changing one height or y means adjusting the others.
  Image& slot_panel = AddTitledPanel(screen, "Slot", 190, 196, "Units_SkillSlots");
  for (int i = 0; i < kSkillSlotCount; ++i) slots.push_back(AddSlot(slot_panel, i));
  Image& skill_panel = AddTitledPanel(screen, "Skill", -133, 430, "Units_ClassSkills");
  for (int i = 0; i < Data_Manager_Cntr::MaxSkillType; ++i) skills.push_back(AddClassSkill(skill_panel, i));
}

}  // namespace tormalune

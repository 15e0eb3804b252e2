#include "battle/view/skill_menu_layout.h"

#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr float kRowY = -19;
constexpr Vec2 kPanelSize{1252, 120};
constexpr Vec2 kPortraitSize{100, 98};
constexpr Vec2 kCardSize{160, 94};
constexpr Vec2 kIconSize{76, 76};
constexpr ui::Grid kCards{.first = {-184, kRowY}, .step = {165, 0}, .columns = kSkillSlotCount};

void AddPortrait(Node& screen, SkillMenuLayout& layout) {
  Node& group = ui::AddGroup(screen, "Portrait", {.at = Vec2{-559, kRowY} - SkillMenuLayout::kPortraitHome});
  layout.portrait_frame =
      &ui::AddImage(group, "Img_Unit", {.at = SkillMenuLayout::kPortraitHome, .sprite = "Sprite/Battle/PortraitBack"});
  layout.portrait = &ui::AddImage(*layout.portrait_frame, "Img", {.size = {92, 92}});
  ui::AddImage(*layout.portrait_frame, "Rim", {.size = kPortraitSize, .sprite = ui::art::kRing, .color = ui::kGold});

  Node& job = ui::AddGroup(group, "Img_Job", {.at = {183, -2}});
  layout.class_icon = &ui::AddImage(job, "Img_In", {.size = {30, 30}});
  Node& level =
      ui::AddImage(group, "Img_LV", {.at = {242, -2}, .size = {72, 28}, .sprite = ui::art::kRound, .color = ui::kGold});
  ui::AddText(level, "Caption",
              {.at = {-27, 0}, .text = "Lv", .style = ui::kCaption, .align = Align::Left, .color = ui::kInk});
  layout.level = &ui::AddText(level, "Txt_LV", {.at = {14, 0}, .color = ui::kInk});
}

void AddUnitInfo(Node& screen, SkillMenuLayout& layout) {
  constexpr float kLeft = -499;
  constexpr float kWidth = 222;
  layout.name =
      &ui::AddText(screen, "Txt_Name",
                   {.at = {kLeft, kRowY + 33}, .size = {kWidth, 32}, .style = ui::kHeading, .align = Align::Left});
  layout.action_points = ActionPointGauge::Build(screen, 36, 26);
  layout.action_points.root->position = {kLeft + 17, kRowY};
  layout.experience_bar =
      &ui::AddBar(screen, "Slider_EXP",
                  {.at = {kLeft + kWidth / 2, kRowY - 34}, .size = {kWidth, 25}, .color = ui::BarColor::Teal});
  layout.experience = &ui::AddText(*layout.experience_bar, "Txt_EXP", {.style = ui::kTag});
}

void AddSkillIcon(Node& content, SkillButtonLayout& layout) {
  Node& holder = ui::AddGroup(content, "Img_Skill", {.at = {-36, 0}});
  layout.dim_icon = &ui::AddImage(holder, "Img_BG", {.size = kIconSize, .color = Color::Hex(0xA9A0C4)});
  layout.icon = &ui::AddImage(holder, "Img_In", {.size = kIconSize});
  layout.cooldown = &ui::AddImage(holder, "Img_CoolTime",
                                  {.size = kIconSize, .sprite = ui::art::kRound, .color = ui::kEdge.WithAlpha(0)});
  layout.cooldown_text = &ui::AddText(*layout.cooldown, "Txt_CoolTime", {.style = ui::kDisplay, .color = kWhite});
}

void AddSkillFacts(Node& content, SkillButtonLayout& layout) {
  constexpr float kX = 39;
  constexpr float kWidth = 68;
  layout.cost_bar =
      &ui::AddBar(content, "Slider_Behavior", {.at = {kX, 25}, .size = {kWidth, 28}, .color = ui::BarColor::Blue});
  layout.cost_bolt =
      &ui::AddImage(*layout.cost_bar, "Bolt", {.at = {-19, 0}, .size = {24, 24}, .sprite = ui::art::kBolt});
  layout.cost = &ui::AddText(*layout.cost_bar, "Txt_Value", {.style = ui::kOnArt, .color = kWhite});

  layout.period = &ui::AddGroup(content, "CoolTime", {.at = {kX, -2}});
  ui::AddImage(*layout.period, "Img", {.at = {-21, 0}, .size = {19, 19}, .sprite = ui::art::kClock});
  layout.period_text =
      &ui::AddText(*layout.period, "Txt", {.at = {-7, 0}, .style = ui::kCaption, .align = Align::Left});

  layout.uses = &ui::AddGroup(content, "Img_SkillCount", {.at = {kX, -27}});
  layout.uses_backing = &ui::AddImage(*layout.uses, "Img_In", {.size = {kWidth, 24}, .sprite = ui::art::kRound});
  layout.uses_backing->opacity = 0.5f;
  layout.uses_text = &ui::AddText(*layout.uses, "Txt_Value", {.style = ui::kTag});
}

SkillButtonLayout AddSkillButton(Node& row, int index) {
  SkillButtonLayout layout;
  ui::AddPanel(row, "Socket", {.at = kCards.At(index), .size = kCardSize, .style = ui::PanelStyle::Slot});
  layout.button =
      &ui::AddTapArea(row, "Skill_" + std::to_string(index + 1), {.at = kCards.At(index), .size = kCardSize});
  layout.button->shows_press = true;
  layout.content = &ui::AddPanel(*layout.button, "Card", {.size = kCardSize, .style = ui::PanelStyle::Card});
  layout.ready_rim = &ui::AddImage(*layout.content, "Ready",
                                   {.size = kCardSize + Vec2{2, 2}, .sprite = ui::art::kRing, .color = ui::kGold});
  AddSkillIcon(*layout.content, layout);
  AddSkillFacts(*layout.content, layout);
  return layout;
}

}  // namespace

SkillMenuLayout SkillMenuLayout::Build(Node& canvas) {
  SkillMenuLayout layout;
  Node& screen = ui::AddGroup(canvas, "Screen_UnitSkill", {.at = {0, kHiddenY}, .anchor = ui::kBottom});
  layout.screen = &screen;
  screen.Hide();
  ui::AddPanel(screen, "Panel", {.at = {0, kRowY}, .size = kPanelSize});
  layout.background =
      &ui::AddImage(screen, "Background", {.at = {-441, kRowY}, .size = {342, 102}, .sprite = ui::art::kRound});
  AddPortrait(screen, layout);
  AddUnitInfo(screen, layout);

  Node& row = screen.Add("Skill");
  for (int index = 0; SkillButtonLayout & skill : layout.skills) skill = AddSkillButton(row, index++);

  layout.describe =
      &ui::AddButton(screen, "Btn_SkillDesc", {.at = {586, kRowY}, .size = {50, 86}, .icon = ui::art::kInfo});
  layout.cancel = &ui::AddButton(
      screen, "Btn_SkillCancel",
      {.at = {0, kRowY + 84}, .size = {150, 48}, .style = ui::ButtonStyle::Danger, .key = "Shell_Cancel"});
  layout.cancel->Hide();
  return layout;
}

}  // namespace tormalune

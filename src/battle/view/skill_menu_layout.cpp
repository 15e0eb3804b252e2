/*
 * Builds the nodes of the skill panel and returns pointers to those that change later. Build makes
 * the screen and hands it to the helpers, each of which fills its own fields of the one layout.
 * The screen starts hidden below its shown height, and showing, moving and filling it are left to
 * the holder of the layout. The hint hangs on the canvas beside the screen, not inside it.
 */
#include "battle/view/skill_menu_layout.h"

#include "battle/view/skill_card.h"
#include "shell/behaviours.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

// The middle of the row within the screen. Panel, portrait, unit info, cards and the buttons above
// are all placed from it, so changing it moves them together.
constexpr float kRowY = -19;
constexpr Vec2 kPanelSize{1252, 124};
constexpr Vec2 kPortraitSize{100, 98};
// Cards are 172 wide, so a step of 178 leaves 6 between them. Five of them reach from -189 to 523,
// counted by their centres.
constexpr ui::Grid kCards{.first = {-189, kRowY}, .step = {178, 0}, .columns = kSkillSlotCount};

void AddPortrait(Node& screen, SkillMenuLayout& layout) {
  // Takes the frame's home offset off, so that the frame at rest lands exactly on the row: -559 +
  // 2.22 for the group, then -2.22 for the frame, is -559 again.
  Node& group = ui::AddGroup(screen, "Portrait", {.at = Vec2{-559, kRowY} - SkillMenuLayout::kPortraitHome});
  layout.portrait_frame =
      &ui::AddImage(group, "Img_Unit", {.at = SkillMenuLayout::kPortraitHome, .sprite = "Sprite/Battle/PortraitBack"});
  // Picture and rim hang on the frame, so a shake of the frame carries both, while a tint of the
  // picture leaves the rim gold.
  layout.portrait = &ui::AddImage(*layout.portrait_frame, "Img", {.size = {92, 92}});
  ui::AddImage(*layout.portrait_frame, "Rim", {.size = kPortraitSize, .sprite = ui::art::kRing, .color = ui::kGold});

  Node& job = ui::AddGroup(group, "Img_Job", {.at = {180, -2}});
  layout.class_icon = &ui::AddImage(job, "Img_In", {.size = {30, 30}});
  Node& level =
      ui::AddImage(group, "Img_LV", {.at = {235, -2}, .size = {68, 28}, .sprite = ui::art::kRound, .color = ui::kGold});
  ui::AddText(level, "Caption",
              {.at = {-26, 0}, .text = "Lv", .style = ui::kCaption, .align = Align::Left, .color = ui::kInk});
  layout.level = &ui::AddText(level, "Txt_LV", {.at = {13, 0}, .color = ui::kInk});
}

void AddUnitInfo(Node& screen, SkillMenuLayout& layout) {
  constexpr float kLeft = -499;
  constexpr float kWidth = 212;
  // A name may be as long as the longest that the player can type: fifteen wide letters.
  constexpr TextStyle kName{.size = ui::kHeading.size, .color = ui::kHeading.color, .min_size = 13};
  layout.name = &ui::AddText(screen, "Txt_Name",
                             {.at = {kLeft, kRowY + 33}, .size = {kWidth, 32}, .style = kName, .align = Align::Left});
  layout.action_points = ActionPointGauge::Build(screen, 36, 26);
  layout.action_points.root->position = {kLeft + 17, kRowY};
  // The bar is placed by its centre, hence half the width is added: -499 + 106 = -393. That brings
  // its left end level with the start of the name.
  layout.experience_bar =
      &ui::AddBar(screen, "Slider_EXP",
                  {.at = {kLeft + kWidth / 2, kRowY - 34}, .size = {kWidth, 25}, .color = ui::BarColor::Teal});
  layout.experience = &ui::AddText(*layout.experience_bar, "Txt_EXP", {.style = ui::kTag});
}

void AddAiming(Node& screen, SkillMenuLayout& layout) {
  // Part of the screen, so the question and its cancel button travel with the panel.
  layout.aiming =
      &ui::AddPanel(screen, "Aiming", {.at = {0, kRowY + 82}, .size = {420, 64}, .style = ui::PanelStyle::Pill});
  layout.aiming_text = &ui::AddText(*layout.aiming, "Txt", {.at = {-70, 0}, .size = {240, 40}, .style = ui::kValue});
  layout.cancel =
      &ui::AddButton(*layout.aiming, "Btn_SkillCancel",
                     {.at = {130, 0}, .size = {140, 58}, .style = ui::ButtonStyle::Danger, .key = "Shell_Cancel"});
  layout.aiming->Hide();
}

void AddHint(Node& canvas, SkillMenuLayout& layout) {
  layout.hint = &ui::AddPanel(
      canvas, "Hint", {.at = {0, -296}, .size = {600, 56}, .style = ui::PanelStyle::Pill, .anchor = ui::kBottom});
  layout.hint_text = &ui::AddText(*layout.hint, "Txt", {.size = {550, 44}, .style = ui::kHeading, .color = ui::kGold});
  // Only the text breathes; the pill behind it keeps its size.
  layout.hint_text->Attach<Breath_Cntr>(Vec2{1, 1}, Vec2{1.04f, 1.04f});
  layout.hint->Hide();
}

}  // namespace

SkillMenuLayout SkillMenuLayout::Build(Node& canvas) {
  SkillMenuLayout layout;
  // Goes on the canvas because it has to show while the screen is hidden, and a child of the
  // screen would be hidden with it.
  AddHint(canvas, layout);
  Node& screen = ui::AddGroup(canvas, "Screen_UnitSkill", {.at = {0, kHiddenY}, .anchor = ui::kBottom});
  layout.screen = &screen;
  // Hidden and low from the start, so the first opening has nothing to slide away and comes
  // straight up.
  screen.Hide();
  ui::AddPanel(screen, "Panel", {.at = {0, kRowY}, .size = kPanelSize});
  layout.background =
      &ui::AddImage(screen, "Background", {.at = {-447, kRowY}, .size = {330, 102}, .sprite = ui::art::kRound});
  layout.background->opacity = 0.6f;
  AddPortrait(screen, layout);
  AddUnitInfo(screen, layout);

  Node& row = screen.Add("Skill");
  // The loop variable is a reference to the pointer, so that the new card is stored in the layout
  // and not in a copy.
  for (int index = 0; SkillCard * &card : layout.skills) {
    card = &row.Add<SkillCard>("Skill_" + std::to_string(index + 1));
    // index is raised only here, after the name has used it: Skill_1 takes place 0.
    card->position = kCards.At(index++);
  }
  layout.describe =
      &ui::AddButton(screen, "Btn_SkillDesc", {.at = {562, kRowY + 82}, .size = {62, 58}, .icon = ui::art::kInfo});
  AddAiming(screen, layout);
  return layout;
}

}  // namespace tormalune

/*
 * Shows a window that describes the skills of one unit. The nodes are built at the first opening
 * and kept, and each opening fills the rows anew from the unit's slots, so the texts do not follow
 * later changes while the window is up. Opening during a fight pauses the clock and closing
 * resumes it, so every way out has to go through CloseSkillDescScreen.
 */
#include "battle/view/skill_desc_screen.h"

#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "content/lang_manager.h"
#include "shell/system_manager.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr Vec2 kWindowSize{1120, 640};
constexpr Vec2 kRowSize{1076, 108};
// Rows are 108 high, so a step of 114 leaves a gap of 6 between them.
constexpr ui::Grid kRows{.first = {0, 220}, .step = {0, 114}};

}  // namespace

SkillDescScreen::SkillDescScreen(Battle_Manager_Cntr& battle) : Actor(battle.scene()), battle_(battle) {}

// Before the first opening there is no window at all, which counts as closed.
bool SkillDescScreen::IsOpen() const { return screen_ && screen_->visible(); }

void SkillDescScreen::Build() {
  // The window's own close, the back handler and a tap outside share this one action, so that each
  // of them also lets the clock run again.
  const Action close = [this] { CloseSkillDescScreen(); };
  // It lies over the speech bubbles, which would stay for as long as it holds the clock.
  ui::Window& window =
      ui::AddWindow(ui::AddCanvas(scene(), "Canvas_SkillInfo", ui::Layer::Speech, 1), "Screen_SkillInfo",
                    {.at = {0, -12}, .size = kWindowSize, .key = "Battle_Skills", .on_close = close});
  screen_ = &window;
  battle_.system().OnBack(BackOrder::SkillDescription, window, close);
  // It only describes: a tap beside it closes it too, and reaches nothing beneath, while the panel keeps its own taps.
  ui::FillWindow(ui::AddTapArea(window.shade(), "Btn_Outside", {}, close));
  window.Find("Frame")->blocks_taps = true;
  Node& list = window.panel().Add("Skill_Info");
  for (int index = 0; Row & row : rows_) {
    const ui::PanelSpec panel{.at = kRows.At(index), .size = kRowSize, .style = ui::PanelStyle::Inset};
    // The panel above has to take its place before index is raised here: the first row sits at
    // place 0 but is named with 1.
    Node& line = ui::AddPanel(list, "Skill_Desc_" + std::to_string(++index), panel);
    row.icon = &ui::AddImage(ui::AddGroup(line, "Img_Skill", {.at = {-482, 0}}), "Img_In", {.size = {84, 84}});
    row.text = &ui::AddText(line, "Txt_SkillDesc",
                            {.at = {-424, 0}, .size = {700, 104}, .align = Align::Left, .font_size = 22});
    row.labels = &ui::AddText(line, "Txt_Labels",
                              {.at = {296, 0}, .size = {160, 104}, .style = ui::kCaption, .align = Align::Left});
    row.values = &ui::AddText(
        line, "Txt_Values",
        {.at = {520, 0}, .size = {70, 104}, .style = ui::kCaption, .align = Align::Right, .color = ui::kSky});
  }
}

void SkillDescScreen::Fill(const Row& row, const SkillSlot& slot) const {
  row.icon->SetSprite(SkillIconPath(slot.Code));
  // The rows are used again for other units, so all three texts are emptied first. An empty slot
  // then stays blank, and a passive skill keeps no numbers from the skill shown before it.
  for (Text* text : {row.text, row.labels, row.values}) text->SetText("");
  if (slot.Code == SkillCode::None) return;

  const Lang_Manager_Cntr lang(services().translations);
  const std::string heading = Format("{0} (LV.{1})", SkillName(lang, slot.Code), slot.LV);
  row.text->SetText(Common::TextColorTag(heading, "Orange") + "\n" + SkillDesc(lang, slot.Code, slot.LV));
  const bool passive = slot.APType == SkillKind::Passive;
  row.labels->SetText(lang.getText(passive ? "Battle_Passive" : "Battle_SkillFacts"));
  if (passive) return;
  const std::string uses = slot.Count == kUnlimitedUses ? "∞" : Format("{0}/{1}", slot.Count, slot.MaxCount);
  // The order of these lines must match the labels beside them. A cost of 3 with 2 of 5 uses left
  // gives 3, then the cooldown in seconds, then 2/5.
  row.values->SetText(
      Format("{0}\n{1}\n{2}", slot.NeedBehavior, lang.Format("Battle_Seconds", lang.Decimal(slot.CoolTime, 1)), uses));
}

void SkillDescScreen::OpenSkillDescScreen(const Unit_Cntr& unit) {
  // A call while the window is open closes it even if it names another unit; it does not switch to
  // that unit.
  if (IsOpen()) return CloseSkillDescScreen();
  if (!screen_) Build();
  for (std::size_t i = 0; i < rows_.size(); ++i) Fill(rows_[i], unit.skills.slots[i]);
  screen_->Show();
  if (battle_.IsFighting()) battle_.system().PauseClock();
}

void SkillDescScreen::CloseSkillDescScreen() {
  // Without this check a call on a closed window could start a clock that something else had
  // stopped.
  if (!IsOpen()) return;
  screen_->Hide();
  // Asks the clock rather than IsFighting, so a clock stopped at the opening runs again even if
  // the fight is no longer on by now.
  if (clock().time_scale() == 0) battle_.system().ResumeClock();
}

}  // namespace tormalune

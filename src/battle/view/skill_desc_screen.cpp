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
constexpr ui::Grid kRows{.first = {0, 220}, .step = {0, 114}};

}  // namespace

SkillDescScreen::SkillDescScreen(Battle_Manager_Cntr& battle) : Actor(battle.scene()), battle_(battle) {}

bool SkillDescScreen::IsOpen() const { return screen_ && screen_->visible(); }

void SkillDescScreen::Build() {
  const Action close = [this] { CloseSkillDescScreen(); };
  ui::Window& window = ui::AddWindow(ui::AddCanvas(scene(), "Canvas_SkillInfo", ui::Layer::Card), "Screen_SkillInfo",
                                     {.at = {0, -12}, .size = kWindowSize, .key = "Battle_Skills", .on_close = close});
  screen_ = &window;
  battle_.system().OnBack(BackOrder::SkillDescription, window, close);
  Node& list = window.panel().Add("Skill_Info");
  for (int index = 0; Row & row : rows_) {
    const ui::PanelSpec panel{.at = kRows.At(index), .size = kRowSize, .style = ui::PanelStyle::Inset};
    Node& line = ui::AddPanel(list, "Skill_Desc_" + std::to_string(++index), panel);
    row.icon = &ui::AddImage(ui::AddGroup(line, "Img_Skill", {.at = {-482, 0}}), "Img_In", {.size = {84, 84}});
    row.text = &ui::AddText(line, "Txt_SkillDesc",
                            {.at = {-424, 0}, .size = {946, 104}, .align = Align::Left, .font_size = 22});
  }
}

void SkillDescScreen::OpenSkillDescScreen(const Unit_Cntr& unit) {
  if (IsOpen()) return CloseSkillDescScreen();
  if (!screen_) Build();
  const Lang_Manager_Cntr lang(services().translations);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const SkillSlot& slot = unit.skills.slots[i];
    rows_[i].icon->SetSprite(SkillIconPath(slot.Code));
    rows_[i].text->SetText("");
    if (slot.Code == SkillCode::None) continue;
    const std::string heading = Format("{0} (LV.{1})", SkillName(lang, slot.Code), slot.LV);
    rows_[i].text->SetText(Common::TextColorTag(heading, "Orange") + "\n" + SkillDesc(lang, slot.Code, slot.LV));
  }
  screen_->Show();
  if (battle_.IsFighting()) battle_.system().PauseClock();
}

void SkillDescScreen::CloseSkillDescScreen() {
  if (!IsOpen()) return;
  screen_->Hide();
  if (clock().time_scale() == 0) battle_.system().ResumeClock();
}

}  // namespace tormalune

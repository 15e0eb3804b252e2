/*
 * Shows one waiting recruit at a time and lets the player hire it, dismiss it or step to its
 * neighbours. OpenTempUnit reads the recruit from the store, fills the card and the stat panel,
 * and remembers its number in ShowingTempUnitNo, which the buttons then act on. Dismissing goes
 * through a confirmation, hiring happens at once. Both end in ShowNearestRecruit, since the number
 * on show may by then belong to another recruit or to none.
 */
#include "lobby/units/recruit_screen.h"

#include "lobby/units/dismissal.h"
#include "lobby/units/illust_viewer.h"
#include "lobby/units/roster_rules.h"
#include "lobby/widgets/plain_stars.h"
#include "lobby/widgets/stat_lines.h"
#include "lobby/widgets/stat_sheet.h"
#include "shell/items/weapon_card.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

using ui::ButtonStyle;

// Recruits of this grade and above get the extra warning before they are dismissed.
constexpr int kWarningGrade = 5;
constexpr float kPanelHeight = 636;

}  // namespace

// The references are set up in the order of their declaration, each one serving as the parent of a
// later one, so that order must stay. The plain pointers are filled in the constructor's body and
// by AddCard.
struct RecruitScreen::Layout {
  explicit Layout(Scene& scene)
      : screen(ui::AddScreen(ui::AddCanvas(scene, "Canvas_TempUnit", ui::Layer::Screen), "Screen_TempUnit",
                             {.key = "Units_Recruits"})),
        info(ui::AddGroup(screen, "UnitInfo", {.at = {0, -30}})),
        stat_panel(ui::AddPanel(info, "Stats", {.at = {215, 0}, .size = {WeaponCard::kWidth, kPanelHeight}})),
        stats(stat_panel) {
    ui::AddText(stat_panel, "Txt_Hint",
                {.at = {0, 262}, .size = {WeaponCard::kInnerWidth, 80}, .key = "Units_RecruitHint", .color = ui::kDim});
    AddCard(ui::AddPanel(info, "Card", {.at = {-215, 0}, .size = {WeaponCard::kWidth, kPanelHeight}}));
    left = &ui::AddButton(screen, "Btn_Left", {.at = {-500, -30}, .size = {84, 130}, .icon = ui::art::kPrev});
    right = &ui::AddButton(screen, "Btn_Right", {.at = {500, -30}, .size = {84, 130}, .icon = ui::art::kNext});
  }

  void AddCard(Node& card) {
    // The portrait sits inside a button, because tapping it opens the whole illustration.
    illust =
        &ui::AddPanelButton(card, "Img_Portrait", {.at = {0, 112}, .size = {380, 380}, .style = ui::PanelStyle::Slot});
    Node& mask = ui::AddGroup(*illust, "Mask", {.size = {372, 372}});
    mask.clips_children = true;
    ui::AddGlow(mask, "Glow", {}, {640, 560}, ui::kTeal.WithAlpha(0.55f));
    portrait = &ui::AddImage(mask, "Img", {.size = {372, 372}});
    ui::AddImage(*illust, "Img_Zoom", {.at = {160, 160}, .size = {38, 38}, .sprite = "Sprite/UI/Option/Zoom"});
    stars = &ui::AddStars(card, "Star", {.at = {0, -110}, .size = 42});
    name = &ui::AddText(card, "Txt_TribeClass", {.at = {0, -160}, .size = {388, 48}, .style = ui::kDisplay});
    floor = &ui::AddText(card, "Txt_Floor", {.at = {0, -202}, .color = ui::kGold});
    dismiss = &ui::AddButton(
        card, "Btn_Fire",
        {.at = {-114, -268}, .size = {160, 68}, .style = ButtonStyle::Danger, .key = "Units_Dismiss", .font_size = 26});
    hire = &ui::AddButton(
        card, "Btn_Get",
        {.at = {84, -268}, .size = {220, 68}, .style = ButtonStyle::Primary, .key = "Units_Hire", .font_size = 28});
  }

  ui::ScreenFrame& screen;
  Node& info;
  Node& stat_panel;
  StatSheet stats;
  Button* illust;
  Image* portrait;
  ui::StarRow* stars;
  Text* name;
  Text* floor;
  Button* hire;
  Button* dismiss;
  Button* left;
  Button* right;
};

RecruitScreen::RecruitScreen(Menu_Manager_Cntr& menu) : LobbyScreen(menu), layout_(std::make_unique<Layout>(scene())) {
  // Neighbours are simply the numbers before and after. OpenTempUnit hides the arrow on a side
  // where there is no recruit to go to.
  layout_->left->on_tap = [this] { OpenTempUnit(ShowingTempUnitNo - 1); };
  layout_->right->on_tap = [this] { OpenTempUnit(ShowingTempUnitNo + 1); };
  layout_->illust->on_tap = [this, &menu] { menu.illust().OpenFullIllust(ShowingTempUnitNo); };
  layout_->hire->on_tap = [this] { GetTempUnit(); };
  layout_->dismiss->on_tap = [this] { FireTempUnit_Step_1(); };
  // The name must match the one that FireTempUnit_Step_1 opens the confirmation with.
  system().OnConfirm("FireTempUnit", [this] { FireTempUnit_Step_2(); });
}

// Defined here, where Layout is complete, because the unique_ptr needs the whole type to delete
// it.
RecruitScreen::~RecruitScreen() = default;

// Read from the store at each call, so it is the grade of whoever holds the number at that moment.
int RecruitScreen::Grade() const { return UnitKeys(ShowingTempUnitNo).Grade().Get(store()); }

void RecruitScreen::OpenTempUnit(int TempUnitNo) {
  // Only the number is given; AddUnitStat fills in the rest from the store, and a unit that is
  // still empty afterwards means that the number is free.
  Unit recruit{.UnitNo = TempUnitNo};
  recruit.AddUnitStat(store());
  if (recruit.empty()) {
    system().ShowMessage("Menu_Manager_151");
    // Leaves before ShowingTempUnitNo is changed, so the number shown last is kept.
    return layout_->screen.Hide();
  }
  ShowingTempUnitNo = TempUnitNo;
  layout_->name->SetText(Common::GetSkinTypeName(lang(), recruit.SkinType));
  layout_->portrait->SetSprite("Sprite/Portrait/" + ToString(recruit.SkinType));
  layout_->floor->SetText(lang().Format("Units_BestFloor", recruit.Max_Floor));
  ShowPlainGrade(*layout_->stars, recruit.Grade);
  layout_->stats.Show(StatLines(lang(), recruit));
  layout_->left->SetVisible(TempUnitNo > Data_Manager_Cntr::FirstRecruitNo);
  // Recruits stand in a row without gaps, so looking at the next number is enough. Of three
  // recruits, the second has both arrows and the third just the left one.
  layout_->right->SetVisible(UnitKeys(TempUnitNo + 1).InUse(store()));
  layout_->screen.Show();
  ui::PopIn(*layout_->portrait);
}

void RecruitScreen::GetTempUnit() {
  // When hiring fails, the recruit stays on show and just the message appears.
  if (!HireRecruit(store(), ShowingTempUnitNo)) return system().ShowMessage("Menu_Manager_152");
  sound().CallClipByName("EquipSkin");
  ShowNearestRecruit();
}

void RecruitScreen::FireTempUnit_Step_1() {
  system().OpenConfirm("FireTempUnit", DismissalQuestion(lang(), Grade(), kWarningGrade));
}

void RecruitScreen::FireTempUnit_Step_2() {
  // The refund has to come before the removal. Grade() looks up the number on show, and once the
  // recruit is gone that number is free or belongs to the one that moved up.
  PayDismissalRefund(store(), menu().shell(), Grade());
  RemoveRecruit(store(), ShowingTempUnitNo);
  ShowNearestRecruit();
}

void RecruitScreen::ShowNearestRecruit() {
  // If the second of three recruits leaves, the third moves up and is shown under the same number.
  // If the third leaves, its number is free and the second is shown.
  OpenTempUnit(UnitKeys(ShowingTempUnitNo).InUse(store()) ? ShowingTempUnitNo : ShowingTempUnitNo - 1);
}

}  // namespace tormalune

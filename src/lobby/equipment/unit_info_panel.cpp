/*
 * Shows the portrait, tribe, class, floor and stats of the unit being equipped. The constructor
 * builds the fixed header, and OpenUnitInfo reloads the unit and fills everything in, so it has to
 * be called again after a change to the equipment.
 */
#include "lobby/equipment/unit_info_panel.h"

#include "lobby/widgets/stat_lines.h"
#include "shell/items/weapon_card.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr float kLeftEdge = -WeaponCard::kInnerWidth / 2;

}  // namespace

UnitInfoPanel::UnitInfoPanel(EquipmentScreen& screen)
    : EquipmentPanel(screen),
      panel_(ui::AddPanel(screen.root(), "UnitInfo",
                          {.at = {kDetailX, kColumnY}, .size = {WeaponCard::kWidth, kColumnHeight}})),
      stats_(panel_) {
  BuildHeader(panel_);
}

void UnitInfoPanel::BuildHeader(Node& panel) {
  constexpr float kBesidePortrait = kLeftEdge + 90;
  Image& frame = ui::AddPanel(panel, "Img_Portrait",
                              {.at = {kLeftEdge + 40, 262}, .size = {80, 80}, .style = ui::PanelStyle::Slot});
  portrait_ = &ui::AddImage(ui::AddGroup(frame, "Mask"), "Img", {.size = {74, 74}});
  tribe_and_class_ =
      &ui::AddText(panel, "Txt_TribeClass",
                   {.at = {kBesidePortrait, 277}, .size = {238, 50}, .style = ui::kHeading, .align = Align::Left});
  floor_ = &ui::AddText(panel, "Txt_Floor", {.at = {kBesidePortrait, 238}, .align = Align::Left, .color = ui::kGold});
  // Half of the button's 58 is taken off, which sets it flush with the right edge of the inner
  // width.
  ui::AddButton(panel, "Btn_Detail",
                {.at = {-kLeftEdge - 29, 276}, .size = {58, 58}, .icon = ui::art::kInfo, .on_tap = [this] {
                   menu().OpenUnitDetailScreen();
                 }});
}

void UnitInfoPanel::OpenUnitInfo(StatChanges changes) {
  const Unit& unit = menu().ScreenUnitClass;
  // A copy of the stats from before the reload. The reference above refers to the object that
  // LoadScreenUnit refreshes, so copying later would leave no difference to mark.
  const UnitStats before = unit;
  menu().LoadScreenUnit();

  tribe_and_class_->SetText(Common::GetUnitTribeClassName(lang(), unit.Tribe, unit.Class));
  portrait_->SetSprite("Sprite/Portrait/" + ToString(unit.SkinType));
  floor_->SetText(lang().Format("Menu_Manager_22", unit.Max_Floor));

  // A null pointer stands for no comparison, which is how Hidden shows the stats without marks.
  stats_.Show(StatLines(lang(), unit, changes == StatChanges::Marked ? &before : nullptr));
}

}  // namespace tormalune

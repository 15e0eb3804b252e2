/*
 * Lets the player put a rune into one socket of the piece on the detail card. OpenRuneInsert
 * remembers the socket and its rune type and fills the grade rows; a tap on a row runs step 1,
 * which checks the stock and asks for confirmation. The confirmation comes back under the name
 * "InsertRune" and runs step 2, which does the insertion and redraws the card and the unit's
 * stats. The Selected fields carry the choice from one step to the next.
 */
#include "lobby/equipment/rune_window.h"

#include "content/colors.h"
#include "core/keys.h"
#include "core/weapon.h"
#include "lobby/equipment/inventory_panel.h"
#include "lobby/equipment/smithing_rules.h"
#include "lobby/equipment/unit_info_panel.h"
#include "lobby/equipment/weapon_detail_panel.h"
#include "shell/items/weapon_card.h"
#include "shell/ui/kit.h"

namespace tormalune {

RuneWindow::RuneWindow(EquipmentScreen& screen)
    : EquipmentPanel(screen),
      window_(ui::AddWindow(
          screen.root(), "InsertRune",
          {.size = {600, 536}, .key = "Equipment_InsertRune", .on_close = [this] { CloseRuneInsert(); }})) {
  for (int grade = 1; grade <= kMaxItemGrade; ++grade) {
    const Vec2 at{0, 16 - ui::Spaced(grade - 1, kMaxItemGrade, 80)};
    Button& row = ui::AddPanelButton(window_.panel(), NumberedKey("Rune_Grade_", grade),
                                     {.at = at, .size = {548, 74}, .style = ui::PanelStyle::Slot},
                                     [this, grade] { InsertRune_Step_1(grade); });
    rows_.push_back(
        {&ui::AddImage(row, "Img",
                       {.at = {-232, 0}, .size = {58, 58}, .color = Common::GetWeaponGradeColorBorder(grade)}),
         &ui::AddText(row, "Txt_Name",
                      {.at = {-190, 0},
                       .size = {340, 60},
                       .style = ui::kValue,
                       .align = Align::Left,
                       .color = Common::GetGradeColorText(grade)}),
         &ui::AddText(
             row, "Txt_Count",
             {.at = {256, 0}, .size = {100, 60}, .style = ui::OneLine(ui::kValue, 6), .align = Align::Right})});
  }
  ui::AddText(window_, "Txt_Hint",
              {.at = {0, -218}, .size = {548, 48}, .key = "Equipment_RuneHint", .style = ui::kCaption});
  // Registered once under the same name that InsertRune_Step_1 passes to OpenConfirm; if the names
  // differ, a confirmation does not reach step 2.
  system().OnConfirm("InsertRune", [this] { InsertRune_Step_2(); });
}

void RuneWindow::OpenRuneInsert(int socket) {
  if (screen().inventory().IsSelling()) return;
  Selected_Rune_Slot_No = socket;
  // Through the record, which keeps a damaged rune type within the types.
  Selected_Rune_No = Weapon::Load(store(), selection().Weapon_Detail_Slot).Rune_Code.at(socket - 1);
  int grade = 0;
  // Rows were added from grade 1 upwards, so raising the grade before its use gives the first row
  // grade 1. A stock of 3 reads "3 / 1", as one rune is needed.
  for (const Row& row : rows_) {
    const int held = keys::RuneCount(Selected_Rune_No, ++grade).Get(store());
    row.rune->SetSprite(RuneSpritePath(Selected_Rune_No));
    row.name->SetText(Format("{0} {1} {2}", Common::GetGradeName(lang(), grade),
                             lang().getText(NumberedKey("Rune_", Selected_Rune_No)), lang().getText("Rune")));
    row.count->SetText(Format("{0} / 1", held));
    row.count->color = held > 0 ? ui::kCream : ui::kBad;
  }
  window_.Show();
}

void RuneWindow::InsertRune_Step_1(int grade) {
  // Rows without stock can still be tapped, so the refusal happens here, before a grade is
  // remembered.
  if (keys::RuneCount(Selected_Rune_No, grade).Get(store()) < 1) return system().ShowMessage("Menu_Manager_138");
  Selected_Rune_Grade = grade;
  system().OpenConfirm("InsertRune", lang().getText("Menu_Manager_137"));
}

void RuneWindow::InsertRune_Step_2() {
  CloseRuneInsert();
  // InsertRune reads the socket's rune type and the stock again from the store, so this step
  // passes just the slot, socket and grade. If it refuses, the window is already closed and
  // nothing else is redrawn.
  if (!InsertRune(store(), selection().Weapon_Detail_Slot, Selected_Rune_Slot_No, Selected_Rune_Grade)) return;
  sound().CallClipByName("InsertRune");
  screen().detail().OpenWeaponInfoDetail(selection().Weapon_Detail_Slot);
  screen().unit_info().OpenUnitInfo(StatChanges::Marked);
}

}  // namespace tormalune

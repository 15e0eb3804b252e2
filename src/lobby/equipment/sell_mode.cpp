/*
 * Runs the mode in which many pieces are sold at once, for a list that supplies its layout and
 * callbacks through the spec. Switch enters and leaves the mode: it drops the picks, swaps the
 * buttons and reports to the list. While the mode is on, TogglePick collects single tiles and the
 * toggles mark whole grades in the store; confirming sells both. The constructor does not set the
 * buttons' visibility, so the list has to call Offer and SellSelect_Cancel before it is shown.
 */
#include "lobby/equipment/sell_mode.h"

#include <algorithm>

#include "core/keys.h"
#include "lobby/equipment/inventory_rules.h"
#include "lobby/widgets/check_box.h"
#include "shell/items/item_texts.h"
#include "shell/items/weapon_tile.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr float kRowHeight = 48;
constexpr float kGap = 6;
constexpr float kToggleGap = 3;
/// Below this the caption of the toggles could not be read, so narrow rows keep small toggles.
constexpr float kLeastCaption = 100;

/// A thumb's print, if the row leaves the caption room.
float ToggleSide(float grades_width) {
  // With a width of 420, five thumb-sized toggles fit if a thumb's side is at most (420 - 100) / 5
  // - 3 = 61. Otherwise the side is 48, and the caption gets 420 - 5 * 51 = 165.
  return grades_width - kMaxItemGrade * (ui::kThumbSide + kToggleGap) >= kLeastCaption ? ui::kThumbSide : kRowHeight;
}

}  // namespace

// The group's position is read from spec_, as the parameter has been moved from by then. This
// needs spec_ to stay declared before grades_.
SellMode::SellMode(Menu_Manager_Cntr& menu, Node& panel, SellModeSpec spec)
    : LobbyScreen(menu), spec_(std::move(spec)), grades_(ui::AddGroup(panel, "SellAll", {.at = spec_.grades_at})) {
  if (spec_.grades_width <= 0) spec_.grades_width = spec_.row_width;
  const float side = ToggleSide(spec_.grades_width);
  for (int grade = 1; grade <= kMaxItemGrade; ++grade) AddGradeToggle(grade, side);
  ui::AddText(grades_, "Txt",
              {.at = {-spec_.grades_width / 2, 0},
               .size = {spec_.grades_width - kMaxItemGrade * (side + kToggleGap), side},
               .key = "Equipment_WholeGrades",
               .style = ui::kCaption,
               .align = Align::Left});

  // Here side is -1 for left or 1 for right and hides the toggles' side. A row of 346 gives
  // centres at -88 and 88 and a width of 170, which leaves the gap of 6. Start and confirm share
  // the right half and are shown in turn.
  const auto add_button = [&](std::string name, float side, ui::ButtonStyle style, std::string_view key,
                              Action on_tap) {
    return &ui::AddButton(panel, std::move(name),
                          {.at = spec_.buttons_at + Vec2{side * (spec_.row_width + kGap) / 4, 0},
                           .size = {(spec_.row_width - kGap) / 2, ui::kThumbSide},
                           .style = style,
                           .key = key,
                           .font_size = 20,
                           .on_tap = std::move(on_tap)});
  };
  start_ = add_button("Btn_SelectSell", 1, ui::ButtonStyle::Neutral, "Equipment_SellMany", [this] { SellSelect(); });
  cancel_ = add_button("Btn_Cancel", -1, ui::ButtonStyle::Neutral, "Shell_Cancel", [this] { SellSelect_Cancel(); });
  confirm_ = add_button("Btn_Confirm", 1, ui::ButtonStyle::Danger, "Equipment_Sell", [this] { SellSelect_Confirm(); });
}

void SellMode::AddGradeToggle(int grade, float side) {
  // Counts back from the right edge: at width 420 and side 48, grade 5 sits at 186 and grade 1 at
  // 186 - 4 * 51 = -18.
  const float x = (spec_.grades_width - side) / 2 - (side + kToggleGap) * static_cast<float>(kMaxItemGrade - grade);
  ui::ItemFrame& toggle =
      ui::AddItemFrame(grades_, NumberedKey("Btn_WeaponGrade_", grade),
                       {.at = {x, 0}, .size = side, .on_tap = [this, grade] { SelectWeaponSellGrade(grade); }});
  toggle.SetItem({}, grade);
  grade_checks_.push_back(&AddCheckBox(toggle, {}, 24));
}

void SellMode::Offer(bool offered) {
  // Remembered so that Switch can bring the start button back when the mode ends.
  offered_ = offered;
  start_->SetVisible(offered && !SelectSell_YN);
}

void SellMode::Switch(bool on) {
  // Set first, because Offer and the list's on_switched callback both read the mode.
  SelectSell_YN = on;
  for (const Pick& pick : OD_SelectSell) pick.tile->SetPicked(false);
  OD_SelectSell.clear();

  Offer(offered_);
  cancel_->SetVisible(on);
  confirm_->SetVisible(on);
  grades_.SetVisible(on);
  int grade = 0;
  // Read from the store again, since another list may have changed the shared marks.
  for (Image* check : grade_checks_) check->SetVisible(keys::WeaponSellGrade(++grade).Get(store()));
  spec_.on_switched();
}

void SellMode::SellSelect() {
  system().ShowMessage("Menu_Manager_15");
  Switch(true);
}

void SellMode::TogglePick(const WeaponSlot& slot, WeaponTile& tile) {
  // Putting back is tried first, so a second tap on a picked tile returns before the checks for
  // free and locked slots.
  if (std::erase_if(OD_SelectSell, [&](const Pick& pick) { return pick.slot == slot; }) > 0)
    return tile.SetPicked(false);
  if (slot.IsFree(store())) return;
  if (slot.Lock_YN().Get(store())) return system().ShowMessage("Equipment_LockedPick");
  OD_SelectSell.push_back({slot, &tile});
  tile.SetPicked(true);
}

void SellMode::SelectWeaponSellGrade(int grade) {
  const bool marked = !keys::WeaponSellGrade(grade).Get(store());
  keys::WeaponSellGrade(grade).Set(store(), marked);
  grade_checks_[static_cast<std::size_t>(grade - 1)]->SetVisible(marked);
  if (marked) system().OpenSystemMessage(spec_.grade_notice(ColoredGradeName(lang(), grade)));
}

void SellMode::SellSelect_Confirm() {
  if (!OD_SelectSell.empty()) sound().CallClipByName("CoinMulty");
  // The picks are not cleared here; the list's on_sold has to leave the mode, as TempInvenScreen
  // does through OpenTempInven.
  for (const Pick& pick : OD_SelectSell) SellPiece(store(), pick.slot);
  SellMarkedGrades(store(), spec_.slots_on_show());
  menu().GoldAndDiamondUpdate();
  spec_.on_sold();
}

}  // namespace tormalune

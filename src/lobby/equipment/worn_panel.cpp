/*
 * Shows the current unit among its worn pieces, with the set bonuses they earn and the buttons
 * that change what it wears. The panel keeps no copy of the unit: each redraw asks for unit_no()
 * and reads the store. ShowUnit also renews the design check box, OpenUnitWeaponSlot renews the
 * tiles and the bonuses, and RefreshUnitWeaponOneSlot renews a single tile and leaves the bonus
 * text as it is. ShowSelection changes just the marks on the tiles.
 */
#include "lobby/equipment/worn_panel.h"

#include "appearance/figure.h"
#include "lobby/equipment/equip_rules.h"
#include "lobby/room/lobby_room.h"
#include "lobby/widgets/check_box.h"
#include "shell/behaviours.h"
#include "shell/items/item_texts.h"
#include "shell/items/weapon_tile.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr float kInnerWidth = UnitShowcase::kInnerWidth;
constexpr float kButtonY = -282;
constexpr float kButtonHeight = 58;
constexpr float kButtonGap = 6;
/// The toggle's box takes room from its label, so its button is the widest, and its label never wraps.
constexpr float kPlainButtonWidth = 126;
// Takes what the row has left: two plain buttons of 126 and two gaps of 6 use up 264. Widening the
// plain buttons therefore narrows this one.
constexpr float kToggleButtonWidth = kInnerWidth - 2 * (kPlainButtonWidth + kButtonGap);
constexpr float kCheckBoxSide = 24;
constexpr float kLeastLabelSize = 12;

}  // namespace

// The showcase is built inside panel_, so panel_ must stay declared before showcase_ in the class.
WornPanel::WornPanel(EquipmentScreen& screen)
    : EquipmentPanel(screen),
      panel_(ui::AddPanel(screen.root(), "Visual", {.at = {kWornX, kColumnY}, .size = UnitShowcase::kPanelSize})),
      showcase_(panel_, [&screen](int slot_no) { screen.ClickUnitWeaponSlot(slot_no); }) {
  Image& sets =
      ui::AddPanel(panel_, "SetOption", {.at = {0, -200}, .size = {kInnerWidth, 94}, .style = ui::PanelStyle::Inset});
  const Vec2 text_size = sets.size - Vec2{16, 2};
  // Shares its place with no_set_bonus_, and ShowAddedSetEffect shows that hint when this text is
  // empty.
  set_bonuses_ = &ui::AddText(
      sets, "Txt_SetOption_Value",
      {.at = {-text_size.x / 2, 0}, .size = text_size, .align = Align::Left, .color = ui::kSky, .font_size = 18});
  no_set_bonus_ =
      &ui::AddText(sets, "Txt_None", {.size = text_size, .key = "Equipment_NoSetBonus", .style = ui::kCaption});
  BuildArrows(panel_);
  BuildButtons(panel_);
}

void WornPanel::BuildArrows(Node& panel) {
  // The step is both the direction passed on and the side of the panel: -1 stands left, 1 stands
  // right.
  for (const int step : {-1, 1}) {
    ui::AddButton(panel, step < 0 ? "Btn_Prev" : "Btn_Next",
                  {.at = {static_cast<float>(step) * (kInnerWidth / 2 - 29), 273},
                   .size = {58, 58},
                   .icon = step < 0 ? ui::art::kPrev : ui::art::kNext,
                   .on_tap = [this, step] { screen().WeaponScreenNextOrPrev(step); }});
  }
}

void WornPanel::BuildButtons(Node& panel) {
  // Running left edge of the next button, advanced by each call of add_button. The calls must
  // therefore come in order from left to right; the second button starts 126 + 6 = 132 after the
  // first.
  float left = -kInnerWidth / 2;
  const auto add_button = [&left](Node& parent, std::string name, float width, ui::ButtonStyle style,
                                  std::string_view key, Action on_tap) -> ui::PushButton& {
    ui::PushButton& button = ui::AddButton(parent, std::move(name),
                                           {.at = {left + width / 2, kButtonY},
                                            .size = {width, kButtonHeight},
                                            .style = style,
                                            .key = key,
                                            .font_size = 19,
                                            .on_tap = std::move(on_tap)});
    left += width + kButtonGap;
    return button;
  };
  add_button(panel, "Btn_AutoEquip", kPlainButtonWidth, ui::ButtonStyle::Action, "Equipment_AutoEquip", [this] {
    menu().AutoEquip();
    // Any of the slots may have changed, so the whole screen is opened anew.
    screen().OpenWeaponScreen();
  });
  add_button(panel, "Btn_UnAutoEquip", kPlainButtonWidth, ui::ButtonStyle::Neutral, "Equipment_UnequipAll", [this] {
    menu().UnAutoEquip();
    screen().OpenWeaponScreen();
  });
  ui::PushButton& design =
      add_button(ui::AddGroup(panel, "WeaponSkin"), "Btn_WeaponSkin", kToggleButtonWidth, ui::ButtonStyle::Neutral,
                 "Equipment_FixDesign", [this] { WeaponSkinButtonClick(); });
  // Works on a copy of the label's present style, so what the button style chose for it is kept
  // apart from the wrapping and the least size.
  TextStyle one_line = design.label().style();
  one_line.wrap = false;
  one_line.min_size = kLeastLabelSize;
  design.label().SetStyle(one_line);
  // The toggle's box stands in the place of the button's icon, left of its label.
  design.SetIcon(ui::art::kRound);
  // The icon is made invisible and serves as the parent that holds the check box in place.
  design.icon().color = kClear;
  design_check_ = &AddCheckBox(design.icon(), {}, kCheckBoxSide);
}

void WornPanel::ShowUnit() {
  showcase_.Show(unit_no());
  design_check_->SetVisible(IsWeaponDesignFixed(store(), unit_no()));
  ShowAddedSetEffect();
}

void WornPanel::OpenUnitWeaponSlot() {
  showcase_.ShowSlots(unit_no());
  ShowAddedSetEffect();
}

void WornPanel::RefreshUnitWeaponOneSlot(int slot_no) {
  // Slot numbers start at 1 and tiles at 0, so slot 1 is tile 0. A slot number of 0 would wrap to
  // a huge index, which at() rejects.
  showcase_.tiles().at(static_cast<std::size_t>(slot_no - 1))->ShowWorn(unit_no(), slot_no);
}

// Lists the set code of each occupied slot, repeats included: two pieces of one set enter it
// twice. Free slots are left out.
void WornPanel::ShowAddedSetEffect() {
  std::vector<ArmorSetCode> worn;
  for (int slot_no = 1; slot_no <= kEquipmentSlotCount; ++slot_no) {
    const WeaponSlot slot = WeaponSlot::Worn(unit_no(), slot_no);
    if (!slot.IsFree(store())) worn.push_back(slot.SetCode().Get(store()));
  }
  set_bonuses_->SetText(EarnedSetBonusText(lang(), worn));
  no_set_bonus_->SetVisible(set_bonuses_->text().empty());
}

// The unit is drawn in two places, and both must follow a change of weapon or design.
void WornPanel::ChangeWeapon() {
  showcase_.figure().ShowWeaponsOf(unit_no());
  menu().room().ChangeWeapon(unit_no());
}

void WornPanel::ShowSelection() {
  int slot_no = 0;
  for (WeaponTile* tile : showcase_.tiles()) {
    // The number is raised inside this comparison, so this line has to run before the next one
    // uses it. One mark shows the slot chosen on the screen, the other the piece on the detail
    // card.
    tile->SetChosen(++slot_no == selection().Screen_Weapon_SlotNo);
    // Compares whole slots and not just numbers, since an inventory slot can have the same number
    // as a worn one.
    SetTwinkle(tile->picture(), selection().Weapon_Detail_Slot == WeaponSlot::Worn(unit_no(), slot_no));
  }
}

void WornPanel::WeaponSkinButtonClick() {
  const WeaponDesignChange change = ToggleWeaponDesign(store(), unit_no());
  // Any result but Fixed clears the box. A result other than Fixed and NoWeapon gives no message.
  design_check_->SetVisible(change == WeaponDesignChange::Fixed);
  if (change == WeaponDesignChange::Fixed) system().ShowMessage("Menu_Manager_41");
  if (change == WeaponDesignChange::NoWeapon) system().ShowMessage("Equipment_NoWeaponToFix");
  ChangeWeapon();
}

}  // namespace tormalune

/*
 * Shows one chosen piece on a card and carries out what its buttons ask: equip, take off, lock,
 * sell, reroll or open the upgrade window. The choice lives in the shared
 * selection().Weapon_Detail_Slot, which opening the card writes, closing resets and slot() reads
 * afresh. The rule functions change the store, after which the panels concerned are redrawn and
 * the card is either reopened or closed. Selling and rerolling take two steps joined by a confirm
 * name: the first checks and asks, the second acts.
 */
#include "lobby/equipment/weapon_detail_panel.h"

#include "core/keys.h"
#include "core/unit_keys.h"
#include "lobby/equipment/equip_rules.h"
#include "lobby/equipment/inventory_panel.h"
#include "lobby/equipment/rune_window.h"
#include "lobby/equipment/smithing_rules.h"
#include "lobby/equipment/unit_info_panel.h"
#include "lobby/equipment/upgrade_window.h"
#include "lobby/equipment/worn_panel.h"
#include "shell/items/set_info_screen.h"
#include "shell/items/weapon_card.h"
#include "shell/ui/kit.h"

namespace tormalune {

// The callbacks look up the slot when they are tapped, so one card serves whichever piece is open.
// The socket callback refers to the screen itself, not to the parameter, and stays usable as long
// as the screen lives.
WeaponDetailPanel::WeaponDetailPanel(EquipmentScreen& screen)
    : EquipmentPanel(screen),
      card_(screen.root().Add<WeaponCard>(
          "Info",
          WeaponCardSpec{.at = {kDetailX, kColumnY},
                         .kind = WeaponCardKind::Equipment,
                         .on_set_info = [this] { menu().set_info().OpenSetInfo(slot().SetCode().Get(store())); },
                         .on_close = [this] { CloseWeaponDetail(); },
                         .on_socket = [&screen](int socket) { screen.runes().OpenRuneInsert(socket); }})) {
  card_.Hide();
  BuildButtons();
  // These names must match those given to OpenConfirm in the first steps. The handlers are
  // registered once and act on the slot that is selected when the answer comes.
  system().OnConfirm("SellWeapon", [this] { SellWeapon_Step_2(); });
  system().OnConfirm("OptionChange", [this] { WeaponOptionChange_Step_2(); });
}

void WeaponDetailPanel::BuildButtons() {
  constexpr float kUpperY = 30;
  constexpr float kLowerY = -30;
  Node& foot = card_.foot();
  ui::AddButton(foot, "Btn_Upgrade",
                {.at = {-99, kUpperY},
                 .size = {190, 58},
                 .style = ui::ButtonStyle::Action,
                 .key = "Equipment_Upgrade",
                 .on_tap = [this] { screen().upgrade().OpenWeaponUpgrade(); }});
  Button& reroll = ui::AddButton(foot, "Btn_ChangeOption",
                                 {.at = {99, kUpperY}, .size = {190, 58}, .key = "Equipment_Reroll", .on_tap = [this] {
                                    WeaponOptionChange_Step_1();
                                  }});
  // The label moves left to leave room for the ticket icon and its count.
  reroll.Find("Txt")->position.x = -22;
  ui::AddImage(reroll, "Img_Ticket", {.at = {68, 10}, .size = {34, 34}, .sprite = "Sprite/UI/Icon/Item/OptionTicket"});
  tickets_ =
      &ui::AddText(reroll, "Txt_Count",
                   {.at = {90, -10}, .size = {50, 24}, .style = ui::OneLine(ui::kTag, 6), .align = Align::Right});

  lock_ = &ui::AddButton(
      foot, "Btn_Lock",
      {.at = {-165, kLowerY}, .size = {58, 58}, .icon = ui::art::kLock, .on_tap = [this] { LockWeapon(); }});
  ui::AddButton(foot, "Btn_Sell",
                {.at = {-66, kLowerY},
                 .size = {124, 58},
                 .style = ui::ButtonStyle::Danger,
                 .key = "Equipment_Sell",
                 .on_tap = [this] { SellWeapon_Step_1(); }});
  equip_ = &ui::AddButton(
      foot, "Btn_Equip",
      {.at = {99, kLowerY}, .size = {190, 58}, .style = ui::ButtonStyle::Primary, .font_size = 26, .on_tap = [this] {
         EquipWeapon();
       }});
  // Hangs on the card and not on the foot, whose place it takes, because the foot is hidden while
  // selling.
  selling_hint_ = &ui::AddText(card_, "Txt_Selling",
                               {.at = foot.position,
                                .size = {WeaponCard::kInnerWidth - 20, 100},
                                .key = "Menu_Manager_15",
                                .style = ui::kCaption});
}

// The slot comes by value because callers pass slot(), a reference into the very selection that is
// overwritten here.
void WeaponDetailPanel::OpenWeaponInfoDetail(WeaponSlot shown) {
  const Weapon piece = Weapon::Load(store(), shown);
  // An empty piece is turned away before it is stored as the selection, and the close also clears
  // the earlier choice.
  if (piece.empty()) return CloseWeaponDetail();
  // The parameter is moved from here, so the lines below must use piece or slot().
  selection().Weapon_Detail_Slot = std::move(shown);
  card_.ShowPiece(piece, UnitKeys(unit_no()).Tribe().Get(store()));
  card_.foot().SetVisible(!screen().inventory().IsSelling());
  selling_hint_->SetVisible(screen().inventory().IsSelling());
  lock_->SetStyle(piece.Lock_YN ? ui::ButtonStyle::Primary : ui::ButtonStyle::Neutral);
  // IsWorn reads the selection, so this has to follow the assignment above.
  equip_->SetLabel(lang().getText(IsWorn() ? "Menu_Manager_20" : "Menu_Manager_21"));
  tickets_->SetText("X " + NumberText(keys::OptionTicket().Get(store())));
  // Pops in just when the card was hidden; a reopening after a lock or reroll redraws it in place.
  if (!card_.visible()) ui::PopIn(card_);
  card_.Show();
  screen().ShowSelection();
}

void WeaponDetailPanel::CloseWeaponDetail() {
  // Cleared before ShowSelection, which would otherwise mark the old piece again.
  selection().Weapon_Detail_Slot = {};
  card_.Hide();
  screen().runes().CloseRuneInsert();
  screen().ShowSelection();
}

// Serves both directions of one button. A refused move leaves the card open with its message.
void WeaponDetailPanel::EquipWeapon() {
  if (IsWorn()) return Unequip();
  switch (EquipFromInventory(store(), slot(), unit_no(), selection().Screen_Weapon_SlotNo)) {
    // The selection still names the inventory slot that the piece came from, and that is the tile
    // to redraw.
    case EquipResult::Equipped: return FinishMove("EquipWeapon", slot().slot_no());
    case EquipResult::FloorTooDeep:
      return system().OpenSystemMessage(lang().Format("Menu_Manager_48", slot().Floor_Limit().Get(store())));
    case EquipResult::CannotWear:
      return system().OpenSystemMessage(
          CannotWearText(lang(), slot().Type().Get(store()), menu().ScreenUnitClass.Class));
  }
}

void WeaponDetailPanel::Unequip() {
  const int inventory_slot_no = UnequipToInventory(store(), slot());
  // Zero stands for no inventory slot, so there is no tile to refresh and the card stays open.
  if (inventory_slot_no == 0) return system().ShowMessage("Menu_Manager_47");
  FinishMove("UnEquipWeapon", inventory_slot_no);
}

// The number is the inventory slot that was emptied by equipping or filled by taking off. Closing
// comes last because it resets the selection.
void WeaponDetailPanel::FinishMove(std::string_view clip, int inventory_slot_no) {
  sound().CallClipByName(clip);
  screen().inventory().RefreshInvenOneSlot(inventory_slot_no);
  screen().ShowWornChange();
  CloseWeaponDetail();
}

void WeaponDetailPanel::LockWeapon() {
  const bool locked = !slot().Lock_YN().Get(store());
  slot().Lock_YN().Set(store(), locked);
  sound().CallClipByName(locked ? "Lock" : "UnLock");
  if (IsWorn()) {
    screen().worn().RefreshUnitWeaponOneSlot(slot().slot_no());
  } else {
    screen().inventory().RefreshInvenOneSlot(slot().slot_no());
  }
  // Reopening the card on the same slot restyles the lock button from the stored value.
  OpenWeaponInfoDetail(slot());
}

void WeaponDetailPanel::SellWeapon_Step_1() {
  // A locked piece is refused before the question is asked.
  if (slot().Lock_YN().Get(store())) return system().ShowMessage("Menu_Manager_45");
  system().OpenConfirm("SellWeapon", lang().Format("Menu_Manager_46", slot().Price().Get(store())));
}

void WeaponDetailPanel::SellWeapon_Step_2() {
  sound().CallClipByName("Coin");
  SellPiece(store(), slot());
  menu().GoldAndDiamondUpdate();
  // The selection names a place and not the piece, so it still tells which tile to redraw after
  // the sale. It must not be reset before that.
  if (IsWorn()) {
    screen().ShowWornChange();
  } else {
    screen().inventory().RefreshInvenOneSlot(slot().slot_no());
  }
  CloseWeaponDetail();
}

void WeaponDetailPanel::WeaponOptionChange_Step_1() {
  const int tickets = keys::OptionTicket().Get(store());
  if (tickets < 1) {
    return system().OpenSystemMessage(lang().getText("Menu_Manager_179") + "\n" + lang().getText("Menu_Manager_180"));
  }
  system().OpenConfirm("OptionChange", lang().Format("Menu_Manager_181", tickets));
}

// Reopening the card brings up the new options and the ticket count, and the unit's figures are
// then shown with their changes marked.
void WeaponDetailPanel::WeaponOptionChange_Step_2() {
  RerollOptions(store(), menu().items(), slot());
  OpenWeaponInfoDetail(slot());
  system().ShowMessage("Menu_Manager_182");
  screen().unit_info().OpenUnitInfo(StatChanges::Marked);
}

}  // namespace tormalune

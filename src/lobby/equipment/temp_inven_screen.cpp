/*
 * Shows the overflow page by page and lets pieces be taken or sold, singly from a card or many at
 * once through SellMode. OpenTempInven is the one redraw: opening, turning a page, taking and both
 * ways of selling end in it, and it also leaves the sell mode and closes the card. The page number
 * and the number of the piece on the card are the shared state, and the slots are worked out from
 * them when needed.
 */
#include "lobby/equipment/temp_inven_screen.h"

#include <algorithm>

#include "lobby/equipment/inventory_rules.h"
#include "shell/items/set_info_screen.h"
#include "shell/items/weapon_card.h"
#include "shell/items/weapon_tile.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

// Fifteen columns run from -574 to -574 + 14 * 82 = 574, so the grid is centred on the panel.
constexpr ui::Grid kTiles{.first = {-574, 259}, .step = {82, 89}, .columns = 15};
constexpr float kTileSize = 78;
constexpr float kFootY = -274;
constexpr TileMarks kMarks{.value = TileValue::RoundedUp, .set_code = true, .is_new = true};

}  // namespace

TempInvenScreen::TempInvenScreen(Menu_Manager_Cntr& menu)
    : LobbyScreen(menu),
      screen_(ui::AddScreen(ui::AddCanvas(scene(), "Canvas_TempInven", ui::Layer::Screen), "Screen_TempInven",
                            {.key = "Lobby_Storage", .on_back = [this] { CloseTempInven(); }})),
      panel_(ui::AddPanel(screen_, "Inven", {.at = {0, -30}, .size = {1256, 636}})),
      selling_(menu, panel_, SellingSpec()) {
  menu.AddWallet(screen_.top_bar());
  BuildList();
  BuildCard();
  system().OnConfirm("SellTempWeapon", [this] { SellTempWeapon_Step_2(); });
  system().OnBack(BackOrder::Overflow, screen_, [this] { CloseTempInven(); });
}

// Called while selling_ is being constructed, before BuildList and BuildCard have set the pointers
// that on_switched uses. The callbacks must therefore not run until the constructor is done.
SellModeSpec TempInvenScreen::SellingSpec() {
  return {.grades_at = {40, kFootY},
          .buttons_at = {440, kFootY},
          .grades_width = 420,
          .grade_notice = [this](const std::string& grade) { return lang().Format("Menu_Manager_193", grade); },
          .slots_on_show = [this] { return TempInvenPageSlots(ShowingTempInvenPage); },
          .on_switched =
              [this] {
                CloseTempWeaponInfo();
                // The hint lies across the same foot row as the grade toggles, so it gives way to
                // them while selling.
                hint_->SetVisible(!selling_.IsOn() && !empty_->visible());
              },
          .on_sold = [this] { OpenTempInven(); }};
}

void TempInvenScreen::BuildList() {
  for (int i = 0; i < kTempInvenPageSize; ++i) {
    // The socket is separate from the tile, so hiding the tile of a free slot does not hide its
    // place.
    AddTileSocket(panel_, kTiles.At(i), {kTileSize, kTileSize});
    const ui::ItemFrameSpec tile{
        .at = kTiles.At(i), .size = kTileSize, .on_tap = [this, i] { ClickTempInvenSlot(i + 1); }};
    tiles_.push_back(&panel_.Add<WeaponTile>(NumberedKey("Slot_", i + 1), tile));
  }
  pager_ = &ui::AddPager(panel_, "Page", {.at = {-486, kFootY}, .on_turn = [this](int step) { TempInvenPage(step); }});
  hint_ = &ui::AddText(panel_, "Txt_Hint",
                       {.at = {40, kFootY}, .size = {760, 52}, .key = "Equipment_OverflowHint", .color = ui::kDim});
  empty_ = &ui::AddText(panel_, "Txt_Empty", {.at = {0, 36}, .size = {1000, 80}, .style = ui::kOnArt});
}

void TempInvenScreen::BuildCard() {
  popup_ = &ui::AddGroup(screen_, "TempWeaponInfo");
  // A card over the whole screen, as a window is: a tall window's margin is the shade's.
  popup_->Attach<ui::KeepsLayout>();
  ui::AddShade(*popup_);
  card_ = &popup_->Add<WeaponCard>(
      "Info", WeaponCardSpec{.at = {0, -20},
                             .kind = WeaponCardKind::Overflow,
                             .on_set_info = [this] { menu().set_info().OpenSetInfo(showing().SetCode().Get(store())); },
                             .on_close = [this] { CloseTempWeaponInfo(); }});
  ui::AddButton(
      card_->foot(), "Btn_Sell",
      {.at = {-114, 0}, .size = {160, 58}, .style = ui::ButtonStyle::Danger, .key = "Equipment_Sell", .on_tap = [this] {
         SellTempWeapon_Step_1();
       }});
  ui::AddButton(
      card_->foot(), "Btn_Get",
      {.at = {84, 0}, .size = {220, 58}, .style = ui::ButtonStyle::Primary, .key = "Equipment_Take", .on_tap = [this] {
         GetTempInvenWeapon();
       }});
}

void TempInvenScreen::OpenTempInven() {
  // Slots and tiles are paired by index, so the page's slots must not outnumber the tiles built in
  // BuildList.
  const std::vector<WeaponSlot> slots = TempInvenPageSlots(ShowingTempInvenPage);
  bool any = false;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Weapon piece = Weapon::Load(store(), slots[i]);
    tiles_[i]->SetVisible(!piece.empty());
    if (piece.empty()) continue;
    tiles_[i]->ShowPiece(piece, kMarks);
    any = true;
  }
  // An empty overflow still shows its one page, rather than "1 / 0".
  pager_->SetPage(ShowingTempInvenPage, std::max(1, TempInvenPageCount(store())));
  pager_->prev().SetInteractable(CanTurn(-1));
  pager_->next().SetInteractable(CanTurn(1));
  // The gate stays shut for pieces on other pages too, so an empty page must not pass for an empty list.
  if (!any)
    empty_->SetText(
        lang().getText(TempInvenHoldsPiece(store()) ? "Equipment_OverflowElsewhere" : "Equipment_OverflowEmpty"));
  // Has to come before SellSelect_Cancel, whose on_switched callback reads this visibility to
  // decide on the hint. Offer comes first too, because leaving the mode shows the start button
  // according to the last offer.
  empty_->SetVisible(!any);
  selling_.Offer(any);
  selling_.SellSelect_Cancel();
  screen_.Show();
}

bool TempInvenScreen::CanTurn(int step) const {
  // On page 2 of 2, back is allowed and forward is not; with no pages at all, page 1 allows
  // neither.
  return step < 0 ? ShowingTempInvenPage > 1 : ShowingTempInvenPage < TempInvenPageCount(store());
}

void TempInvenScreen::TempInvenPage(int step) {
  if (CanTurn(step)) ShowingTempInvenPage += step;
  // Redrawing also drops the picks, which point at tiles that are about to show another page's
  // pieces.
  OpenTempInven();
}

void TempInvenScreen::ClickTempInvenSlot(int tile_no) {
  // Slots are numbered from 1 across the pages: tile 3 on page 2 is kTempInvenPageSize + 3.
  const WeaponSlot slot = WeaponSlot::TempInven((ShowingTempInvenPage - 1) * kTempInvenPageSize + tile_no);
  WeaponTile& tile = *tiles_[static_cast<std::size_t>(tile_no - 1)];
  // Tested first, so picking a piece for sale leaves its new mark in place.
  if (selling_.IsOn()) return selling_.TogglePick(slot, tile);
  tile.HideNewMark();
  slot.New_YN().Set(store(), false);
  OpenTempWeaponInfo(slot);
}

void TempInvenScreen::OpenTempWeaponInfo(const WeaponSlot& slot) {
  const Weapon piece = Weapon::Load(store(), slot);
  popup_->SetVisible(!piece.empty());
  if (piece.empty()) return system().ShowMessage("Menu_Manager_159");
  // Set once the slot is known to hold a piece; taking, selling and the set info then act on this
  // number through showing().
  ShowingTempInvenNo = slot.slot_no();
  card_->ShowPiece(piece);
  ui::PopIn(*card_);
}

void TempInvenScreen::GetTempInvenWeapon() {
  // When the inventory is full the card stays open, and the message names the piece's type. Other
  // results redraw the page, which closes the card.
  if (TakeFromTempInven(store(), menu().items(), showing()) != TakeResult::InventoryFull) return OpenTempInven();
  const std::string type_name = Common::GetWeaponTypeName(lang(), showing().Type().Get(store()));
  system().OpenSystemMessage(lang().Format("Menu_Manager_160", type_name));
}

void TempInvenScreen::SellTempWeapon_Step_1() {
  // The confirmation returns through the handler registered in the constructor under this name,
  // and ShowingTempInvenNo still tells step 2 which piece to sell.
  system().OpenConfirm("SellTempWeapon", lang().Format("Menu_Manager_46", showing().Price().Get(store())));
}

void TempInvenScreen::SellTempWeapon_Step_2() {
  sound().CallClipByName("Coin");
  SellPiece(store(), showing());
  menu().GoldAndDiamondUpdate();
  OpenTempInven();
}

}  // namespace tormalune

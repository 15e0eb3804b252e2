/*
 * Draws one type's inventory as a fixed set of tiles and handles taps on them. The type comes from
 * the screen's shared selection, so a change of type needs only a new call of OpenWeaponInven.
 * Pieces are read from the store at each draw, and the count is then taken from the tiles that are
 * visible, so the tiles have to be drawn before ShowCount runs. Selling is left to SellMode, which
 * calls back here to list the slots, switch the controls and redraw.
 */
#include "lobby/equipment/inventory_panel.h"

#include <algorithm>

#include "core/keys.h"
#include "core/weapon.h"
#include "lobby/equipment/weapon_detail_panel.h"
#include "shell/behaviours.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr int kSlotCount = Data_Manager_Cntr::Max_InvenSize;
constexpr float kWidth = 374;
constexpr float kInnerWidth = 346;
// Four columns, centred: x runs -132, -44, 44, 132. The steps leave 6 between tiles of width 82
// and 3 between tiles of height 74.
constexpr ui::Grid kTiles{.first = {-132, 174}, .step = {88, 77}, .columns = 4};
constexpr float kTitleY = 288;
constexpr float kUpperRowY = 244;
constexpr float kLowerRowY = -282;

}  // namespace

InventoryPanel::InventoryPanel(EquipmentScreen& screen)
    : EquipmentPanel(screen),
      panel_(ui::AddPanel(screen.root(), "Inven", {.at = {kInventoryX, kColumnY}, .size = {kWidth, kColumnHeight}})),
      selling_(menu(), panel_, SellingSpec()),
      type_window_(screen.root().Add<WeaponTypeWindow>(
          "Window_WeaponType", [&screen](WeaponType chosen) { screen.ChangeInvenType(chosen); })),
      sort_window_(
          screen.root().Add<SortWindow>("Popup_Sort", [this](InventoryOrder order) { ChangeSortType(order); })) {
  sockets_ = &ui::AddGroup(panel_, "Sockets");
  for (int i = 0; i < kSlotCount; ++i) {
    AddTileSocket(*sockets_, kTiles.At(i), kTileSize);
    // The index is captured by value, so each tile keeps its own number; tile 0 stands for slot 1.
    const ui::ItemFrameSpec tile{
        .at = kTiles.At(i), .size = kTileSize.y, .on_tap = [this, i] { ClickInvenWeaponSlot(i + 1); }};
    tiles_.push_back(&panel_.Add<WeaponTile>(NumberedKey("Slot_", i + 1), tile, kTileSize.x));
  }
  BuildControls();
  // The windows stand in the middle of the screen, over all of the panel.
  type_window_.SetParent(panel_);
  sort_window_.SetParent(panel_);
  system().OnBack(BackOrder::WeaponType, type_window_, [this] { type_window_.CloseWeaponType(); });
  system().OnBack(BackOrder::SortPopup, sort_window_, [this] { sort_window_.CloseSortType(); });
}

// Built while the panel is still being constructed, when the buttons are null pointers. The
// callbacks read the members and the type only when they run, so on_switched must not be called
// before BuildControls is done.
SellModeSpec InventoryPanel::SellingSpec() {
  return {.grades_at = {0, kUpperRowY},
          .buttons_at = {0, kLowerRowY},
          .row_width = kInnerWidth,
          .grade_notice =
              [this](const std::string& grade) {
                return lang().Format("Menu_Manager_191", grade, Common::GetWeaponTypeName(lang(), type())) + "\n" +
                       lang().getText("Menu_Manager_192");
              },
          .slots_on_show = [this] { return HeldSlots(store(), type()); },
          .on_switched =
              [this] {
                // The selling controls take the same two rows as these buttons, so only one set
                // may be on show.
                type_button_->SetVisible(!IsSelling());
                sort_button_->SetVisible(!IsSelling());
                screen().detail().CloseWeaponDetail();
              },
          .on_sold = [this] { OpenWeaponInven(); }};
}

void InventoryPanel::BuildControls() {
  constexpr float kEdge = kInnerWidth / 2 - 4;
  label_ = &ui::AddText(ui::AddGroup(panel_, "LB_WeaponType"), "Txt_WeaponType",
                        {.at = {-kEdge, kTitleY}, .size = {276, 34}, .style = ui::kHeading, .align = Align::Left});
  count_ = &ui::AddText(panel_, "Txt_Count", {.at = {kEdge, kTitleY}, .align = Align::Right, .color = ui::kDim});
  // An empty inventory shows what it would hold rather than 24 empty sockets.
  empty_picture_ = &ui::AddGroup(panel_, "Img_Empty", {.at = {0, 60}});
  ui::AddGlow(*empty_picture_, "Glow", {}, {300, 260}, ui::kTeal.WithAlpha(0.25f));
  empty_sample_ = &ui::AddImage(*empty_picture_, "Img", {.size = {150, 150}});
  empty_sample_->opacity = 0.4f;
  empty_ =
      &ui::AddText(panel_, "Txt_Empty", {.at = {0, -90}, .size = {330, 140}, .style = ui::kOnArt, .font_size = 20});
  // The two stay together in the middle of a tall window's panel.
  empty_picture_->Attach<ui::KeepsLayout>();
  empty_->Attach<ui::KeepsLayout>();
  type_button_ = &ui::AddButton(panel_, "Btn_WeaponType",
                                {.at = {0, kUpperRowY},
                                 .size = {kInnerWidth, 58},
                                 .key = "Equipment_ChooseType",
                                 .icon = ui::art::kDown,
                                 .font_size = 20,
                                 .on_tap = [this] { type_window_.OpenWeaponType(type()); }});
  new_mark_ = &AddNewDot(*type_button_, type_button_->size / 2 - Vec2{8, 6});
  sort_button_ = &ui::AddButton(
      panel_, "Btn_Sort",
      {.at = {-88, kLowerRowY}, .size = {170, 58}, .key = "Equipment_Sort", .font_size = 20, .on_tap = [this] {
         sort_window_.OpenSortType();
       }});
}

// The label is set first because ShowCount reuses its text in the message for an empty inventory.
void InventoryPanel::OpenWeaponInven() {
  label_->SetText(type() == WeaponType::None ? lang().getText("Menu_Manager_43")
                                             : Common::GetWeaponTypeName(lang(), type()));
  for (int slot_no = 1; slot_no <= kSlotCount; ++slot_no) DrawTile(slot_no, TileValue::RoundedUp);
  // Looks through the inventories of all types, not just the one on show, because the dot sits on
  // the button that leads to the others.
  new_mark_->SetVisible(
      std::ranges::any_of(AllOf<WeaponType>(), [this](WeaponType any) { return HasNewPiece(store(), any); }));
  ShowCount();
  selling_.SellSelect_Cancel();
}

void InventoryPanel::RefreshInvenOneSlot(int slot_no) {
  DrawTile(slot_no, TileValue::RoundedUp);
  // The tile may have appeared or vanished, which changes the count and perhaps the empty picture.
  ShowCount();
}

// A free slot hides its tile and stops there, leaving the old picture on the hidden tile until a
// piece is drawn on it again.
void InventoryPanel::DrawTile(int slot_no, TileValue value) {
  const Weapon piece = Weapon::Load(store(), WeaponSlot::Inven(type(), slot_no));
  WeaponTile& tile = *tiles_.at(static_cast<std::size_t>(slot_no - 1));
  tile.SetVisible(!piece.empty());
  if (piece.empty()) return;
  tile.ShowPiece(piece, {.value = value, .set_code = true, .upgrade = true, .lock = true, .is_new = true});
}

void InventoryPanel::ShowCount() {
  // Counts visible tiles without reading the store again. Three of them give "3/24"; none swaps
  // the sockets for the message and, if a type is chosen, its faded sample picture.
  const auto held = std::ranges::count_if(tiles_, &Node::visible);
  const bool has_type = type() != WeaponType::None;
  count_->SetText(has_type ? Format("{0}/{1}", held, kSlotCount) : "");
  empty_->SetText(has_type ? lang().Format("Menu_Manager_44", label_->text()) : lang().getText("Add_2"));
  empty_->SetVisible(held == 0);
  sockets_->SetVisible(held > 0);
  empty_picture_->SetVisible(held == 0 && has_type);
  if (has_type) empty_sample_->SetSprite(WeaponSpritePath({type(), 1}));
  selling_.Offer(held > 0);
}

void InventoryPanel::ShowSelection() {
  int slot_no = 0;
  for (WeaponTile* tile : tiles_) {
    // The number goes up inside the comparison, so the first tile is compared with slot 1. When
    // the card shows a worn piece, no tile matches and the blinking stops on all of them.
    const bool chosen = selection().Weapon_Detail_Slot == WeaponSlot::Inven(type(), ++slot_no);
    tile->SetChosen(chosen);
    SetTwinkle(tile->picture(), chosen);
  }
}

void InventoryPanel::ClickInvenWeaponSlot(int slot_no) {
  const WeaponSlot slot = WeaponSlot::Inven(type(), slot_no);
  WeaponTile& tile = *tiles_[static_cast<std::size_t>(slot_no - 1)];
  // In selling mode a tap both picks or unpicks the piece and opens its card.
  if (IsSelling()) selling_.TogglePick(slot, tile);
  tile.HideNewMark();
  // Hiding the mark changes only the tile. The stored flag has to go too, or the next draw would
  // bring the mark back and HasNewPiece would still count the piece.
  slot.New_YN().Set(store(), false);
  screen().detail().OpenWeaponInfoDetail(slot);
}

void InventoryPanel::ChangeSortType(InventoryOrder order) {
  // Stored before sorting, because SortInven reads the order from the store and takes none as an
  // argument. Pieces change slots in the sort, so the whole list is drawn again.
  keys::InvenSortType().Set(store(), ToString(order));
  SortInven(store(), type());
  OpenWeaponInven();
}

}  // namespace tormalune

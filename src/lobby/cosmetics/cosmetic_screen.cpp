/*
 * Lets the player look through the hats, hairstyles or costumes of a unit, buy them with diamonds
 * and put them on. A descriptor, picked by kind, supplies the store keys, texts and accessories,
 * so the same code runs all three screens. `Open` starts from the worn item, `Preview` steps
 * through the items without storing anything, and `Equip` writes the choice and closes.
 * Accessories are stored at the tap instead. Either change sets `look_changed_`, which tells
 * `Close` to refresh the screens behind.
 */
#include "lobby/cosmetics/cosmetic_screen.h"

#include <algorithm>
#include <span>
#include <utility>

#include "appearance/figure.h"
#include "core/keys.h"
#include "core/rules.h"
#include "lobby/room/lobby_room.h"
#include "lobby/units/roster_rules.h"

namespace tormalune {

struct Accessory {
  std::string_view name;
  int count;
  // Names the `UnitKeys` method that gives the store key, so that one piece of code can read and
  // write any accessory.
  IntKey (UnitKeys::*key)() const;
  UnitTribe only_for = UnitTribe::None;
  // Applies together with `only_for`: the row appears when both tribe and grade fit.
  int least_grade = 0;
  int button_lines = 1;
};

/// All that sets the three screens apart.
struct CosmeticDescriptor {
  CosmeticKind kind;
  IntKey (UnitKeys::*key)() const;
  // The field of `Cosmetics` that a preview overwrites, matching the store key above.
  int Cosmetics::*worn;
  float max_bonus;
  std::string_view free_item_key;
  std::string_view priced_item_key;
  std::string_view total_key;
  /// Of the item's picture by itself and its number; a costume has none, being the whole figure.
  std::string_view picture_prefix;
  std::span<const Accessory> accessories;
};

namespace {

constexpr Accessory kHairAccessories[] = {
    {.name = "Horn", .count = 11, .key = &UnitKeys::HornNo, .only_for = UnitTribe::Dragon, .button_lines = 2},
};
constexpr Accessory kCostumeAccessories[] = {
    {.name = "Cape", .count = 6, .key = &UnitKeys::CapeNo, .least_grade = 6},
    {.name = "Wing", .count = 7, .key = &UnitKeys::WingNo, .only_for = UnitTribe::Vampire},
    {.name = "Tail", .count = 10, .key = &UnitKeys::TailNo, .only_for = UnitTribe::Dragon},
};

// The constructor dereferences its search result without a check, so each kind that a screen is
// made for needs a row. Hats name no accessories and get an empty span.
constexpr CosmeticDescriptor kDescriptors[] = {
    {CosmeticKind::Hat, &UnitKeys::HatNo, &Cosmetics::HatNo, Data_Manager_Cntr::MaxHatBonus, "Menu_Manager_75",
     "Menu_Manager_76", "Menu_Manager_77", "Sprite/Accessory/Hat_"},
    {CosmeticKind::Hair, &UnitKeys::HairNo, &Cosmetics::HairNo, Data_Manager_Cntr::MaxHairBonus, "Menu_Manager_78",
     "Menu_Manager_79", "Menu_Manager_80", "Sprite/Accessory/Hair_", kHairAccessories},
    {CosmeticKind::Skin, &UnitKeys::SkinNo, &Cosmetics::SkinNo, Data_Manager_Cntr::MaxSkinBonus, "Menu_Manager_81",
     "Menu_Manager_82", "Menu_Manager_83", "", kCostumeAccessories},
};

}  // namespace

CosmeticScreen::CosmeticScreen(Menu_Manager_Cntr& menu, CosmeticKind kind)
    : LobbyScreen(menu),
      descriptor_(*std::ranges::find(kDescriptors, kind, &CosmeticDescriptor::kind)),
      layout_(scene(), kind) {
  menu.AddWallet(layout_.screen.top_bar());
  layout_.screen.back().on_tap = [this] { Close(); };
  system().OnBack(BackOrder::Cosmetics, layout_.screen, [this] { Close(); });
  layout_.prev->on_tap = [this] { Preview(-1); };
  layout_.next->on_tap = [this] { Preview(1); };
  layout_.equip->on_tap = [this] { Equip(); };

  const std::string type = "Purchase" + ToString(kind);
  layout_.purchase->on_tap = [this, type] {
    // The price is read at the tap, for the item then on show. `type` has to be the same string as
    // in `OnConfirm` below, which links the answer to the purchase.
    system().OpenConfirm(type, lang().getText("Menu_Manager_84"), true,
                         {ui::art::kDiamond, CosmeticPrice(descriptor_.kind, SkinType(), preview_no_)});
  };
  system().OnConfirm(type, [this] { Purchase_Step_2(); });

  for (const Accessory& accessory : descriptor_.accessories) {
    // Rows are added in the descriptor's order, and `ShowAccessories` relies on this when it pairs
    // them up by index.
    layout_.AddAccessoryRow(accessory.name, accessory.count, accessory.button_lines);
    int no = 0;
    for (Button* button : layout_.accessories.back().buttons) {
      // `tapped` takes a copy of the number at this moment, so each button keeps its own. The
      // accessory can be held by reference because it lies in a static table.
      button->on_tap = [this, &accessory, tapped = no++] { SetAccessory(accessory, tapped); };
    }
  }
}

UnitSkinType CosmeticScreen::SkinType() const { return UnitKeys(unit_no()).SkinType().Get(store()); }

void CosmeticScreen::Open() {
  // Starts from the worn item, so an item that was previewed and not taken is forgotten.
  preview_no_ = (UnitKeys(unit_no()).*descriptor_.key)().Get(store());
  ShowAccessories();
  Preview(0);
  layout_.screen.Show();
}

void CosmeticScreen::Close() {
  layout_.screen.Hide();
  // Reads the flag and resets it in one step, so that closing after a mere look skips the refresh,
  // and so does the next visit unless it changes something.
  if (!std::exchange(look_changed_, false)) return;
  menu().OpenUnitScreen();
  if (IsHomeUnit(unit_no())) menu().room().RefreshHomeUnit();
}

void CosmeticScreen::Preview(int step) {
  const int last = CosmeticMaxNo(descriptor_.kind, SkinType());
  preview_no_ += step;
  // The arrows go round through 0: with a last number of 5, a step back from 0 shows 5 and a step
  // on from 5 shows 0.
  if (preview_no_ < 0) preview_no_ = last;
  if (preview_no_ > last) preview_no_ = 0;

  const CosmeticInfo item = GetCosmeticInfo(lang(), descriptor_.kind, SkinType(), preview_no_);
  // Number 0 needs no purchase, so the store is not asked about it.
  const bool owned = preview_no_ == 0 || keys::CosmeticOwned(descriptor_.kind, SkinType(), preview_no_).Get(store());
  const bool worn = preview_no_ == (UnitKeys(unit_no()).*descriptor_.key)().Get(store());
  layout_.equip->SetVisible(owned);
  // The worn item keeps its button, relabelled and disabled, since there is nothing to put on.
  layout_.equip->SetInteractable(!worn);
  layout_.equip->SetLabel(lang().getText(worn ? "Cosmetics_Worn" : "Cosmetics_Wear"));
  layout_.purchase->SetVisible(!owned);
  layout_.price->SetText(NumberText(item.Price));
  layout_.name->SetText(item.Name);
  layout_.desc->SetText(Description());
  // Number 0 is no hat, or the unit's own hair.
  const bool drawn_alone = !descriptor_.picture_prefix.empty() && preview_no_ > 0;
  layout_.ShowPicture(drawn_alone ? NumberedKey(descriptor_.picture_prefix, preview_no_) : std::string());

  // A copy of the stored look with one field replaced, so the figure shows the item together with
  // all else the unit wears, and the store stays untouched.
  Cosmetics look = StoredCosmetics(store(), unit_no());
  look.*descriptor_.worn = preview_no_;
  layout_.figure->Dress(unit_no(), look);
  // A refresh with step 0, on opening or after an accessory, changes no item and so plays no
  // effect.
  if (step != 0) ui::PopIn(*layout_.figure->parent());
}

std::string CosmeticScreen::Description() const {
  const CosmeticKind kind = descriptor_.kind;
  // A price of 0 selects the text for free items, which is shown without a bonus.
  const std::string item = CosmeticPrice(kind, SkinType(), preview_no_) == 0
                               ? lang().getText(descriptor_.free_item_key)
                               : lang().Format(descriptor_.priced_item_key, Common::GetSkinTypeName(lang(), SkinType()),
                                               CosmeticBonusPercent(kind, SkinType(), preview_no_));
  const float total = OwnedCosmeticBonusPercent(store(), kind, SkinType());
  return item + "\n" + lang().Format(descriptor_.total_key, total, descriptor_.max_bonus);
}

void CosmeticScreen::ShowAccessories() {
  const UnitKeys unit(unit_no());
  std::size_t index = 0;
  for (const Accessory& accessory : descriptor_.accessories) {
    const AccessoryRow& row = layout_.accessories[index++];
    const bool suits_tribe = accessory.only_for == UnitTribe::None || accessory.only_for == unit.Tribe().Get(store());
    row.panel->SetVisible(suits_tribe && unit.Grade().Get(store()) >= accessory.least_grade);
    const int worn = (unit.*accessory.key)().Get(store());
    int no = 0;
    for (Image* ring : row.rings) ring->SetVisible(no++ == worn);
  }
  // Comes after the loop because the card's height depends on which rows are visible.
  layout_.Arrange();
}

void CosmeticScreen::SetAccessory(const Accessory& accessory, int no) {
  (UnitKeys(unit_no()).*accessory.key)().Set(store(), no);
  // The accessory is already stored, so `Close` must refresh even if no item is equipped
  // afterwards.
  look_changed_ = true;
  ShowAccessories();
  // Dresses the figure again from the store while keeping the previewed item.
  Preview(0);
}

void CosmeticScreen::Purchase_Step_2() {
  const int price = CosmeticPrice(descriptor_.kind, SkinType(), preview_no_);
  // With too few diamonds the purchase ends here: nothing is charged or stored, and the screen
  // stays open on the same item.
  if (keys::Diamond().Get(store()) < price) return system().ShowMessage("Menu_Manager_85");
  Common::DiamondChange(store(), -price);
  menu().GoldAndDiamondUpdate();
  keys::CosmeticOwned(descriptor_.kind, SkinType(), preview_no_).Set(store(), true);
  // A bought item is put on at once, which also closes the screen.
  Equip();
}

void CosmeticScreen::Equip() {
  (UnitKeys(unit_no()).*descriptor_.key)().Set(store(), preview_no_);
  sound().CallClipByName("EquipSkin");
  // Has to be set before `Close`, which reads it to decide on the refresh.
  look_changed_ = true;
  Close();
}

}  // namespace tormalune

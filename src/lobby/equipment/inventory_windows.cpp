/*
 * Builds two pop-up windows for the inventory, one to pick a type of piece and one to pick a sort
 * order. The constructors create the buttons once and keep raw pointers to the parts that change;
 * the Open methods refresh those parts from the store and then show the window. A tap hides the
 * window and then calls the callback that was handed in at construction. Neither window stores the
 * choice itself; that is left to the callback.
 */
#include "lobby/equipment/inventory_windows.h"

#include "content/lang_manager.h"
#include "core/keys.h"
#include "shell/items/weapon_tile.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

// Two columns of hand weapons, then one for each material.
constexpr Vec2 kTypeWindowSize{1240, 608};
constexpr float kGap = 6;
constexpr float kLeftEdge = -600;
constexpr float kTopEdge = 214;
constexpr Vec2 kWeaponEntry{199, 76.6f};
constexpr Vec2 kArmorEntry{254, 58};
constexpr float kColumnGap = 11;
/// A picture that shows each type's shape in plain steel.
constexpr int kSampleHandWeapon = 19;
constexpr int kSampleArmor = 4;

}  // namespace

WeaponTypeWindow::WeaponTypeWindow(Scene& scene, std::string name, std::function<void(WeaponType)> on_choice)
    : Window(scene, std::move(name),
             {.at = {0, -14},
              .size = kTypeWindowSize,
              .key = "Equipment_ChooseType",
              .on_close = [this] { CloseWeaponType(); }}),
      on_choice_(std::move(on_choice)) {
  // Gives cell centres relative to a column group whose origin is its left edge. A hand weapon
  // entry of 199 by 76.6 gets its first centre at x 99.5 and y 214 - 38.3 = 175.7, with steps of
  // 205 and 82.6, the entry plus the gap.
  const auto grid_of = [](Vec2 entry, int columns) {
    return ui::Grid{
        .first = {entry.x / 2, kTopEdge - entry.y / 2}, .step = entry + Vec2{kGap, kGap}, .columns = columns};
  };
  constexpr float kWeaponsWidth = 2 * kWeaponEntry.x + kGap;
  Node& weapons = AddColumn("Weapon", "Equipment_Weapons", kLeftEdge, kWeaponsWidth);
  int index = 0;
  for (const WeaponType type : kAttackWeaponTypes) {
    AddEntry(weapons, EnumText(type), type, grid_of(kWeaponEntry, 2).At(index++), kWeaponEntry);
  }

  // The first material column starts at -600 + (2 * 199 + 6) + 11 = -185, and the next ones follow
  // at steps of 254 + 11 = 265.
  float left = kLeftEdge + kWeaponsWidth + kColumnGap;
  for (const ArmorMaterial material : AllOf<ArmorMaterial>()) {
    Node& group = AddColumn(ToString(material), EnumText(material), left, kArmorEntry.x);
    // Counting restarts because grid positions are relative to the new column's group.
    index = 0;
    for (const ArmorPiece piece : AllOf<ArmorPiece>()) {
      AddEntry(group, EnumText(piece), ArmorTypeOf(piece, material), grid_of(kArmorEntry, 1).At(index++), kArmorEntry);
    }
    left += kArmorEntry.x + kColumnGap;
  }
}

Node& WeaponTypeWindow::AddColumn(std::string name, std::string_view caption_key, float left, float width) {
  Node& group = ui::AddGroup(panel(), std::move(name), {.at = {left, 0}});
  ui::AddSection(group, "Caption", {.at = {width / 2, kTopEdge + 20}, .width = width - 8, .key = caption_key});
  return group;
}

void WeaponTypeWindow::AddEntry(Node& group, std::string_view name, WeaponType type, Vec2 at, Vec2 entry_size) {
  Button& button = ui::AddPanelButton(group, "Btn_" + ToString(type),
                                      {.at = at, .size = entry_size, .style = ui::PanelStyle::Card}, [this, type] {
                                        // Hiding comes first, so a callback that opens this window
                                        // again leaves it open.
                                        CloseWeaponType();
                                        on_choice_(type);
                                      });
  const float left = -entry_size.x / 2;
  const WeaponCode code{type, Common::IsAttackWeapon(type) ? kSampleHandWeapon : kSampleArmor};
  Image& sample =
      ui::AddImage(button, "Img", {.at = {left + 26, 1}, .size = {42, 42}, .sprite = WeaponSpritePath(code)});
  // The text begins 50 from the entry's left edge, clear of the picture; taking 58 off the width
  // leaves 8 free on the right.
  Text& label =
      ui::AddText(button, "Txt_" + std::string(name),
                  {.at = {left + 50, 1}, .size = entry_size - Vec2{58, 6}, .align = Align::Left, .font_size = 18});
  Image& ring = ui::AddSelectionRing(button);
  entries_.push_back({type, &sample, &label, &AddNewDot(label, {label.size.x + 2, entry_size.y / 2 - 8}), &ring});
}

// Recounts the pieces at every opening, since the store may have changed in between. A type
// without pieces is dimmed, but its button still works and can be chosen.
void WeaponTypeWindow::OpenWeaponType(WeaponType current) {
  const Lang_Manager_Cntr lang(services().translations);
  for (const Entry& entry : entries_) {
    const std::size_t held = HeldSlots(store(), entry.type).size();
    entry.label->SetText(Format("{0}<right>({1})", Common::GetWeaponTypeName(lang, entry.type), held));
    entry.label->color = held > 0 ? ui::kCream : ui::kDim;
    entry.sample->opacity = held > 0 ? 1 : 0.5f;
    entry.new_dot->SetVisible(HasNewPiece(store(), entry.type));
    entry.ring->SetVisible(entry.type == current);
  }
  Show();
}

SortWindow::SortWindow(Scene& scene, std::string name, const std::function<void(InventoryOrder)>& on_choice)
    : Window(scene, std::move(name),
             {.size = {380, 400}, .key = "Equipment_Sort", .on_close = [this] { CloseSortType(); }}) {
  float y = 118;
  for (const InventoryOrder order : AllOf<InventoryOrder>()) {
    // The handler holds its own copy of the callback, because the constructor's reference may be
    // gone by the time of a tap. Buttons are stored in the order of AllOf, and OpenSortType relies
    // on that to match them by index.
    buttons_.push_back(&ui::AddButton(panel(), "Btn_" + ToString(order),
                                      {.at = {0, y},
                                       .size = {316, 58},
                                       .key = "Equipment_Sort_" + ToString(order),
                                       .on_tap = [this, on_choice, order] {
                                         CloseSortType();
                                         on_choice(order);
                                       }}));
    y -= 65;
  }
}

void SortWindow::OpenSortType() {
  const auto last_used = ParseEnum<InventoryOrder>(keys::InvenSortType().Get(store()));
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->SetStyle(AllOf<InventoryOrder>()[i] == last_used ? ui::ButtonStyle::Primary
                                                                  : ui::ButtonStyle::Neutral);
  }
  Show();
}

}  // namespace tormalune

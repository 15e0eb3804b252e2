#include "lobby/equipment/inventory_windows.h"

#include "content/lang_manager.h"
#include "core/keys.h"
#include "shell/items/weapon_tile.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

// Two columns of hand weapons, then one for each material.
constexpr int kTypeColumns = 5;
constexpr int kWeaponColumns = 2;
constexpr Vec2 kTypeStep{234, 62};
constexpr Vec2 kTypeSize{226, 56};
constexpr float kHandWeaponHeight = 76;
constexpr float kFirstRowY = 186;
/// A picture that shows each type's shape in plain steel.
constexpr int kSampleHandWeapon = 19;
constexpr int kSampleArmor = 4;

}  // namespace

WeaponTypeWindow::WeaponTypeWindow(Scene& scene, std::string name, std::function<void(WeaponType)> on_choice)
    : Window(scene, std::move(name),
             {.at = {0, -14}, .size = {1210, 608}, .key = "Equipment_ChooseType", .on_close = [this] { Hide(); }}),
      on_choice_(std::move(on_choice)) {
  Node& weapons = AddColumnGroup("Weapon", "Equipment_Weapons", 0, kWeaponColumns);
  constexpr ui::Grid kWeapons{.first = {0, kFirstRowY - 10}, .step = {kTypeStep.x, 82.8f}, .columns = kWeaponColumns};
  int index = 0;
  for (const WeaponType type : kAttackWeaponTypes) AddEntry(weapons, EnumText(type), type, kWeapons.At(index++));

  float column = kWeaponColumns;
  for (const ArmorMaterial material : AllOf<ArmorMaterial>()) {
    Node& group = AddColumnGroup(ToString(material), EnumText(material), column++, 1);
    float y = kFirstRowY;
    for (const ArmorPiece piece : AllOf<ArmorPiece>()) {
      AddEntry(group, EnumText(piece), ArmorTypeOf(piece, material), {0, y});
      y -= kTypeStep.y;
    }
  }
}

Node& WeaponTypeWindow::AddColumnGroup(std::string name, std::string_view caption_key, float first_column,
                                       int columns) {
  Node& group = ui::AddGroup(panel(), std::move(name),
                             {.at = {ui::Spaced(0, kTypeColumns, kTypeStep.x) + first_column * kTypeStep.x, 0}});
  const float further = kTypeStep.x * static_cast<float>(columns - 1);
  ui::AddSection(group, "Caption",
                 {.at = {further / 2, kFirstRowY + 48}, .width = kTypeSize.x + further - 8, .key = caption_key});
  return group;
}

void WeaponTypeWindow::AddEntry(Node& group, std::string_view name, WeaponType type, Vec2 at) {
  const bool is_hand_weapon = Common::IsAttackWeapon(type);
  const Vec2 entry_size{kTypeSize.x, is_hand_weapon ? kHandWeaponHeight : kTypeSize.y};
  Button& button = ui::AddPanelButton(group, "Btn_" + ToString(type),
                                      {.at = at, .size = entry_size, .style = ui::PanelStyle::Card}, [this, type] {
                                        Hide();
                                        on_choice_(type);
                                      });
  const WeaponCode sample{type, is_hand_weapon ? kSampleHandWeapon : kSampleArmor};
  ui::AddImage(button, "Img", {.at = {-85, 1}, .size = {46, 46}, .sprite = WeaponSpritePath(sample)});
  Text& label =
      ui::AddText(button, "Txt_" + std::string(name), {.at = {-58, 1}, .size = {164, 50}, .align = Align::Left});
  Image& ring = ui::AddSelectionRing(button);
  entries_.push_back({type, &label, &AddNewDot(label, {162, entry_size.y / 2 - 8}), &ring});
}

void WeaponTypeWindow::Open(WeaponType current) {
  const Lang_Manager_Cntr lang(services().translations);
  for (const Entry& entry : entries_) {
    const std::size_t held = HeldSlots(store(), entry.type).size();
    entry.label->SetText(Format("{0}({1})", Common::GetWeaponTypeName(lang, entry.type), held));
    entry.label->color = held > 0 ? ui::kCream : ui::kDim;
    entry.new_dot->SetVisible(HasNewPiece(store(), entry.type));
    entry.ring->SetVisible(entry.type == current);
  }
  Show();
}

SortWindow::SortWindow(Scene& scene, std::string name, const std::function<void(InventoryOrder)>& on_choice)
    : Window(scene, std::move(name), {.size = {380, 400}, .key = "Equipment_Sort", .on_close = [this] { Hide(); }}) {
  float y = 118;
  for (const InventoryOrder order : AllOf<InventoryOrder>()) {
    buttons_.push_back(&ui::AddButton(panel(), "Btn_" + ToString(order),
                                      {.at = {0, y},
                                       .size = {316, 56},
                                       .key = "Equipment_Sort_" + ToString(order),
                                       .on_tap = [this, on_choice, order] {
                                         Hide();
                                         on_choice(order);
                                       }}));
    y -= 65;
  }
}

void SortWindow::Open() {
  const auto last_used = ParseEnum<InventoryOrder>(keys::InvenSortType().Get(store()));
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->SetStyle(AllOf<InventoryOrder>()[i] == last_used ? ui::ButtonStyle::Primary
                                                                  : ui::ButtonStyle::Neutral);
  }
  Show();
}

}  // namespace tormalune

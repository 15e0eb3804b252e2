/*
 * Changes what a unit wears by loading pieces from the store, giving them another slot and saving
 * them again; nothing is remembered here between calls. Slot numbers count from 1 while the
 * class's type list counts from 0, and a slot number of 0 means that there is none.
 * FirstSlotOfType yields the kind of number that EquipFromInventory takes, so a 0 from the one
 * leads to a refusal in the other. Refusals are returned before the store is written.
 */
#include "lobby/equipment/equip_rules.h"

#include <algorithm>

#include "content/lang_manager.h"
#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/unit_keys.h"
#include "core/weapon.h"
#include "lobby/equipment/inventory_rules.h"

namespace tormalune {
namespace {

template <typename Key>
struct TextRow {
  Key key;
  std::string_view text_key;
};

// A spear has no line of its own.
constexpr TextRow<WeaponType> kHandWeaponRefusals[] = {
    {WeaponType::Sword, "Menu_Manager_49"},  {WeaponType::GreatSword, "Menu_Manager_50"},
    {WeaponType::Axe, "Menu_Manager_51"},    {WeaponType::Dagger, "Menu_Manager_52"},
    {WeaponType::Hammer, "Menu_Manager_53"}, {WeaponType::Wand, "Menu_Manager_54"},
    {WeaponType::Staff, "Menu_Manager_55"},  {WeaponType::Shield, "Menu_Manager_56"},
    {WeaponType::Bow, "Menu_Manager_57"},    {WeaponType::Gun, "Menu_Manager_58"},
    {WeaponType::Arrow, "Menu_Manager_59"},
};

constexpr TextRow<ArmorMaterial> kMaterialRefusals[] = {
    {ArmorMaterial::Cloth, "Menu_Manager_60"},
    {ArmorMaterial::Leather, "Menu_Manager_61"},
    {ArmorMaterial::Mail, "Menu_Manager_62"},
};

constexpr TextRow<UnitClass> kClassGear[] = {
    {UnitClass::Sworder, "Menu_Manager_63"},       {UnitClass::Archer, "Menu_Manager_64"},
    {UnitClass::ShieldSworder, "Menu_Manager_65"}, {UnitClass::BlackMage, "Menu_Manager_66"},
    {UnitClass::WhiteMage, "Menu_Manager_67"},     {UnitClass::Gunner, "Menu_Manager_68"},
    {UnitClass::Thief, "Menu_Manager_69"},         {UnitClass::GreatSworder, "Menu_Manager_70"},
    {UnitClass::Spearer, "Menu_Manager_71"},       {UnitClass::Axer, "Menu_Manager_72"},
    {UnitClass::Shaman, "Menu_Manager_73"},        {UnitClass::Hammerer, "Menu_Manager_74"},
};

// A linear search. A key without a row gives an empty view, which CannotWearText takes as a sign
// to drop that line.
template <typename Key, std::size_t kCount>
std::string_view TextKeyOf(const TextRow<Key> (&rows)[kCount], Key key) {
  const auto* row = std::ranges::find(rows, key, &TextRow<Key>::key);
  return row == std::end(rows) ? std::string_view() : row->text_key;
}

// Both pieces are in memory before either is saved. Saving the first into b before loading the
// second would overwrite what b held.
void SwapPieces(Store& store, const WeaponSlot& a, const WeaponSlot& b) {
  Weapon first = Weapon::Load(store, a);
  Weapon second = Weapon::Load(store, b);
  std::swap(first.Slot, second.Slot);
  first.SaveWeapon(store);
  second.SaveWeapon(store);
}

float StrengthAt(const Store& store, const WeaponSlot& slot) {
  return slot.Value().Get(store) + slot.UpgradeValue().Get(store);
}

}  // namespace

std::array<WeaponType, kEquipmentSlotCount> SlotTypesOfUnit(const Store& store, int unit_no) {
  return Common::GetUnitWeaponTypeList(UnitKeys(unit_no).Class().Get(store));
}

// None needs its own test, because a class's list can hold None for a slot that it does not use,
// and the search would match that entry. A match at index 3 gives slot 4.
int FirstSlotOfType(const Store& store, int unit_no, WeaponType type) {
  const auto types = SlotTypesOfUnit(store, unit_no);
  const auto found = std::ranges::find(types, type);
  return type == WeaponType::None || found == types.end() ? 0 : static_cast<int>(found - types.begin()) + 1;
}

// The floor is tested first, so a piece from too deep gives FloorTooDeep even when slot_no is 0. A
// limit equal to the unit's deepest floor passes.
EquipResult EquipFromInventory(Store& store, const WeaponSlot& from, int unit_no, int slot_no) {
  if (from.Floor_Limit().Get(store) > UnitKeys(unit_no).Max_Floor().Get(store)) return EquipResult::FloorTooDeep;
  if (slot_no == 0) return EquipResult::CannotWear;
  SwapPieces(store, from, WeaponSlot::Worn(unit_no, slot_no));
  return EquipResult::Equipped;
}

int UnequipToInventory(Store& store, const WeaponSlot& worn) {
  Weapon piece = Weapon::Load(store, worn);
  const int free_no = FirstFreeInventorySlot(store, piece.Type);
  if (free_no == 0) return 0;
  // Runs while piece.Slot still names the worn slot, which is the one to be freed; the next line
  // points the piece at its new place.
  piece.DeleteWeapon(store);
  piece.Slot = WeaponSlot::Inven(piece.Type, free_no);
  piece.SaveWeapon(store);
  return free_no;
}

void EquipBestPieces(Store& store, int unit_no) {
  const int deepest_floor = UnitKeys(unit_no).Max_Floor().Get(store);
  int slot_no = 0;
  for (const WeaponType type : SlotTypesOfUnit(store, unit_no)) {
    // The number goes up before the None test, so that an unused slot still counts and the later
    // slots keep their numbers.
    const WeaponSlot worn = WeaponSlot::Worn(unit_no, ++slot_no);
    if (type == WeaponType::None) continue;
    // An empty slot starts at -1, so that a piece of strength 0 still beats it. Ties change
    // nothing: with 50 worn and 40, 70 and 70 held, the first 70 is taken and the second is passed
    // over.
    float strength_to_beat = worn.IsFree(store) ? -1 : StrengthAt(store, worn);
    std::optional<WeaponSlot> best;
    for (const WeaponSlot& slot : HeldSlots(store, type)) {
      if (slot.Floor_Limit().Get(store) > deepest_floor || StrengthAt(store, slot) <= strength_to_beat) continue;
      best = slot;
      strength_to_beat = StrengthAt(store, slot);
    }
    // The swap is stored before the next slot is looked at. Where two slots take the same type,
    // the second chooses from what the first has left, including the piece it gave back.
    if (best) SwapPieces(store, *best, worn);
  }
}

void UnequipAllPieces(Store& store, Item_Manager_Cntr& items, int unit_no) {
  for (int slot_no = 1; slot_no <= kEquipmentSlotCount; ++slot_no) {
    const Weapon piece = Weapon::Load(store, WeaponSlot::Worn(unit_no, slot_no));
    if (piece.empty()) continue;
    // A piece that lands in the inventory stays locked against selling. The overflow shows no locks, so there
    // it goes unlocked, as every piece does.
    const WeaponSlot placed = items.GetWeapon(piece, false);
    if (placed.place() == WeaponSlot::Place::Inven) placed.Lock_YN().Set(store, piece.Lock_YN);
    // The copy still names the worn slot, so this clears the place it came from and not the one
    // that GetWeapon chose.
    piece.DeleteWeapon(store);
  }
}

std::string CannotWearText(const Lang_Manager_Cntr& lang, WeaponType type, UnitClass unit_class) {
  const std::string_view type_key = Common::IsAttackWeapon(type) ? TextKeyOf(kHandWeaponRefusals, type)
                                                                 : TextKeyOf(kMaterialRefusals, MaterialOf(type));
  const std::string_view class_key = TextKeyOf(kClassGear, unit_class);
  std::string text;
  if (!type_key.empty()) text = lang.getText(type_key) + "\n";
  if (!class_key.empty()) text += lang.Format(class_key, Common::GetUnitClassName(lang, unit_class));
  return text;
}

int NeighbourUnitNo(const Store& store, int unit_no, int step) {
  constexpr int kCount = Data_Manager_Cntr::Max_UnitCount;
  int candidate = unit_no;
  for (int tried = 0; tried < kCount; ++tried) {
    // Works from 0 and adds kCount first, since % keeps a negative sign in C++. If kCount were 10,
    // a step of -1 from unit 1 would give (0 - 1 + 10) % 10 + 1 = 10. The last of the kCount tries
    // comes back to unit_no.
    candidate = (candidate - 1 + step + kCount) % kCount + 1;
    if (UnitKeys(candidate).InUse(store)) return candidate;
  }
  return unit_no;
}

bool IsWeaponDesignFixed(const Store& store, int unit_no) {
  const UnitKeys unit(unit_no);
  return !unit.WeaponSkin_Code(1).Get(store).empty() || !unit.WeaponSkin_Code(2).Get(store).empty();
}

WeaponDesignChange ToggleWeaponDesign(Store& store, int unit_no) {
  const auto set_design = [&](WeaponCode front, WeaponCode back) {
    UnitKeys(unit_no).WeaponSkin_Code(1).Set(store, front);
    UnitKeys(unit_no).WeaponSkin_Code(2).Set(store, back);
  };
  if (IsWeaponDesignFixed(store, unit_no)) {
    set_design({}, {});
    return WeaponDesignChange::Released;
  }
  const WeaponCode front = WeaponSlot::Worn(unit_no, kFrontHandSlot).Code().Get(store);
  const WeaponCode back = WeaponSlot::Worn(unit_no, kBackHandSlot).Code().Get(store);
  // Two empty codes would read as not fixed, so with both hands empty nothing is stored. One empty
  // hand is fine.
  if (front.empty() && back.empty()) return WeaponDesignChange::NoWeapon;
  set_design(front, back);
  return WeaponDesignChange::Fixed;
}

}  // namespace tormalune

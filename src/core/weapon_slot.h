/*
 * Turns a place that can hold an item into the store keys of that item's fields, by putting one
 * prefix before each field's name. A slot holds no item data: its key methods build a key anew,
 * and the values are read through the store given to that key. The factories make usable slots.
 */
#pragma once

#include <string>

#include "content/weapon_types.h"
#include "core/store_key.h"

namespace tormalune {

/// A place in the store that holds one item, and the keys of its fields: `WeaponSlot::Inven(type,
/// 3).Price().Get(store)`. All numbers count from 1.
class WeaponSlot {
 public:
  enum class Place { None, Worn, Inven, TempInven };

  // Place::None, number 0 and an empty prefix: its keys would be bare field names that belong to
  // no slot, and name() comes out empty.
  WeaponSlot() = default;
  /// Equipment slot 1..10 of a unit.
  static WeaponSlot Worn(int unit_no, int slot_no);
  static WeaponSlot Inven(WeaponType type, int slot_no);
  /// The overflow of full inventories.
  static WeaponSlot TempInven(int slot_no);

  Place place() const { return place_; }
  /// The last number of the slot's name.
  int slot_no() const { return slot_no_; }
  /// "Unit_1_Weapon_9", "Inven_Sword_3" or "TempInven_2".
  std::string name() const { return prefix_.substr(0, prefix_.size() - 1); }
  // The code alone decides this, whatever the other fields still hold.
  bool IsFree(const Store& store) const { return Code().Get(store).empty(); }
  // Unit_1_Weapon_9 and Unit_2_Weapon_9 agree in place and number, so the prefix has to take part.
  bool operator==(const WeaponSlot&) const = default;

  StoreKey<WeaponCode> Code() const { return StoreKey<WeaponCode>(prefix_ + "Code"); }
  StoreKey<ArmorSetCode> SetCode() const { return StoreKey<ArmorSetCode>(prefix_ + "SetCode"); }
  StoreKey<WeaponType> Type() const { return StoreKey<WeaponType>(prefix_ + "Type"); }
  IntKey Grade() const { return IntKey(prefix_ + "Grade"); }
  IntKey LV() const { return IntKey(prefix_ + "LV"); }
  IntKey LV_Limit() const { return IntKey(prefix_ + "LV_Limit"); }
  IntKey Floor_Limit() const { return IntKey(prefix_ + "Floor_Limit"); }
  IntKey Price() const { return IntKey(prefix_ + "Price"); }
  FloatKey Value() const { return FloatKey(prefix_ + "Value"); }
  FloatKey UpgradeValue() const { return FloatKey(prefix_ + "UpgradeValue"); }
  IntKey UpgradeCount() const { return IntKey(prefix_ + "UpgradeCount"); }
  IntKey UpgradeCanCount() const { return IntKey(prefix_ + "UpgradeCanCount"); }
  IntKey UpgradeNo() const { return IntKey(prefix_ + "UpgradeNo"); }
  TextKey UpgradeData() const { return TextKey(prefix_ + "UpgradeData"); }
  // For Inven_Sword_3, k = 2 gives "Inven_Sword_3_Option2", and its amount is under
  // "Inven_Sword_3_OptionValue2".
  StoreKey<Stat> Option(int k) const { return StoreKey<Stat>(prefix_ + NumberedKey("Option", k)); }
  FloatKey OptionValue(int k) const { return FloatKey(prefix_ + NumberedKey("OptionValue", k)); }
  StoreKey<UnitTribe> Race() const { return StoreKey<UnitTribe>(prefix_ + "Race"); }
  StoreKey<Stat> Race_Option() const { return StoreKey<Stat>(prefix_ + "Race_Option"); }
  FloatKey Race_Value() const { return FloatKey(prefix_ + "Race_Value"); }
  IntKey Rune_Code(int k) const { return IntKey(prefix_ + NumberedKey("Rune_", k, "_Code")); }
  IntKey Rune_Grade(int k) const { return IntKey(prefix_ + NumberedKey("Rune_", k, "_Grade")); }
  FlagKey Lock_YN() const { return FlagKey(prefix_ + "Lock_YN"); }
  FlagKey New_YN() const { return FlagKey(prefix_ + "New_YN"); }

 private:
  WeaponSlot(Place place, int slot_no, std::string prefix)
      : place_(place), slot_no_(slot_no), prefix_(std::move(prefix)) {}

  Place place_ = Place::None;
  int slot_no_ = 0;
  // Ends in an underscore once a factory has made it; name() cuts off that one character.
  std::string prefix_;
};

}  // namespace tormalune

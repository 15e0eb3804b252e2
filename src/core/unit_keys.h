/*
 * Builds the typed store key for each field of a unit from one prefix that carries the unit
 * number. Making a key touches no store; only its Get, Set, Add or Delete does. Unit's load, save
 * and repair walk these same keys, so a changed name here orphans the values already stored under
 * the old one.
 */
#pragma once

#include <string>

#include "content/weapon_types.h"
#include "core/store_key.h"

namespace tormalune {

/// The store keys of one unit number, for reading or writing a single field: `UnitKeys(3).HP().Get(store)`.
class UnitKeys {
 public:
  // Number 3 gives "Unit_3_", so HP() names "Unit_3_HP". The number is not range-checked.
  explicit UnitKeys(int unit_no) : prefix_(NumberedKey("Unit_", unit_no, "_")) {}

  /// Whether a unit has this number.
  bool InUse(const Store& store) const { return !SkinType().Get(store).empty(); }

  // InUse rests on this key alone: if its text reads as empty, the number counts as free whatever
  // the other keys hold.
  StoreKey<UnitSkinType> SkinType() const { return StoreKey<UnitSkinType>(prefix_ + "SkinType"); }
  TextKey Name() const { return TextKey(prefix_ + "Name"); }
  TextKey TypedName() const { return TextKey(prefix_ + "TypedName"); }
  // Unit::Repair rebuilds a damaged skin type from this and Class().
  StoreKey<UnitTribe> Tribe() const { return StoreKey<UnitTribe>(prefix_ + "Tribe"); }
  StoreKey<UnitClass> Class() const { return StoreKey<UnitClass>(prefix_ + "Class"); }
  IntKey HatNo() const { return IntKey(prefix_ + "HatNo"); }
  IntKey HairNo() const { return IntKey(prefix_ + "HairNo"); }
  IntKey SkinNo() const { return IntKey(prefix_ + "SkinNo"); }
  IntKey CapeNo() const { return IntKey(prefix_ + "CapeNo"); }
  IntKey WingNo() const { return IntKey(prefix_ + "WingNo"); }
  IntKey HornNo() const { return IntKey(prefix_ + "HornNo"); }
  IntKey TailNo() const { return IntKey(prefix_ + "TailNo"); }
  IntKey Grade() const { return IntKey(prefix_ + "Grade"); }
  IntKey Max_Floor() const { return IntKey(prefix_ + "Max_Floor"); }
  IntKey LV() const { return IntKey(prefix_ + "LV"); }
  IntKey Behavior() const { return IntKey(prefix_ + "Behavior"); }
  // Get returns the raw stored float, perhaps NaN or negative; only loading a Unit, or Repair,
  // bounds it.
  FloatKey Star_EXP() const { return FloatKey(prefix_ + "Star_EXP"); }
  FloatKey EXP() const { return FloatKey(prefix_ + "EXP"); }
  FloatKey Stress() const { return FloatKey(prefix_ + "Stress"); }
  FloatKey HP() const { return FloatKey(prefix_ + "HP"); }
  /// Slots count from 1.
  IntKey SetSkill_No(int slot) const { return IntKey(prefix_ + NumberedKey("SetSkill_", slot, "_No")); }
  IntKey SetSkill_Count(int slot) const { return IntKey(prefix_ + NumberedKey("SetSkill_", slot, "_Count")); }
  // Goes by skill number, not slot: skill 4 of unit 3 is "Unit_3_Skill_4_LV", held in the record
  // at index 3.
  IntKey Skill_LV(int skill_no) const { return IntKey(prefix_ + NumberedKey("Skill_", skill_no, "_LV")); }
  /// The fixed look of hand 1 (front) or 2 (back); no part of the unit record.
  StoreKey<WeaponCode> WeaponSkin_Code(int hand) const {
    // Unit::Save and Unit::Delete leave this key as it is.
    return StoreKey<WeaponCode>(prefix_ + NumberedKey("WeaponSkin_", hand, "_Code"));
  }

 private:
  std::string prefix_;
};

}  // namespace tormalune

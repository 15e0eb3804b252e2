/*
 * Makes the three kinds of slot, each with a key prefix such as "Inven_Sword_3_", whose closing
 * underscore lets a field's name follow directly.
 */
#include "core/weapon_slot.h"

namespace tormalune {

WeaponSlot WeaponSlot::Worn(int unit_no, int slot_no) {
  return {Place::Worn, slot_no, NumberedKey("Unit_", unit_no, NumberedKey("_Weapon_", slot_no, "_"))};
}

WeaponSlot WeaponSlot::Inven(WeaponType type, int slot_no) {
  return {Place::Inven, slot_no, NumberedKey("Inven_" + ToString(type) + "_", slot_no, "_")};
}

WeaponSlot WeaponSlot::TempInven(int slot_no) {
  return {Place::TempInven, slot_no, NumberedKey("TempInven_", slot_no, "_")};
}

}  // namespace tormalune

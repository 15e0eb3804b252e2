#pragma once

#include <string>

#include "content/weapon_types.h"
#include "core/weapon_slot.h"

// Moving pieces between a unit's equipment slots and the inventories.

namespace tormalune {

class Item_Manager_Cntr;
class Lang_Manager_Cntr;

enum class EquipResult { Equipped, FloorTooDeep, CannotWear };

/// The ten slot types of the unit's class; slot k is entry k - 1.
std::array<WeaponType, kEquipmentSlotCount> SlotTypesOfUnit(const Store& store, int unit_no);
/// The first equipment slot of the unit that takes the type; 0 when there is none.
int FirstSlotOfType(const Store& store, int unit_no, WeaponType type);

/// Swaps an inventory piece with whatever equipment slot `slot_no` holds. Slot 0 means that the class has none for it.
EquipResult EquipFromInventory(Store& store, const WeaponSlot& from, int unit_no, int slot_no);
/// Moves a worn piece to the first free slot of its inventory and returns that slot's number; 0 when it is full.
int UnequipToInventory(Store& store, const WeaponSlot& worn);

/// Gives each slot in turn the strongest piece that the unit may wear, if that beats what the slot holds.
void EquipBestPieces(Store& store, int unit_no);
/// Takes every piece off. What no inventory has room for goes to the overflow, unlocked; the rest keep their locks.
void UnequipAllPieces(Store& store, Item_Manager_Cntr& items, int unit_no);

/// Why a class cannot wear a type, and what it wears instead.
std::string CannotWearText(const Lang_Manager_Cntr& lang, WeaponType type, UnitClass unit_class);

/// The next roster number in use, going round by `step` (1 or -1); `unit_no` itself when there is no other.
int NeighbourUnitNo(const Store& store, int unit_no, int step);

enum class WeaponDesignChange { Fixed, Released, NoWeapon };

/// Whether the unit's figures keep the look of weapons that it once held.
bool IsWeaponDesignFixed(const Store& store, int unit_no);
WeaponDesignChange ToggleWeaponDesign(Store& store, int unit_no);

}  // namespace tormalune

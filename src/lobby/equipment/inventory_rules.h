#pragma once

#include <span>
#include <vector>

#include "content/named_enum.h"
#include "core/weapon_slot.h"

// The inventories and their overflow: counting, sorting, taking and selling.

namespace tormalune {

class Item_Manager_Cntr;

/// The sort orders, by their stored names. Each puts the greatest key first.
TORMALUNE_NAMED_ENUM(InventoryOrder, Value, Floor_Limit, SetCode, Grade, UpgradeCount)

inline constexpr int kTempInvenPageSize = 90;

/// The slots of a type's inventory that hold a piece, in slot order.
std::vector<WeaponSlot> HeldSlots(const Store& store, WeaponType type);
/// 0 when the inventory is full.
int FirstFreeInventorySlot(const Store& store, WeaponType type);
/// Whether the inventory holds a piece that the player has not looked at.
bool HasNewPiece(const Store& store, WeaponType type);

/// Orders a type's inventory by the stored `InvenSortType` and closes its gaps. Equal pieces keep their order.
void SortInven(Store& store, WeaponType type);

/// Pays the piece's price and frees its slot. A free slot pays nothing, whatever price it has left behind.
void SellPiece(Store& store, const WeaponSlot& slot);
/// Sells the unlocked pieces among `slots` whose grade the player has marked for selling.
void SellMarkedGrades(Store& store, std::span<const WeaponSlot> slots);

/// The overflow keeps its gaps, so this follows the numbers given out and not the pieces held.
int TempInvenPageCount(const Store& store);
/// All the slots of a page of the overflow, free or not. Pages count from 1.
std::vector<WeaponSlot> TempInvenPageSlots(int page);
bool TempInvenHoldsPiece(const Store& store);

enum class TakeResult { Taken, InventoryFull, NoPiece };

/// Moves a piece from the overflow into its inventory.
TakeResult TakeFromTempInven(Store& store, Item_Manager_Cntr& items, const WeaponSlot& slot);

}  // namespace tormalune

/*
 * Answers questions about the inventories and the overflow straight from the store, and moves or
 * sells the pieces in them. Slots are numbered from 1 and may have gaps, so the searches walk the
 * slot numbers and test each for a piece. Sorting closes the gaps of an inventory; taking from the
 * overflow leaves one behind.
 */
#include "lobby/equipment/inventory_rules.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/keys.h"
#include "core/rules.h"
#include "core/weapon.h"

namespace tormalune {
namespace {

constexpr int kInventorySize = Data_Manager_Cntr::Max_InvenSize;

double SortKey(const Weapon& piece, InventoryOrder order) {
  switch (order) {
    case InventoryOrder::Value: return piece.Strength();
    case InventoryOrder::Floor_Limit: return piece.Floor_Limit;
    case InventoryOrder::SetCode: return piece.SetCode.no;
    case InventoryOrder::Grade: return piece.Grade;
    case InventoryOrder::UpgradeCount: return piece.UpgradeCount;
    case InventoryOrder::None: break;
  }
  // With equal keys for all pieces the stable sort changes nothing, so the order None only closes
  // the gaps.
  return 0;
}

}  // namespace

std::vector<WeaponSlot> HeldSlots(const Store& store, WeaponType type) {
  std::vector<WeaponSlot> held;
  for (int slot_no = 1; slot_no <= kInventorySize; ++slot_no) {
    WeaponSlot slot = WeaponSlot::Inven(type, slot_no);
    if (!slot.IsFree(store)) held.push_back(std::move(slot));
  }
  return held;
}

int FirstFreeInventorySlot(const Store& store, WeaponType type) {
  for (int slot_no = 1; slot_no <= kInventorySize; ++slot_no) {
    if (WeaponSlot::Inven(type, slot_no).IsFree(store)) return slot_no;
  }
  return 0;
}

bool HasNewPiece(const Store& store, WeaponType type) {
  return std::ranges::any_of(HeldSlots(store, type), [&](const WeaponSlot& slot) { return slot.New_YN().Get(store); });
}

void SortInven(Store& store, WeaponType type) {
  std::vector<Weapon> pieces;
  for (const WeaponSlot& slot : HeldSlots(store, type)) pieces.push_back(Weapon::Load(store, slot));
  const auto order = ParseEnum<InventoryOrder>(keys::InvenSortType().Get(store));
  std::ranges::stable_sort(pieces, std::greater(), [order](const Weapon& piece) { return SortKey(piece, order); });

  // All old slots are freed before any new one is written. Pieces in slots 2 and 5 end up in 1 and
  // 2; deleting the old slots afterwards would wipe the piece just saved in slot 2.
  for (const Weapon& piece : pieces) piece.DeleteWeapon(store);
  int slot_no = 0;
  for (Weapon& piece : pieces) {
    piece.Slot = WeaponSlot::Inven(type, ++slot_no);
    piece.SaveWeapon(store);
  }
}

void SellPiece(Store& store, const WeaponSlot& slot) {
  const Weapon piece = Weapon::Load(store, slot);
  if (piece.empty()) return;
  Common::GoldChange(store, piece.Price);
  piece.DeleteWeapon(store);
}

void SellMarkedGrades(Store& store, std::span<const WeaponSlot> slots) {
  for (const WeaponSlot& slot : slots) {
    // Both tests must pass: a lock keeps a piece even when its grade is marked.
    if (!slot.Lock_YN().Get(store) && keys::WeaponSellGrade(slot.Grade().Get(store)).Get(store)) SellPiece(store, slot);
  }
}

int TempInvenPageCount(const Store& store) {
  const int count = keys::TempWeaponCount().Get(store);
  // Rounds up: a count of 90 gives 1 page, 91 gives 2 and 0 gives none.
  return count / kTempInvenPageSize + (count % kTempInvenPageSize > 0 ? 1 : 0);
}

std::vector<WeaponSlot> TempInvenPageSlots(int page) {
  std::vector<WeaponSlot> slots;
  // Page 2 covers slots 91 to 180.
  for (int tile_no = 1; tile_no <= kTempInvenPageSize; ++tile_no) {
    slots.push_back(WeaponSlot::TempInven((page - 1) * kTempInvenPageSize + tile_no));
  }
  return slots;
}

bool TempInvenHoldsPiece(const Store& store) {
  // Far more than any run brings home; a damaged count must not stall the gate.
  constexpr int kMostSlotsScanned = 100'000;
  for (int slot_no = std::min(keys::TempWeaponCount().Get(store), kMostSlotsScanned); slot_no >= 1; --slot_no) {
    if (!WeaponSlot::TempInven(slot_no).IsFree(store)) return true;
  }
  return false;
}

TakeResult TakeFromTempInven(Store& store, Item_Manager_Cntr& items, const WeaponSlot& slot) {
  const Weapon piece = Weapon::Load(store, slot);
  if (piece.empty()) return TakeResult::NoPiece;
  // Tested before GetWeapon, which puts a piece in the overflow when its inventory has no room. On
  // a refusal the piece stays where it is.
  if (FirstFreeInventorySlot(store, piece.Type) == 0) return TakeResult::InventoryFull;
  items.GetWeapon(piece, true);
  piece.DeleteWeapon(store);
  return TakeResult::Taken;
}

}  // namespace tormalune

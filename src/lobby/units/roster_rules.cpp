/*
 * Decides which number a unit is stored under and moves units between numbers. A unit is moved by
 * loading it into memory, changing its UnitNo and saving it again, so the old number has to be
 * overwritten or deleted as well. Worn equipment, weapon looks and formation positions are stored
 * apart from the unit, and swapping and deleting therefore treat them in steps of their own.
 */
#include "lobby/units/roster_rules.h"

#include <utility>

#include "core/data_manager.h"
#include "core/item_manager.h"
#include "core/keys.h"

namespace tormalune {
namespace {

constexpr int kHands[] = {1, 2};
// Integer division: a remainder is lost here, before the grade multiplies the result.
constexpr int kRefundPerGrade = Data_Manager_Cntr::SoulStonePerStar / 4;

Unit StoredUnit(const Store& store, int unit_no) {
  Unit unit{.UnitNo = unit_no};
  unit.AddUnitStat(store);
  return unit;
}

void ClearFormation(Store& store) {
  for (int position = 1; position <= kPartySize; ++position) keys::PositionUnitNo(position).Set(store, 0);
}

void ClearWeaponLook(Store& store, int unit_no) {
  for (const int hand : kHands) UnitKeys(unit_no).WeaponSkin_Code(hand).Set(store, {});
}

}  // namespace

bool IsHomeUnit(int unit_no) { return unit_no < Data_Manager_Cntr::HomeUnitCount; }

int FirstFreeRosterNo(const Store& store) {
  for (int unit_no = 1; unit_no <= Data_Manager_Cntr::Max_UnitCount; ++unit_no) {
    if (!UnitKeys(unit_no).InUse(store)) return unit_no;
  }
  return 0;
}

int NumberForNewcomer(const Store& store) {
  if (const int roster_no = FirstFreeRosterNo(store)) return roster_no;
  // Reached only when the roster search gave 0. As the queue has no gap, its first unused number
  // is also its end.
  int recruit_no = Data_Manager_Cntr::FirstRecruitNo;
  while (UnitKeys(recruit_no).InUse(store)) ++recruit_no;
  return recruit_no;
}

void SaveNewcomer(Store& store, const Unit& unit) {
  unit.Save(store);
  ClearWeaponLook(store, unit.UnitNo);
}

void SwapUnits(Store& store, int first_no, int second_no) {
  // Both units are read before either is saved, since saving the first under second_no overwrites
  // what the second was read from.
  Unit first = StoredUnit(store, first_no);
  Unit second = StoredUnit(store, second_no);
  std::swap(first.UnitNo, second.UnitNo);
  first.Save(store);
  second.Save(store);

  for (int slot_no = 1; slot_no <= kEquipmentSlotCount; ++slot_no) {
    Weapon first_piece = Weapon::Load(store, WeaponSlot::Worn(first_no, slot_no));
    Weapon second_piece = Weapon::Load(store, WeaponSlot::Worn(second_no, slot_no));
    std::swap(first_piece.Slot, second_piece.Slot);
    first_piece.SaveWeapon(store);
    second_piece.SaveWeapon(store);
  }

  for (const int hand : kHands) {
    const auto first_look = UnitKeys(first_no).WeaponSkin_Code(hand);
    const auto second_look = UnitKeys(second_no).WeaponSkin_Code(hand);
    const WeaponCode code = first_look.Get(store);
    first_look.Set(store, second_look.Get(store));
    second_look.Set(store, code);
  }
  // Positions store unit numbers, and these two now name different units.
  ClearFormation(store);
}

void DeleteUnit(Store& store, Item_Manager_Cntr& items, int unit_no) {
  Unit{.UnitNo = unit_no}.Delete(store);
  for (int slot_no = 1; slot_no <= kEquipmentSlotCount; ++slot_no) {
    const Weapon piece = Weapon::Load(store, WeaponSlot::Worn(unit_no, slot_no));
    if (piece.empty()) continue;
    items.GetWeapon(piece, false);
    piece.DeleteWeapon(store);
  }
  ClearWeaponLook(store, unit_no);
  ClearFormation(store);
}

// A damaged grade must neither overflow nor take soul stones away.
int DismissalRefund(int grade) { return SaturatingStockSum(0, static_cast<long long>(kRefundPerGrade) * grade); }

bool HireRecruit(Store& store, int recruit_no) {
  Unit recruit = StoredUnit(store, recruit_no);
  recruit.UnitNo = FirstFreeRosterNo(store);
  // Nothing has been written yet, so a full roster leaves the recruit in the queue untouched.
  if (recruit.UnitNo == 0) return false;
  SaveNewcomer(store, recruit);
  RemoveRecruit(store, recruit_no);
  return true;
}

void RemoveRecruit(Store& store, int recruit_no) {
  int gap = recruit_no;
  // Each recruit behind is copied one number down, and the last number, now a duplicate, is
  // deleted. With recruits at n, n+1 and n+2, removing n copies n+1 to n and n+2 to n+1, then
  // deletes n+2. For the last recruit the loop does not run.
  for (; UnitKeys(gap + 1).InUse(store); ++gap) {
    Unit behind = StoredUnit(store, gap + 1);
    behind.UnitNo = gap;
    behind.Save(store);
  }
  Unit{.UnitNo = gap}.Delete(store);
}

}  // namespace tormalune

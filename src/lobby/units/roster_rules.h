#pragma once

#include "core/unit.h"

// Moving units between the numbers of the roster and of the recruits' queue, which never has a gap.

namespace tormalune {

class Item_Manager_Cntr;

/// Whether the number is one of those that stand in the hall. They always hold a unit.
bool IsHomeUnit(int unit_no);
/// The lowest free number of the roster; 0 when it is full.
int FirstFreeRosterNo(const Store& store);
/// The number for a new unit: in the roster if it has room, else at the end of the recruits' queue.
int NumberForNewcomer(const Store& store);
/// Saves a unit under a number that was free, keeping nothing of its last holder.
void SaveNewcomer(Store& store, const Unit& unit);

/// Exchanges all that two numbers hold, of which one may be free, and empties the formation.
void SwapUnits(Store& store, int first_no, int second_no);
/// Frees a roster number, puts its equipment away and empties the formation.
void DeleteUnit(Store& store, Item_Manager_Cntr& items, int unit_no);
/// The soul stones paid for dismissing a unit.
int DismissalRefund(int grade);

/// Moves a recruit into the roster; false when that is full.
bool HireRecruit(Store& store, int recruit_no);
/// Takes a recruit out of the queue. Those behind move up.
void RemoveRecruit(Store& store, int recruit_no);

}  // namespace tormalune

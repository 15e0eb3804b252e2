/*
 * Decides who stands in the party, what a start floor costs and whether the party may enter, with
 * all state kept in the Store. An empty position holds 0, so one search finds either a unit or a
 * gap. An entry is checked, then paid, and the payment stays on record so that RepayUnstartedEntry
 * can return it if no map was stored.
 */
#include "lobby/formation/formation_rules.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/keys.h"
#include "core/rules.h"
#include "core/unit_keys.h"

namespace tormalune {
namespace {

constexpr int kFloorsPerStep = 10;
constexpr int kBasePricePerFloor = 30;
/// Each floor costs one gold more for every this many floors of depth.
constexpr int kFloorsPerPriceRise = 100;
constexpr int kNobody = 0;

void GetArtifact(Store& store, ArtifactCode code, int uses) {
  // The raised count doubles as the new slot's number: with two held, the third goes into slot 3.
  const int slot = keys::Artifact_Have_Count().Add(store, 1);
  keys::ArtifactSlotCode(slot).Set(store, code);
  keys::ArtifactSlotCount(slot).Set(store, uses);
  keys::ArtifactHeld(code).Set(store, true);
}

}  // namespace

// Positions count from 1, so 0 means not found and the result can be used as a condition. Asking
// for kNobody gives the first empty position.
int PositionOfUnit(const Store& store, int unit_no) {
  for (int position = 1; position <= kPartySize; ++position) {
    if (keys::PositionUnitNo(position).Get(store) == unit_no) return position;
  }
  return 0;
}

PartyChange TogglePartyMember(Store& store, int unit_no) {
  const UnitKeys unit(unit_no);
  if (!unit.InUse(store)) return PartyChange::NoSuchUnit;
  // Must come before the class check, where a member would clash with itself.
  if (const int position = PositionOfUnit(store, unit_no)) {
    keys::PositionUnitNo(position).Set(store, kNobody);
    return PartyChange::Left;
  }
  for (int position = 1; position <= kPartySize; ++position) {
    const UnitKeys member(keys::PositionUnitNo(position).Get(store));
    if (member.Class().Get(store) == unit.Class().Get(store)) return PartyChange::ClassTaken;
  }
  const int empty_position = PositionOfUnit(store, kNobody);
  if (empty_position == 0) return PartyChange::PartyFull;
  keys::PositionUnitNo(empty_position).Set(store, unit_no);
  return PartyChange::Joined;
}

int SteppedStartFloor(int floor, FloorStep step) {
  // The wider type keeps the step from overflowing before the clamp. From floor 5, a step back
  // gives -5 and ends at 1.
  long long stepped = floor;
  if (step == FloorStep::Prev) stepped -= kFloorsPerStep;
  if (step == FloorStep::Next) stepped += kFloorsPerStep;
  return static_cast<int>(std::clamp<long long>(stepped, 1, Data_Manager_Cntr::Max_Select_Floor));
}

// Floor 1 is free. The division drops the remainder, so floor 250 costs 249 * (2 + 30) = 7968.
int StartFloorPrice(int floor) { return (floor - 1) * (floor / kFloorsPerPriceRise + kBasePricePerFloor); }

DungeonEntry CheckDungeonEntry(const Store& store, int floor) {
  // Checked first, so the loop below meets no empty position.
  if (PositionOfUnit(store, kNobody) != 0) return DungeonEntry::PartyIncomplete;
  for (int position = 1; position <= kPartySize; ++position) {
    const UnitKeys member(keys::PositionUnitNo(position).Get(store));
    if (member.Max_Floor().Get(store) < floor) return DungeonEntry::FloorTooDeep;
  }
  return keys::Gold().Get(store) >= StartFloorPrice(floor) ? DungeonEntry::Allowed : DungeonEntry::GoldShort;
}

void PayForEntry(Store& store, int floor) {
  const int gold = keys::Gold().Get(store);
  Common::GoldChange(store, -StartFloorPrice(floor));
  // Records how far the gold really fell, not the price asked.
  keys::PendingEntryGold().Set(store, gold - keys::Gold().Get(store));
  keys::Dungeon_Floor().Set(store, floor);
}

void RepayUnstartedEntry(Store& store) {
  // A stored map means the run has begun, and its fare is then kept.
  if (!keys::StageData_MapDetail().Get(store).empty()) return;
  const int paid = keys::PendingEntryGold().Get(store);
  if (paid == 0) return;
  // A damaged value pays back no more than the deepest start could have cost.
  Common::GoldChange(store, std::clamp(paid, 0, StartFloorPrice(Data_Manager_Cntr::Max_Select_Floor)));
  // Cleared after the refund, so a second call pays nothing.
  keys::PendingEntryGold().Set(store, 0);
  keys::Dungeon_Floor().Set(store, 1);
}

void BuySupply(Store& store, const Supply& supply) {
  GetArtifact(store, supply.code, supply.uses);
  keys::SupplyBought(supply.code).Set(store, true);
  Common::DiamondChange(store, -supply.diamonds);
}

}  // namespace tormalune

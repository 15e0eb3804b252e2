#pragma once

#include <array>

#include "content/artifact_code.h"

// Preparing a run: the party, the start floor and the supplies.

namespace tormalune {

class Store;

/// The position 1..3 that the unit stands in; 0 when it is not in the party.
int PositionOfUnit(const Store& store, int unit_no);

enum class PartyChange { Joined, Left, NoSuchUnit, ClassTaken, PartyFull };

/// Takes a unit out of the party, or puts it into the first empty position. Nobody else moves.
PartyChange TogglePartyMember(Store& store, int unit_no);

enum class FloorStep { Prev, Current, Next };

/// The start floor ten up or down, kept within what may be chosen.
int SteppedStartFloor(int floor, FloorStep step);
/// In gold.
int StartFloorPrice(int floor);

enum class DungeonEntry { Allowed, PartyIncomplete, FloorTooDeep, GoldShort };

DungeonEntry CheckDungeonEntry(const Store& store, int floor);

/// Pays for starting a new run on the floor, and keeps what was paid until the run has saved itself.
void PayForEntry(Store& store, int floor);
/// Pays back an entry that never became a run, as when the game closed during the fade to the dungeon.
void RepayUnstartedEntry(Store& store);

/// An artifact that is bought for one run.
struct Supply {
  ArtifactCode code;
  int diamonds;
  int uses;
};

inline constexpr std::array<Supply, 5> kSupplies = {{
    {ArtifactCode::Corn, 1, 5},
    {ArtifactCode::Beet, 1, 5},
    {ArtifactCode::AllSkillScroll, 3, 1},
    {ArtifactCode::HPPotion, 3, 1},
    {ArtifactCode::AnotherHeart, 3, 1},
}};

/// Pays for the supply and puts it after the artifacts already held. The artifact book does not learn of it.
void BuySupply(Store& store, const Supply& supply);

}  // namespace tormalune

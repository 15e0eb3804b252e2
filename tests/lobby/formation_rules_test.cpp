/*
 * Checks who may join the party, when a dungeon may be entered and what a start floor costs. The
 * party tests save five units into a store and let TogglePartyMember change its three positions,
 * which CheckDungeonEntry then reads. The start floor functions need no store.
 */
#include "lobby/formation/formation_rules.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/unit.h"
#include "core/unit_keys.h"

namespace tormalune {
namespace {

class FormationRules : public testing::Test {
 protected:
  FormationRules() {
    int unit_no = 0;
    for (const char* skin : {"Human_Sworder", "Undead_Archer", "Dragon_Thief", "Vampire_Princess", "Human_Shaman"}) {
      Unit unit = Unit::Newcomer(++unit_no, UnitSkinType::Parse(skin), 1, skin);
      // Units 1 to 5 get floors 11, 22, 33, 44 and 55, so a floor names its unit.
      unit.Max_Floor = 11 * unit_no;
      unit.Save(store);
    }
  }

  // A 0 stands for an empty position.
  std::array<int, 3> Party() const {
    return {keys::PositionUnitNo(1).Get(store), keys::PositionUnitNo(2).Get(store), keys::PositionUnitNo(3).Get(store)};
  }

  Store store;
};

TEST_F(FormationRules, TapsFillTheFirstEmptyPositionAndNobodyMovesUp) {
  const struct {
    int unit_no;
    PartyChange change;
    // The rows build on each other, so their order matters. Unit 4 gets ClassTaken even when the
    // party is full, so the class is tested before the room. Unit 3 leaves position 3 and returns
    // to position 1, the first one empty.
    std::array<int, 3> party;
  } taps[] = {
      {9, PartyChange::NoSuchUnit, {0, 0, 0}}, {1, PartyChange::Joined, {1, 0, 0}},
      {4, PartyChange::ClassTaken, {1, 0, 0}}, {2, PartyChange::Joined, {1, 2, 0}},
      {3, PartyChange::Joined, {1, 2, 3}},     {4, PartyChange::ClassTaken, {1, 2, 3}},
      {5, PartyChange::PartyFull, {1, 2, 3}},  {1, PartyChange::Left, {0, 2, 3}},
      {3, PartyChange::Left, {0, 2, 0}},       {3, PartyChange::Joined, {3, 2, 0}},
  };
  for (const auto& [unit_no, change, party] : taps) {
    EXPECT_EQ(TogglePartyMember(store, unit_no), change) << unit_no;
    EXPECT_EQ(Party(), party) << unit_no;
  }
}

TEST_F(FormationRules, EntryNeedsAFullPartyThenItsDepthThenTheGold) {
  EXPECT_EQ(CheckDungeonEntry(store, 1), DungeonEntry::PartyIncomplete);
  for (const int unit_no : {2, 1, 3}) TogglePartyMember(store, unit_no);
  // The members reached 22, 11 and 33, and floor 21 is refused: the shallowest member sets the
  // limit, wherever it stands.
  EXPECT_EQ(CheckDungeonEntry(store, 21), DungeonEntry::FloorTooDeep);
  keys::Gold().Set(store, 299);
  EXPECT_EQ(CheckDungeonEntry(store, 11), DungeonEntry::GoldShort);
  keys::Gold().Set(store, 300);
  EXPECT_EQ(CheckDungeonEntry(store, 11), DungeonEntry::Allowed);
}

TEST(StartFloor, StepsByTenWithinItsLimitsAndCostsMoreWithDepth) {
  EXPECT_EQ(SteppedStartFloor(1, FloorStep::Next), 11);
  EXPECT_EQ(SteppedStartFloor(10, FloorStep::Prev), 1);
  // 89991 + 10 would be 90001 and is held at 90000; likewise 10 - 10 = 0 becomes floor 1.
  EXPECT_EQ(SteppedStartFloor(89991, FloorStep::Next), 90000);
  EXPECT_EQ(SteppedStartFloor(90000, FloorStep::Prev), 89990);
  EXPECT_EQ(SteppedStartFloor(0, FloorStep::Current), 1);
  // The prices fit (floor - 1) x (30 + floor / 100) in whole numbers: 10 x 30 = 300, 100 x 31 =
  // 3100 and 89999 x 930 = 83699070.
  for (const auto& [floor, price] : {std::pair{1, 0}, {11, 300}, {101, 3100}, {90000, 83'699'070}}) {
    EXPECT_EQ(StartFloorPrice(floor), price);
  }
}

}  // namespace
}  // namespace tormalune

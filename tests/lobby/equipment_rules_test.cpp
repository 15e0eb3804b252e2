/*
 * Checks the rules for wearing, storing, sorting, selling and upgrading pieces directly against a
 * Store, with no screen involved. A test lays pieces into slots, calls one rule and reads the
 * slots, gold and counters back, so what counts is the stored state and not just the returned
 * value. Most tests share the fixture's unit 1 and its two hand slots. The cost and chance tables
 * need no store and work on loose pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>

#include "core/item_manager.h"
#include "core/keys.h"
#include "core/unit.h"
#include "core/unit_keys.h"
#include "lobby/equipment/equip_rules.h"
#include "lobby/equipment/inventory_rules.h"
#include "lobby/equipment/smithing_rules.h"
#include "pieces.h"
#include "platform/random.h"

namespace tormalune {
namespace {

/// Unit 1 is a Sworder, with two sword slots, who has reached floor 10.
class EquipmentRules : public testing::Test {
 protected:
  EquipmentRules() { AddUnit(1); }

  // Saves a unit whose deepest floor is 10, so a piece with floor limit 10 can be worn and one
  // with 11 can't. The rules look the unit up in the store, which is why it is saved and not kept.
  void AddUnit(int unit_no) {
    Unit unit = Unit::Newcomer(unit_no, UnitSkinType::Parse("Human_Sworder"), 1, "Ann");
    unit.Max_Floor = 10;
    unit.Save(store);
  }

  // The store and the random source are declared before the item manager because members are built
  // in this order and the manager is constructed from both.
  Store store;
  Random random;
  Item_Manager_Cntr items{store, random};
  const WeaponSlot front_hand = WeaponSlot::Worn(1, 9);
  const WeaponSlot back_hand = WeaponSlot::Worn(1, 10);
};

TEST_F(EquipmentRules, EquippingTestsTheFloorBeforeTheClass) {
  // The second row breaks both rules, a limit of 11 against floor 10 and a slot no sword fits, and
  // must report the floor.
  const struct {
    int floor_limit;
    int slot_no;
    EquipResult result;
  } cases[] = {{11, 9, EquipResult::FloorTooDeep},
               {11, 0, EquipResult::FloorTooDeep},
               {10, 0, EquipResult::CannotWear},
               {10, 9, EquipResult::Equipped}};
  // The rows share one store. A refused piece stays in inventory slot 3 and is overwritten by the
  // next row, and the successful row comes last because the earlier ones expect an empty front
  // hand.
  for (const auto& [floor_limit, slot_no, result] : cases) {
    PutPiece(store, SwordSlot(3), {.floor_limit = floor_limit});
    EXPECT_EQ(EquipFromInventory(store, SwordSlot(3), 1, slot_no), result);
    EXPECT_EQ(SwordSlot(3).IsFree(store), result == EquipResult::Equipped);
    EXPECT_EQ(front_hand.IsFree(store), result != EquipResult::Equipped);
  }
}

TEST_F(EquipmentRules, AFullInventoryAllowsASwapButNotUnequipping) {
  FillSwordInventory(store);
  PutPiece(store, front_hand, {.code = "Sword_7", .locked = true});
  // Zero means that no inventory slot was free; the piece stays worn, as the swap below needs it.
  EXPECT_EQ(UnequipToInventory(store, front_hand), 0);

  // A swap needs no spare slot: the worn piece goes into the slot that the new one leaves, and its
  // lock goes with it.
  EquipFromInventory(store, SwordSlot(5), 1, 9);
  EXPECT_EQ(CodeAt(store, SwordSlot(5)), "Sword_7");
  EXPECT_TRUE(SwordSlot(5).Lock_YN().Get(store));

  SellPiece(store, SwordSlot(8));
  // The result is the number of the slot that was filled, here the gap left by the sale.
  EXPECT_EQ(UnequipToInventory(store, front_hand), 8);
  EXPECT_TRUE(front_hand.IsFree(store));
}

// For the front hand, Sword_2 is out of reach at limit 11, and Sword_3 wins with 19 + 6 = 25
// against 20. Sword_1 then goes back to the inventory, ties with Sword_4 at 20 for the second hand
// and is the one taken. The helmets tie at 5, and a tie leaves the worn piece where it is.
TEST_F(EquipmentRules, AutoEquipLetsThePieceGivenBackCompeteForTheNextSlot) {
  PutPiece(store, front_hand, {.code = "Sword_1", .value = 20});
  PutPiece(store, SwordSlot(1), {.code = "Sword_2", .value = 99, .floor_limit = 11});
  PutPiece(store, SwordSlot(2), {.code = "Sword_3", .value = 19, .upgrade_value = 6});
  PutPiece(store, SwordSlot(3), {.code = "Sword_4", .value = 20});
  PutPiece(store, WeaponSlot::Worn(1, 1), {.code = "HelmetLeather_1", .value = 5});
  PutPiece(store, WeaponSlot::Inven(WeaponType::HelmetLeather, 1), {.code = "HelmetLeather_2", .value = 5});

  EquipBestPieces(store, 1);

  EXPECT_EQ(CodeAt(store, front_hand), "Sword_3");
  EXPECT_EQ(CodeAt(store, back_hand), "Sword_1");
  EXPECT_EQ(CodeAt(store, WeaponSlot::Worn(1, 1)), "HelmetLeather_1");
}

// The sword finds its inventory full and lands in the overflow, where it loses its lock. The
// helmet's own inventory has room, so it keeps both its lock and its new mark.
TEST_F(EquipmentRules, TakingEverythingOffKeepsLocksInTheInventoryAndOverflowsUnlocked) {
  const WeaponSlot helmet = WeaponSlot::Worn(1, 1);
  FillSwordInventory(store);
  PutPiece(store, front_hand, {.code = "Sword_7", .locked = true});
  PutPiece(store, helmet, {.code = "HelmetLeather_3", .locked = true, .is_new = true});
  UnequipAllPieces(store, items, 1);
  EXPECT_TRUE(front_hand.IsFree(store));
  EXPECT_TRUE(helmet.IsFree(store));
  EXPECT_EQ(CodeAt(store, WeaponSlot::TempInven(1)), "Sword_7");
  EXPECT_FALSE(WeaponSlot::TempInven(1).Lock_YN().Get(store));
  const WeaponSlot stored_helmet = WeaponSlot::Inven(WeaponType::HelmetLeather, 1);
  EXPECT_EQ(CodeAt(store, stored_helmet), "HelmetLeather_3");
  EXPECT_TRUE(stored_helmet.Lock_YN().Get(store));
  EXPECT_TRUE(stored_helmet.New_YN().Get(store));
}

TEST_F(EquipmentRules, NeighboursWrapRoundAndAnEmptyRosterEnds) {
  AddUnit(40);
  AddUnit(1001);
  // Stepping back from unit 1 wraps to 40 and not to 1001, so unit 1001 takes no part in the
  // round.
  EXPECT_EQ(NeighbourUnitNo(store, 1, -1), 40);
  EXPECT_EQ(NeighbourUnitNo(store, 40, 1), 1);
  // With no units stored, the number passed in comes back unchanged, so a search for a neighbour
  // still ends.
  EXPECT_EQ(NeighbourUnitNo(Store(), 3, 1), 3);
}

TEST_F(EquipmentRules, AFixedDesignNeedsAWeaponAndOutlivesIt) {
  EXPECT_EQ(ToggleWeaponDesign(store, 1), WeaponDesignChange::NoWeapon);
  PutPiece(store, back_hand, {.code = "Sword_7"});
  EXPECT_EQ(ToggleWeaponDesign(store, 1), WeaponDesignChange::Fixed);
  // The design is stored per hand: worn slot 10 is the second hand, hence the 2 in the key.
  EXPECT_EQ(store.GetString("Unit_1_WeaponSkin_2_Code"), "Sword_7");
  SellPiece(store, back_hand);
  EXPECT_TRUE(IsWeaponDesignFixed(store, 1));
  // Releasing works with empty hands, since the fixed state is tested before the need for a
  // weapon.
  EXPECT_EQ(ToggleWeaponDesign(store, 1), WeaponDesignChange::Released);
  EXPECT_FALSE(IsWeaponDesignFixed(store, 1));
}

TEST_F(EquipmentRules, SortsAreDescendingStableAndCloseGaps) {
  const PieceSketch belts[] = {
      {.code = "BeltMail_2", .value = 10, .upgrades = 0, .grade = 3, .floor_limit = 9},
      {.code = "BeltMail_13", .value = 12, .upgrades = 1, .grade = 5, .floor_limit = 1},
      {.code = "BeltMail_9", .value = 11, .upgrade_value = 2, .upgrades = 7, .grade = 3, .floor_limit = 4},
  };
  // Value counts the upgrade value, so belt 9 leads with 11 + 2 = 13. SetCode compares numbers,
  // not text, or 9 would come before 13. Under Grade, belts 2 and 9 tie at 3 and keep their order.
  // The lower-case "value" is no known sort, so the pieces merely move together.
  const std::pair<std::string, std::array<int, 3>> orders[] = {
      {"Value", {9, 13, 2}}, {"Floor_Limit", {2, 9, 13}},  {"SetCode", {13, 9, 2}},
      {"Grade", {13, 2, 9}}, {"UpgradeCount", {9, 13, 2}}, {"value", {2, 13, 9}},
  };
  for (const auto& [name, expected] : orders) {
    // A new store for each sort makes it start from the same order; otherwise a tie would show the
    // order left by the sort before.
    Store fresh;
    // The belts start in slots 2, 5 and 8, leaving gaps that the sort must close.
    for (int i = 0; i < 3; ++i) PutPiece(fresh, WeaponSlot::Inven(WeaponType::BeltMail, 2 + i * 3), belts[i]);
    keys::InvenSortType().Set(fresh, name);
    SortInven(fresh, WeaponType::BeltMail);
    EXPECT_EQ(HeldSlots(fresh, WeaponType::BeltMail).size(), 3u) << name;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(WeaponSlot::Inven(WeaponType::BeltMail, i + 1).Code().Get(fresh).no, expected[i]) << name;
    }
  }
}

TEST_F(EquipmentRules, HandWeaponsKeepTheirOrderUnderTheSetSort) {
  // A descending sort by set would put Sword_8 first. Here the pieces just move up from slots 4
  // and 9 to 1 and 2.
  PutPiece(store, SwordSlot(4), {.code = "Sword_2"});
  PutPiece(store, SwordSlot(9), {.code = "Sword_8"});
  keys::InvenSortType().Set(store, "SetCode");
  SortInven(store, WeaponType::Sword);
  EXPECT_EQ(CodeAt(store, SwordSlot(1)), "Sword_2");
  EXPECT_EQ(CodeAt(store, SwordSlot(2)), "Sword_8");
}

TEST_F(EquipmentRules, ASoldSlotIsNeitherPaidNorTakenAgain) {
  const WeaponSlot slot = WeaponSlot::TempInven(1);
  PutPiece(store, slot, {.price = 70});
  SellPiece(store, slot);
  SellPiece(store, slot);
  // The second sale finds the slot empty and adds nothing, so the gold is 70 and not 140.
  EXPECT_EQ(keys::Gold().Get(store), 70);
  EXPECT_EQ(TakeFromTempInven(store, items, slot), TakeResult::NoPiece);
  EXPECT_TRUE(HeldSlots(store, WeaponType::Sword).empty());
}

TEST(UpgradeCost, GrowsByATenthAndDoublesForHandWeapons) {
  const struct {
    std::string_view code;
    int price, upgrades, cost;
  } cases[] = {{"BeltMail_1", 12, 0, 12},  {"BeltMail_1", 12, 1, 13}, {"BeltMail_1", 12, 5, 18},
               {"BeltMail_1", 12, 19, 35}, {"BeltMail_1", 3, 5, 4},   {"Sword_1", 24, 0, 48},
               {"Sword_1", 24, 1, 53},     {"Sword_1", 24, 19, 139}};
  for (const auto& [code, price, upgrades, cost] : cases) {
    EXPECT_EQ(UpgradeCost(MakePiece({.code = code, .upgrades = upgrades, .price = price})), cost) << code << upgrades;
  }
}

TEST(UpgradeChance, FallsByFivePointsAnUpgradeAndStaysAPercentage) {
  // The last three are counts of a damaged profile.
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr int kMost = std::numeric_limits<int>::max();
  // The chance is 100 - 5 x upgrades, held between 0 and 100: 19 upgrades leave 5, and -1 would
  // give 105 but stays at 100. Five times either int limit doesn't fit an int, yet the result must
  // still be 100 or 0.
  for (const auto& [upgrades, chance] :
       {std::pair{0, 100}, {1, 95}, {19, 5}, {20, 0}, {-1, 100}, {kLeast, 100}, {kMost, 0}}) {
    EXPECT_EQ(UpgradeChance(MakePiece({.upgrades = upgrades})), chance) << upgrades;
  }
}

TEST_F(EquipmentRules, UpgradeRefusalsComeInTheOrderGoldStoneMaximum) {
  // This piece fails all three checks at first. Each step below removes one obstacle, which brings
  // up the next refusal.
  const Weapon piece = MakePiece({.upgrades = 20, .price = 10});
  EXPECT_EQ(CheckUpgrade(store, piece), UpgradeRefusal::NoGold);
  // A hand weapon priced 10 costs 10 x 3 x 2 = 60 at 20 upgrades, so the gold is just enough.
  keys::Gold().Set(store, 60);
  EXPECT_EQ(CheckUpgrade(store, piece), UpgradeRefusal::NoStone);
  keys::UpgradeRockCount(1).Set(store, 1);
  EXPECT_EQ(CheckUpgrade(store, piece), UpgradeRefusal::AtMaximum);
}

TEST_F(EquipmentRules, AnAttemptSpendsTheStoredRoll) {
  const struct {
    int upgrades, roll_no;
    std::string rolls;
    bool success;
    // A roll succeeds when it is no higher than the chance. At 19 upgrades the chance is 5, so the
    // 5 at index 1 succeeds and the 6 fails. Using the entry at index 19 finishes the list, and
    // the index returns to 0.
    int next_roll_no;
  } cases[] = {
      {0, 0, "100,0", true, 1},   {19, 1, "99,5,99", true, 2},
      {19, 1, "0,6,0", false, 2}, {19, 19, "9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,0", true, 0},
      {0, 7, "1,2", true, 1},  // Damaged lists are rolled anew.
      {0, 0, "x", true, 1},
  };
  for (const auto& [upgrades, roll_no, rolls, success, next_roll_no] : cases) {
    SCOPED_TRACE(rolls);
    Weapon piece = PutPiece(store, front_hand, {.value = 40, .upgrades = upgrades});
    // The roll index and list are set on the loaded piece alone. Reading it back with LoadInfo
    // below therefore shows what the attempt itself stored.
    piece.UpgradeNo = roll_no;
    piece.UpgradeData = rolls;
    // Exactly 3 gold and one stone must remain after the attempt, whether it succeeds or fails.
    keys::Gold().Set(store, UpgradeCost(piece) + 3);
    keys::UpgradeRockCount(1).Set(store, 2);

    EXPECT_EQ(AttemptUpgrade(store, random, piece), success);

    piece.LoadInfo(store);
    EXPECT_EQ(piece.UpgradeCount, upgrades + success);
    EXPECT_FLOAT_EQ(piece.UpgradeValue, success ? 1 : 0);
    EXPECT_EQ(piece.UpgradeNo, next_roll_no);
    // The list survives only if the index moved on by one and the text was readable. From index 7
    // of a two-entry list the next index is 1, not 8, so that list was replaced.
    EXPECT_EQ(piece.UpgradeData == rolls, next_roll_no == roll_no + 1 && rolls != "x");
    EXPECT_EQ(keys::Gold().Get(store), 3);
    EXPECT_EQ(keys::UpgradeRockCount(1).Get(store), 1);
  }
}

TEST_F(EquipmentRules, ARuneReplacesTheOldOneAndIsNeverSpentOnNothing) {
  PutPiece(store, front_hand, {});
  front_hand.Rune_Code(1).Set(store, 3);
  front_hand.Rune_Grade(1).Set(store, 4);
  keys::RuneCount(3, 2).Set(store, 2);

  // No rune of grade 5 is owned, and socket 2 has no rune type, so neither call may change
  // anything.
  EXPECT_FALSE(InsertRune(store, front_hand, 1, 5));
  EXPECT_FALSE(InsertRune(store, front_hand, 2, 2));
  EXPECT_TRUE(InsertRune(store, front_hand, 1, 2));
  EXPECT_EQ(front_hand.Rune_Grade(1).Get(store), 2);
  // The replaced rune of grade 4 is lost and not handed back.
  EXPECT_EQ(keys::RuneCount(3, 4).Get(store), 0);

  SellPiece(store, front_hand);
  EXPECT_FALSE(InsertRune(store, front_hand, 1, 2));
  // One of the two runes went into the socket; the refused call on the sold piece must leave the
  // other.
  EXPECT_EQ(keys::RuneCount(3, 2).Get(store), 1);

  // A damaged socket takes the rune type that the piece's card shows.
  PutPiece(store, front_hand, {});
  front_hand.Rune_Code(3).Set(store, INT_MAX);
  keys::RuneCount(5, 1).Set(store, 1);
  EXPECT_TRUE(InsertRune(store, front_hand, 3, 1));
  EXPECT_EQ(keys::RuneCount(5, 1).Get(store), 0);
}

TEST_F(EquipmentRules, ARerollKeepsUpgradesRunesAndMarks) {
  items.MakeRandomOptionData();
  PutPiece(store, front_hand, {.code = "Sword_9", .upgrade_value = 3, .upgrades = 7, .grade = 2, .locked = true});
  front_hand.Rune_Grade(2).Set(store, 4);
  front_hand.UpgradeNo().Set(store, 9);
  keys::OptionTicket().Set(store, 1);

  RerollOptions(store, items, front_hand);

  const Weapon piece = Weapon::Load(store, front_hand);
  EXPECT_NE(piece.Option[1], Stat::None);
  // The reroll restarts the position in the upgrade rolls but leaves the upgrades already won.
  EXPECT_EQ(piece.UpgradeNo, 0);
  EXPECT_EQ(piece.UpgradeCount, 7);
  EXPECT_EQ(piece.UpgradeValue, 3);
  // The store counts sockets from 1 and the loaded array from 0, so this is the rune written to
  // socket 2.
  EXPECT_EQ(piece.Rune_Grade[1], 4);
  EXPECT_TRUE(piece.Lock_YN);
  EXPECT_FALSE(piece.New_YN);
  EXPECT_EQ(keys::OptionTicket().Get(store), 0);
}

}  // namespace
}  // namespace tormalune

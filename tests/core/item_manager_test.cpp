/*
 * Weapons are drawn through the item manager and checked for range, grade, stored options and the
 * slot they land in. A draw takes its floor from the store and its chances from a random source
 * that a test can script. The manager, the store and the random source are built anew for each
 * fixture test. The balance tests at the end call the weapon formulas directly, with no store.
 */
#include "core/item_manager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/keys.h"
#include "core/weapon_balance.h"
#include "platform/random.h"

namespace tormalune {
namespace {

using ::testing::Ge;
using ::testing::Le;

// Both ends are included. The double parameters give every call the same type, so two calls can be
// the arms of one conditional expression.
auto Between(double least, double most) { return ::testing::AllOf(Ge(least), Le(most)); }

class Items : public ::testing::Test {
 protected:
  // The floor reaches the draw only through the store, so the key must be set first, and it keeps
  // its value after the call.
  Weapon Find(int floor, WeaponDraw draw, int grade) {
    keys::Dungeon_Floor().Set(store_, floor);
    return items_.GetRandomWeaponByGrade(draw, grade);
  }

  // The manager is built from the store and the random source, and its callback writes to the
  // clips, so all three are declared before it.
  Store store_;
  Random random_{7};
  std::vector<std::string> clips_;
  Item_Manager_Cntr items_{store_, random_, [this](std::string_view clip) { clips_.emplace_back(clip); }};
};

TEST_F(Items, AreWholeAndWearableOnEveryFloor) {
  std::set<WeaponType> types;
  for (const int floor : {1, 19, 20, 659, 660, 1001, 1999, 2000, 10000, 100000}) {
    for (int i = 0; i < 60; ++i) {
      const Weapon weapon = Find(floor, WeaponDraw::Any, 0);
      SCOPED_TRACE(ToString(weapon.Code));
      types.insert(weapon.Type);
      EXPECT_THAT(weapon.Floor_Limit, Between(1, floor));
      EXPECT_THAT(weapon.Value, Between(1, 1e8));
      EXPECT_THAT(weapon.Price, Between(120, 1e6));
      EXPECT_THAT(weapon.UpgradeCanCount, Between(1, 20));
      EXPECT_EQ(std::ranges::count(weapon.UpgradeData, ','), 19);
      EXPECT_NE(weapon.Race, UnitTribe::None);
      EXPECT_GT(weapon.Race_Value, 0);
      for (int k = 0; k < kRuneSlotCount; ++k) {
        // A grade of 3 fills places 0 to 2 and leaves the rest at zero, both in the first half of
        // the options and in the second half, which belongs to the runes.
        const bool has = k < weapon.Grade;
        EXPECT_EQ(weapon.OptionValue[k] > 0, has);
        EXPECT_EQ(weapon.OptionValue[kRuneSlotCount + k] > 0, has);
        EXPECT_THAT(weapon.Rune_Code[k], has ? Between(1, 5) : Between(0, 0));
      }
    }
  }
  // Ten floors with 60 draws each give 600 weapons; the fixed seed makes it repeatable that each
  // of the 36 types turns up.
  EXPECT_EQ(types.size(), 36);
}

TEST_F(Items, RollKindAndGradeAtTheirThresholds) {
  for (const auto& [roll, grade] : {std::pair{40, 1}, {41, 2}, {72, 2}, {88, 3}, {96, 4}, {97, 5}, {100, 5}}) {
    // The first number picks the kind, the second the type and the third the grade: 40 still gives
    // grade 1, and 41 gives 2.
    random_.Script({1, 0, static_cast<double>(roll)});
    const Weapon weapon = Find(1, WeaponDraw::Any, 0);
    EXPECT_EQ(weapon.Type, WeaponType::Sword);
    EXPECT_EQ(weapon.Grade, grade);
  }
  random_.Script({2});
  EXPECT_FALSE(Common::IsAttackWeapon(Find(1, WeaponDraw::Any, 1).Type));
}

TEST_F(Items, KeepTheirWorthWhenRemadeOnAnotherFloor) {
  const Weapon found = Find(4321, WeaponDraw::Defence, 4);
  keys::Dungeon_Floor().Set(store_, 1);
  // Code and grade alone fix the worth, so the floor now set to 1 must not matter; the options are
  // drawn afresh.
  const Weapon remade = items_.WeaponOptionSettingByData(found.Code, found.Grade);
  EXPECT_EQ(std::tie(remade.Value, remade.Floor_Limit, remade.Price, remade.SetCode),
            std::tie(found.Value, found.Floor_Limit, found.Price, found.SetCode));
  EXPECT_NE(remade.Option, found.Option);
}

TEST_F(Items, TakeTheirOptionsFromThePoolUntilItRunsLow) {
  items_.MakeRandomOptionData();
  keys::RandomOption_No().Set(store_, 80);
  for (int entry = 80; entry <= 100; ++entry) keys::RandomOption(entry).Set(store_, Stat::Move_Reg);

  EXPECT_THAT(Find(1, WeaponDraw::Any, 5).Option, ::testing::Each(Stat::Move_Reg));
  EXPECT_EQ(keys::RandomOption_No().Get(store_), 91);
  Find(1, WeaponDraw::Any, 1);
  // Grade 5 took 11 entries, from 80 to 91. At 91 the pool counts as low, and 4 fits a fresh start
  // at 1 with three entries taken for grade 1.
  EXPECT_EQ(keys::RandomOption_No().Get(store_), 4);
}

TEST_F(Items, FillTheFirstFreeSlotAndThenTheOverflow) {
  Weapon bow = items_.WeaponOptionSettingByData({WeaponType::Bow, 3}, 5);
  bow.Lock_YN = true;
  for (int i = 0; i < 24; ++i) items_.GetWeapon(bow, false);
  Weapon::Load(store_, WeaponSlot::Inven(WeaponType::Bow, 7)).DeleteWeapon(store_);

  // The 24 bows fill the inventory of their type, so the slot just emptied is the only free one.
  // The next bow goes to the overflow.
  EXPECT_EQ(items_.GetWeapon(bow, true).name(), "Inven_Bow_7");
  EXPECT_THAT(clips_, ::testing::ElementsAre("EquipSkin"));
  bow.Slot = items_.GetWeapon(bow, false);
  EXPECT_EQ(store_.GetInt("TempWeaponCount"), 1);
  EXPECT_EQ(std::ranges::count_if(store_.Keys(), [](const auto& key) { return key.starts_with("TempInven_1_"); }), 49);
  // The stored copy is unlocked although the weapon handed in was locked.
  bow.Lock_YN = false;
  EXPECT_EQ(Weapon::Load(store_, bow.Slot), bow);
}

TEST(WeaponBalance, NeverFallsWithDepth) {
  for (const WeaponType type : {WeaponType::Sword, WeaponType::ArmorMail}) {
    const int last = WeaponNoOfFloor(type, 100000);
    EXPECT_GT(last, Common::IsAttackWeapon(type) ? 438 : 102);
    for (int no = 2; no <= last; ++no) {
      EXPECT_GT(WeaponValueOf({type, no}, 2), WeaponValueOf({type, no - 1}, 2)) << no;
      // The floor from which a weapon can be worn must lead back to that same weapon, so no two
      // numbers may share a floor limit.
      EXPECT_EQ(WeaponNoOfFloor(type, WeaponFloorLimit({type, no})), no);
    }
  }
}

TEST(WeaponBalance, KeepsPaceWithTheEnemies) {
  // A leather-clad enemy of power 3.
  const struct {
    int floor;
    float health;
  } enemies[] = {{1, 763}, {100, 2927}, {1000, 22592}, {2001, 90464}, {10000, 2.577e6f}, {100000, 3.559e7f}};
  for (const auto& [floor, health] : enemies) {
    const float damage = 90 + WeaponValueOf({WeaponType::Axe, WeaponNoOfFloor(WeaponType::Axe, floor)}, 2);
    const float defence = static_cast<float>(floor) * 1.15f;
    // On floor 1 the defence takes off 0.75 x 1.15, about 0.86, so 763 health falls in 3 to 6
    // blows only if the axe adds roughly 38 to 165 to the 90.
    EXPECT_THAT(health / (damage - 0.75f * defence), floor == 1 ? Between(3, 6) : Between(1.5, 3))
        << "blows to kill on floor " << floor;
  }
}

}  // namespace
}  // namespace tormalune

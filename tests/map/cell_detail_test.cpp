/*
 * Checks the text form of a cell's contents, a row of "Name:value^" fields, in both directions,
 * and the choice of an enemy's tribe, class and weapon by floor. Text that cannot be played is
 * read as an empty MapDetailInfo, not as a partly filled one. Draws are scripted where the outcome
 * depends on them.
 */
#include "map/cell_detail.h"

#include <gtest/gtest.h>

#include "map/enemy_rolls.h"
#include "platform/random.h"

namespace tormalune {
namespace {

TEST(CellDetail, IsWrittenFieldByFieldAndReadBack) {
  Random random;
  // The draws are used up in order, 1 for the archer and 9 for the boss, so the two calls below
  // must keep their order.
  random.Script({1, 9});
  const EnemyDetail archer = GetEnemyDetailInfo(1, random, 3, false);
  const EnemyDetail boss = GetEnemyDetailInfo(90, random, 9, true);
  const std::pair<MapDetailInfo, std::string> cases[] = {
      {archer,
       "Tribe:Undead^Class:Archer^SkinType:Undead_Archer^FrontWeaponType:Bow^FrontWeaponCode:Bow_1^"
       "BackWeaponType:Arrow^BackWeaponCode:Arrow_1^EnemyPower:3^"},
      {boss,
       "Tribe:Undead^Class:Axer^SkinType:Undead_Princess^FrontWeaponType:Axe^FrontWeaponCode:Axe_5^"
       "BackWeaponType:^BackWeaponCode:^EnemyPower:9^"},
      {EventDetail{MapEventCode::Well, 1}, "EventCode:Well^EventPower:1^"},
      {EventDetail{MapEventCode::OneVsOne, 2}, "EventCode:1vs1^EventPower:2^"},
      {EventDetail{MapEventCode::TombStone1, 3}, "EventCode:Tomb-stone1^EventPower:3^"},
      {BoxDetail{MapBoxCode::WeaponBox, 3}, "BoxPower:3^BoxCode:WeaponBox^"},
      {BoxDetail{MapBoxCode::ArtifactBox, 1}, "BoxPower:1^BoxCode:ArtifactBox^"},
      {MapDetailInfo(), ""},
  };
  for (const auto& [detail, text] : cases) {
    EXPECT_EQ(MapDetailText(detail), text);
    EXPECT_EQ(ParseMapDetail(text), detail) << text;
  }
}

TEST(CellDetail, WhatCannotBePlayedReadsAsNothing) {
  // A well with power 1 and an artifact box with power 1 are read back in the test above, so here
  // the powers 7 and 2 spoil them. The last power is too large for a 32-bit int.
  for (const char* text : {"^^:^", "EventCode:Well^EventPower:7^", "EventCode:Nonsense^EventPower:1^",
                           "EventCode:UnitLevelUp^EventPower:1^", "BoxPower:2^BoxCode:ArtifactBox^", "BoxPower:3^",
                           "Tribe:Undead^Class:Cook^SkinType:Undead_Archer^EnemyPower:3^",
                           "Tribe:Undead^Class:Archer^SkinType:Undead_Archer^EnemyPower:99999999999^"}) {
    EXPECT_EQ(ParseMapDetail(text), MapDetailInfo()) << text;
  }
}

TEST(EnemyRolls, FollowTheFloor) {
  Random random;
  using enum UnitTribe;
  // Up to floor 400 each hundred has a fixed tribe, so nothing is scripted. Beyond that the tribe
  // is drawn, and 3 gives the third in this order.
  for (const auto& [floor, tribe] :
       {std::pair{100, Undead}, {101, Vampire}, {200, Vampire}, {201, Dragon}, {301, Human}, {400, Human}}) {
    EXPECT_EQ(GetRandomEnemyTribe(floor, random), tribe) << floor;
  }
  random.Script({3});
  EXPECT_EQ(GetRandomEnemyTribe(401, random), Dragon);
}

TEST(EnemyRolls, ClassAndWeaponFollowTheFloor) {
  Random random;
  using enum UnitClass;
  for (const auto& [floor, last_class] :
       {std::pair{10, Archer}, {11, ShieldSworder}, {100, Shaman}, {101, Hammerer}, {100000, Hammerer}}) {
    // A draw beyond the range gives the last class the floor allows.
    random.Script({99});
    EXPECT_EQ(GetRandomEnemyClass(floor, random), last_class) << floor;
  }

  // The number grows by one every 20 floors up to 33, every 30 from floor 1000 up to 53, and every
  // 100 from floor 2000. Floor 1030 gives 33 + 30 / 30 = 34, and 100000 gives 53 + 98000 / 100 =
  // 1033.
  for (const auto& [floor, no] : {std::pair{19, 1},
                                  {20, 2},
                                  {659, 33},
                                  {660, 33},
                                  {1001, 33},
                                  {1030, 34},
                                  {1629, 53},
                                  {1630, 53},
                                  {2099, 53},
                                  {2100, 54},
                                  {100000, 1033}}) {
    EXPECT_EQ(GetRandomEnemyWeapon(floor, ShieldSworder, kFrontHandSlot), (WeaponCode{WeaponType::Shield, no}));
  }
}

}  // namespace
}  // namespace tormalune

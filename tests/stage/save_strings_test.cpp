/*
 * Pins down the text in which a run is saved, and how damaged text is read. A record ends in a
 * tilde and a field in a caret; a backtick parts a record's name from its fields. The writers are
 * held to exact text or to a round trip through their parser. The parsers are also fed broken
 * input, for which they must skip the record or fall back to a default, as one bad piece may not
 * spoil the rest.
 */
#include "stage/save_strings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tormalune {
namespace {

TEST(SaveStrings, TheFloorIsThirtySixRecordsRowByRow) {
  FloorDetails details;
  details[{0, 1}] = EventDetail{MapEventCode::Well, 1};
  details[{3, 8}] = BoxDetail{MapBoxCode::WeaponBox, 2};
  const std::string text = FloorDetailsText(details);
  EXPECT_TRUE(text.starts_with("MapDetail_0_0`~MapDetail_0_1`EventCode:Well^EventPower:1^~MapDetail_0_2`~")) << text;
  // A box writes its power before its code, while an event writes its code first.
  EXPECT_TRUE(text.ends_with("~MapDetail_3_8`BoxPower:2^BoxCode:WeaponBox^~")) << text;
  // Rows 0 to 3 and columns 0 to 8 make 4 x 9 = 36 records. An empty cell is written as its bare
  // name and reads back as no entry.
  EXPECT_EQ(std::ranges::count(text, '~'), 36);
  EXPECT_EQ(ParseFloorDetails(text), details);
}

TEST(SaveStrings, BrokenFloorRecordsAreSkipped) {
  const std::string well = "EventCode:Well^EventPower:1^~";
  FloorDetails expected;
  expected[{1, 2}] = EventDetail{MapEventCode::Well, 1};
  // Row 4 and column 9 lie just past the floor, x is no number, Other is a wrong name, and the
  // last record is cut short. What stays is the one good record, for {1, 2}.
  EXPECT_EQ(ParseFloorDetails("~`~junk~MapDetail_4_0`" + well + "MapDetail_0_9`" + well + "MapDetail_x_1`" + well +
                              "Other_1_1`" + well + "MapDetail_1_2`" + well + "MapDetail_2"),
            expected);
}

TEST(SaveStrings, ThePositionIsRowThenColumnAndFallsBackToTheStart) {
  EXPECT_EQ(DollPositionText({2, 5}), "DollPosition:2:5^");
  // Where the field occurs twice, the later one holds.
  EXPECT_EQ(ParseDollPosition("DollPosition:1:1^DollPosition:2:5^"), (MapCell{2, 5}));
  for (const char* text : {"", "DollPosition:2^", "DollPosition:4:0^", "DollPosition:0:-1^", "DollPosition:a:b^"}) {
    EXPECT_EQ(ParseDollPosition(text), kStartCell) << text;
  }
}

TEST(SaveStrings, BuffsKeepTheirUnitAndTimeLeftAndBrokenOnesAreSkipped) {
  const std::vector<SavedStageBuff> buffs = {{3, "Feather2", 600, 0.5f}, {12, "EXPMoreBuff", 300, 1}};
  const std::string text =
      "UnitNo_3_Buff`Code:Feather2^Duration:600^Fill:0.5^~UnitNo_12_Buff`Code:EXPMoreBuff^Duration:300^Fill:1^~";
  EXPECT_EQ(StageBuffsText(buffs), text);
  // Three bad records come before the good text: a code that is not taken, one without duration
  // and fill, and one with a duration of 0.
  EXPECT_EQ(ParseStageBuffs("UnitNo_1_Buff`Code:Stun^Duration:9^Fill:1^~UnitNo_1_Buff`Code:Feather1^~"
                            "UnitNo_1_Buff`Code:Feather1^Duration:0^Fill:1^~" +
                            text),
            buffs);
}

TEST(SaveStrings, AnEventBattleKeepsItsStakeAndDamageReadsAsNothing) {
  const SavedEventBattle duel{.Code = MapEventCode::OneVsOne, .Result = BattleResult::Loss, .Stake = 12};
  const SavedEventBattle upgrade{.Code = MapEventCode::DangerHPPotionUpgrade, .Artifact = ArtifactCode::DangerHPPotion};
  for (const SavedEventBattle& battle : {duel, upgrade}) EXPECT_EQ(ParseEventBattle(EventBattleText(battle)), battle);
  EXPECT_EQ(ParseEventBattle(""), SavedEventBattle());
  // Fields fail one by one: the code is kept, while the negative stake and the unknown result fall
  // back to their defaults.
  EXPECT_EQ(ParseEventBattle("EventBattle:1vs1^Stake:-5^Result:Draw^"),
            SavedEventBattle{.Code = MapEventCode::OneVsOne});
}

TEST(SaveStrings, AFoundWeaponIsFoundOnlyWhereFindsAreStored) {
  Weapon robe;
  robe.Code = {WeaponType::ArmorCloth, 1};
  for (const WeaponSlot& slot : {WeaponSlot::Inven(WeaponType::ArmorCloth, 24), WeaponSlot::TempInven(3)}) {
    robe.Slot = slot;
    const auto found = ParseFoundWeapon(FoundWeaponText(robe));
    // Has to be an ASSERT, as the next lines read through the result.
    ASSERT_TRUE(found) << slot.name();
    EXPECT_EQ(found->Slot, slot);
    EXPECT_EQ(found->Code, robe.Code);
  }
  // A unit's own piece must never come up for sale.
  for (const char* text :
       {"", "FoundWeapon:Unit_1_Weapon_3^Code:ArmorCloth_1^", "FoundWeapon:Inven_ArmorCloth_25^Code:ArmorCloth_1^",
        "FoundWeapon:Inven_Nope_1^Code:ArmorCloth_1^", "FoundWeapon:TempInven_0^Code:ArmorCloth_1^",
        "FoundWeapon:Inven_ArmorCloth_1^Code:^", "FoundWeapon:Inven_ArmorCloth_1^"}) {
    // Besides the unit's piece, these are refused: slot 25, one past the 24 accepted above, an
    // unknown weapon type, temporary slot 0, and a code that is empty or absent.
    EXPECT_FALSE(ParseFoundWeapon(text)) << text;
  }
}

}  // namespace
}  // namespace tormalune

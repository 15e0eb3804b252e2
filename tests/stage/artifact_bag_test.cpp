/*
 * Checks how the bag keeps its artifacts as numbered slots in the store, together with a flag for
 * what is held and a book entry that outlasts it. The tests change the bag and then read the raw
 * store keys, since those are what the rest of a run sees. The last test ends a run through
 * ResetStageData and compares what is paid, cleared and carried on.
 */
#include "stage/artifact_bag.h"

#include <gtest/gtest.h>

#include "platform/store.h"
#include "stage/run_reset.h"

namespace tormalune {
namespace {

using enum ArtifactCode;

class ArtifactBagTest : public testing::Test {
 protected:
  /// "Corn*2 Pick*1": the slots as the store holds them.
  std::string Slots() const {
    std::string text;
    // Slots are numbered from 1 up to the count without holes, so a gap left by a removal would
    // show as an entry without a code.
    for (int slot = 1; slot <= store.GetInt("Artifact_Have_Count"); ++slot) {
      const std::string key = "Artifact_" + std::to_string(slot);
      text += (slot > 1 ? " " : "") + store.GetString(key + "_Code") + "*" + store.GetAsText(key + "_Count");
    }
    return text;
  }

  // The bag is constructed from the store, so the store must be declared first.
  Store store;
  ArtifactBag bag{store};
};

TEST_F(ArtifactBagTest, RemovingClosesTheGapAndKeepsTheBookEntry) {
  bag.Add(Corn, 2);
  bag.Add(Pick, 1);
  // Added with 1, but this artifact ends up with three uses, as the slots below show.
  bag.Add(ExitUnderAttack1, 1);
  EXPECT_FALSE(bag.Remove(Bomb));
  EXPECT_TRUE(bag.Remove(Pick));
  EXPECT_EQ(Slots(), "Corn*2 ExitUnderAttack1*3");
  // The third artifact moved down into slot 2, so its old slot must be emptied or it would appear
  // twice.
  EXPECT_EQ(store.GetString("Artifact_3_Code"), "");
  EXPECT_FALSE(store.HasKey("Artifact_Pick_YN"));
  EXPECT_EQ(store.GetString("ArtifactBook_Pick_YN"), "Y");
}

TEST_F(ArtifactBagTest, ReplacingKeepsTheSlotAndMovesTheFlags) {
  bag.Add(FullWaterBag, 1);
  bag.Add(Corn, 1);
  EXPECT_TRUE(bag.Replace(FullWaterBag, EmptyWaterBag, 1));
  // Replacing an artifact with itself is the delicate case: clearing the old flag after setting
  // the new one would lose the flag of an artifact still held.
  EXPECT_TRUE(bag.Replace(Corn, Corn, 2));
  EXPECT_FALSE(bag.Replace(Pipe1, Pipe2, 1));
  EXPECT_EQ(Slots(), "EmptyWaterBag*1 Corn*2");
  EXPECT_FALSE(store.HasKey("Artifact_FullWaterBag_YN"));
  EXPECT_EQ(store.GetString("Artifact_EmptyWaterBag_YN"), "Y");
  EXPECT_EQ(store.GetString("Artifact_Corn_YN"), "Y");
}

TEST_F(ArtifactBagTest, OfTwoEqualArtifactsTheLastGoesAndTheFlagStays) {
  bag.Add(Corn, 5);
  bag.Add(Corn, 2);
  bag.Add(Corn, 3);
  // Equal artifacts keep separate slots, and each call works on the last: Spend lowers the 3 to 2,
  // Remove drops that slot, and Replace turns the Corn with 2 uses into Beet. The first Corn
  // remains, and so does its flag.
  EXPECT_EQ(bag.Spend(Corn), 2);
  bag.Remove(Corn);
  bag.Replace(Corn, Beet, 1);
  EXPECT_EQ(Slots(), "Corn*5 Beet*1");
  EXPECT_EQ(store.GetString("Artifact_Corn_YN"), "Y");
}

TEST_F(ArtifactBagTest, TheEndOfARunPaysThePigBankAndClearsWhatWasTheRuns) {
  bag.Add(PigBank, 1);
  bag.Add(Pick, 1);
  // One starting value for all keys tells the rules apart: Day moves on to 4, the skill level
  // returns to 1 and the others drop to 0.
  for (const char* key : {"DungeonCoin", "WeaponKey_5_Count", "MapTypeNo", "Tomb_Count", "Unit_4_Skill_12_LV", "Day"}) {
    store.SetInt(key, 3);
  }
  for (const char* key : {"StageData_MapDetail", "RunEventCode", "HPThief_3_YN", "Artifact_PassScroll_Use"}) {
    store.SetString(key, "Y");
  }
  store.SetInt("Dungeon_Floor", 37);
  // Unit 4 has to be in the party for its skill to be reset here. The vacant positions must not
  // create skill keys for a unit 0, which the last row checks.
  store.SetInt("Position_1_UnitNo", 4);

  ResetStageData(store);

  const std::pair<const char*, const char*> expected[] = {{"Gold", "1370"},
                                                          {"Day", "4"},
                                                          {"Dungeon_Floor", "1"},
                                                          {"DungeonCoin", "0"},
                                                          {"WeaponKey_5_Count", "0"},
                                                          {"MapTypeNo", "0"},
                                                          {"Tomb_Count", "0"},
                                                          {"Unit_4_Skill_12_LV", "1"},
                                                          {"StageData_MapDetail", ""},
                                                          {"RunEventCode", ""},
                                                          {"HPThief_3_YN", ""},
                                                          {"Artifact_PassScroll_Use", "N"},
                                                          {"Artifact_Have_Count", "0"},
                                                          {"Artifact_Pick_YN", ""},
                                                          {"Unit_0_Skill_1_LV", ""}};
  // Reading everything as text lets numbers and strings share one table, and the key names the row
  // that failed.
  for (const auto& [key, value] : expected) EXPECT_EQ(store.GetAsText(key), value) << key;
}

}  // namespace
}  // namespace tormalune

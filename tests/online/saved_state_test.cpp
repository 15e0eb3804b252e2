/*
 * Pins down the text format that carries a whole game: entries of type, key and value, split by
 * '#' and ended by '*'. BuildSavedState writes a Store out, ApplySavedState merges a text into a
 * Store, and RestoreSavedState replaces a game with it after checking that the text is a saved
 * game. The tests cover the order and number of entries, how values are written, which entries are
 * accepted, and whether a game still runs after reading damaged text.
 */
#include "online/saved_state.h"

#include "core/keys.h"
#include "core/unit_keys.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

using testing::HasSubstr;

// Counting the stars counts the entries, because an entry ends with one and values are written
// without them.
auto EntryCount(const Store& store) { return std::ranges::count(BuildSavedState(store), '*'); }

TEST(SavedState, HasItsFixedEntriesInTheirFixedOrder) {
  Store store;
  const std::string text = BuildSavedState(store);
  EXPECT_EQ(EntryCount(store), 79'565);
  EXPECT_TRUE(text.starts_with("String#FreeReward#*String#Game_Version_Obs#*"));
  std::size_t position = 0;
  // Each text spans a place where one group of entries passes into the next, so a missing, extra
  // or moved entry at a border breaks the match.
  for (const char* seam : {
           "Int#Floor100Ticket#0*Int#Rune_1_Grade_1_Count#0*Int#Rune_1_Grade_2_Count#0*",
           "Int#Rune_24_Grade_5_Count#0*Int#Upgrade_Rock_Grade_1_Count#0*",
           "Int#TempWeaponCount#0*Int#Artifact_Have_Count#0*String#Human_Princess_Hat_1_YN#*String#Human_Sworder_",
           "String#Human_Hammerer_Hat_1_YN#*String#Vampire_Princess_Hat_1_YN#*",
           "String#Dragon_Hammerer_Hair_23_YN#*String#Human_Princess_Skin_1_YN#*",
           "String#Dragon_Hammerer_Skin_35_YN#*String#Unit_1_SkinType#*String#Unit_1_WeaponSkin_1_Code#*",
           "Int#Unit_1_SetSkill_5_No#0*Int#Unit_1_SetSkill_1_Count#0*",
           "Int#Unit_1_Skill_12_LV#0*String#Unit_1_Weapon_1_Code#*",
           "Float#Unit_1_Weapon_1_OptionValue1#0*String#Unit_1_Weapon_1_Option2#*",
           "String#Unit_56_Weapon_10_UpgradeData#*String#Inven_Sword_1_Code#*",
           "String#Inven_Sword_24_UpgradeData#*String#Inven_Wand_1_Code#*",
           "String#Inven_Gun_24_UpgradeData#*String#Inven_ArmorCloth_1_Code#*",
           "String#Inven_ShoulderMail_24_UpgradeData#*Int#Position_1_UnitNo#0*",
           "Int#RandomOptionTribe_No#0*Int#RandomOption_No#0*String#RandomOptionTribe_1#*String#RandomOption_1#*",
           "String#RandomOption_100#*String#ArtifactBook_",
       }) {
    // The search goes on from the start of the last match, which proves the order yet lets
    // neighbouring seams overlap.
    position = text.find(seam, position);
    ASSERT_NE(position, std::string::npos) << seam;
  }

  keys::TempWeaponCount().Set(store, 3);
  // Recruit 1002 is left out, so the count also covers a recruit that comes after a gap in the
  // numbers.
  for (const char* key : {"Unit_1001_SkinType", "Unit_1003_SkinType"}) store.SetString(key, "Human_Thief");
  EXPECT_EQ(EntryCount(store), 79'565 + 144 + 34);
}

TEST(SavedState, CarriesEveryLastingKeyOfARealGame) {
  TestGame game;
  game.LoadScene("Title");
  Store copy;
  ApplySavedState(copy, BuildSavedState(game.store()));
  for (const std::string& key : game.store().Keys()) {
    if (key == "Dungeon_Floor" || key.ends_with("_Star_EXP") || key.ends_with("_LV_Limit")) continue;
    // Names that come in are looked at afresh.
    if (key == "UnitNames_Lang") continue;
    // A key that fails here is used by the game but lost in the saved text. Giving it an entry
    // also changes the fixed count and perhaps a seam in the test above.
    EXPECT_EQ(copy.GetAsText(key), game.store().GetAsText(key)) << key;
  }
  EXPECT_FALSE(copy.HasKey("UnitNames_Lang"));
}

TEST(SavedState, WritesSevenDigitsAndNoSeparatorsInValues) {
  Store store;
  // Left as it is, this name would read back as a team called "a" and an extra entry that sets
  // Gold to 9. Dropping '*' and '#' gives "aIntGold9".
  keys::Team_Name().Set(store, "a*Int#Gold#9");
  keys::MusicVolume().Set(store, 123.456789f);
  keys::EffectVolume().Set(store, 0.00001f);
  keys::ZoomVolume().Set(store, 12'345'678);
  const std::string head = BuildSavedState(store).substr(0, 1000);
  EXPECT_THAT(head, HasSubstr("*String#Team_Name#aIntGold9*"));
  // Seven significant digits turn 123.456789 into 123.4568 and 12345678 into 1.234568E+07.
  EXPECT_THAT(head, HasSubstr("*Float#MusicVolume#123.4568*Float#EffectVolume#1E-05*Float#ZoomVolume#1.234568E+07*"));
}

TEST(SavedState, AppliesGoodEntriesAndSkipsTheRest) {
  Store store;
  store.SetInt("Kept", 1);
  // The later Twice wins, with spaces around its number and a surplus field ignored. A lone comma
  // is a decimal point, so "0,5" is 0.5, while in "1,234.5" it only groups digits. A wrongly
  // written type, a missing value, a number too large for an int and "nan" are skipped, and Kept
  // holds on to its 1. The last entry counts without its closing star.
  ApplySavedState(
      store,
      "Int#Twice#1*Int#Twice# -2 #extra*Float#Comma#0,5*Float#Grouped#1,234.5*Float#Small#1E-05*String#Empty#*"
      "int#Lower#1* Int#Spaced#1*Int#Short*Int#Kept#x*Int#Huge#99999999999*Float#Nan#nan**String#Last#end");
  std::string contents;
  for (const std::string& key : store.Keys()) contents += key + "=" + store.GetAsText(key) + " ";
  EXPECT_EQ(contents, "Comma=0.5 Empty= Grouped=1234.5 Kept=1 Last=end Small=1E-05 Twice=-2 ");
}

TEST(SavedState, ARestoreReplacesTheRecruitsAndKeepsTheArtifactCount) {
  constexpr std::string_view kText = "String#Unit_1001_SkinType#Dragon_Axer*Int#Artifact_Have_Count#9*";
  Store store;
  for (const int no : {1001, 1002, 1003}) UnitKeys(no).SkinType().Set(store, {UnitTribe::Human, UnitClass::Thief});
  keys::Artifact_Have_Count().Set(store, 2);
  // A text that is refused must leave the store untouched, so recruit 1003 is still there.
  EXPECT_FALSE(RestoreSavedState(store, "no saved game"));
  EXPECT_TRUE(UnitKeys(1003).InUse(store));

  keys::UnitNames_Lang().Set(store, "ko");
  EXPECT_TRUE(RestoreSavedState(store, kText));
  EXPECT_EQ(store.GetString("Unit_1001_SkinType"), "Dragon_Axer");
  EXPECT_FALSE(keys::UnitNames_Lang().Exists(store));
  // The text names only recruit 1001, so the other two are removed and not left over from the old
  // game.
  EXPECT_FALSE(UnitKeys(1002).InUse(store) || UnitKeys(1003).InUse(store));
  EXPECT_EQ(keys::Artifact_Have_Count().Get(store), 2);

  UnitKeys(1002).SkinType().Set(store, {UnitTribe::Human, UnitClass::Thief});
  // Applying the same text only merges: recruit 1002 survives, and the artifact count becomes the
  // 9 that the restore had passed over.
  ApplySavedState(store, kText);
  EXPECT_TRUE(UnitKeys(1002).InUse(store));
  EXPECT_EQ(keys::Artifact_Have_Count().Get(store), 9);
}

TEST(SavedStateSoak, TruncatedAndGarbledTextsLeaveAGameThatRuns) {
  constexpr std::string_view kNoise = "#*-.,09eE\xFF";
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    TestGame game;
    game.LoadScene("Title");
    std::string text = BuildSavedState(game.store());
    Random random(seed);
    const auto anywhere = [&] { return random.Range(0, static_cast<int>(text.size())); };
    // Damage grows with the seed, from 8000 overwritten characters to 96000. The noise favours
    // separators and number signs, which break entries apart or make odd numbers, and has a byte
    // that is not valid UTF-8.
    for (int blot = 0; blot < seed * 8000; ++blot) text[anywhere()] = random.Pick(kNoise);
    // Odd seeds also lose the end of the text; even ones are only garbled.
    if (seed % 2 == 1) text.resize(anywhere());

    // The result is ignored, because a damaged text may be refused or accepted; the game has to
    // run either way.
    RestoreSavedState(game.store(), text);
    EXPECT_GE(EntryCount(game.store()), 79'565);
    for (const char* scene : {"Title", "Home", "Stage"}) {
      game.LoadScene(scene);
      game.Wait(2);
    }
  }
}

}  // namespace
}  // namespace tormalune

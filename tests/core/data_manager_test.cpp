/*
 * Runs the start of the game on empty, played and damaged stores and checks what the store holds
 * afterwards. The first Start on an empty store creates the party; later ones only mend damage and
 * rename fighters after a change of language, so most tests call Start, alter some keys and call
 * it again. Results are often read from the raw keys, because a repair must be written back and
 * not just applied on loading. The last tests cover rules that read the same store: the purse,
 * prices and the artifact bag.
 */
#include "core/data_manager.h"

#include <array>
#include <climits>
#include <functional>
#include <limits>
#include <set>
#include <tuple>

#include "content/lang_manager.h"
#include "core/artifact_checks.h"
#include "core/keys.h"
#include "core/rules.h"
#include "core/unit.h"
#include "core/weapon.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

class GameData : public ::testing::Test {
 protected:
  // Turns the whole store into lines of "key=value", so that a key added, lost or changed shows up
  // when two snapshots are compared.
  std::vector<std::string> Snapshot() const {
    std::vector<std::string> entries = store_.Keys();
    // The right side is worked out first, while the entry is still the bare key.
    for (std::string& entry : entries) entry += "=" + store_.GetAsText(entry);
    return entries;
  }

  // The members below are built from those above them, so this order has to stay.
  TestGame game_;
  Store store_;
  Lang_Manager_Cntr lang_{game_.services().translations};
  Data_Manager_Cntr data_{store_, game_.random(), lang_};
};

TEST_F(GameData, FirstStartGivesAnArmedPartyNamedInTheDeviceLanguage) {
  data_.Start("ko", 70);

  std::set<UnitClass> classes;
  for (int no = 1; no <= 4; ++no) {
    const Unit unit = Unit::Load(store_, no);
    classes.insert(unit.Class);
    EXPECT_EQ(unit.Max_Floor, 1);
    EXPECT_EQ(Weapon::Load(store_, WeaponSlot::Worn(no, kFrontHandSlot)).Floor_Limit, 1);
  }
  // Four different classes among four fighters means that none is given twice.
  EXPECT_EQ(classes.size(), 4);
  EXPECT_EQ(Unit::Load(store_, 1).Name, "인간 검사");
  EXPECT_EQ(store_.GetInt("Position_3_UnitNo"), 3);
  EXPECT_EQ(store_.GetInt("Selected_Floor"), 1);
  EXPECT_EQ(store_.GetString("Game_Version_Obs"), "70");
  EXPECT_FALSE(keys::RandomCharacterSkinType(50).Get(store_).empty());
  EXPECT_NE(keys::RandomOption(100).Get(store_), Stat::None);
  // Start leaves the server id alone; MakeServerID creates it.
  EXPECT_FALSE(store_.HasKey("SERVER_ID"));
}

TEST_F(GameData, LaterStartsChangeNothing) {
  data_.Start("ru", 70);
  // An empty purse, a changed line-up and a missing first fighter are all things a player can
  // bring about. Start must not take them for a new game and hand out the first gifts again.
  Common::GoldChange(store_, INT_MIN);
  // Moves unit 4 into the place of unit 1 before that one is deleted, so no position is left with
  // a missing unit for Start to empty.
  keys::PositionUnitNo(1).Set(store_, 4);
  Unit::Load(store_, 1).Delete(store_);
  const auto before = Snapshot();

  data_.Start("ja", 70);
  EXPECT_EQ(Snapshot(), before);
  // The language kept in the store wins over the device language passed to Start.
  EXPECT_EQ(lang_.Language(), "ru");
}

TEST_F(GameData, FightersKeepingTheirFirstNameAreCalledInTheLanguageOfTheDay) {
  // One text can belong to two languages: the archer has the same name in CH1 and CH2.
  const struct {
    const char* code;
    const char* fencer;
    const char* archer;
  } kCases[] = {
      {"EN", "Human Fencer", "Vampire Archer"},
      {"KO", "인간 검사", "뱀파이어 궁수"},
      {"JP", "人間の剣士", "ヴァンパイアの弓使い"},
      {"CH1", "人类剑士", "吸血鬼弓箭手"},
      {"CH2", "人類劍士", "吸血鬼弓箭手"},
      {"RU", "Мечник людей", "Лучница вампиров"},
      {"VI", "Kiếm sĩ loài người", "Cung thủ ma cà rồng"},
  };
  data_.Start("en", 70);
  // Matches no name the game gives, so it stays in every language.
  UnitKeys(3).Name().Set(store_, "Morgana");
  // An empty name does not count as a first name and is not filled in.
  UnitKeys(4).Name().Set(store_, "");
  // Typed by the player, though it is what another fighter would be called.
  UnitKeys(5).SkinType().Set(store_, UnitSkinType{UnitTribe::Human, UnitClass::Archer});
  UnitKeys(5).Name().Set(store_, "Vampire Archer");
  // Typed by the player, and just what the game would call it in Korean.
  UnitKeys(6).SkinType().Set(store_, UnitSkinType{UnitTribe::Human, UnitClass::Sworder});
  UnitKeys(6).Name().Set(store_, "인간 검사");
  // The typed name equals the current one, which marks it as the player's own. Without this key it
  // would look just like a name given by the game.
  UnitKeys(6).TypedName().Set(store_, "인간 검사");
  // Once typed, and since called in the language of the day.
  UnitKeys(7).SkinType().Set(store_, UnitSkinType{UnitTribe::Human, UnitClass::Sworder});
  UnitKeys(7).Name().Set(store_, "Human Fencer");
  // Here the typed name differs from the current one, so it no longer protects it, and the fighter
  // is renamed like unit 1.
  UnitKeys(7).TypedName().Set(store_, "Ser Ivo");
  // An older save: its language was changed after unit 2 joined, and the names' language was not kept.
  UnitKeys(2).Name().Set(store_, "Лучница вампиров");
  // With this key gone, the Russian name has to be recognised as a first name although the game
  // runs in English.
  keys::UnitNames_Lang().Delete(store_);
  // The rows build on each other: each start finds the names that the row before has left.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    keys::Lang().Set(store_, c.code);
    data_.Start("en", 70);
    EXPECT_EQ(Unit::Load(store_, 1).Name, c.fencer);
    EXPECT_EQ(Unit::Load(store_, 2).Name, c.archer);
    EXPECT_EQ(Unit::Load(store_, 3).Name, "Morgana");
    EXPECT_EQ(Unit::Load(store_, 4).Name, "");
    EXPECT_EQ(Unit::Load(store_, 5).Name, "Vampire Archer");
    EXPECT_EQ(Unit::Load(store_, 6).Name, "인간 검사");
    EXPECT_EQ(Unit::Load(store_, 7).Name, c.fencer);
  }
}

TEST_F(GameData, StartsBringDamagedUnitFieldsBackIntoRange) {
  data_.Start("en", 70);
  store_.SetInt("Unit_2_Class", 7);
  store_.SetInt("Unit_2_Grade", -4);
  store_.SetFloat("Unit_2_HP", std::numeric_limits<float>::quiet_NaN());
  store_.SetString("Unit_1002_SkinType", "Human_Thief");
  store_.SetInt("Unit_1002_Skill_3_LV", INT_MAX);
  // Leaves out the damaged records, so that everything else can be compared before and after the
  // repair.
  const auto sound = [this] {
    auto entries = Snapshot();
    std::erase_if(entries, [](const std::string& entry) {
      return entry.starts_with("Unit_2_") || entry.starts_with("Unit_100");
    });
    return entries;
  };
  const auto before = sound();

  data_.Start("en", 70);
  // What reads one field sees what the record holds.
  EXPECT_EQ(store_.GetString("Unit_2_Class"), "Archer");
  EXPECT_EQ(store_.GetInt("Unit_2_Grade"), 1);
  EXPECT_EQ(store_.GetAsText("Unit_2_HP"), "0");
  // A recruit after a gap in the numbers is left alone, as the lobby never reaches it.
  EXPECT_EQ(store_.GetInt("Unit_1002_Skill_3_LV"), INT_MAX);
  // Fills the gap: recruits are followed from 1001 upwards as long as the numbers are in use, so
  // now 1002 is reached and its level comes down to 12.
  store_.SetString("Unit_1001_SkinType", "Human_Thief");
  data_.Start("en", 70);
  EXPECT_EQ(store_.GetInt("Unit_1002_Skill_3_LV"), 12);
  EXPECT_EQ(sound(), before);
}

TEST_F(GameData, StartsEmptyAPositionThatHoldsNoRosterUnitOrOneAlreadyPlaced) {
  data_.Start("en", 70);
  // Makes 4 a number without a fighter for the rows below.
  Unit::Load(store_, 4).Delete(store_);
  // Positions are gone through from first to last, and the first one to name a unit keeps it: 3,
  // 4, 3 becomes 3, 0, 0, as 4 is gone and the second 3 is a repeat. Later positions do not move
  // up to fill a gap.
  for (const auto& [first, second, third, kept_first, kept_second, kept_third] :
       {std::tuple{1, 1, 2, 1, 0, 2}, {3, 4, 3, 3, 0, 0}, {-1, 2, 57, 0, 2, 0}, {0, 2, 2, 0, 2, 0}}) {
    keys::PositionUnitNo(1).Set(store_, first);
    keys::PositionUnitNo(2).Set(store_, second);
    keys::PositionUnitNo(3).Set(store_, third);
    data_.Start("en", 70);
    EXPECT_THAT((std::array{store_.GetInt("Position_1_UnitNo"), store_.GetInt("Position_2_UnitNo"),
                            store_.GetInt("Position_3_UnitNo")}),
                ::testing::ElementsAre(kept_first, kept_second, kept_third));
  }
}

TEST_F(GameData, StartsMendDamagedSettings) {
  // Being constexpr, it can be used in the lambdas below without a capture, which keeps them all
  // of one form.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  // A value that is no finite number gives the default, such as 0.6 for music, while a finite one
  // goes to the nearer limit: 7 becomes 1. A music volume of 0 stays, as silence is a choice and
  // not a missing setting.
  const struct {
    const char* key;
    std::function<void(Store&, const char*)> write;
    float expected;
  } cases[] = {
      {"MusicVolume", [](Store& s, const char* k) { s.SetFloat(k, kNaN); }, 0.6f},
      {"MusicVolume", [](Store& s, const char* k) { s.SetFloat(k, 7); }, 1},
      {"MusicVolume", [](Store& s, const char* k) { s.SetFloat(k, 0); }, 0},
      {"EffectVolume", [](Store& s, const char* k) { s.SetString(k, "loud"); }, 0.8f},
      {"EffectVolume", [](Store& s, const char* k) { s.SetInt(k, -3); }, 0},
      {"ZoomVolume", [](Store& s, const char* k) { s.SetFloat(k, -std::numeric_limits<float>::infinity()); }, 9},
      {"ZoomVolume", [](Store& s, const char* k) { s.SetFloat(k, 0); }, 9},
      {"ZoomVolume", [](Store& s, const char* k) { s.SetFloat(k, 10.5f); }, 10.5f},
  };
  for (const auto& c : cases) {
    c.write(store_, c.key);
    data_.Start("en", 70);
    EXPECT_EQ(store_.GetFloat(c.key), c.expected) << c.key;
  }
}

TEST_F(GameData, StartsEmptyAPurseOrStockBelowNothing) {
  store_.SetInt("Diamond", INT_MIN);
  store_.SetInt("DungeonCoin", -1);
  store_.SetInt("Upgrade_Rock_Grade_5_Count", -7);
  store_.SetInt("WeaponKey_5_Count", INT_MIN);
  // A sound amount beside the damaged ones, to show that Start leaves it as it is.
  store_.SetInt("Gold", 12);
  data_.Start("en", 70);
  EXPECT_EQ(store_.GetInt("Diamond"), 0);
  EXPECT_EQ(store_.GetInt("DungeonCoin"), 0);
  EXPECT_EQ(store_.GetInt("Upgrade_Rock_Grade_5_Count"), 0);
  EXPECT_EQ(store_.GetInt("WeaponKey_5_Count"), 0);
  EXPECT_EQ(store_.GetInt("Gold"), 12);
}

TEST_F(GameData, ServerIdHasNineDigits) {
  // The draw is forced far to either side, 0 and a number of ten digits, and the id must have nine
  // digits both times.
  for (const double extreme : {0.0, 2e9}) {
    game_.random().Script({extreme});
    data_.MakeServerID();
    EXPECT_EQ(store_.GetString("SERVER_ID").size(), 9);
  }
}

TEST_F(GameData, WalletStopsAtBothEnds) {
  // Five below the limit, so adding 100 in plain int would overflow.
  store_.SetInt("Gold", INT_MAX - 5);
  Common::GoldChange(store_, 100);
  EXPECT_EQ(store_.GetInt("Gold"), INT_MAX);
  // This amount would overflow even a 64-bit sum.
  Common::GoldChange(store_, LLONG_MAX);
  EXPECT_EQ(store_.GetInt("Gold"), INT_MAX);
  Common::DiamondChange(store_, 3);
  // Spending more than there is empties the purse and does not go below 0.
  Common::DiamondChange(store_, -4);
  EXPECT_EQ(store_.GetInt("Diamond"), 0);
}

TEST_F(GameData, PricesRetriesStarsAndLevels) {
  // The floor's share is rounded up before it is multiplied: 15% of 101 is 15.15, so 16, times 3
  // for two earlier retries and this one makes 48.
  for (const auto& [floor, retries, diamonds] : {std::tuple{1, 0, 1}, {100, 0, 15}, {101, 2, 48}}) {
    keys::Dungeon_Floor().Set(store_, floor);
    keys::ReTryCount().Set(store_, retries);
    EXPECT_EQ(Common::GetReTryDiamondCount(store_), diamonds);
  }
  for (const auto& [grade, stones] : {std::pair{2, 1000}, {5, 4000}, {6, 10000}, {10, 360000}, {11, 10'000'000}}) {
    EXPECT_EQ(Common::GetNeedSoulStone(grade), stones);
  }
  for (const auto& [level, experience] : {std::pair{1, 0}, {2, 280}, {30, 21000}}) {
    EXPECT_EQ(Common::GetMaxEXPValue(level), experience);
  }
  // Level 11000 is far beyond the level 35 that units load with; the result must still grow and
  // not wrap round.
  EXPECT_GT(Common::GetMaxEXPValue(11'000), Common::GetMaxEXPValue(35));
}

TEST_F(GameData, ReadsTheArtifactBag) {
  // An empty bag gives None.
  EXPECT_EQ(Common::GetRandomArtifactCodeiHave(store_, game_.random()), ArtifactCode::None);
  // 16 is the whole bag without the box or bought slots, so there is no room for another.
  store_.SetInt("Artifact_Have_Count", 16);
  EXPECT_FALSE(Common::CheckMaxArtiCount(store_));

  store_.SetString("Artifact_ArtiBox_YN", "Y");
  store_.SetInt("Product_ArtifactPlus", 5);
  // 28 slots less 7 locked, plus 5 bought.
  EXPECT_EQ(Common::GetMaxArtiCount(store_), 26);
  // The box belongs to the player, so a question for the enemy side finds nothing.
  EXPECT_FALSE(Common::CheckArtifactHave(store_, ArtifactCode::ArtiBox, Side::Enemy));

  store_.SetString("Artifact_16_Code", "BloodBag");
  store_.SetInt("BloodBag_KillCount", 42);
  // Forces the draw onto slot 16, the one slot that has been given a code.
  game_.random().Script({16});
  EXPECT_EQ(Common::GetRandomArtifactCodeiHave(store_, game_.random()), ArtifactCode::BloodBag);
  // The description shows the stored count of 42 against the 100 it needs.
  EXPECT_THAT(Common::GetArtifactInfoByNo(store_, lang_, 16).Desc, ::testing::HasSubstr("42/100"));
  // One past the last artifact held gives an empty entry.
  EXPECT_EQ(Common::GetArtifactInfoByNo(store_, lang_, 17).Name, "");

  store_.SetInt("WeaponKey_3_Count", 1);
  // Kind and number must both match: a WeaponKey_3 opens WeaponBox_3 but no weapon box of another
  // number and no artifact box.
  EXPECT_TRUE(Common::CheckBoxKeyHave(store_, "WeaponBox_3"));
  EXPECT_FALSE(Common::CheckBoxKeyHave(store_, "WeaponBox_2"));
  EXPECT_FALSE(Common::CheckBoxKeyHave(store_, "ArtifactBox_1"));
}

}  // namespace
}  // namespace tormalune

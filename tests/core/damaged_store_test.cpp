/*
 * Damages one stored value at a time in an otherwise sound store and checks what the loading code
 * makes of it. The record tests run on tables: a row pairs a writer for one raw key with a reader
 * for the loaded field, and the loop saves a sound record, damages it, loads it and compares. The
 * remaining tests do the same with counters and prices that are read straight from the store. They
 * build on the fixture's fighter 1, who wears a sword in slot 9.
 */
#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <tuple>

#include "core/artifact_checks.h"
#include "core/item_manager.h"
#include "core/keys.h"
#include "core/rules.h"
#include "core/skill.h"
#include "core/unit.h"
#include "core/unit_keys.h"
#include "core/weapon.h"
#include "platform/random.h"

// A store that was damaged, edited by hand or written by an older build may hold anything under a key: another type,
// a negative or huge number, NaN, an overlong text. Records load from it as the nearest value that the game can hold.
namespace tormalune {
namespace {

// NaN fails every ordered comparison, so a plain clamp to a range lets it through. It therefore
// needs rows of its own beside the infinities.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

using Write = std::function<void(Store&, const std::string&)>;

// The writer decides the stored type as well as the value, so a row can put a number where text
// belongs. The value is captured by copy because the writer runs long after this call has
// returned.
Write Int(int value) {
  return [value](Store& store, const std::string& key) { store.SetInt(key, value); };
}
Write Real(float value) {
  return [value](Store& store, const std::string& key) { store.SetFloat(key, value); };
}
Write Text(std::string value) {
  return [value](Store& store, const std::string& key) { store.SetString(key, value); };
}

/// One field of a record written damaged, and the value that the loaded record should hold instead.
template <typename Record>
struct DamagedField {
  // The end of the key only; the loops put "Unit_1_" or the slot's name in front of it.
  const char* field;
  Write write;
  // Returns float so that whole numbers, fractions and yes/no checks fit one table. Enum fields
  // are compared inside the reader and give 1 for a match. The whole numbers expected here are
  // small enough for a float to hold exactly.
  std::function<float(const Record&)> read;
  float expected;
};

// Starts each test with a saved Human Sworder as unit 1 and a grade 3 sword worn in slot 9.
class DamagedStore : public ::testing::Test {
 protected:
  DamagedStore() {
    Unit::Newcomer(1, {UnitTribe::Human, UnitClass::Sworder}, 3, "Ada").Save(store_);
    Weapon sword = items_.WeaponOptionSettingByData({WeaponType::Sword, 4}, 3);
    // The slot names the keys that the weapon is saved under, so it has to be set before
    // SaveWeapon.
    sword.Slot = WeaponSlot::Worn(1, 9);
    sword.SaveWeapon(store_);
  }

  Store store_;
  // A fixed seed makes the rolled weapons the same in every run. The item manager is built from
  // the store and this generator, so it must stay declared below both.
  Random random_{3};
  Item_Manager_Cntr items_{store_, random_};
};

TEST_F(DamagedStore, UnitFieldsLoadAsTheirNearestSoundValue) {
  // Fields fall back in two ways. Amounts go to the nearer end of their range, so LV 1e30 becomes
  // 35 and Grade -7 becomes 1. Picture numbers beyond the last one go to 0 instead: SkinNo 34
  // stays, 35 becomes 0. NaN and both infinities also give 0, so an infinite HP does not turn into
  // full health.
  const DamagedField<Unit> cases[] = {
      {"Tribe", Text("Elf"), [](const Unit& u) { return static_cast<float>(u.Tribe == UnitTribe::Human); }, 1},
      {"Class", Int(4), [](const Unit& u) { return static_cast<float>(u.Class == UnitClass::Sworder); }, 1},
      {"HatNo", Int(101), [](const Unit& u) { return u.HatNo; }, 0},
      {"HairNo", Int(INT_MIN), [](const Unit& u) { return u.HairNo; }, 0},
      {"SkinNo", Int(35), [](const Unit& u) { return u.SkinNo; }, 0},
      {"SkinNo", Int(34), [](const Unit& u) { return u.SkinNo; }, 34},
      {"TailNo", Int(-2), [](const Unit& u) { return u.TailNo; }, 0},
      {"Grade", Int(-7), [](const Unit& u) { return u.Grade; }, 1},
      {"Grade", Int(INT_MAX), [](const Unit& u) { return u.Grade; }, 10},
      {"Grade", Text("ten"), [](const Unit& u) { return u.Grade; }, 1},
      {"LV", Int(INT_MIN), [](const Unit& u) { return u.LV; }, 0},
      {"LV", Real(1e30f), [](const Unit& u) { return u.LV; }, 35},
      {"Max_Floor", Int(-1), [](const Unit& u) { return u.Max_Floor; }, 0},
      {"Max_Floor", Int(INT_MAX), [](const Unit& u) { return u.Max_Floor; }, 100000},
      {"EXP", Real(kNaN), [](const Unit& u) { return u.EXP; }, 0},
      {"EXP", Real(-5), [](const Unit& u) { return u.EXP; }, 0},
      {"Star_EXP", Real(kInfinity), [](const Unit& u) { return u.Star_EXP; }, 0},
      {"Stress", Real(500), [](const Unit& u) { return u.Stress; }, 100},
      {"Stress", Real(kNaN), [](const Unit& u) { return u.Stress; }, 0},
      {"HP", Real(kNaN), [](const Unit& u) { return u.HP; }, 0},
      {"HP", Real(-kInfinity), [](const Unit& u) { return u.HP; }, 0},
      {"HP", Real(kInfinity), [](const Unit& u) { return u.HP; }, 0},
      {"Behavior", Int(-3), [](const Unit& u) { return u.Behavior; }, 0},
      // A Sworder has ten skills; slot 2 holds skill 2 until then.
      {"SetSkill_2_No", Int(11), [](const Unit& u) { return u.SetSkill_No[1]; }, 0},
      {"SetSkill_2_No", Int(-1), [](const Unit& u) { return u.SetSkill_No[1]; }, 0},
      {"SetSkill_2_Count", Int(-20), [](const Unit& u) { return u.SetSkill_Count[1]; }, 0},
      {"SetSkill_2_Count", Int(INT_MAX), [](const Unit& u) { return u.SetSkill_Count[1]; }, 9999},
      // No skill rises beyond level 10, and two artifacts may lift that by 2.
      {"Skill_5_LV", Int(INT_MAX), [](const Unit& u) { return u.Skill_LV[4]; }, 12},
      {"Skill_1_LV", Int(-9), [](const Unit& u) { return u.Skill_LV[0]; }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.expected));
    // Saving the sound fighter again undoes the damage of the row before, so that rows do not
    // build on each other.
    Unit::Newcomer(1, {UnitTribe::Human, UnitClass::Sworder}, 3, "Ada").Save(store_);
    c.write(store_, std::string("Unit_1_") + c.field);

    const Unit unit = Unit::Load(store_, 1);
    EXPECT_EQ(c.read(unit), c.expected);
    // Checked for every row, as a single NaN or infinity would spread through the sums into other
    // stats.
    for (const float stat : {unit.Damage, unit.Defence, unit.Max_HP, unit.HP, unit.EXP, unit.Stress}) {
      EXPECT_TRUE(std::isfinite(stat));
    }
  }
}

TEST_F(DamagedStore, AFighterWithADamagedSkinTypeIsRebuiltFromItsTribeAndClass) {
  // A wrong type, an empty text and a known tribe with an unknown class. The Tribe and Class keys
  // stay sound, so the skin type can be put together from them.
  for (const Write& damage : {Int(-1), Text(""), Text("Dragon_Nobody")}) {
    damage(store_, "Unit_1_SkinType");
    Unit::Repair(store_, 1);
    EXPECT_EQ(UnitKeys(1).SkinType().Get(store_), (UnitSkinType{UnitTribe::Human, UnitClass::Sworder}));
    // The repair must not treat the fighter as gone and drop its gear.
    EXPECT_FALSE(Weapon::Load(store_, WeaponSlot::Worn(1, 9)).empty());
  }

  // A missing key differs from an empty text: it marks the number as free. The other keys of the
  // fighter are still there, and Repair must not use them to bring it back.
  UnitKeys(1).SkinType().Delete(store_);
  Unit::Repair(store_, 1);
  EXPECT_FALSE(UnitKeys(1).InUse(store_)) << "a dismissed fighter stays dismissed";
}

TEST_F(DamagedStore, AnOverlongNameIsCutAtACharacter) {
  std::string name;
  // The character takes three bytes in UTF-8, so a cut at a fixed number of bytes could split it.
  // The name keeps 40 characters, which is 120 bytes.
  for (int i = 0; i < 5000; ++i) name += "가";
  store_.SetString("Unit_1_Name", name);
  const Unit unit = Unit::Load(store_, 1);
  EXPECT_EQ(unit.Name.size(), 40 * std::string("가").size());
  EXPECT_TRUE(unit.Name.starts_with("가가"));
  store_.SetString("Unit_1_Name", "Ada");
  EXPECT_EQ(Unit::Load(store_, 1).Name, "Ada");
}

TEST_F(DamagedStore, ASkillOfADamagedLevelStaysWithinItsLevels) {
  // Two limits work in turn: the unit loads the level as 12 at most, and the skill then holds it
  // to 10.
  store_.SetInt("Unit_1_Skill_1_LV", INT_MAX);
  Skill skill;
  skill.LoadSkillInfo(store_, Unit::Load(store_, 1), 1, Side::Player);
  EXPECT_EQ(skill.LV, 10);
  // The same Skill object is loaded again, so this also shows that the level 10 from before is
  // overwritten.
  store_.SetInt("Unit_1_Skill_1_LV", INT_MIN);
  skill.LoadSkillInfo(store_, Unit::Load(store_, 1), 1, Side::Player);
  EXPECT_EQ(skill.LV, 0);
  // An enemy's power comes from the saved map, which may be damaged too.
  EXPECT_EQ(EnemySkillLevel(INT_MIN, 10), 0);
  EXPECT_EQ(EnemySkillLevel(INT_MAX, 10), 10);
}

TEST_F(DamagedStore, WeaponFieldsLoadAsTheirNearestSoundValue) {
  // A finite value beyond the range goes to its nearer end, while NaN and infinity become 0. The
  // 3e38 row is close to the largest float, where one more multiplication could give infinity; it
  // is cut to 1e10.
  const DamagedField<Weapon> cases[] = {
      {"Grade", Int(0), [](const Weapon& w) { return w.Grade; }, 1},
      {"Grade", Int(99), [](const Weapon& w) { return w.Grade; }, 5},
      {"Price", Int(-100), [](const Weapon& w) { return w.Price; }, 0},
      {"Floor_Limit", Int(INT_MAX), [](const Weapon& w) { return w.Floor_Limit; }, 100000},
      {"Value", Real(kNaN), [](const Weapon& w) { return w.Value; }, 0},
      {"UpgradeValue", Real(-kInfinity), [](const Weapon& w) { return w.UpgradeValue; }, 0},
      {"Value", Real(-3e38f), [](const Weapon& w) { return w.Value; }, 0},
      {"OptionValue1", Real(-50), [](const Weapon& w) { return w.OptionValue[0]; }, 0},
      {"OptionValue7", Real(3e38f), [](const Weapon& w) { return w.OptionValue[6]; }, 1e10f},
      {"UpgradeCount", Int(50), [](const Weapon& w) { return w.UpgradeCount; }, 20},
      {"UpgradeCanCount", Int(-1), [](const Weapon& w) { return w.UpgradeCanCount; }, 0},
      {"UpgradeNo", Int(INT_MAX), [](const Weapon& w) { return w.UpgradeNo; }, 20},
      {"OptionValue2", Real(kNaN), [](const Weapon& w) { return w.OptionValue[1]; }, 0},
      {"Race_Value", Real(kInfinity), [](const Weapon& w) { return w.Race_Value; }, 0},
      {"Rune_1_Code", Int(9), [](const Weapon& w) { return w.Rune_Code[0]; }, 5},
      {"Rune_1_Grade", Int(INT_MAX), [](const Weapon& w) { return w.Rune_Grade[0]; }, 5},
      {"Rune_1_Grade", Int(-4), [](const Weapon& w) { return w.Rune_Grade[0]; }, 0},
      // The code names the kind of piece.
      {"Type", Text("Bow"), [](const Weapon& w) { return static_cast<float>(w.Type == WeaponType::Sword); }, 1},
      {"Type", Int(3), [](const Weapon& w) { return static_cast<float>(w.Type == WeaponType::Sword); }, 1},
  };
  const WeaponSlot slot = WeaponSlot::Worn(1, 9);
  // Loaded before any damage is done and saved again for each row, which restores all fields at
  // once.
  const Weapon sound = Weapon::Load(store_, slot);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.expected));
    sound.SaveWeapon(store_);
    c.write(store_, slot.name() + "_" + c.field);

    EXPECT_EQ(c.read(Weapon::Load(store_, slot)), c.expected);
    // The fighter wears this sword, so its own Damage is checked as well as the weapon's field.
    EXPECT_TRUE(std::isfinite(Unit::Load(store_, 1).Damage));
  }

  // An armour piece belongs to the set of its material and number.
  Weapon helmet = items_.WeaponOptionSettingByData({WeaponType::HelmetCloth, 7}, 1);
  helmet.Slot = WeaponSlot::Worn(1, 1);
  helmet.SaveWeapon(store_);
  // "?" is no set code, so the set has to come from the piece itself: cloth and number 7 give C7.
  // The sword below has no set at all.
  store_.SetString("Unit_1_Weapon_1_SetCode", "?");
  EXPECT_EQ(ToString(Weapon::Load(store_, helmet.Slot).SetCode), "C7");
  EXPECT_TRUE(Weapon::Load(store_, slot).SetCode.empty());
}

TEST_F(DamagedStore, ALoweredOverflowCountLosesNoPiece) {
  const Weapon bow = items_.WeaponOptionSettingByData({WeaponType::Bow, 3}, 2);
  // The bag takes 24 pieces, and the other three go to TempInven_1 to TempInven_3.
  for (int i = 0; i < 24 + 3; ++i) items_.GetWeapon(bow, false);
  ASSERT_EQ(store_.GetInt("TempWeaponCount"), 3);

  for (const int damaged : {1, -50}) {
    // Three pieces lie there while the count says 1. Going by the count alone would put the new
    // bow into TempInven_2, over a piece. It has to go to the first free slot, 4, and the count
    // has to follow it; with -50 the next one goes to 5.
    store_.SetInt("TempWeaponCount", damaged);
    const WeaponSlot slot = items_.GetWeapon(bow, false);
    EXPECT_EQ(slot.name(), damaged == 1 ? "TempInven_4" : "TempInven_5");
    EXPECT_EQ(store_.GetInt("TempWeaponCount"), damaged == 1 ? 4 : 5);
  }
  for (int no = 1; no <= 5; ++no) EXPECT_FALSE(WeaponSlot::TempInven(no).IsFree(store_)) << no;
}

TEST_F(DamagedStore, AGradeOutsideTheItemGradesMakesAWholeWeapon) {
  // The values just outside the grades 1 to 5, and both ends of int.
  for (const int grade : {INT_MIN, -1, 6, INT_MAX}) {
    const Weapon weapon = items_.WeaponOptionSettingByData({WeaponType::Axe, 2}, grade);
    EXPECT_EQ(weapon.Grade, grade > 0 ? 5 : 1);
    // A weapon raised to grade 5 must have its fifth option filled too, not just the grade number
    // changed.
    EXPECT_EQ(weapon.Option[grade > 0 ? 4 : 0] != Stat::None, true);
  }
}

TEST_F(DamagedStore, ARetryIsNeverFree) {
  // The ceiling of 15% of the floor, times the retries bought so far and this one.
  for (const auto& [floor, retries, diamonds] :
       {std::tuple{-40, 0, 1}, {0, 2, 3}, {INT_MAX, 0, 15000}, {100, -5, 15}, {100, INT_MIN, 15}}) {
    // The price for one retry is at least 1, so floor 0 with two retries costs 1 x 3 = 3. The
    // floor counts up to 100000, which gives 15000 for INT_MAX. Retries below zero count as none,
    // so floor 100 costs 15 x 1.
    keys::Dungeon_Floor().Set(store_, floor);
    keys::ReTryCount().Set(store_, retries);
    EXPECT_EQ(Common::GetReTryDiamondCount(store_), diamonds) << floor << " " << retries;
  }
}

TEST_F(DamagedStore, ArtifactsCountNothingBelowZero) {
  for (const char* key : {"Artifact_Have_Count", "Dungeon_Floor", "DungeonCoin", "Tomb_Count", "BloodBag_KillCount",
                          "Bleeding_KillCount", "Freezing_KillCount", "Poison_KillCount", "Elec_KillCount"}) {
    store_.SetInt(key, INT_MIN);
  }
  const ArtifactCounters counters = LoadArtifactCounters(store_);
  // The nine counters match the nine keys above one to one. When a counter is added, its key must
  // be added too, or its 0 would say nothing about damage.
  EXPECT_THAT((std::array{counters.artifacts_held, counters.floor, counters.dungeon_coins, counters.tombs,
                          counters.blood_bag_kills, counters.bleeding_kills, counters.freezing_kills,
                          counters.poison_kills, counters.elec_kills}),
              ::testing::Each(0));
}

TEST_F(DamagedStore, TheArtifactBagNeverOutgrowsItsBar) {
  // 28 slots, of which 12 are locked (7 with "ArtiBox"), and at most 5 more bought.
  for (const auto& [bought, box, capacity] : {std::tuple{INT_MAX, true, 26}, {-3, false, 16}, {4, false, 20}}) {
    // INT_MAX counts as 5 bought slots: 28 - 7 + 5 = 26. Without the box, -3 counts as none, 28 -
    // 12 = 16, and 4 gives 20.
    store_.SetInt("Product_ArtifactPlus", bought);
    // Set in every row, as the box from the first row would otherwise stay in the store.
    keys::ArtifactHeld(ArtifactCode::ArtiBox).Set(store_, box);
    EXPECT_EQ(Common::GetMaxArtiCount(store_), capacity) << bought;
  }
}

}  // namespace
}  // namespace tormalune

/*
 * Turns text codes for unit skins, weapons and armour sets into values and back, then checks the
 * lookups built on those values: pictures, slots, set bonuses and colours. The tests share no
 * state, so each can run alone and in any order.
 */
#include <gmock/gmock.h>

#include "content/armor_sets.h"
#include "content/colors.h"
#include "content/weapon_types.h"

namespace tormalune {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(Codes, SurviveTheirTextForm) {
  for (const char* text : {"Human_Princess", "Dragon_ShieldSworder", "Other_Shaman"}) {
    EXPECT_EQ(ToString(UnitSkinType::Parse(text)), text);
  }
  // The word after the underscore need not be the class name: Princess parses to class Sworder,
  // yet prints back as Princess.
  EXPECT_EQ(UnitSkinType::Parse("Undead_Princess").unit_class, UnitClass::Sworder);
  EXPECT_EQ(WeaponCode::Parse("GreatSword_1033"), (WeaponCode{WeaponType::GreatSword, 1033}));
  EXPECT_EQ(ToString(ArmorSetCode::Parse("L18")), "L18");
  EXPECT_EQ(ToString(AllSkinTypes().front()), "Human_Princess");
  EXPECT_EQ(ToString(AllSkinTypes().back()), "Dragon_Hammerer");
}

TEST(Codes, AreEmptyForAnyOtherText) {
  // Each text goes through all three parsers, so a code that suits just one of them, such as "C1",
  // cannot join this list.
  for (const char* text : {"", "_", "_1", "Human", "human_Sworder", "Human_Sworder ", "Sword_", "Sword_0", "Sword_-3",
                           "Sword_99999999999", "Sword_Defence", "C", "C0", "X4"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(UnitSkinType::Parse(text).empty());
    EXPECT_TRUE(WeaponCode::Parse(text).empty());
    EXPECT_TRUE(ArmorSetCode::Parse(text).empty());
  }
}

TEST(WeaponTypes, FoldNumbersIntoPictures) {
  // Weapon pictures repeat after 73 numbers and armour pictures after 17: Sword_80 gives 80 - 73 =
  // 7, and ShoesMail_34 gives 17, not 0. The set code keeps the whole number, so HelmetCloth_35
  // shows picture 1 but belongs to C35.
  const struct {
    const char* code;
    const char* picture;
    const char* set;
    bool big;
  } cases[] = {
      {"Sword_80", "Sword_7", "", false},
      {"Sword_146", "Sword_73", "", true},
      {"Sword_33", "Sword_33", "", false},
      {"Sword_34", "Sword_34", "", true},
      {"GreatSword_60", "GreatSword_60", "", false},
      {"Bow_80", "Bow_7", "", true},
      {"HelmetCloth_35", "HelmetCloth_1", "C35", false},
      {"ShoesMail_34", "ShoesMail_17", "M34", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const WeaponCode code = WeaponCode::Parse(c.code);
    EXPECT_EQ(ToString(Common::GetLastWeaponNo(code)), c.picture);
    EXPECT_EQ(ToString(Common::GetSetCode(code)), c.set);
    EXPECT_EQ(Common::BigCheck(code), c.big);
  }
  // Parse rejects number 0, but a code can be built with it directly; it folds to 73 like any
  // multiple of 73.
  EXPECT_EQ(Common::GetLastWeaponNo({WeaponType::Sword, 0}).no, 73);
}

TEST(WeaponTypes, ListTheSlotsOfAClass) {
  using enum WeaponType;
  // The order counts, as the place in the list is the slot. A class without a second hand piece
  // ends in None instead of a shorter list.
  EXPECT_THAT(Common::GetUnitWeaponTypeList(UnitClass::ShieldSworder),
              ElementsAre(HelmetMail, ShoulderMail, ArmorMail, BracersMail, GlovesMail, BeltMail, PantsMail, ShoesMail,
                          Shield, Sword));
  EXPECT_THAT(Common::GetUnitWeaponTypeList(UnitClass::Shaman),
              ElementsAre(HelmetCloth, ShoulderCloth, ArmorCloth, BracersCloth, GlovesCloth, BeltCloth, PantsCloth,
                          ShoesCloth, Staff, None));
  EXPECT_THAT(Common::GetUnitWeaponTypeList(UnitClass::None), ::testing::Each(None));
}

TEST(ArmorSets, TakeTheOptionFromTheFoldedNumberAndTheValueFromTheWhole) {
  const ArmorSetBonus first = getSetOption({ArmorMaterial::Cloth, 1}, 4);
  // Set 35 folds to 1 (35 - 2 x 17) and so shares the option of set 1.
  const ArmorSetBonus later = getSetOption({ArmorMaterial::Cloth, 35}, 4);
  ASSERT_EQ(first.option, Stat::Max_HP);
  EXPECT_EQ(later.option, Stat::Max_HP);
  EXPECT_FLOAT_EQ(first.value, 450);  // 1000 x (0.3 + 0.03 + 0.12)
  EXPECT_FLOAT_EQ(later.value, 930);  // 1000 x (0.3 + 0.51 + 0.12)
  // Three pieces are no step of their own.
  EXPECT_EQ(getSetOption({ArmorMaterial::Cloth, 1}, 3).option, Stat::None);
}

TEST(ArmorSets, AreEarnedByEqualCodesInTheOrderOfTheirLastPiece) {
  std::vector<ArmorSetCode> worn;
  // C1 reaches two pieces first, but its last piece comes after that of C2, so C2 leads. Its five
  // pieces earn the steps 2 and 4. C18 stays alone although 18 folds to 1, and the two empty codes
  // do not form a pair.
  for (const char* code : {"C1", "C2", "C1", "C18", "C1", "C2", "C1", "C1", "", ""}) {
    worn.push_back(ArmorSetCode::Parse(code));
  }
  std::vector<std::pair<std::string, int>> earned;
  for (const ArmorSetBonus& bonus : EarnedSetBonuses(worn)) earned.emplace_back(ToString(bonus.set), bonus.pieces);
  EXPECT_THAT(earned, ElementsAre(Pair("C2", 2), Pair("C1", 2), Pair("C1", 4)));
}

TEST(Colors, MarkGradesAndChanges) {
  EXPECT_EQ(Common::GetColorCode(3), "#0080FF");
  EXPECT_EQ(Common::GetColorCode("Legend"), "#FF8000");
  // A word that is no grade comes back unchanged, so a plain colour name can be passed in.
  EXPECT_EQ(Common::GetColorCode("Red"), "Red");
  EXPECT_EQ(Common::GetGradeColorText(6), (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(Common::GetGradeColorText(7), (Color{0.7f, 0.7f, 0.7f, 1}));
  EXPECT_EQ(Common::GetWeaponGradeColorBorder(1), kWhite);
}

}  // namespace
}  // namespace tormalune

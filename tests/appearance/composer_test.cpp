/*
 * Checks the lists of part names that CostumeParts and ChosenParts return, without a skeleton or a
 * picture. Two tables of worked rows carry most of it: the first compares whole lists, the second
 * looks for a run of neighbouring parts inside a longer list. Both send a row through Parts, which
 * works out the tribe, and through Line, which flattens the list into one text so that a mismatch
 * can be read at a glance. The remaining tests take costume numbers from the end of each range,
 * and input that must give an empty list.
 */
#include "appearance/composer/composer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/cosmetics.h"

namespace tormalune {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The tribe is the text before the first underscore, so "Human_Gunner" is passed on as "Human" and
// "Human_Gunner". A test that needs a tribe and a skin type that disagree has to call CostumeParts
// itself.
PartNames Parts(std::string_view skin_type, Cosmetics cosmetics) {
  return CostumeParts(skin_type.substr(0, skin_type.find('_')), skin_type, cosmetics);
}

/// The parts without their folders, each between bars.
std::string Line(const PartNames& parts) {
  // "0.costume/hero" becomes "hero|". A name without a folder stays whole, because npos + 1 wraps
  // round to 0. An empty list gives a single bar.
  std::string line = "|";
  for (const std::string& part : parts) line += part.substr(part.rfind('/') + 1) + "|";
  return line;
}

// The expected text is a whole list in one test and an excerpt in the other, and starts and ends
// with a bar in both.
struct WorkedRow {
  std::string_view skin_type;
  Cosmetics cosmetics;
  std::string parts;
};

// Equality also catches a part that is added, repeated or moved. Names are compared letter by
// letter, so a part renamed in the composer must be renamed here too.
TEST(Composer, MergesWholeRowsInOrder) {
  const WorkedRow rows[] = {
      {"Human_Gunner",
       {},
       "|gunner_hair_black|hat_purple roses|eye_acc_purple roses|earring_purple roses|human_head_round|human_eyebrow_a"
       "|human_eyeshadow_darkwizard|human_eye_blue|human_lips_hammer|gunner|human_breast|human_nude_legD_X|gunner_"
       "shoes|"},
      {"Human_Hammerer",
       {.SkinNo = 2},
       "|hammerer_hair_pink|horn_pupple|human_head|human_eyebrow_lancer|human_eyeshadow_hammer|human_eye_cutepupple"
       "|human_lips_ax|hammerer|human_breast|human_nude_legU_X|hammerer_shoes|dragon_tail_pupple|"},
      {"Human_Archer",
       {.HatNo = 9, .SkinNo = 4},
       "|archer_hair_Ivory|earring_lozenge|human_head|human_eyebrow_a|human_eyeshadow_darkwizard|human_eye_green"
       "|human_lips_hammer|shieldsworder2|human_breast_nomove|human_nude_legD_X|shieldsworder_shoes|"},
      {"Vampire_Thief",
       {.HairNo = -1},
       "|mask_thief_vampire|vampire_head_slim|ear_vampire|vampire_eyebrow_a|vampire_eyeshadow_darkwizard|vampire_eye"
       "|thief_vampire|vampire_breast|human_ude_legU_X|thief_vampire_shoes|"},
      {"Undead_Thief",
       {.SkinNo = 18},
       "|thief_undead_hair|hat_idle|earring_idle|tattoo_face_hart|undead_head_slim|undead_eyebrow_a|undead_eyeshadow_a"
       "|undead_eye|face_acc_bubblegum|cos_idle|undead_breast|undead_nude_legD_X|cos_idle_shoes|tattoo_body_hart|"},
      {"Dragon_Gunner",
       {.SkinNo = 1, .WingNo = 2},
       "|gunner_hair_green|priness_hat2|priness_pin|dragon_head|ear_dragon|dragon_eyebrow_a|dragon_eyeshadow_a"
       "|human_eye_green|pincess_dragun|dragun_breast|dragun_nude_legD_X|pincess_dragon_shoes|wing_bat_purple|"},
      {"Other_Gunner",
       {.HatNo = 7, .HairNo = 5, .SkinNo = 31},
       "|hat_idle|earring_idle|tattoo_face_hart|cos_idle_hair|human_head_slim|human_eyebrow_a|human_eyeshadow_hammer"
       "|vampire_eye|face_acc_bubblegum|hero|human_breast|human_nude_legD_X|hero_shoes|tattoo_body_hart|"},
  };
  for (const WorkedRow& row : rows) EXPECT_EQ(Line(Parts(row.skin_type, row.cosmetics)), row.parts) << row.skin_type;
}

// The same number can mean another costume for another class: 8 dresses a Thief as "gunner" and a
// Gunner as "thief". Other rows hold an unusual order or a repeat, such as "pincess" for the
// Human_Princess, which comes once before the body and again after the shoes.
TEST(Composer, NumbersCostumesAndKeepsTheRowsThatDepart) {
  const WorkedRow rows[] = {
      {"Human_Thief", {.SkinNo = 8}, "|gunner|"},
      {"Human_Gunner", {.SkinNo = 8}, "|thief|"},
      {"Human_Hammerer", {.SkinNo = 13}, "|sorcerer|human_breast|human_nude|"},
      {"Undead_Princess", {.SkinNo = 35}, "|cos_alice_pink|"},
      {"Dragon_Shaman", {.SkinNo = 12}, "|hammerer_dragun|"},
      {"Dragon_Princess", {.SkinNo = 12}, "|sorcerer_dragun|"},
      {"Other_Shaman", {.SkinNo = 15}, "|cos_hanbok|"},
      {"Other_WhiteMage", {.SkinNo = 22}, "|cos_nurse|"},
      {"Human_Sworder", {.HatNo = 1, .SkinNo = 1}, "|sworder_hair_red|horn_thief|human_head|"},
      {"Human_Sworder", {.SkinNo = 2}, "|human_lips_ax|human_head_round|sworder|"},
      {"Human_Sworder", {.SkinNo = 33}, "|hat_alice|earring_small_orangered|human_head_round|"},
      {"Human_ShieldSworder", {}, "|hat_helmet2|human_head|earring_lozenge|human_eyebrow_a|"},
      {"Human_ShieldSworder", {.HatNo = 1, .SkinNo = 2}, "|shieldsworder2_hair_sky|horn_blue|"},
      {"Human_Princess",
       {.SkinNo = 2},
       "|pincess|human_breast|human_nude_legD_X|pincess_shoes|pincess|dragon_tail_yellow|"},
      {"Human_Princess", {.SkinNo = 3}, "|human_eye_purple|sworder|"},
      {"Human_Princess", {.HatNo = 4, .SkinNo = 15}, "|hat_butterfly|"},
      {"Human_Princess", {.HatNo = 4, .SkinNo = 34}, "|pincess_hair_purplewhite|human_head|"},
      {"Vampire_Archer", {.SkinNo = 7}, "|vampire_nude_legD_X|eye_acc_redroses|gunner_vampire_shoes|"},
      {"Vampire_Gunner", {}, "|hat_redroses|eye_acc_redroses|vampire_head|"},
      {"Vampire_BlackMage", {.SkinNo = 2}, "|hat_blackmage|horn_thief|"},
      {"Vampire_Hammerer", {.HatNo = 1, .SkinNo = 8}, "|hammerer_vampire_hair|vampire_head|"},
      {"Vampire_WhiteMage", {.SkinNo = 3}, "|sworder_undead_shoes|"},
      {"Vampire_Thief", {.SkinNo = 33}, "|human_ude_legD_X|"},
      {"Undead_Sworder", {.HatNo = 1, .SkinNo = 2}, "|horn_blue|earring_small_orangered|undead_head|"},
      {"Undead_Gunner", {.HatNo = 1, .SkinNo = 1}, "|gunner_hair_greyblack|undead_head|"},
      {"Other_Princess", {.SkinNo = 2}, "|horn_axer|priness_pin|priness_hat2|cos_wedding_hair|"},
      {"Other_Gunner", {.SkinNo = 27}, "|face_acc_gum|cos_swimsuit|"},
      {"Other_Archer", {.SkinNo = 17}, "|human_eye_grey|cos_idle|"},
      {"Other_Axer", {.SkinNo = 31}, "|hero|human_breast|human_nude|hero_shoes|"},
  };
  // The bars make the match exact: "|gunner|" is not found in "|gunner_shoes|", and the parts of
  // an excerpt must follow each other with nothing between them.
  for (const WorkedRow& row : rows) {
    EXPECT_THAT(Line(Parts(row.skin_type, row.cosmetics)), HasSubstr(row.parts)) << row.skin_type;
  }
}

// GetSkinMaxCount is itself a valid number, and the one after it gives nothing. The hero's costume
// is expected two below the last, so a costume appended behind it breaks this test until the hero
// moves along.
TEST(Composer, HasEveryCostumeOnSaleAndTheHeroIsAlwaysTheHero) {
  for (const UnitSkinType type : AllSkinTypes()) {
    const std::string name = ToString(type);
    SCOPED_TRACE(name);
    const int last = Common::GetSkinMaxCount(type);
    EXPECT_THAT(Parts(name, {.SkinNo = last}), Not(IsEmpty()));
    EXPECT_THAT(Parts(name, {.SkinNo = last + 1}), IsEmpty());
    EXPECT_THAT(Parts(name, {.SkinNo = last - 2}), testing::IsSupersetOf({"0.costume/hero", "4.shoes/hero_shoes"}));
  }
}

// The tribe is fixed to "Human" here, as Parts would read "Vampire" out of "Vampire_Gunner" and
// make the pair valid. The other texts show that case, a trailing space and a missing class all
// count.
TEST(Composer, GivesNothingForWhatItDoesNotKnow) {
  for (const char* skin_type : {"", "Human_", "human_whitemage", "Human_WhiteMage ", "Vampire_Gunner"}) {
    EXPECT_THAT(CostumeParts("Human", skin_type, {}), IsEmpty()) << skin_type;
  }
  EXPECT_THAT(Parts("Human_Axer", {.SkinNo = -1}), IsEmpty());
  EXPECT_THAT(Parts("Other_Sworder", {.SkinNo = 32}), IsEmpty());
  // One call covers six choices, since a part from any of them would make the list non-empty. Hair
  // 24, wings 8, horn 12 and tail 11 each lie one above a number that FigureTest sees worn.
  EXPECT_THAT(ChosenParts({.HatNo = -1, .HairNo = 24, .CapeNo = 7, .WingNo = 8, .HornNo = 12, .TailNo = 11}),
              IsEmpty());
}

}  // namespace
}  // namespace tormalune

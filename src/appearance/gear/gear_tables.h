/*
 * Holds the paints and shape names from which weapon, armour and hat pictures are made. An entry
 * is found by arithmetic on the picture number, so the position of a material, a shape name or a
 * colourway is part of the data: moving one changes what an existing number shows. Weapons cross
 * six shapes with their materials, armour takes one material by number, and each hat shape carries
 * four colourways of its own. The sizes of the weapon and hat tables are checked by static_assert
 * in gear_art.cpp.
 */
#pragma once

#include <array>
#include <string_view>

#include "content/weapon_types.h"

namespace tormalune::gear {

/// How much ornament a piece shows. Each finish from Jewelled up keeps the ornaments of those before it.
enum class Finish { Worn, Plain, Jewelled, Engraved, Radiant };

/// The paints of a shape, as 0xRRGGBB.
struct Material {
  // Rows fill these fields by position, so a field added before the last shifts the values after
  // it. The first three have no default: a row that left one out would get 0, which is black.
  int main;
  int trim;
  int accent;
  int gem = 0x38D6C4;
  // The hat colourways stop after the gem, so they take this grip and the glow below.
  int grip = 0x8F5636;
  int glow = 0xFFF3B0;
  // Hats rely on this default too: they show the jewelled, engraved and radiant ornaments and hide
  // the worn ones.
  Finish finish = Finish::Radiant;
};

// Splits a weapon number into material (quotient) and shape (remainder), so changing it gives
// existing numbers other pictures.
inline constexpr int kShapesPerWeapon = 6;

/// A hand weapon's pictures go through its six shapes in each material; the very last picture is its "eclipse".
inline constexpr std::array<Material, 13> kWeaponMaterials{{
    {0xC2B8B8, 0xB0703C, 0x9C5C44, 0xA8C0A0, 0x80543A, 0xFFFFFF, Finish::Worn},      // Rusty
    {0xE6A560, 0xA8683A, 0x8F5636, 0x7FC9A8, 0x7A4A30, 0xFFFFFF, Finish::Plain},     // Bronze
    {0x9CA7C0, 0x666E8E, 0x4F6A96, 0x8FB4E0, 0x8F5636, 0xFFFFFF, Finish::Plain},     // Iron
    {0xE4EDFA, 0xFFC847, 0xCF3450, 0xEC4646, 0x8F5636, 0xFFFFFF, Finish::Jewelled},  // Steel
    {0x7EE0A8, 0xF2D98A, 0x23806A, 0x22C97A, 0x4F5A3C, 0xFFFFFF, Finish::Jewelled},  // Jade
    {0xAEEBFF, 0xF2FAFF, 0x3A82E0, 0x3FB4FF, 0x4A6AA8, 0xFFFFFF, Finish::Jewelled},  // Frost
    {0xFF8A3C, 0x5C4048, 0xC22E2E, 0xFFD23C, 0x6A2E2E, 0xFFF3A0, Finish::Engraved},  // Ember
    {0x8496F5, 0xFFE14A, 0x39399C, 0xFFF066, 0x3A3470, 0xFFF58A, Finish::Engraved},  // Storm
    {0x8470B4, 0xD0ACFF, 0x6A3494, 0xFF5FD8, 0x54407C, 0xFF9CF0, Finish::Engraved},  // Shadow
    {0xFFD966, 0xFFF1C2, 0x2F6FD0, 0x3A8CFF, 0x2A4FA8, 0x8FD8FF, Finish::Radiant},   // Royal
    {0xF0505A, 0xF5E3BC, 0x7C2040, 0x5CF0A0, 0x4A2838, 0xFFB04A, Finish::Radiant},   // Dragon
    {0xFFFDF4, 0xFFC847, 0x5CC8F0, 0x4CF0DC, 0xF3DFBA, 0x7FF0E8, Finish::Radiant},   // Celestial
    {0x6850A8, 0xFFC847, 0xB02870, 0xFFB43C, 0x54407C, 0xFFDC78, Finish::Radiant},   // Eclipse
}};

// The row of one weapon type, found by searching for `type`, so the rows may stand in any order.
struct WeaponShapes {
  WeaponType type;
  // Part of the shape's path. It keeps equal names apart, such as the "wing" of the bow and that
  // of the wand.
  std::string_view folder;
  // The place in this list is (number - 1) % 6. Each folder also needs a shape named "eclipse",
  // which is not listed here, for number 73.
  std::array<std::string_view, kShapesPerWeapon> shapes;
};

// Great sword 30 has index 29: 29 % 6 = 5 is the colossus, and 29 / 6 = 4 makes it Jade. Dropping
// a row without lowering the 12 would still compile and leave an entry with an empty folder.
inline constexpr std::array<WeaponShapes, 12> kWeaponShapes{{
    {WeaponType::Sword, "sword", {"shortsword", "sabre", "rapier", "broadsword", "falchion", "runeblade"}},
    {WeaponType::GreatSword,
     "great_sword",
     {"greatsword", "claymore", "cleaver", "flamberge", "executioner", "colossus"}},
    {WeaponType::Dagger, "dagger", {"knife", "dirk", "stiletto", "kukri", "kris", "fang"}},
    {WeaponType::Axe, "axe", {"hatchet", "bearded", "battleaxe", "double", "crescent", "reaver"}},
    {WeaponType::Hammer, "hammer", {"mallet", "mace", "warhammer", "morning_star", "maul", "crusher"}},
    {WeaponType::Spear, "spear", {"spear", "pike", "glaive", "trident", "halberd", "lance"}},
    {WeaponType::Shield, "shield", {"buckler", "round", "heater", "kite", "tower", "aegis"}},
    {WeaponType::Bow, "bow", {"shortbow", "longbow", "recurve", "horn", "thorn", "wing"}},
    {WeaponType::Arrow, "arrow", {"arrow", "bodkin", "broadhead", "barbed", "forked", "crystal"}},
    {WeaponType::Gun, "gun", {"pistol", "flintlock", "revolver", "blunderbuss", "twin_barrel", "hand_cannon"}},
    {WeaponType::Wand, "wand", {"wand", "orb", "star", "lotus", "wing", "sun"}},
    {WeaponType::Staff, "staff", {"staff", "crook", "crystal", "moon", "skull", "serpent"}},
}};

/// By picture number. All the pieces of a set share one.
inline constexpr std::array<Material, kArmorPictureCount> kArmorMaterials{{
    {0xA8957F, 0x7D6C5C, 0x7A6A62, 0x9AA58C, 0x5F4A3C, 0xFFFFFF, Finish::Worn},      // Worn
    {0xD2A46E, 0xF0E0B8, 0x5F8A9C, 0x7FC9A8, 0x7A4A30, 0xFFFFFF, Finish::Plain},     // Traveller's
    {0xA9703F, 0xD9B36A, 0x5A8A48, 0x7FC9A8, 0x5B3A3C, 0xFFFFFF, Finish::Plain},     // Hunter's
    {0xA3B0CC, 0xE4EDFA, 0xB8404C, 0x8FB4E0, 0x6F4638, 0xFFFFFF, Finish::Plain},     // Soldier's
    {0x55B06E, 0xD9C07A, 0x2F6B54, 0xFFB43C, 0x6F4638, 0xFFFFFF, Finish::Jewelled},  // Forest
    {0xF2D492, 0xD9823A, 0x2FA8A8, 0x38D6C4, 0x9A5F38, 0xFFFFFF, Finish::Jewelled},  // Desert
    {0x35B6C9, 0xF2F0DC, 0x2560B0, 0xFF9CB4, 0x2F5878, 0xFFFFFF, Finish::Jewelled},  // Tide
    {0xDC4058, 0xE4EDFA, 0x6C2444, 0xFFC847, 0x4A2838, 0xFFFFFF, Finish::Jewelled},  // Crimson
    {0xB8E8FF, 0xFFFFFF, 0x4A8CE0, 0x3FB4FF, 0x5A78B4, 0x5CD0FF, Finish::Engraved},  // Frost
    {0xFF8038, 0xFFD966, 0xB02A2E, 0xFF3C3C, 0x5C3038, 0xFFF3A0, Finish::Engraved},  // Ember
    {0x7080E8, 0xFFE14A, 0x35358C, 0xFFF066, 0x3A3470, 0xFFF58A, Finish::Engraved},  // Storm
    {0x9CD63C, 0xC08CF0, 0x6A34A0, 0xE060FF, 0x44305C, 0xF0FFA0, Finish::Engraved},  // Venom
    {0x70609C, 0xC0A4F4, 0x8C2C70, 0xFF5FD8, 0x35264F, 0xFF9CF0, Finish::Engraved},  // Shadow
    {0xD4D0FA, 0xF8F8FF, 0x5848B0, 0x8CB4FF, 0x4A4480, 0x9CC0FF, Finish::Radiant},   // Moonlit
    {0x3A74E0, 0xFFC847, 0xCF3450, 0xFF4A5C, 0x2A3F88, 0xFFE08A, Finish::Radiant},   // Royal
    {0xC82E44, 0xFFD674, 0x3C2440, 0x5CF0A0, 0x4A2838, 0xFFA040, Finish::Radiant},   // Dragon
    {0xFFFDF4, 0xFFC847, 0x5CC8F0, 0x4CF0DC, 0xE0C48C, 0x7FF0E8, Finish::Radiant},   // Celestial
}};

/// The colourways of hats.
inline constexpr Material kRed{0xE0404E, 0xFFD674, 0x7C2848, 0xFF8A7A};
// The hat rows copy these values, so an edit to a colourway recolours every hat that lists it.
inline constexpr Material kBlue{0x3A82E0, 0xFFD674, 0xBFE6FF, 0x8FE0FF};
inline constexpr Material kGreen{0x45A868, 0xFFD674, 0xF2E6B8, 0x9CF0B0};
inline constexpr Material kPink{0xFF8CBE, 0xFFF0C8, 0xFFE0EE, 0xFF4A9C};
inline constexpr Material kViolet{0x7A50CC, 0xFFD674, 0xFF7DB8, 0xFF8AE0};
// The darkest main paint of the colourways, set off by a pale trim instead of the gold of red or
// blue.
inline constexpr Material kBlack{0x48405E, 0xE4DCF0, 0xE0506C, 0xFF5D6C};
inline constexpr Material kWhite{0xFFFAF0, 0xFFC847, 0xFFA0B8, 0x4CD6E8};
inline constexpr Material kBrown{0xA9703F, 0xFFD674, 0x5B3A3C, 0x38D6C4};
inline constexpr Material kSilver{0xCBD6EA, 0xE0B070, 0x4A78D8, 0x5CC8FF};
// The main paint is itself close to the gold trim of other colourways, so the trim here is a pale
// cream that still stands out.
inline constexpr Material kGolden{0xFFC847, 0xFFF0C0, 0xD83850, 0xFF9A3C};

// A hat's number is shape index * 4 + colour index + 1, so the golden crown, shape 24 and colour
// 3, is hat 100. A new shape moves no other number if it goes at the end, and it needs kHatCount
// raised by 4.
inline constexpr int kColoursPerHat = 4;

struct HatShape {
  // Looked up under "shapes/hats/". If no such shape exists, all four of its numbers give no
  // picture.
  std::string_view shape;
  // A row with fewer than four still compiles, and the gap would paint main, trim and accent
  // black.
  std::array<Material, kColoursPerHat> colours;
};

/// Hat numbers go through each shape's colours in turn.
inline constexpr std::array<HatShape, 25> kHatShapes{{
    {"bandana", {kRed, kBlue, kGreen, kBlack}},         {"beanie", {kRed, kBlue, kGreen, kPink}},
    {"straw_hat", {kRed, kBlue, kGreen, kPink}},        {"beret", {kRed, kBlue, kGreen, kBlack}},
    {"ribbon", {kRed, kBlue, kPink, kWhite}},           {"feathered_cap", {kGreen, kRed, kBlue, kViolet}},
    {"cat_ears", {kBlack, kWhite, kPink, kGolden}},     {"rabbit_ears", {kWhite, kBlack, kPink, kBlue}},
    {"chef_hat", {kRed, kBlue, kGreen, kGolden}},       {"mushroom_cap", {kRed, kBlue, kViolet, kGolden}},
    {"flower_wreath", {kPink, kWhite, kBlue, kGolden}}, {"goggles", {kRed, kBlue, kGreen, kGolden}},
    {"ranger_hat", {kBrown, kBlack, kWhite, kRed}},     {"top_hat", {kBlack, kWhite, kRed, kViolet}},
    {"turban", {kWhite, kRed, kBlue, kViolet}},         {"jester_cap", {kRed, kBlue, kGreen, kViolet}},
    {"pirate_hat", {kBlack, kRed, kBlue, kWhite}},      {"wizard_hat", {kBlue, kViolet, kBlack, kWhite}},
    {"horned_helm", {kSilver, kBlack, kRed, kGolden}},  {"plumed_helm", {kSilver, kBlack, kBlue, kGolden}},
    {"winged_helm", {kSilver, kBlack, kBlue, kGolden}}, {"tiara", {kSilver, kPink, kBlue, kGolden}},
    {"dragon_helm", {kGreen, kRed, kBlack, kGolden}},   {"halo", {kWhite, kBlue, kViolet, kGolden}},
    {"crown", {kSilver, kRed, kBlack, kGolden}},
}};

}  // namespace tormalune::gear

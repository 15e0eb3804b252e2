#pragma once

#include <array>
#include <string>
#include <string_view>

#include "content/vocabulary.h"

namespace tormalune {

/// In the order of the equipment slots 1..8.
TORMALUNE_NAMED_ENUM(ArmorPiece, Helmet, Shoulder, Armor, Bracers, Gloves, Belt, Pants, Shoes)

TORMALUNE_NAMED_ENUM(ArmorMaterial, Cloth, Leather, Mail)

/// The 36 inventory types: twelve hand weapons, then each armour piece in each material.
TORMALUNE_NAMED_ENUM(WeaponType, Sword, GreatSword, Axe, Spear, Dagger, Hammer, Wand, Staff, Shield, Bow, Gun, Arrow,
                     HelmetCloth, HelmetLeather, HelmetMail, ShoulderCloth, ShoulderLeather, ShoulderMail, ArmorCloth,
                     ArmorLeather, ArmorMail, BracersCloth, BracersLeather, BracersMail, GlovesCloth, GlovesLeather,
                     GlovesMail, BeltCloth, BeltLeather, BeltMail, PantsCloth, PantsLeather, PantsMail, ShoesCloth,
                     ShoesLeather, ShoesMail)

inline constexpr std::array kAttackWeaponTypes = {WeaponType::Sword, WeaponType::GreatSword, WeaponType::Axe,
                                                  WeaponType::Spear, WeaponType::Dagger,     WeaponType::Hammer,
                                                  WeaponType::Wand,  WeaponType::Staff,      WeaponType::Shield,
                                                  WeaponType::Bow,   WeaponType::Gun,        WeaponType::Arrow};

/// Equipment slots count from 1: eight armour pieces, then the front and the back hand.
inline constexpr int kArmorSlotCount = 8;
inline constexpr int kFrontHandSlot = 9;
inline constexpr int kBackHandSlot = 10;
inline constexpr int kEquipmentSlotCount = 10;

/// Item numbers grow without end; their pictures and names repeat after these counts.
inline constexpr int kAttackPictureCount = 73;
inline constexpr int kArmorPictureCount = 17;

WeaponType ArmorTypeOf(ArmorPiece piece, ArmorMaterial material);
/// `None` for a hand weapon.
ArmorPiece PieceOf(WeaponType type);
/// `None` for a hand weapon.
ArmorMaterial MaterialOf(WeaponType type);

/// A kind of item: "Sword_80", "HelmetCloth_3".
struct WeaponCode {
  WeaponType type = WeaponType::None;
  int no = 0;

  /// Empty for any text that is not a type, "_" and a number above 0.
  static WeaponCode Parse(std::string_view text);

  constexpr bool empty() const { return type == WeaponType::None; }
  bool operator==(const WeaponCode&) const = default;
};

/// "" for the empty code.
std::string ToString(WeaponCode code);

/// The set that an armour piece belongs to: "C18". Pieces match only when the numbers are equal, not just their
/// pictures.
struct ArmorSetCode {
  ArmorMaterial material = ArmorMaterial::None;
  int no = 0;

  /// Empty for any text that is not a material's initial and a number above 0.
  static ArmorSetCode Parse(std::string_view text);

  constexpr bool empty() const { return material == ArmorMaterial::None; }
  bool operator==(const ArmorSetCode&) const = default;
};

/// "" for the empty code.
std::string ToString(ArmorSetCode code);

/// "Sprite/Weapon/<Type>/<picture code>".
std::string WeaponSpritePath(WeaponCode code);

namespace Common {

/// The types of a class's equipment slots; slot k is entry k - 1. A class with one weapon has `None` in the last.
std::array<WeaponType, kEquipmentSlotCount> GetUnitWeaponTypeList(UnitClass unit_class);

bool IsAttackWeapon(WeaponType type);

/// The picture code: the number folded into 1..73 for a hand weapon and into 1..17 for armour.
WeaponCode GetLastWeaponNo(WeaponCode code);

/// The set code with its number folded into 1..17.
ArmorSetCode Get17No(ArmorSetCode code);

/// Empty for a hand weapon.
ArmorSetCode GetSetCode(WeaponCode code);

/// Whether the code's picture is one of its type's large ones.
bool BigCheck(WeaponCode code);

/// The stat that an item's value adds to: damage for a hand weapon, defence for armour.
Stat getItemValueType(WeaponType type);

}  // namespace Common
}  // namespace tormalune

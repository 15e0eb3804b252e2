/*
 * Works out what an item is from its type and number: armour piece and material, set, picture,
 * stat and the slots of a class. The armour types follow the hand weapons in WeaponType, piece by
 * piece and material by material, and the conversions between type, piece and material are plain
 * arithmetic on that order. Item numbers are kept in full in the codes and are folded only where a
 * picture is wanted.
 */
#include "content/weapon_types.h"

#include <algorithm>

#include "platform/format.h"

namespace tormalune {
namespace {

using enum WeaponType;

// Everything from this type on is taken for armour, so a new hand weapon must be placed before
// HelmetCloth in the enum.
constexpr int kFirstArmorType = static_cast<int>(HelmetCloth);
constexpr int kMaterialCount = kEnumCount<ArmorMaterial>;

struct ClassGear {
  UnitClass unit_class;
  ArmorMaterial material;
  WeaponType front_hand;
  WeaponType back_hand;
};

// The hands are not always weapon first: a ShieldSworder holds the shield in front and the sword
// behind, and an Archer's arrows fill the back hand. None leaves the back hand empty.
constexpr ClassGear kClassGear[] = {
    {UnitClass::Sworder, ArmorMaterial::Leather, Sword, Sword},
    {UnitClass::GreatSworder, ArmorMaterial::Mail, GreatSword, None},
    {UnitClass::Hammerer, ArmorMaterial::Mail, Hammer, Hammer},
    {UnitClass::Axer, ArmorMaterial::Leather, Axe, None},
    {UnitClass::ShieldSworder, ArmorMaterial::Mail, Shield, Sword},
    {UnitClass::Gunner, ArmorMaterial::Leather, Gun, Gun},
    {UnitClass::WhiteMage, ArmorMaterial::Cloth, Wand, None},
    {UnitClass::BlackMage, ArmorMaterial::Cloth, Staff, None},
    {UnitClass::Spearer, ArmorMaterial::Mail, Spear, None},
    {UnitClass::Thief, ArmorMaterial::Leather, Dagger, Dagger},
    {UnitClass::Archer, ArmorMaterial::Leather, Bow, Arrow},
    {UnitClass::Shaman, ArmorMaterial::Cloth, Staff, None},
};

struct BigPictures {
  WeaponType type;
  int first_picture;
};

// Every picture from the given number up to the last is large. Types that are not listed have no
// large pictures.
constexpr BigPictures kBigPictures[] = {{Axe, 25},  {Bow, 7},     {Dagger, 35}, {Spear, 8}, {Gun, 40},
                                        {Wand, 35}, {Hammer, 34}, {Staff, 34},  {Sword, 34}};

// Folds into 1..count instead of 0..count - 1, as pictures count from 1. With 73 pictures, 73
// stays 73, 74 becomes 1 and 80 becomes 7.
int Fold(int no, int count) { return no % count == 0 ? count : no % count; }

/// Counts the armour types from 0; negative for any other type.
int ArmorIndex(WeaponType type) { return static_cast<int>(type) - kFirstArmorType; }

}  // namespace

WeaponType ArmorTypeOf(ArmorPiece piece, ArmorMaterial material) {
  if (piece == ArmorPiece::None || material == ArmorMaterial::None) return None;
  // Pieces and materials count from 1 because None is 0. Leather gloves are piece 5 and material
  // 2, so they lie 4 x 3 + 1 = 13 types after HelmetCloth.
  return static_cast<WeaponType>(kFirstArmorType + (static_cast<int>(piece) - 1) * kMaterialCount +
                                 (static_cast<int>(material) - 1));
}

ArmorPiece PieceOf(WeaponType type) {
  const int index = ArmorIndex(type);
  // Reverses ArmorTypeOf: 13 / 3 + 1 = 5 gives Gloves. The sign has to be tested first, since
  // division rounds towards zero and Arrow, at -1, would come out as a Helmet.
  return index < 0 ? ArmorPiece::None : static_cast<ArmorPiece>(index / kMaterialCount + 1);
}

ArmorMaterial MaterialOf(WeaponType type) {
  const int index = ArmorIndex(type);
  return index < 0 ? ArmorMaterial::None : static_cast<ArmorMaterial>(index % kMaterialCount + 1);
}

WeaponCode WeaponCode::Parse(std::string_view text) {
  const std::size_t split = text.find('_');
  if (split == std::string_view::npos) return {};
  const auto type = ParseEnum<WeaponType>(text.substr(0, split));
  // A number that cannot be read becomes 0 and is then refused like any other below 1.
  const int no = ParseInt(text.substr(split + 1)).value_or(0);
  return type == None || no < 1 ? WeaponCode{} : WeaponCode{type, no};
}

std::string ToString(WeaponCode code) { return code.empty() ? "" : ToString(code.type) + "_" + NumberText(code.no); }

ArmorSetCode ArmorSetCode::Parse(std::string_view text) {
  // The first letter is read below and cut off by substr(1), which throws on an empty text.
  if (text.empty()) return {};
  const int no = ParseInt(text.substr(1)).value_or(0);
  for (const ArmorMaterial material : AllOf<ArmorMaterial>()) {
    // The initial alone names the material, so no two materials may begin with the same letter.
    if (no > 0 && EnumText(material).front() == text.front()) return {material, no};
  }
  return {};
}

std::string ToString(ArmorSetCode code) {
  return code.empty() ? "" : EnumText(code.material).front() + NumberText(code.no);
}

std::string WeaponSpritePath(WeaponCode code) {
  if (code.empty()) return {};
  // The folder has the type and the file the folded code: Sword_80 gives
  // "Sprite/Weapon/Sword/Sword_7".
  return "Sprite/Weapon/" + ToString(code.type) + "/" + ToString(Common::GetLastWeaponNo(code));
}

std::array<WeaponType, kEquipmentSlotCount> Common::GetUnitWeaponTypeList(UnitClass unit_class) {
  std::array<WeaponType, kEquipmentSlotCount> types{};
  const ClassGear* gear = std::ranges::find(kClassGear, unit_class, &ClassGear::unit_class);
  // A class without gear, such as None, gets None in every slot.
  if (gear == std::end(kClassGear)) return types;

  // The pieces come in slot order and fill the first eight entries, which leaves the last two for
  // the hands.
  std::ranges::transform(AllOf<ArmorPiece>(), types.begin(),
                         [gear](ArmorPiece piece) { return ArmorTypeOf(piece, gear->material); });
  types[kFrontHandSlot - 1] = gear->front_hand;
  types[kBackHandSlot - 1] = gear->back_hand;
  return types;
}

// None also lies below the armour types, so the index alone would take it for a weapon.
bool Common::IsAttackWeapon(WeaponType type) { return type != None && ArmorIndex(type) < 0; }

WeaponCode Common::GetLastWeaponNo(WeaponCode code) {
  if (code.empty()) return {};
  return {code.type, Fold(code.no, IsAttackWeapon(code.type) ? kAttackPictureCount : kArmorPictureCount)};
}

ArmorSetCode Common::Get17No(ArmorSetCode code) {
  if (code.empty()) return {};
  return {code.material, Fold(code.no, kArmorPictureCount)};
}

ArmorSetCode Common::GetSetCode(WeaponCode code) {
  const ArmorMaterial material = MaterialOf(code.type);
  // The number is not folded, so HelmetCloth_18 belongs to C18 and not to C1, although both show
  // picture 1.
  return material == ArmorMaterial::None ? ArmorSetCode{} : ArmorSetCode{material, code.no};
}

bool Common::BigCheck(WeaponCode code) {
  const BigPictures* big = std::ranges::find(kBigPictures, code.type, &BigPictures::type);
  // Compares the folded number: Sword_107 shows picture 34 and is large, while Sword_80 shows
  // picture 7 and is not.
  return big != std::end(kBigPictures) && GetLastWeaponNo(code).no >= big->first_picture;
}

Stat Common::getItemValueType(WeaponType type) {
  if (type == None) return Stat::None;
  return IsAttackWeapon(type) ? Stat::Damage : Stat::Defence;
}

}  // namespace tormalune

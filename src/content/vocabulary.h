#pragma once

#include <array>
#include <string>
#include <string_view>

#include "content/named_enum.h"

namespace tormalune {

/// `Other` has skill and costume tables, but no unit is ever of that tribe.
TORMALUNE_NAMED_ENUM(UnitTribe, Human, Undead, Vampire, Dragon, Other)

TORMALUNE_NAMED_ENUM(UnitClass, Sworder, GreatSworder, Hammerer, Axer, ShieldSworder, Gunner, WhiteMage, BlackMage,
                     Spearer, Thief, Archer, Shaman)

/// The stats that weapon options, set bonuses and artifacts raise. Each code is also the language key of its name.
TORMALUNE_NAMED_ENUM(Stat, Damage, Defence, Max_HP, ST_Regen, Critical_Percent, Critical_Damage, Boss_Add_Damage,
                     DefenceWeapon_Percent, Stun_Reg, Freezing_Reg, Bleeding_Reg, Poison_Reg, Fire_Reg, Elec_Reg,
                     Move_Reg, EXPMore, Walk_Count, Start_Behavior, Max_Behavior)

/// The two sides of a battle.
enum class Side { Player, Enemy };

inline constexpr std::array kTribes = {UnitTribe::Human, UnitTribe::Undead, UnitTribe::Vampire, UnitTribe::Dragon};

/// The classes that may challenge the party to a duel: all but the healer.
inline constexpr std::array kDuelClasses = {UnitClass::Sworder,   UnitClass::GreatSworder,  UnitClass::Hammerer,
                                            UnitClass::Axer,      UnitClass::ShieldSworder, UnitClass::Gunner,
                                            UnitClass::BlackMage, UnitClass::Spearer,       UnitClass::Thief,
                                            UnitClass::Archer,    UnitClass::Shaman};

/// The order in which the class costumes are numbered.
inline constexpr std::array kCostumeClassOrder = {
    UnitClass::Sworder,   UnitClass::Archer, UnitClass::ShieldSworder, UnitClass::BlackMage,
    UnitClass::WhiteMage, UnitClass::Gunner, UnitClass::Thief,         UnitClass::GreatSworder,
    UnitClass::Spearer,   UnitClass::Axer,   UnitClass::Shaman,        UnitClass::Hammerer};

/// Item grades run 1..5 (Normal, Magic, Rare, Epic, Legend); a unit's stars go on to 10.
inline constexpr int kMaxItemGrade = 5;
inline constexpr int kMaxUnitGrade = 10;

inline constexpr int kPartySize = 3;
inline constexpr int kSkillSlotCount = 5;

/// What a unit looks like: "Human_Archer", or "Dragon_Princess". A princess fights as a Sworder.
struct UnitSkinType {
  UnitTribe tribe = UnitTribe::None;
  UnitClass unit_class = UnitClass::None;
  bool princess = false;

  static constexpr UnitSkinType Princess(UnitTribe tribe) { return {tribe, UnitClass::Sworder, true}; }
  /// Empty for any text that is not exactly a skin type.
  static UnitSkinType Parse(std::string_view text);

  constexpr bool empty() const { return tribe == UnitTribe::None; }
  bool operator==(const UnitSkinType&) const = default;
};

/// The stored form, which is also the language key of the skin type's name; "" for the empty skin type.
std::string ToString(UnitSkinType skin_type);

/// The 52 skin types that a player can own: Human, Vampire, Undead and Dragon, each with its princess first and then
/// its classes in costume order.
std::array<UnitSkinType, 52> AllSkinTypes();

namespace Common {

/// "%" for a stat that is shown as a percentage, else "".
std::string PercentCheck(Stat option);

}  // namespace Common
}  // namespace tormalune

#pragma once

#include <span>
#include <string>

#include "content/armor_sets.h"

// How the numbers of weapons, armour and sets are worded.

namespace tormalune {

class Lang_Manager_Cntr;
struct Weapon;

/// "Critical chance +3.5%", with the amount as given. In a left-aligned box the amount stands at the right.
std::string OptionText(const Lang_Manager_Cntr& lang, Stat option, std::string_view amount);

/// The piece's strength; for an upgraded one, followed by its base and its gain: "12.3(12+0.3)".
std::string StrengthText(const Lang_Manager_Cntr& lang, const Weapon& piece);

/// One line for each bonus that worn pieces earn: "[C5 2-piece] Attack +51".
std::string EarnedSetBonusText(const Lang_Manager_Cntr& lang, std::span<const ArmorSetCode> worn);

/// The four lines of a set's bonuses: "[2-piece] - Attack +51". `pieces_key` names the word after the count.
std::string SetBonusListText(const Lang_Manager_Cntr& lang, ArmorSetCode set, std::string_view pieces_key);

/// The grade's name in its colour.
std::string ColoredGradeName(const Lang_Manager_Cntr& lang, int grade);

}  // namespace tormalune

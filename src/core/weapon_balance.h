#pragma once

#include "content/weapon_types.h"

// How strong and how dear items are. docs/balance.md explains the curves.

namespace tormalune {

/// The number in the code of an item of this type found on a floor.
int WeaponNoOfFloor(WeaponType type, int floor);

/// The first floor on which the code is found, which a wearer must have reached.
int WeaponFloorLimit(WeaponCode code);

/// The damage or defence of an item before upgrades.
float WeaponValueOf(WeaponCode code, int grade);

int WeaponPriceOf(WeaponCode code, int grade);

/// The middle value of an option on an item; a roll moves it by up to `kOptionSpread` of it either way.
float TypicalOptionValue(WeaponCode code, Stat option);
inline constexpr float kOptionSpread = 0.3f;

}  // namespace tormalune

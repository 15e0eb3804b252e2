#pragma once

#include <string>

#include "content/weapon_types.h"

namespace tormalune {

class Assets;

/// Adds the recipes of the hats, of the hand weapons as a figure holds them, and of every item's icon
/// (see WeaponSpritePath).
void AddGearArt(Assets& assets);

/// The picture of a hand weapon for the rig: its origin is the middle of the fist. Takes a picture code.
std::string HeldWeaponPath(WeaponCode code);

/// The picture of a hat for the rig: its origin is the centre of the head.
std::string HatPath(int hat_no);

}  // namespace tormalune

#pragma once

#include "core/weapon.h"

// Work on a single piece: upgrades, runes and new options.

namespace tormalune {

class Item_Manager_Cntr;

enum class UpgradeRefusal { None, NoGold, NoStone, AtMaximum };

/// The gold that the piece's next attempt costs.
int UpgradeCost(const Weapon& piece);
/// The next attempt's chance, in percent.
int UpgradeChance(const Weapon& piece);
/// What a success adds to the piece's strength.
float UpgradeGain(const Weapon& piece);
bool IsFullyUpgraded(const Weapon& piece);
UpgradeRefusal CheckUpgrade(const Store& store, const Weapon& piece);
/// Pays for an attempt that CheckUpgrade allows, spends the piece's next stored roll and saves the outcome.
/// Returns whether it succeeded.
bool AttemptUpgrade(Store& store, Random& random, Weapon piece);

/// Spends a rune of the socket's type; the rune that was in the socket is lost. Without a piece, such a socket or such
/// a rune it does nothing and returns false.
bool InsertRune(Store& store, const WeaponSlot& slot, int socket, int grade);

/// Spends a ticket on new options, rune types and upgrade rolls. Runes, upgrades and marks stay.
void RerollOptions(Store& store, Item_Manager_Cntr& items, const WeaponSlot& slot);

}  // namespace tormalune

#pragma once

#include "core/unit.h"

namespace tormalune {

class Store;

/// What an enemy's stats follow from, besides the floor.
struct EnemyTraits {
  UnitTribe tribe = UnitTribe::None;
  UnitClass unit_class = UnitClass::None;
  UnitSkinType skin_type;
  int power = 1;
  bool leader = false;
};

/// The record of an enemy on the current floor, less what the party's artifacts cut from it.
Unit GetEnemyClass(const Store& store, const EnemyTraits& enemy, bool party_has_black_mage);

}  // namespace tormalune

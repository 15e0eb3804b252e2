#pragma once

#include "map/cell_detail.h"

namespace tormalune {

class Random;

/// Each of the first four hundreds of floors belongs to one tribe; below them all four mix.
UnitTribe GetRandomEnemyTribe(int floor, Random& random);

/// Every ten floors bring one more class.
UnitClass GetRandomEnemyClass(int floor, Random& random);

/// What an enemy of the class holds in `kFrontHandSlot` or `kBackHandSlot`; empty for a free hand.
WeaponCode GetRandomEnemyWeapon(int floor, UnitClass unit_class, int hand_slot);

EnemyDetail GetEnemyDetailInfo(int floor, Random& random, int EnemyPower, bool Boss_YN);

}  // namespace tormalune

/*
 * Rolls the leader of an enemy group from the floor's depth. Class and tribe draw from the Random
 * passed in, while the weapon follows from floor and class alone. GetEnemyDetailInfo joins the
 * three.
 */
#include "map/enemy_rolls.h"

#include <algorithm>

#include "platform/random.h"

namespace tormalune {
namespace {

constexpr int kFloorsPerTribe = 100;
constexpr std::array kTribesByDepth = {UnitTribe::Undead, UnitTribe::Vampire, UnitTribe::Dragon, UnitTribe::Human};

constexpr int kFloorsPerClass = 10;
constexpr auto kClassesByDepth = kCostumeClassOrder;

/// A better weapon every 20 floors at first, then every 30, then every 100; the first two stretches level off.
int EnemyWeaponNo(int floor) {
  // Floors 1 to 19 give 1, floor 20 gives 2 and floor 640 reaches the cap of 33. The next
  // stretches start from 33 and 53, so the number never drops; the last has no cap.
  if (floor <= 1000) return std::min(floor / 20 + 1, 33);
  if (floor <= 2000) return std::min((floor - 1000) / 30 + 33, 53);
  return (floor - 2000) / 100 + 53;
}

}  // namespace

UnitTribe GetRandomEnemyTribe(int floor, Random& random) {
  // Floor 100 is still band 0 and floor 101 is band 1. From floor 401 the band is past the table,
  // and only then is a number drawn.
  const auto band = static_cast<std::size_t>(std::max(floor - 1, 0) / kFloorsPerTribe);
  return band < kTribesByDepth.size() ? kTribesByDepth[band] : random.Pick(kTribes);
}

UnitClass GetRandomEnemyClass(int floor, Random& random) {
  const int bands = floor < 1 ? 0 : (floor - 1) / kFloorsPerClass + 1;
  // Floors 1 to 10 choose between two classes, floors 11 to 20 among three, until the list is used
  // up.
  const int choices = std::min(bands + 1, static_cast<int>(kClassesByDepth.size()));
  return kClassesByDepth[static_cast<std::size_t>(random.Range(0, choices))];
}

WeaponCode GetRandomEnemyWeapon(int floor, UnitClass unit_class, int hand_slot) {
  // Hand slots count from 1; at() throws for a slot outside the class's list.
  const WeaponType type = Common::GetUnitWeaponTypeList(unit_class).at(static_cast<std::size_t>(hand_slot - 1));
  return type == WeaponType::None ? WeaponCode{} : WeaponCode{type, EnemyWeaponNo(floor)};
}

EnemyDetail GetEnemyDetailInfo(int floor, Random& random, int EnemyPower, bool Boss_YN) {
  // Class is drawn before tribe; swapping them changes what a given Random state yields below
  // floor 400.
  const UnitClass unit_class = GetRandomEnemyClass(floor, random);
  const UnitTribe tribe = GetRandomEnemyTribe(floor, random);
  return {.Tribe = tribe,
          .Class = unit_class,
          .SkinType = Boss_YN ? UnitSkinType::Princess(tribe) : UnitSkinType{tribe, unit_class},
          .FrontWeaponCode = GetRandomEnemyWeapon(floor, unit_class, kFrontHandSlot),
          .BackWeaponCode = GetRandomEnemyWeapon(floor, unit_class, kBackHandSlot),
          .EnemyPower = EnemyPower};
}

}  // namespace tormalune

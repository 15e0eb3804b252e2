#pragma once

#include <optional>
#include <vector>

#include "battle/rules/fighter.h"
#include "content/weapon_types.h"
#include "platform/ref.h"

namespace tormalune {

class Battle_Manager_Cntr;
class Node;
class Unit_Cntr;
struct BattleEncounter;

/// An enemy to make. A tribe, class or weapon that is left out is drawn for the current floor.
struct EnemySpec {
  FormationPosition Position = FormationPosition::Front;
  bool Leader_YN = false;
  UnitTribe Tribe = UnitTribe::None;
  UnitClass Class = UnitClass::None;
  /// Left empty, that of its tribe and class.
  UnitSkinType SkinType;
  std::optional<WeaponCode> FrontWeaponCode;
  std::optional<WeaponCode> BackWeaponCode;
  int Power = 1;
};

/// Makes enemies, from a pool of units that serve battle after battle.
class EnemyTeam_Manager_Cntr {
 public:
  explicit EnemyTeam_Manager_Cntr(Battle_Manager_Cntr& battle);

  /// Puts an enemy into its slot or among the reserves.
  Unit_Cntr& MakeBattlEnemy(EnemySpec spec);
  /// Makes the three enemies of an encounter, and its reserves if it has any.
  void MakeEnemyTeam(const BattleEncounter& encounter);

  /// Lets the next reserve, if any, run in and take over the number of an enemy that has been removed.
  void CallEnemy(int unit_no);
  /// Takes an enemy off the field and back to the pool, with nothing left of its battle.
  void UnCallEnemy(Unit_Cntr& enemy);
  void UnCallAllEnemies();

 private:
  Unit_Cntr& TakeFromPool();
  void EnemyCalledComplete(Unit_Cntr& reserve);

  Battle_Manager_Cntr& battle_;
  Node& StackEnemy;
};

}  // namespace tormalune

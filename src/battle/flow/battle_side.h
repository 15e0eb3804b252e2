#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "battle/rules/fighter.h"
#include "platform/geometry.h"
#include "platform/ref.h"

namespace tormalune {

class Node;
class Unit_Cntr;

/// One side of the battle: who stands where, its reserves, and what holds for the side as a whole.
class BattleSide {
 public:
  /// Makes the node that holds the side's units, and its points under `world_points`.
  BattleSide(Side side, Node& world_points);

  Ref<Unit_Cntr> Leader;
  /// The reserves that have not been called yet; the last is the next.
  std::vector<Ref<Unit_Cntr>> EnemyList;
  /// The reserves that do not stand in a slot yet, also while they run in.
  int EnemyListCount = 0;

  /// Null for an empty slot.
  Unit_Cntr* At(FormationPosition slot) const;
  /// The units in the slots from front to back, fallen or not.
  std::vector<Unit_Cntr*> Units() const;
  /// The units in the slots beside that one.
  std::vector<Unit_Cntr*> Neighbours(FormationPosition slot) const;
  /// The unit of that number, wherever it stands.
  Unit_Cntr* FindUnit(int unit_no) const;
  /// With the reserves.
  int CheckAliveCount() const;

  /// Gives a unit the slot, without moving its figure.
  void Place(Unit_Cntr& unit, FormationPosition slot);
  /// Empties the slot that the unit stands in, if any.
  void Vacate(const Unit_Cntr& unit);
  /// Lets the living step past the fallen, one slot at a call. Enemies also step into empty slots.
  void CloseGaps();

  /// Notes the classes of the living. The notes are not kept up during a battle.
  void TeamClassCheck();
  bool HasClass(UnitClass unit_class) const { return ClassUnitNo(unit_class) != 0; }
  /// The number of the rearmost unit of the class at the last check; 0 for none.
  int ClassUnitNo(UnitClass unit_class) const { return class_units_[static_cast<std::size_t>(unit_class)]; }

  void AddGlobalBuff(BuffCode code, int level);
  void RemoveGlobalBuff(BuffCode code);
  std::optional<int> GlobalBuffLV(BuffCode code) const;

  /// "Team" or "EnemyTeam".
  Node& holder() const { return holder_; }
  /// "Unit_<n>" or "Enemy_<n>".
  std::string UnitName(int unit_no) const;
  /// Where the feet of a unit in that position are.
  Vec2 PointOf(FormationPosition position) const;
  /// Where a shot at an empty slot of this side flies to.
  Vec2 ShotTarget() const;

 private:
  std::string NamePrefix() const;

  Side side_;
  Node& holder_;
  std::array<Node*, 4> points_{};
  Node* shot_target_ = nullptr;
  std::array<Ref<Unit_Cntr>, kPartySize> slots_;
  std::array<int, kEnumCount<UnitClass> + 1> class_units_{};
  std::vector<std::pair<BuffCode, int>> global_buffs_;
};

}  // namespace tormalune

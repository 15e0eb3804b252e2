#pragma once

namespace tormalune {

class Unit_Cntr;

/// A unit's fall: revival, the party's spoils, the decision of the battle and its removal a second later.
class UnitFate {
 public:
  explicit UnitFate(Unit_Cntr& unit) : unit_(unit) {}

  /// It falls, unless an artifact revives it. `killer` may be null.
  void Die(Unit_Cntr* killer);

 private:
  /// Spends the first artifact that revives it. Gives the share of its HP that it comes back with, or 0.
  float Revival();
  void SlideAway();
  void RewardParty();
  void OnPartyMemberFell();
  void OnEnemyFell(Unit_Cntr* killer);
  void DecideBattle();
  void RemoveUnit();

  Unit_Cntr& unit_;
};

}  // namespace tormalune

#pragma once

namespace tormalune {

class Battle_Manager_Cntr;
class Unit_Cntr;

/// Makes the party's units.
class Team_Manager_Cntr {
 public:
  explicit Team_Manager_Cntr(Battle_Manager_Cntr& battle) : battle_(battle) {}

  /// Places the stored formation, once, when the scene starts. A new run and a retry begin at full strength; a resumed
  /// run goes on without its fallen.
  void BattleUnitSetting();

  /// Brings back the first fallen member of the formation; null when nobody has fallen.
  Unit_Cntr* UnitResurrection();

 private:
  Unit_Cntr& MakeUnit(int unit_no);
  float ResurrectionHp(const Unit_Cntr& unit);

  Battle_Manager_Cntr& battle_;
};

}  // namespace tormalune

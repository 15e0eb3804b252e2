#pragma once

#include <vector>

#include "battle/rules/buff_rules.h"

namespace tormalune {

class BuffIcon_Cntr;
class Unit_Cntr;

/// A buff that outlasts battles, as the run saves it.
struct StageBuffTime {
  BuffCode code;
  float duration = 0;
  /// The share of the duration that is left.
  float fill = 1;
};

/// Lays buffs on a unit and takes them off, with all that follows from them.
class UnitBuffs {
 public:
  explicit UnitBuffs(Unit_Cntr& unit) : unit_(unit) {}

  /// Lays a buff on a living unit, or renews it unless more time is left of the one that it holds.
  void AddBuff(const BuffRequest& request);
  /// Lays a held stacking buff again at its own level and amount, which raises its count. Nothing if it is not held.
  void AddStack(BuffCode code);
  /// Takes a buff off and undoes it, which can tire or even kill the unit. A passive skill only loses its count.
  void RemoveBuff(BuffCode code, bool cleansed = false);
  /// These two do nothing for a buff that is not held. With `remove_at_zero`, a count of 0 ends the buff.
  void ChangeBuffCount(BuffCode code, int change, bool remove_at_zero);
  void SetBuffCount(BuffCode code, int count, bool remove_at_zero);
  /// Cleanses up to that many harmful buffs, the oldest first.
  void Cleaning(int count);

  /// Recomputes the working stats from the record and the buffs.
  void CheckBuff();
  /// Turns the passive skills in the slots into buffs, and ends the buffs that end with a battle.
  void CheckPassiveSkill();

  /// Ends all but passive and stage buffs, and stores the stacks that carry over.
  void RemoveBattleBuffs();
  /// Ends all that a fallen unit holds, and forfeits its stacks.
  void RemoveBuffAll();

  /// In the order of their icons.
  std::vector<StageBuffTime> StageBuffs() const;
  void RestoreStageBuff(const StageBuffTime& saved);

 private:
  BuffIcon_Cntr* IconOf(BuffCode code) const;
  std::vector<BuffIcon_Cntr*> Icons() const;
  std::vector<BuffCode> CodesNewestFirst() const;
  void ClearStacks(BuffCode code);
  void Undo(BuffCode code, bool cleansed);
  void UndoStatus(UnitStatus status);

  Unit_Cntr& unit_;
};

}  // namespace tormalune

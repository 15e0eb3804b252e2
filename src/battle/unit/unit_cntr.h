#pragma once

#include "battle/rules/fighter.h"
#include "battle/rules/held_artifacts.h"
#include "battle/unit/enemy_mind.h"
#include "battle/unit/unit_bars.h"
#include "battle/unit/unit_buffs.h"
#include "battle/unit/unit_combat.h"
#include "battle/unit/unit_fate.h"
#include "battle/unit/unit_look.h"
#include "battle/unit/unit_skills.h"
#include "battle/unit/unit_statuses.h"
#include "battle/unit/unit_vitals.h"
#include "platform/node.h"

namespace tormalune {

class Battle_Manager_Cntr;
class BattleSide;

/// The values of a player unit that a run changes and stores.
enum class StageValue { HP, Stress, EXP, Behavior, LV, SkillCounts, All };

enum class MoveDirection { Front, Back };

/// A fighter of either side, with its feet at the node's position. It holds the working values; what it can do is
/// spread over its members, one for each concern.
class Unit_Cntr : public Node, public Fighter {
 public:
  Unit_Cntr(Scene& scene, std::string name, Battle_Manager_Cntr& battle, Side side);

  Battle_Manager_Cntr& battle() const { return battle_; }
  BattleSide& allies() const;
  BattleSide& foes() const;
  HeldArtifacts held() const { return HeldArtifacts(store()); }

  /// Loads a player unit for the first time: at level 1 and full strength when no run is in progress, else as stored.
  void LoadInfo_UC_First();
  /// Loads its record again, after an event or an artifact has changed it. `buffs.CheckBuff()` should follow.
  void LoadInfo_UC();
  /// Takes all working values from the record.
  void SetAllStatFirst();
  /// Does nothing for an enemy.
  void SaveUnitStageStatus(StageValue value);
  void UpdateUI() { bars.UpdateUI(); }

  /// One fifth of a second of battle.
  void StRegen();
  /// One slot forward or back, changing places with whoever stands there. Only the living are passed backwards.
  void Move(MoveDirection direction);
  /// A tap on the figure: it becomes the target of what waits for one, or else opens its skill menu.
  void UnitClick();

 private:
  Battle_Manager_Cntr& battle_;

 public:
  /// The record, with the stats that buffs start from.
  Unit unitClass;
  int EnemyPower = 1;

  UnitLook look{*this};
  UnitBars bars{*this};
  UnitVitals vitals{*this};
  UnitBuffs buffs{*this};
  UnitStatuses statuses{*this};
  UnitSkills skills{*this};
  UnitCombat combat{*this};
  UnitFate fate{*this};
  EnemyMind mind{*this};
};

/// A working value by its field name ("HP", "SetSkill_2_No", "Team"), as text; "" for a name that is not one.
std::string LoadOne(const Unit_Cntr& unit, std::string_view StatType);

/// Stores a copy of the working value of that field name, or of all for "All", under "UC_<UnitNo>_<Field>".
void SaveInfo_PrevStage(const Unit_Cntr& unit, std::string_view Type);

}  // namespace tormalune

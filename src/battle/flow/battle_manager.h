#pragma once

#include <memory>
#include <optional>

#include "battle/battle_ports.h"
#include "battle/flow/battle_side.h"
#include "core/store_key.h"
#include "platform/actor.h"

namespace tormalune {

class Ani_Manager_Cntr;
class BattleClock;
class BuffIcon_Manager_Cntr;
class Camera_Cntr;
class DamageValue_Manager_Cntr;
class EnemyTeam_Manager_Cntr;
class SkillMenu;
class Sound_Manager_Cntr;
class System_Manager_Cntr;
class Team_Manager_Cntr;

/// `None` again from the deciding death on, half a second before the battle ends.
enum class BattleStatus { None, ReadyBattle, Battle };

/// The battles of a run: the two sides, the course of a battle, and the battle view with its helpers.
class Battle_Manager_Cntr : public Actor {
 public:
  Battle_Manager_Cntr(Scene& scene, System_Manager_Cntr& system, Sound_Manager_Cntr& sound, Ani_Manager_Cntr& effects);
  ~Battle_Manager_Cntr() override;

  /// Comes before any other call: connects the run and warms up the effects of ailments.
  void Start(BattleRunPort& run);

  /// Whoever enters a battle sets `ReadyBattle` and then calls BattleSetting.
  BattleStatus Battle_Status = BattleStatus::None;
  /// The power of all the battle's enemies, reserves included. The rewards follow from it.
  int ToTal_Enemy_Power = 0;
  /// The hits that the party's Sworders have landed.
  int Combom_Count = 0;

  BattleSide& party() { return party_; }
  BattleSide& enemies() { return enemies_; }
  BattleSide& side(Side side) { return side == Side::Player ? party_ : enemies_; }
  bool IsFighting() const { return Battle_Status == BattleStatus::Battle; }

  /// Prepares a battle. The enemies come from the run's encounter, unless an event has made its own already.
  void BattleSetting(bool EnemySettingAuto_YN);
  /// The map no longer covers the battle: shows another stretch of the hall, and pans from the enemies to the middle.
  void UncoverBattle();
  /// Does nothing unless the battle is ready.
  void BattleStart();
  /// A death has decided the battle: nothing strikes any more, and it ends half a second later.
  void Decide(BattleResult result);
  /// The run has been given up: a battle stops where it stands, with no outcome.
  void Abandon();
  /// Ends the run after the leader has fallen and no retry was bought.
  void LeaderDie();

  /// Takes the middle and the back unit off the field for a duel.
  void SetAsideTempUnits();
  /// Brings them back, and returns every enemy to the pool.
  void RestoreTempUnit();
  /// The party with those that are set aside.
  std::vector<Unit_Cntr*> WholeParty() const;

  /// Makes every skill of the party ready.
  void ResetSkillCoolTime();
  /// Gives the buff of each formation ring held to the unit in its slot, and takes it from the others.
  void CheckPositionBuff();

  /// Shows or hides a side's target marks and the cancel button. The mark in the slot `except` stays as it is.
  void TargetMarkOnOff(Side side, bool on, std::optional<FormationPosition> except = std::nullopt);
  /// Hides the marks of both sides, and gives up an artifact that was being aimed.
  void TargetMarkOff();

  /// Enemies act one at a time: this is the one whose skill is running.
  Ref<Unit_Cntr> EnemyTeamAttackUnit;
  /// Lets the next enemy act, if `enemy` is the one that was acting.
  void InitEnemyAction(const Unit_Cntr& enemy);

  /// Floats an artifact's name over a unit and flashes it on the bar.
  void ShowArtifactAtWork(ArtifactCode code, Unit_Cntr& unit);
  void PlaySound(std::string_view clip);

  /// What the kills of a battle earn is stored in the step of its outcome: a game closed in the middle fights the
  /// battle again, and must not keep what its first kills earned. The party's experience waits in its units.
  bool HoldsKillGains() const { return holds_kill_gains_; }
  void EarnSoulStone();
  /// Counts a kill under `key`, which never goes above `limit`.
  void CountKill(const IntKey& key, int limit);

  Team_Manager_Cntr& team_manager() const;
  EnemyTeam_Manager_Cntr& enemy_manager() const;
  BattleClock& battle_clock() const;
  SkillMenu& skill_menu() const;
  Camera_Cntr& camera() const;
  DamageValue_Manager_Cntr& damage_values() const;
  BuffIcon_Manager_Cntr& buff_icons() const;
  BattleRunPort& run() const { return *run_; }
  System_Manager_Cntr& system() const { return system_; }
  Sound_Manager_Cntr& sound() const { return sound_; }
  Ani_Manager_Cntr& effects() const { return effects_; }
  /// The place off screen at which effects are warmed up.
  Node& effect_anchor() const { return effect_anchor_; }

 private:
  struct Helpers;

  void BattleUpdate();
  void BattleEnd(BattleResult result);
  void StopBattle();
  bool HasLeaderFallen() const;
  void StoreKillGains();

  System_Manager_Cntr& system_;
  Sound_Manager_Cntr& sound_;
  Ani_Manager_Cntr& effects_;
  BattleRunPort* run_ = nullptr;
  Node& effect_anchor_;
  Node& world_points_;
  BattleSide party_;
  BattleSide enemies_;
  /// They keep the positions that they left.
  std::vector<Ref<Unit_Cntr>> set_aside_;
  bool holds_kill_gains_ = false;
  int held_soul_stones_ = 0;
  std::vector<std::pair<IntKey, int>> held_kills_;
  std::unique_ptr<Helpers> helpers_;
};

}  // namespace tormalune

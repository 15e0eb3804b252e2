#pragma once

#include <optional>
#include <vector>

#include "battle/flow/battle_manager.h"
#include "battle/flow/enemy_team_manager.h"
#include "battle/unit/unit_cntr.h"
#include "effects/ani_manager.h"
#include "shell/shell.h"
#include "support/test_game.h"

namespace tormalune {

inline constexpr FormationPosition kFront = FormationPosition::Front;
inline constexpr FormationPosition kMiddle = FormationPosition::Middle;
inline constexpr FormationPosition kBack = FormationPosition::Back;

/// A run that only notes what the battle asks of it.
class NotedRun : public BattleRunPort {
 public:
  explicit NotedRun(Store& store) : store_(store) {}

  BattleEncounter encounter;
  bool artifact_aimed = false;
  std::optional<BattleResult> result;
  Unit_Cntr* artifact_target = nullptr;
  int saves = 0;
  bool ended = false;

  BattleEncounter Encounter() const override { return encounter; }
  void CheckArtifact() override {}
  void ArtifactTwinkle(ArtifactCode) override {}
  void RemoveArtifact(ArtifactCode code, float) override;
  bool IsArtifactAimed() const override { return artifact_aimed; }
  void UseAimedArtifact(Unit_Cntr& unit) override { artifact_target = &unit; }
  void CancelAimedArtifact() override { artifact_aimed = false; }
  float CheckStress(float stress) const override { return stress; }
  void DungeonCoinChange(int coins) override;
  void SetEventBattleResult(BattleResult battle_result) override { result = battle_result; }
  void SaveStageDataAll() override { ++saves; }
  void EndRun() override { ended = true; }

 private:
  Store& store_;
};

/// The battle view with the stored party in it, and no run around it.
class BattleScene : public ShellScene {
 public:
  explicit BattleScene(const Services& services);
  void Start() override;

  NotedRun run;
  Ani_Manager_Cntr effects;
  Battle_Manager_Cntr battle;
};

struct TestFighter {
  UnitClass unit_class = UnitClass::Sworder;
  /// Skill numbers by slot. Left out, it has none: no passive skill gets in a test's way.
  std::array<int, kSkillSlotCount> skills{};
  UnitTribe tribe = UnitTribe::Human;
};
using TestLine = std::vector<TestFighter>;

/// A game on floor 1 of a run in progress. The party's units are numbered from 1, front to back.
class BattleGame : public TestGame {
 public:
  static constexpr float kPlainDamage = 100;
  static constexpr float kPlainHp = 100'000;

  explicit BattleGame(const TestLine& party = {{}, {}, {}});

  /// Loads the scene again, as a resumed run does.
  void Reload() { scene_ = &Load<BattleScene>(); }
  Battle_Manager_Cntr& battle() const { return scene_->battle; }
  NotedRun& run() const { return scene_->run; }
  Unit_Cntr& Ally(FormationPosition slot = kFront) const { return *battle().party().At(slot); }
  Unit_Cntr& Foe(FormationPosition slot = kFront) const { return *battle().enemies().At(slot); }

  void Hold(ArtifactCode code);

  /// Starts a real battle against enemies of power 1, the first of them their leader.
  void Fight(const TestLine& enemies = {{}, {}, {}});
  /// Sets up a battle that stands still: no ticks, no clock and no enemy turns. All units are made plain.
  void Arrange(const TestLine& enemies = {{}, {}, {}});
  /// Gives a unit `kPlainDamage` and `kPlainHp`, and no defence, criticals, parries or resistances.
  static void MakePlain(Unit_Cntr& unit);

  /// Starts a skill of either side free of charge, whatever the unit's slots hold.
  void Cast(Unit_Cntr& user, SkillCode code, int level = 1, Unit_Cntr* target = nullptr);
  /// Opens a unit's menu and taps a skill.
  void TapSkill(const Unit_Cntr& unit, int slot_no);

 private:
  void MakeEnemies(const TestLine& enemies);

  BattleScene* scene_ = nullptr;
};

inline float HpLost(const Unit_Cntr& unit) { return unit.Max_HP - unit.HP; }

}  // namespace tormalune

#pragma once

#include <optional>

#include "content/artifact_code.h"
#include "map/cell_detail.h"

namespace tormalune {

class Unit_Cntr;

enum class BattleResult { Win, Loss };

/// Where the party has met its enemies.
struct BattleEncounter {
  /// The enemy of the cell that the party stands on, when that is an enemy cell or the exit.
  std::optional<EnemyDetail> cell_enemy;
  bool on_exit = false;
  /// The event in progress. Only the two ambushes matter to a battle.
  MapEventCode DoingEventCode = MapEventCode::None;
};

/// What a battle needs of the run that it is part of.
class BattleRunPort {
 public:
  virtual ~BattleRunPort() = default;

  virtual BattleEncounter Encounter() const = 0;

  /// Applies the held artifacts to the party again.
  virtual void CheckArtifact() = 0;
  /// Flashes an artifact on the bar.
  virtual void ArtifactTwinkle(ArtifactCode code) = 0;
  virtual void RemoveArtifact(ArtifactCode code, float redraw_delay) = 0;
  /// Whether a targeted artifact waits for a tap on a marked unit.
  virtual bool IsArtifactAimed() const = 0;
  /// Uses that artifact on the unit, and waits no longer.
  virtual void UseAimedArtifact(Unit_Cntr& unit) = 0;
  virtual void CancelAimedArtifact() = 0;

  /// What the party's artifacts leave of a change of stress.
  virtual float CheckStress(float stress) const = 0;
  virtual void DungeonCoinChange(int coins) = 0;

  /// A battle has ended with the leader alive.
  virtual void SetEventBattleResult(BattleResult result) = 0;
  /// Writes the run's three save strings.
  virtual void SaveStageDataAll() = 0;
  /// The leader has fallen for good: marks the run as over and resets its stored data.
  virtual void EndRun() = 0;
};

}  // namespace tormalune

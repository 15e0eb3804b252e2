#pragma once

#include "battle/view/clock_layout.h"
#include "platform/actor.h"

namespace tormalune {

class Battle_Manager_Cntr;
struct BombRule;

/// Counts a battle's seconds: sets off the party's bombs, and brings sudden death when the time is up.
class BattleClock : public Actor {
 public:
  explicit BattleClock(Battle_Manager_Cntr& battle);

  /// The seconds before sudden death.
  float BattleTotalTime = 25;
  /// The seconds that have passed, up to the total.
  float BattleTime = 0;
  bool BattleTimeOver_YN = false;

  void Begin();
  /// Stops, hides and winds back.
  void End();

 private:
  void BattleTimeUpdate();
  void CheckBomb(const BombRule& bomb, bool& gone_off);
  void ShowSecondsLeft();
  void BeginSuddenDeath();

  Battle_Manager_Cntr& battle_;
  ClockLayout view_;
  bool TimeBomb_YN = false;
  bool Bomb_YN = false;
};

}  // namespace tormalune

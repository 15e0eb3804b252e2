#pragma once

#include <vector>

#include "platform/ref.h"

namespace tormalune {

class Node;
class Scene;

/// How far the game has got, counted by watching it after every step.
class Tally {
 public:
  struct EndedRun {
    int floor = 0;
    int battles_won = 0;
  };

  void Watch(Scene& scene);

  /// The floors gone down in all runs; a floor merchant's leap counts in full.
  int floors = 0;
  int battles_won = 0;
  int runs_ended = 0;
  int runs_since_a_floor = 0;
  /// Where each run ended, and the battles that it won.
  std::vector<EndedRun> ended_runs;

 private:
  Ref<Node> watched_;  // The world of the run's scene, which tells a reloaded scene from the last.
  int floor_ = 0;
  bool fighting_ = false;
  bool ended_ = false;
  int battles_before_run_ = 0;
};

}  // namespace tormalune

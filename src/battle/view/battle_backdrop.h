#pragma once

namespace tormalune {

class Node;
class Scene;

/// The hall that battles are fought in.
class BattleBackdrop {
 public:
  explicit BattleBackdrop(Scene& scene);

  /// Dresses the bays between the pillars anew, so that each battle is fought in another stretch of the hall.
  void Shuffle();

 private:
  Node& middle_;
};

}  // namespace tormalune

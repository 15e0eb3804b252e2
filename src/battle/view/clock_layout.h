#pragma once

namespace tormalune {

class Node;
class Text;

/// The plaque that hangs under the status bar during a battle.
struct ClockLayout {
  Node& root;
  Node& hourglass;
  Text& title;
  Text& value;

  /// Hidden at first.
  static ClockLayout Build(Node& canvas);

  void ShowCountdown() const;
  /// The value then holds a few words in place of the seconds.
  void ShowSuddenDeath() const;
};

}  // namespace tormalune

#pragma once

#include <vector>

#include "lobby/lobby_screen.h"

namespace tormalune {

class Button;
class Image;
namespace ui {
class ScreenFrame;
class TabRow;
}  // namespace ui

/// Lets the player read the tutorial's pages again, topic by topic.
class TipBrowser : public LobbyScreen {
 public:
  explicit TipBrowser(Menu_Manager_Cntr& menu);

  void OpenTipScreen(TipTopic topic);
  /// On the topic that was shown last.
  void OpenTipScreen() { OpenTipScreen(Current_Tip_Type); }

 private:
  struct Row {
    Button* button;
    Image* picture;
    Text* heading;
  };

  void AddRow(Node& list, int index);
  void OpenTipMessage(int index);

  ui::ScreenFrame& screen_;
  ui::TabRow* tabs_;
  std::vector<Row> rows_;
  TipTopic Current_Tip_Type = TipTopic::Home;
};

}  // namespace tormalune

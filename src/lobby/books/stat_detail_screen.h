#pragma once

#include <vector>

#include "lobby/lobby_screen.h"

namespace tormalune {

class Image;
struct StatTopic;
namespace ui {
class Window;
}

/// Explains what each stat means. It shows no unit's values.
class StatDetailScreen : public LobbyScreen {
 public:
  explicit StatDetailScreen(Menu_Manager_Cntr& menu);

  /// With no stat chosen.
  void OpenStatDetailScreen();
  void CloseUnitDetailScreen();

 private:
  struct Label {
    const StatTopic* topic;
    Text* text;
    Image* ring;
  };

  void AddLabel(Node& group, const StatTopic& topic, int row);
  void AddExplanation();
  /// Null chooses none.
  void ShowStatDesc(const StatTopic* chosen);

  ui::Window& window_;
  std::vector<Label> labels_;
  Node* hint_;
  Node* explanation_;
  Image* icon_;
  Text* name_;
  Text* desc_;
};

}  // namespace tormalune

#pragma once

#include <vector>

#include "content/artifact_code.h"
#include "lobby/lobby_screen.h"

namespace tormalune {

class Button;
class Image;
namespace ui {
class Pager;
class ScreenFrame;
}  // namespace ui

/// Every artifact of the game. Those not yet discovered are question marks.
class ArtifactBook : public LobbyScreen {
 public:
  explicit ArtifactBook(Menu_Manager_Cntr& menu);

  /// On the page that was shown last.
  void OpenArtifactBook();

 private:
  struct Slot {
    Button* button;
    Image* frame;
    Image* picture;
    Text* number;
  };

  void AddSlot(Node& page, int index);
  /// -1 turns back, 1 forward.
  void ArtifactBookPage(int step);
  void ClickArtifactBookIcon(int index);
  /// The place in the whole book, from 0, of a slot of the page on show.
  std::size_t EntryOf(int index) const;

  ui::ScreenFrame& screen_;
  std::vector<Slot> slots_;
  ui::Pager* pager_;
  int ShowingArtifactBookPage = 1;
};

}  // namespace tormalune

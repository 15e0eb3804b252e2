#pragma once

#include "lobby/lobby_screen.h"

namespace tormalune {

class Image;
namespace ui {
class StarRow;
}

/// The parts of the viewer, which the character draw animates.
struct IllustViewerLayout {
  Node* screen;
  Image* circle;
  Image* picture;
  Node* sparks;  ///< Burst each time they are shown.
  ui::StarRow* stars;
  Text* name;
  Node* hint;  ///< To tap, which a reveal only shows at its end.
  /// Says that a drawn unit has become a recruit.
  Node* recruit_notice;
};

/// A skin type's whole illustration, over every other screen.
class IllustViewer : public LobbyScreen {
 public:
  static constexpr Color kNameColor = Color::Bytes(221, 198, 171);

  explicit IllustViewer(Menu_Manager_Cntr& menu);

  /// While it is set, a tap calls this and leaves the viewer open.
  Action skip_reveal;

  void OpenFullIllust(UnitSkinType skin_type, int grade);
  /// For a stored unit or recruit.
  void OpenFullIllust(int unit_no);
  void CloseFullIllust();
  /// Rims the name in light while it is dark.
  void ShowNameLit(bool lit);

  const IllustViewerLayout& layout() const { return layout_; }

 private:
  IllustViewerLayout layout_;
};

}  // namespace tormalune

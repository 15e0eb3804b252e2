#pragma once

#include <functional>
#include <vector>

#include "platform/node.h"

namespace tormalune {

class Image;
class Text;
namespace ui {
class PushButton;
class StarRow;
}  // namespace ui

struct RosterListSpec {
  Vec2 at;
  float width = 836;                  ///< With the page buttons. The height is RosterList::kHeight.
  std::function<void(int)> on_entry;  ///< Gets the tapped roster number, free or not.
};

/// The whole roster, eight numbers to a page in two rows. It keeps its page for as long as it lives.
class RosterList : public Node {
 public:
  static constexpr float kHeight = 236;

  RosterList(Scene& scene, std::string name, const RosterListSpec& spec);

  /// Draws every entry from the store. Those for which `is_marked` holds blink.
  void Fill(const std::function<bool(int)>& is_marked);
  void SetMarked(int unit_no, bool marked);
  /// -1 turns a page up, 1 a page down.
  void TurnPage(int step);

 private:
  struct Entry {
    Text* name;
    Image* portrait;
    Image* floor_badge;
    Text* floor;
    Image* class_badge;
    Image* class_icon;
    ui::StarRow* stars;
    Image* ring;
  };

  void AddEntry(int unit_no, Vec2 at, Vec2 entry_size, const std::function<void(int)>& on_entry);
  void DrawEntry(int unit_no, const Entry& entry) const;

  int page_ = 1;
  Node* content_;
  ui::PushButton* page_up_;
  ui::PushButton* page_down_;
  Text* page_text_;
  std::vector<Entry> entries_;
};

}  // namespace tormalune

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace tormalune {

class Figure;
class Node;
class Text;
class WeaponTile;
namespace ui {
class StarRow;
}

/// A live figure on a pedestal in a lit arch, which is 450 pixels high at scale 1.
Figure& AddPreviewFigure(Node& parent, std::string name, Vec2 foot, float scale);

/// A unit's name, stars and figure between its ten equipment slots. It fills a panel of kPanelSize down to y -152.
class UnitShowcase {
 public:
  static constexpr Vec2 kPanelSize{442, 636};
  static constexpr float kInnerWidth = 414;

  /// `on_slot` gets the tapped equipment slot, from 1.
  UnitShowcase(Node& panel, const std::function<void(int)>& on_slot);

  void Show(int unit_no);
  void ShowSlots(int unit_no);

  Figure& figure() const { return figure_; }
  const std::vector<WeaponTile*>& tiles() const { return tiles_; }

 private:
  Figure& figure_;
  Text& name_;
  ui::StarRow& stars_;
  std::vector<WeaponTile*> tiles_;
};

}  // namespace tormalune

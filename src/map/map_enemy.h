#pragma once

#include "map/cell_detail.h"
#include "platform/node.h"

namespace tormalune {

class Figure;
class Image;
class Text;

/// The size of a figure on the map, in canvas pixels for each of its own units.
inline constexpr float kMapFigureScale = 15;

/// The leader of an enemy group as it stands on its cell, beside the badge of the group's power.
class MapEnemy : public Node {
 public:
  MapEnemy(Scene& scene, std::string name, const EnemyDetail& enemy);

  /// Shows "?" while the power is not known.
  void ShowPower(bool known);
  void SetFrozen(bool frozen);

 private:
  int EnemyPower;
  Figure* body_;
  Image* shield_;
  Text* label_;
};

}  // namespace tormalune

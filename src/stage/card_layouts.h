#pragma once

#include "platform/clock.h"

namespace tormalune {

class Image;
class Node;
class Scene;
class SetInfoScreen;
class Text;
class WeaponCard;
class WeaponTile;
namespace ui {
class PushButton;
class StarRow;
}  // namespace ui

// The two cards of a run. Each starts hidden, and blocks all that lies below it.

/// How far the card moves aside for a find.
inline constexpr float kFoundCardX = 220;

struct WeaponInfoLayout {
  Node* screen;
  /// Shows off a find beside its card; hidden for a merchant's goods.
  Node* found;
  Image* found_light;
  WeaponTile* found_piece;
  WeaponCard* card;
  ui::PushButton* sell;
  ui::PushButton* take;
  SetInfoScreen* set_info;
};
WeaponInfoLayout BuildWeaponInfoScreen(Scene& scene, Action on_set_info);

struct UnitInfoLayout {
  Node* screen;
  Image* light;
  Image* illustration;
  Text* name;
  ui::StarRow* stars;
  ui::PushButton* price;
  ui::PushButton* close;
};
UnitInfoLayout BuildUnitInfoScreen(Scene& scene);

}  // namespace tormalune

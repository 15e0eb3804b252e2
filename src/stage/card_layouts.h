#pragma once

#include "platform/clock.h"

namespace tormalune {

class Image;
class Node;
class Scene;
class SetInfoScreen;
class Text;
class WeaponCard;
namespace ui {
class PushButton;
class StarRow;
}  // namespace ui

// The two cards of a run. Each starts hidden, and blocks all that lies below it.

struct WeaponInfoLayout {
  Node* screen;
  /// What celebrates a find, as opposed to a merchant's goods.
  Node* found;
  WeaponCard* card;
  ui::PushButton* sell;
  ui::PushButton* take;
  SetInfoScreen* set_info;
};
WeaponInfoLayout BuildWeaponInfoScreen(Scene& scene, Action on_set_info);

struct UnitInfoLayout {
  Node* screen;
  Image* illustration;
  Text* name;
  ui::StarRow* stars;
  ui::PushButton* price;
  ui::PushButton* close;
};
UnitInfoLayout BuildUnitInfoScreen(Scene& scene);

}  // namespace tormalune

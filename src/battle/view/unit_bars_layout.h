#pragma once

#include "battle/view/action_point_gauge.h"
#include "content/vocabulary.h"
#include "platform/geometry.h"

namespace tormalune {

class Button;
namespace ui {
class ProgressBar;
}

/// The bars and floating numbers of the battle are laid out in pixels, this many to a world unit.
inline constexpr float kBattlePixelsPerUnit = 40;
/// In the world they draw over every figure and effect.
inline constexpr int kBarsOrder = 100'000;
inline constexpr int kNumbersOrder = kBarsOrder + 1;

/// The objects around a unit's figure.
struct UnitBarsLayout {
  Button* touch_area = nullptr;
  Node* cursor = nullptr;
  Node* target_ring = nullptr;
  /// Holds the bars, buffs, intent and target mark, but not the numbers.
  Node* canvas = nullptr;
  Node* target_mark = nullptr;
  Node* plate = nullptr;
  ui::ProgressBar* hp = nullptr;
  Text* hp_text = nullptr;
  ui::ProgressBar* stress = nullptr;
  ActionPointGauge action_points;
  Node* buff_row = nullptr;
  Node* intent = nullptr;
  Image* intent_icon = nullptr;
  Node* numbers = nullptr;

  static UnitBarsLayout Build(Node& unit, Side side);
  /// The place of a buff icon in the row, counting from 0.
  static Vec2 BuffPosition(int index);
};

}  // namespace tormalune

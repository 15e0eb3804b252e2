#pragma once

#include <array>

#include "battle/view/action_point_gauge.h"
#include "content/vocabulary.h"
#include "platform/geometry.h"

namespace tormalune {

class Button;
namespace ui {
class ProgressBar;
}

struct SkillButtonLayout {
  Button* button = nullptr;
  /// All that an empty slot hides.
  Node* content = nullptr;
  /// Lit while the skill can be used.
  Node* ready_rim = nullptr;
  /// The icon twice: dim, and over it bright for an active skill.
  Image* dim_icon = nullptr;
  Image* icon = nullptr;
  Image* cooldown = nullptr;
  Text* cooldown_text = nullptr;
  /// Fills with the action points that the unit has of the cost.
  ui::ProgressBar* cost_bar = nullptr;
  Node* cost_bolt = nullptr;
  Text* cost = nullptr;
  /// The length of the cooldown.
  Node* period = nullptr;
  Text* period_text = nullptr;
  Node* uses = nullptr;
  Image* uses_backing = nullptr;
  Text* uses_text = nullptr;
};

struct SkillMenuLayout {
  static constexpr float kShownY = -273.1f;
  static constexpr float kHiddenY = -600;
  static constexpr Vec2 kPortraitHome{-2.22f, -2.4f};

  Node* screen = nullptr;
  Image* background = nullptr;
  Node* portrait_frame = nullptr;
  Image* portrait = nullptr;
  Image* class_icon = nullptr;
  Text* level = nullptr;
  Text* name = nullptr;
  ActionPointGauge action_points;
  ui::ProgressBar* experience_bar = nullptr;
  Text* experience = nullptr;
  std::array<SkillButtonLayout, kSkillSlotCount> skills;
  Button* describe = nullptr;
  Button* cancel = nullptr;

  /// Hidden at first.
  static SkillMenuLayout Build(Node& canvas);
};

}  // namespace tormalune

#pragma once

#include <array>

#include "battle/view/action_point_gauge.h"
#include "content/vocabulary.h"

namespace tormalune {

class Button;

struct SkillButtonLayout {
  Button* button = nullptr;
  /// All that an empty slot hides.
  Node* content = nullptr;
  Image* frame = nullptr;
  Image* icon = nullptr;
  Image* cooldown = nullptr;
  Text* cooldown_text = nullptr;
  Text* name = nullptr;
  Image* cost_fill = nullptr;
  Node* cost_bolt = nullptr;
  Text* cost = nullptr;
  Node* uses = nullptr;
  Image* uses_backing = nullptr;
  Text* uses_text = nullptr;
  Node* ready_rim = nullptr;
};

struct SkillMenuLayout {
  static constexpr float kShownY = -273.1f;
  static constexpr float kHiddenY = -600;

  Node* screen = nullptr;
  Image* background = nullptr;
  Image* portrait = nullptr;
  Image* class_icon = nullptr;
  Text* level = nullptr;
  ActionPointGauge action_points;
  Image* experience_fill = nullptr;
  Text* experience = nullptr;
  std::array<SkillButtonLayout, kSkillSlotCount> skills;
  Button* describe = nullptr;
  Button* cancel = nullptr;

  /// Hidden at first.
  static SkillMenuLayout Build(Node& canvas);
};

}  // namespace tormalune

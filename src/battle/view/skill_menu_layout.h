#pragma once

#include <array>

#include "battle/view/action_point_gauge.h"
#include "content/vocabulary.h"
#include "platform/geometry.h"

namespace tormalune {

class Button;
class SkillCard;
namespace ui {
class ProgressBar;
}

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
  std::array<SkillCard*, kSkillSlotCount> skills{};
  Button* describe = nullptr;
  /// Asks for a target, and holds the cancel button.
  Node* aiming = nullptr;
  Text* aiming_text = nullptr;
  Button* cancel = nullptr;
  /// Says what to tap while the menu is down. It is no part of the screen.
  Node* hint = nullptr;
  Text* hint_text = nullptr;

  /// Hidden at first.
  static SkillMenuLayout Build(Node& canvas);
};

}  // namespace tormalune

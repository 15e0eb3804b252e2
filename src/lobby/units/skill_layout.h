#pragma once

#include <vector>

#include "lobby/units/unit_layout.h"

namespace tormalune {

struct SkillSlotCell {
  Button* button;
  SkillSocket socket;
  Button* remove;
  Node* cost_mark;
  Image* cost_disc;
  Text* cost;
  Node* uses_mark;
  Text* uses;
  Image* ring;
};

struct ClassSkillCell {
  Button* button;
  Image* icon;
  Text* name;
  Image* kind_mark;
  Text* kind;
  Image* lock;
  Node* check;
};

struct SkillDescPanel {
  Node* hint;
  Node* details;  ///< Holds the rest but the button.
  Image* icon;
  Text* name;
  Text* level;
  Node* numbers;  ///< Holds the three lines that only an active skill has.
  Text* cost;
  Text* cool_time;
  Text* uses;
  /// No skill shows a duration or an area here; emptying the panel clears them with the rest.
  Text* duration;
  Text* area;
  Text* desc;
  ui::PushButton* equip;
};

struct SkillScreenLayout {
  explicit SkillScreenLayout(Scene& scene);

  ui::ScreenFrame& screen;
  std::vector<SkillSlotCell> slots;
  std::vector<ClassSkillCell> skills;
  SkillDescPanel desc;
};

}  // namespace tormalune

#pragma once

#include "platform/widgets.h"

namespace tormalune {

class Unit_Cntr;
struct SkillSlot;
namespace ui {
class ProgressBar;
}

/// The button of one skill slot in the menu: the skill's name and icon, its cost, its uses and whether it is ready.
class SkillCard : public Button {
 public:
  static constexpr Vec2 kSize{172, 100};

  SkillCard(Scene& scene, std::string name);

  void Fill(const SkillSlot& slot);
  /// Redraws what changes with every tick.
  void ShowReadiness(const SkillSlot& slot, const Unit_Cntr& unit);

 private:
  void AddIcon();
  void AddFacts();

  /// All that an empty slot hides.
  Node& content_;
  Node* ready_rim_ = nullptr;
  Text* name_ = nullptr;
  /// The icon twice: dim, and over it bright for an active skill.
  Image* dim_icon_ = nullptr;
  Image* icon_ = nullptr;
  Image* cooldown_ = nullptr;
  Text* cooldown_text_ = nullptr;
  /// Fills with the action points that the unit has of the cost.
  ui::ProgressBar* cost_bar_ = nullptr;
  Node* cost_bolt_ = nullptr;
  Text* cost_ = nullptr;
  Image* uses_backing_ = nullptr;
  Text* uses_ = nullptr;
  /// Stands in for the uses of a skill that has no count.
  Text* note_ = nullptr;
};

}  // namespace tormalune

#pragma once

#include <array>
#include <string>

#include "battle/view/damage_value_manager.h"
#include "battle/view/unit_bars_layout.h"
#include "content/artifact_code.h"
#include "content/colors.h"
#include "content/skill_code.h"

namespace tormalune {

class Unit_Cntr;

/// What is drawn over and under a unit: its bars, marks, intent and floating numbers.
class UnitBars {
 public:
  explicit UnitBars(Unit_Cntr& unit);

  /// The first drawing for a new fighter. It also brings HP down to the maximum.
  void UpdateUIFirst();
  void UpdateUI();
  /// Floating numbers show either way.
  void UIOnOff(bool on);
  void BlinkHp(bool on);
  void BlinkStress(bool on);

  bool IsTargetMarked() const;
  void ShowTargetMark(bool shown);
  /// The ring under the unit whose menu is open.
  void ShowCursor(bool shown);
  /// The skill that an enemy is about to use; `None` hides it.
  void ShowIntent(SkillCode code);

  /// A number that rises from the body.
  void ShowNumber(float value, ColorKind color, float scale = 1);
  /// A small loss that sinks from the body.
  void ShowDrop(float value, ColorKind color);
  /// The text of a language key, which rises from the neck above any that have just risen.
  void ShowText(std::string_view text_key, ColorKind color);
  /// Floats the artifact's name in brackets over a living unit.
  void ArtifactDamageValue(ArtifactCode code);

  Node& buff_row() const { return *view_.buff_row; }
  /// The plate of bars and the action-point gauge that stands out of it, which remarks leave uncovered.
  std::array<Node*, 2> Bars() const { return {view_.plate, view_.action_points.root}; }

 private:
  void Draw(int hp, int max_hp);
  void ShowValue(DamageValueType kind, float value, ColorKind color, float scale);
  void StackText(std::string text, ColorKind color);

  Unit_Cntr& unit_;
  UnitBarsLayout view_;
  FloatingTextStack texts_;
  SkillCode intent_ = SkillCode::None;
};

}  // namespace tormalune

#pragma once

#include "battle/view/skill_desc_screen.h"
#include "battle/view/skill_menu_layout.h"
#include "platform/actor.h"

namespace tormalune {

class Battle_Manager_Cntr;
class Unit_Cntr;

/// The panel at the foot of the battle with the chosen unit's portrait, action points and five skills.
class SkillMenu : public Actor {
 public:
  explicit SkillMenu(Battle_Manager_Cntr& battle);

  /// The unit whose menu was opened last, until it leaves the field. Closing the menu does not change it.
  Unit_Cntr* SkillMenuUnit() const;

  /// Slides down if it is up, and comes up with that unit.
  void OpenSkilMenu(Unit_Cntr& unit);
  void SlideOut();
  /// At once.
  void CloseSkilMenu();
  /// Closes it and forgets the unit, if that is the one shown.
  void Forget(const Unit_Cntr& unit);

  /// Fills it anew, after a change of the unit's skills, costs or uses.
  void SkillMenuUpdate();
  /// Redraws what changes with every tick: action points and cooldowns.
  void SkillCoolUpdate();
  /// Runs the experience bar up, if that unit is the one shown.
  void ShowExperienceGain(const Unit_Cntr& unit);
  /// Asks for a target and offers to cancel, or no longer does.
  void ShowAiming(bool aiming);

  // These three do nothing unless the unit is the one shown.
  void ShakeUnitPortrait(const Unit_Cntr& unit);
  void ChangeUnitPortraitColorRed(const Unit_Cntr& unit);
  /// Tints the portrait by the unit's ailment.
  void UnitPortraitColorReset(const Unit_Cntr& unit);

 private:
  Routine IE_OpenSkilMenu();
  Routine IE_CloseSkilMenu();
  void ShowCursorOn(const Unit_Cntr* unit);
  void UpdateHint();
  void UnitPortraitPositionReset();
  void SkillButtonClick(int slot_no);
  /// The cancel button.
  void ResetSkill();
  void FillExperience(const Unit_Cntr& unit, bool animate);

  Battle_Manager_Cntr& battle_;
  SkillMenuLayout view_;
  SkillDescScreen desc_screen_;
  Ref<Unit_Cntr> unit_;
};

}  // namespace tormalune

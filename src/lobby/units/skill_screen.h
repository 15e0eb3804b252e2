#pragma once

#include "core/skill.h"
#include "lobby/lobby_screen.h"
#include "lobby/units/skill_layout.h"

namespace tormalune {

/// Chooses the five skills that the unit on show takes into battle. Every skill is described at level 1.
class SkillScreen : public LobbyScreen {
 public:
  explicit SkillScreen(Menu_Manager_Cntr& menu);

  /// Shows the screen with slot 1..5 chosen and its skill described.
  void OpenSkillScreen(int SkillSlotNo);
  void CloseSkillScreen();

 private:
  void SelectSkillSot(int SkillSlotNo);
  /// The first tap on a skill describes it, the second equips it.
  void ClickSkillIcon(int SkillNo);
  /// A number that the unit's class lacks empties the panel.
  void ShowSkillDesc(int SkillNo);
  void CloseSkillDesc();
  void ShowSkillNumbers(const Skill& skill);
  /// Labels the equip control by what it would do to the chosen slot.
  void ShowEquipControl();
  /// Puts a skill into the chosen slot and takes it out of any other. Skill 0 empties the slot.
  void ChangeSkill(int SkillNo);
  void UnEquipSkill(int SkillSlotNo);

  void DrawSlot(int slot_no);
  void DrawClassSkills();
  /// Empty for a number that the unit's class lacks.
  Skill SkillOf(int skill_no) const;
  IntKey SlotKey(int slot_no) const;

  SkillScreenLayout layout_;
  int Screen_Skill_SlotNo = 0;
  /// The skill that is described; 0 for none.
  int Screen_SkillDesc_No = 0;
};

}  // namespace tormalune

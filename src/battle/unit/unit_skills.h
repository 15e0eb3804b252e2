#pragma once

#include <array>

#include "battle/rules/skill_cast.h"

namespace tormalune {

class Unit_Cntr;

/// One of a player unit's five skills.
struct SkillSlot {
  /// The skill's number in its class; 0 for an empty slot.
  int No = 0;
  SkillCode Code = SkillCode::None;
  SkillKind APType = SkillKind::None;
  int LV = 0;
  float CoolTime = 0;
  int NeedBehavior = 0;
  /// The uses left in this run, and of how many.
  int Count = 0;
  int MaxCount = 0;
  /// The cooldown gauge: ready from 1 on.
  float FillAmount = 1;
};

/// A unit's skills: the slots, the player's use of one, and the skill that is running.
class UnitSkills {
 public:
  explicit UnitSkills(Unit_Cntr& unit) : unit_(unit) {}

  std::array<SkillSlot, kSkillSlotCount> slots;
  /// Entry n - 1 is the level of the class's skill number n.
  std::array<int, kSkillLevelCount> Skill_LV{};

  /// Slots count from 1.
  SkillSlot& Slot(int slot_no) { return slots.at(static_cast<std::size_t>(slot_no - 1)); }

  /// Fills the slots from the record: with the stored uses in a run in progress, and else with all of them.
  void LoadSkillInfoFirst(bool run_in_progress);
  /// Reloads the slots' levels and cooldowns.
  void LoadSkillInfo();
  /// Refills and stores the uses of slot 1 to 5, or of all five for any other number.
  void SkillReFill(int slot_no = 0);
  /// Reloads the slots' costs. A Shaman's floor costs nothing while it is laid, so that it can be lifted.
  void ResetNeedBehavior();
  void NeedBehaviorAndCoolReset();
  /// Cuts every cost and cooldown, as the Sworder's buff of that level does.
  void ApplyComboSword(int level);
  /// A tick of the cooldown gauges.
  void Tick();

  /// Whether the unit could use that skill now.
  bool CanUse(const SkillSlot& slot) const;
  /// The player's use of a slot. The unit says why if it cannot; a targeted skill without a target asks for one.
  void Skill(int slot_no, Unit_Cntr* target = nullptr);
  /// Uses the skill that waits for a target, if any.
  void Targeted(Unit_Cntr& target);
  /// Widens the choice of a target: marks every unit of both sides.
  void CancelTargetting();
  /// Runs a skill that has been paid for.
  void Begin(const SkillValues& skill, int slot_no, Unit_Cntr* target);

  /// The running skill; its code is `None` when there is none.
  const SkillCast& doing() const { return doing_; }
  bool IsBusy() const { return doing_.Code != SkillCode::None; }

  /// Ends the running skill or the wait for a target. Second stages run on.
  void ResetSkill();
  /// Also ends the second stages and the voice, and returns to rest.
  void ResetSkillAndMotion();

 private:
  void LoadSlotLevels();
  int UsesOf(const SkillSlot& slot) const;
  bool HoldsFloorOf(const SkillSlot& slot) const;
  std::string_view RefusalOf(const SkillSlot& slot) const;
  void SetTargetMark(SkillCode code);
  void Pay(SkillSlot& slot);
  void CancelSkill();

  Unit_Cntr& unit_;
  SkillCast doing_;
  int DoingTargettingSkillSlotNo = 0;
  /// Idle seconds of battle since it last started a skill.
  float DoingSkillAfterTime = 2;
};

}  // namespace tormalune

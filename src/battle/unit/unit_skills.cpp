/*
 * Loads a unit's skill slots, decides whether one may be used, takes its price and starts its
 * routine. `Skill()` either refuses, waits for a target, or goes on through `Pay()`,
 * `CancelSkill()` and `Begin()`; a waiting skill comes back in through `Targeted()`. `Tick()`
 * fills the gauges that `RefusalOf()` checks and counts the idle time that `Pay()` checks.
 * `doing_` names the running skill from `Begin()` until `ResetSkill()`. The slots must be loaded
 * first, because costs, uses and cooldowns are looked up by a slot's code and level.
 */
#include "battle/unit/unit_skills.h"

#include "battle/flow/battle_manager.h"
#include "battle/skills/skill_runner.h"
#include "battle/unit/unit_cntr.h"
#include "battle/view/camera_cntr.h"
#include "battle/view/skill_menu.h"

namespace tormalune {
namespace {

constexpr float kComboSeconds = 2;
constexpr int kComboSwordCostCut = 2;

SkillValues ValuesOf(const SkillSlot& slot) { return SkillValuesAt(slot.Code, slot.LV); }

// Neither 0 nor `kUnlimitedUses` counts as limited, so such a count is neither raised by
// `UsesOf()` nor lowered by `Pay()`.
bool IsLimited(int uses) { return uses > 0 && uses < kUnlimitedUses; }

bool IsFloor(const SkillSlot& slot) { return FloorBoonOf(slot.Code) != Boon::None; }

}  // namespace

void UnitSkills::LoadSlotLevels() {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    SkillSlot& slot = slots[i];
    slot.No = unit_.unitClass.SetSkill_No[i];
    slot.Code = SkillCodeOf(unit_.Tribe, unit_.Class, slot.No, unit_.SkinType.princess);
    // The check for `None` comes first because an empty slot's number 0 has no entry in
    // `Skill_LV`.
    slot.LV = slot.Code == SkillCode::None ? 0 : Skill_LV.at(static_cast<std::size_t>(slot.No - 1));
    const SkillValues values = ValuesOf(slot);
    slot.APType = values.APType;
    slot.CoolTime = values.CoolTime;
  }
}

void UnitSkills::LoadSkillInfoFirst(bool run_in_progress) {
  LoadSlotLevels();
  ResetNeedBehavior();
  if (!run_in_progress) {
    SkillReFill();
    return;
  }
  // The maximum is worked out only now because `UsesOf()` searches the codes of all slots, which
  // `LoadSlotLevels()` has just filled.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i].Count = unit_.unitClass.SetSkill_Count[i];
    slots[i].MaxCount = UsesOf(slots[i]);
  }
}

// Leaves `Count`, `NeedBehavior` and `FillAmount` as they are, so uses already spent stay spent.
void UnitSkills::LoadSkillInfo() {
  LoadSlotLevels();
  for (SkillSlot& slot : slots) slot.MaxCount = UsesOf(slot);
}

// A `Gunner_BattleMotion` in any slot adds its amount to each limited skill: 3 uses and an amount
// of 2 give 5.
int UnitSkills::UsesOf(const SkillSlot& slot) const {
  const int uses = ValuesOf(slot).Count;
  const auto reload = std::ranges::find(slots, SkillCode::Gunner_BattleMotion, &SkillSlot::Code);
  return IsLimited(uses) && reload != slots.end() ? uses + static_cast<int>(ValuesOf(*reload).Amount) : uses;
}

void UnitSkills::SkillReFill(int slot_no) {
  const bool all = slot_no < 1 || slot_no > kSkillSlotCount;
  for (SkillSlot& slot : slots) {
    // `all` is tested first, which keeps an out-of-range number away from `Slot()`, where it would
    // throw.
    if (all || &slot == &Slot(slot_no)) slot.Count = slot.MaxCount = UsesOf(slot);
  }
  unit_.SaveUnitStageStatus(StageValue::SkillCounts);
  unit_.battle().skill_menu().SkillMenuUpdate();
}

bool UnitSkills::HoldsFloorOf(const SkillSlot& slot) const { return IsFloor(slot) && unit_.HasBuff(slot.Code); }

void UnitSkills::ResetNeedBehavior() {
  for (SkillSlot& slot : slots) slot.NeedBehavior = HoldsFloorOf(slot) ? 0 : ValuesOf(slot).Need_Behavior;
}

void UnitSkills::NeedBehaviorAndCoolReset() {
  ResetNeedBehavior();
  for (SkillSlot& slot : slots) slot.CoolTime = ValuesOf(slot).CoolTime;
}

// Starts from the base values, so applying it again does not cut twice. At level 3 the cooldown
// keeps 1 - 0.65 = 0.35 of its length, so 10 seconds become 3.5; a cost of 5 becomes 3 and a cost
// of 1 stops at 0.
void UnitSkills::ApplyComboSword(int level) {
  NeedBehaviorAndCoolReset();
  for (SkillSlot& slot : slots) {
    slot.NeedBehavior = std::max(slot.NeedBehavior - kComboSwordCostCut, 0);
    slot.CoolTime = std::max(slot.CoolTime * (1 - (0.5f + 0.05f * static_cast<float>(level))), 0.0f);
  }
}

void UnitSkills::Tick() {
  for (SkillSlot& slot : slots) {
    // A tick adds 0.2 / `CoolTime`: with 4 seconds that is 0.05, or about 20 ticks from empty to
    // full. Without a cooldown the gauge fills in one tick, which also avoids dividing by zero.
    if (slot.FillAmount < 1) slot.FillAmount = slot.CoolTime > 0 ? slot.FillAmount + 2 / (slot.CoolTime * 10) : 1;
  }
  if (!IsBusy()) DoingSkillAfterTime += kBattleTickSeconds;
}

// Gives the language key of the first reason that applies, or an empty view when the skill may be
// used. A floor that is laid passes without uses left, so that it can still be lifted.
std::string_view UnitSkills::RefusalOf(const SkillSlot& slot) const {
  if (!unit_.battle().IsFighting()) return "Add_113";
  if (slot.Count <= 0 && !HoldsFloorOf(slot)) return "Add_114";
  if (unit_.Behavior < slot.NeedBehavior) return "Add_116";
  if (slot.FillAmount < 1) return "Add_115";
  return {};
}

bool UnitSkills::CanUse(const SkillSlot& slot) const { return !unit_.IsHelpless() && RefusalOf(slot).empty(); }

void UnitSkills::Skill(int slot_no, Unit_Cntr* target) {
  SkillSlot& slot = Slot(slot_no);
  const bool targeted = Common::CheckTargettingSkill(slot.Code);
  // These cases end without a remark. A targeted skill may be chosen again while it runs, since it
  // may be meant for another unit.
  if (unit_.Die_Status || unit_.IsHelpless() || (slot.Code == doing_.Code && !targeted)) return;
  if (const std::string_view refusal = RefusalOf(slot); !refusal.empty()) {
    unit_.look.Say(refusal);
    return;
  }
  // Nothing has been paid yet. `Targeted()` calls this method again with a target, and the checks
  // above then run anew.
  if (targeted && !target) {
    SetTargetMark(slot.Code);
    DoingTargettingSkillSlotNo = slot_no;
    return;
  }
  Pay(slot);
  // Must come before `Begin()`, which overwrites the `doing_` that `CancelSkill()` still reads.
  CancelSkill();
  unit_.battle().skill_menu().SkillMenuUpdate();
  Begin(ValuesOf(slot), slot_no, target);
}

void UnitSkills::Targeted(Unit_Cntr& target) {
  // The wait is cleared before the skill is tried, so a refusal at this point also ends it.
  if (const int slot_no = std::exchange(DoingTargettingSkillSlotNo, 0); slot_no != 0) Skill(slot_no, &target);
}

void UnitSkills::SetTargetMark(SkillCode code) {
  Battle_Manager_Cntr& battle = unit_.battle();
  switch (code) {
    case SkillCode::WhiteMage_OneCleaning:
    case SkillCode::WhiteMage_OneRegenEnergy: battle.TargetMarkOnOff(Side::Player, true); break;
    case SkillCode::WhiteMage_SacrificeHeal: battle.TargetMarkOnOff(Side::Player, true, unit_.Position); break;
    default: battle.TargetMarkOnOff(Side::Enemy, true); break;
  }
}

void UnitSkills::CancelTargetting() {
  for (const Side side : {Side::Player, Side::Enemy}) unit_.battle().TargetMarkOnOff(side, true);
}

void UnitSkills::Pay(SkillSlot& slot) {
  // With the ring the gauge stays full, so the cooldown never holds the skill back.
  slot.FillAmount = unit_.held()(ArtifactCode::NoSkillCoolRing) ? 1 : 0;
  unit_.Behavior -= slot.NeedBehavior;
  unit_.SaveUnitStageStatus(StageValue::Behavior);
  unit_.UpdateUI();

  // The idle time starts at 2, so a first skill is no combo. It stands still while a skill runs,
  // so a skill that cuts off another one counts as a quick follow-up.
  if (DoingSkillAfterTime < kComboSeconds && unit_.held()(ArtifactCode::ComboRing, unit_.TeamNo)) {
    unit_.battle().ShowArtifactAtWork(ArtifactCode::ComboRing, unit_);
    unit_.buffs.AddBuff({.code = ArtifactCode::ComboRing, .duration = kComboSeconds, .amount = 1});
  }
  DoingSkillAfterTime = 0;

  // A floor slot that costs 0 keeps its count.
  const bool lifts_floor = IsFloor(slot) && slot.NeedBehavior == 0;
  if (IsLimited(slot.Count) && !lifts_floor) {
    --slot.Count;
    unit_.SaveUnitStageStatus(StageValue::SkillCounts);
  }
}

void UnitSkills::Begin(const SkillValues& skill, int slot_no, Unit_Cntr* target) {
  doing_ = SetSkillType(skill, unit_, unit_.held());
  doing_.SlotNo = slot_no;
  unit_.look.StopBattleMotion();
  unit_.Restart(kSkillRoutine, IE_Skill(unit_, doing_, target));
}

// Leaves `doing_` set, as `Begin()` replaces it right after. The effect is taken back here because
// the routine is stopped before its end.
void UnitSkills::CancelSkill() {
  if (doing_.Code == SkillCode::Hammerer_ElecAbsorption) unit_.look.TakeBackEffect("Ani_ElecAbsorption");
  unit_.Stop(kSkillRoutine);
  unit_.battle().camera().ResetCameraSize();
}

void UnitSkills::ResetSkill() {
  doing_ = {};
  unit_.Stop(kSkillRoutine);
  Battle_Manager_Cntr& battle = unit_.battle();
  if (unit_.IsPlayer()) {
    const bool was_aiming = std::exchange(DoingTargettingSkillSlotNo, 0) != 0;
    // The marks go only if the menu shows this unit; otherwise they may belong to another unit's
    // choice.
    if (was_aiming && battle.skill_menu().SkillMenuUnit() == &unit_) battle.TargetMarkOff();
    battle.camera().ResetCameraSize();
  } else {
    battle.InitEnemyAction(unit_);
    unit_.mind.RestartIntent();
  }
}

void UnitSkills::ResetSkillAndMotion() {
  ResetSkill();
  unit_.look.UnitVoice_Stop();
  unit_.look.ResetBattleMotion();
  unit_.Stop(kSecondStageRoutine);
}

}  // namespace tormalune

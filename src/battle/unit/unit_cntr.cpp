/*
 * Fills a unit's working values from its record, saves them back, and handles ticks, slot changes
 * and taps. The record in unitClass holds the base stats, and the inherited fields are the copy
 * that a battle changes, so a load fills the record first and copies from it second. Skill timing,
 * vitals, buffs and enemy decisions are passed on to the member objects, while slots belong to the
 * BattleSide that allies() looks up.
 */
#include "battle/unit/unit_cntr.h"

#include "battle/flow/battle_manager.h"
#include "battle/view/skill_menu.h"
#include "core/keys.h"
#include "platform/tween.h"

namespace tormalune {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr float kBootsSeconds = 2;

bool IsRunInProgress(const Store& store) { return !keys::StageData_MapDetail().Get(store).empty(); }

/// Copies what a battle does not change.
void SetAllStat(Unit_Cntr& unit) {
  const Unit& record = unit.unitClass;
  // Assigns just the UnitStats part of the record. SetAllStatFirst copies LV, EXP, HP and Behavior
  // on top of this.
  static_cast<UnitStats&>(unit) = record;
  unit.Leader_YN = record.Leader_YN;
  unit.Tribe = record.Tribe;
  unit.Class = record.Class;
  unit.SkinType = record.SkinType;
  unit.Stress = record.Stress;
  unit.skills.Skill_LV = record.Skill_LV;
}

// Front lowers the index. From 0 forwards gives -1 and from kPartySize - 1 backwards gives
// kPartySize; neither is a slot, and Ready has no neighbour either.
std::optional<FormationPosition> NextSlot(FormationPosition from, MoveDirection direction) {
  if (from == FormationPosition::Ready) return std::nullopt;
  const int index = static_cast<int>(from) + (direction == MoveDirection::Front ? -1 : 1);
  if (index < 0 || index >= kPartySize) return std::nullopt;
  return static_cast<FormationPosition>(index);
}

void TakeSlot(Unit_Cntr& unit, FormationPosition slot) {
  unit.allies().Place(unit, slot);
  // A fallen unit takes the slot without gliding, for the tween calls below would cancel its slide
  // off the field.
  if (unit.Die_Status) return;
  tween::Kill(unit);
  tween::MoveTo(unit, unit.allies().PointOf(slot), kGlideSeconds).SetEase(Ease::OutExpo);
}

void ApplyBoots(Unit_Cntr& unit, ArtifactCode boots) {
  if (unit.battle().IsFighting() && unit.held()(boots, unit.TeamNo)) {
    unit.buffs.AddBuff({.code = boots, .duration = kBootsSeconds});
  }
}

}  // namespace

Unit_Cntr::Unit_Cntr(Scene& scene, std::string name, Battle_Manager_Cntr& battle, Side side)
    : Node(scene, std::move(name)), Fighter{.TeamNo = side}, battle_(battle) {}

BattleSide& Unit_Cntr::allies() const { return battle_.side(TeamNo); }

BattleSide& Unit_Cntr::foes() const { return battle_.side(Opposite(TeamNo)); }

void Unit_Cntr::LoadInfo_UC_First() {
  unitClass = Unit::Load(store(), UnitNo, UnitNo == keys::PositionUnitNo(1).Get(store()));
  SetAllStatFirst();
  const bool run_in_progress = IsRunInProgress(store());
  // The stats are copied before this, since a fresh unit's HP and Behavior are read from Max_HP
  // and Start_Behavior.
  if (!run_in_progress) {
    LV = 1;
    EXP = 0;
    HP = Max_HP;
    Stress = 0;
    Behavior = Start_Behavior;
    skills.Skill_LV.fill(1);
  }
  skills.LoadSkillInfoFirst(run_in_progress);
}

void Unit_Cntr::LoadInfo_UC() {
  unitClass.LoadInfo(store());
  SetAllStat(*this);
  skills.LoadSkillInfo();
}

void Unit_Cntr::SetAllStatFirst() {
  SetAllStat(*this);
  LV = unitClass.LV;
  EXP = unitClass.EXP;
  HP = unitClass.HP;
  Behavior = std::min(unitClass.Behavior, Max_Behavior);
  ST = 0;
}

void Unit_Cntr::SaveUnitStageStatus(StageValue value) {
  if (!IsPlayer()) return;
  const UnitKeys stored(UnitNo);
  const auto wanted = [value](StageValue one) { return value == one || value == StageValue::All; };
  if (wanted(StageValue::LV)) stored.LV().Set(store(), LV);
  if (wanted(StageValue::HP)) stored.HP().Set(store(), HP);
  if (wanted(StageValue::Stress)) stored.Stress().Set(store(), Stress);
  if (wanted(StageValue::Behavior)) stored.Behavior().Set(store(), Behavior);
  if (wanted(StageValue::EXP)) stored.EXP().Set(store(), EXP);
  // Skill levels go out with All alone, as no single value stands for them. The keys count from 1,
  // so array index 0 is stored as skill 1.
  if (value == StageValue::All) {
    for (int skill_no = 1; const int level : skills.Skill_LV) stored.Skill_LV(skill_no++).Set(store(), level);
  }
  if (wanted(StageValue::SkillCounts)) {
    for (int slot_no = 1; const SkillSlot& slot : skills.slots) {
      stored.SetSkill_Count(slot_no++).Set(store(), slot.Count);
    }
  }
}

void Unit_Cntr::StRegen() {
  if (IsPlayer()) {
    skills.Tick();
    vitals.Tick();
  } else {
    // Cooldowns and vitals are brought up to date first, so that Think decides on this tick's
    // values.
    mind.CoolDown();
    vitals.Tick();
    mind.Think();
  }
}

void Unit_Cntr::Move(MoveDirection direction) {
  if (Die_Status) return;
  const FormationPosition from = Position;
  const bool forward = direction == MoveDirection::Front;
  const std::optional<FormationPosition> to = NextSlot(from, direction);
  Unit_Cntr* other = to ? allies().At(*to) : nullptr;
  // Forwards, an empty slot or a fallen neighbour is no bar; backwards, an empty slot is refused
  // too.
  if (to && (forward || (other && !other->Die_Status))) {
    allies().Vacate(*this);
    TakeSlot(*this, *to);
    if (other) {
      TakeSlot(*other, from);
      // Whoever ends up nearer the front gets the buff of the dash boots and the other that of the
      // back-step boots, whichever of the two began the move.
      ApplyBoots(forward ? *this : *other, ArtifactCode::DashBoots);
      ApplyBoots(forward ? *other : *this, ArtifactCode::BackStepBoots);
    }
  }
  if (IsPlayer()) battle_.CheckPositionBuff();
}

void Unit_Cntr::UnitClick() {
  if (Die_Status) return;
  // An aimed artifact takes the tap first. A tap on an unmarked unit then does nothing, and the
  // marks stay up.
  if (battle_.run().IsArtifactAimed()) {
    if (IsPlayer() && bars.IsTargetMarked()) battle_.run().UseAimedArtifact(*this);
    return;
  }
  if (bars.IsTargetMarked()) {
    if (Unit_Cntr* user = battle_.skill_menu().SkillMenuUnit()) user->skills.Targeted(*this);
  } else if (IsPlayer()) {
    battle_.skill_menu().OpenSkilMenu(*this);
  }
  battle_.TargetMarkOff();
}

}  // namespace tormalune

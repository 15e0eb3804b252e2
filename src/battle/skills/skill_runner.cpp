/*
 * Runs one use of a skill from its opening to the return to rest. The sure critical and the
 * contract's price are settled before the script starts, and a skill without a script still goes
 * through both and is reset.
 */
#include "battle/skills/skill_runner.h"

#include "battle/skills/skill_registry.h"
#include "battle/view/camera_cntr.h"

namespace tormalune {
namespace {

constexpr float kContractCostShare = 0.1f;
constexpr float kContractCostShareWithHealer = 0.05f;

/// Spends one use of the Sworder's sure critical on an attack.
bool TakeForcedCritical(Unit_Cntr& user, AttackKind kind) {
  const bool attacks = kind == AttackKind::WeaponAttack || kind == AttackKind::MagicAttack;
  if (!attacks || !user.HasBuff(SkillCode::Sworder_NextCritical)) return false;
  user.buffs.ChangeBuffCount(SkillCode::Sworder_NextCritical, -1, true);
  return true;
}

/// Under the demon's contract every other skill costs HP. The contract breaks rather than kill.
void PayContract(Unit_Cntr& user, SkillCode code) {
  constexpr SkillCode kContract = SkillCode::BlackMage_DemonContract;
  if (code == kContract || !user.HasBuff(kContract)) return;
  const bool has_healer = user.battle().party().HasClass(UnitClass::WhiteMage);
  // The price is a share of the HP left, so it shrinks with it: 200 HP pay 20, or 10 with a healer
  // in the party.
  const float cost = user.HP * (has_healer ? kContractCostShareWithHealer : kContractCostShare);
  user.bars.ShowDrop(cost, ColorKind::Bleeding);
  user.HP -= cost;
  if (user.HP <= 1) {
    user.HP = 1;
    user.buffs.RemoveBuff(kContract);
  }
  user.SaveUnitStageStatus(StageValue::HP);
  user.UpdateUI();
}

}  // namespace

Routine IE_Skill(Unit_Cntr& user, SkillCast cast, Ref<Unit_Cntr> target) {
  SkillScript script(user, cast, target);
  if (user.IsPlayer()) {
    user.battle().camera().CameraAction(CameraActionType::ShortZoomIn);
    user.look.UnitVoice_Play(EnumText(cast.Code));
  }
  // Must be set before the script is called below, since the script receives a copy of the
  // context.
  script.SkillCritical_YN = TakeForcedCritical(user, cast.kind);
  PayContract(user, cast.Code);

  if (const SkillScriptEntry* entry = FindSkillScript(cast.Code)) {
    if (entry->opening == ScriptOpening::NextStep) co_await Wait(0);
    co_await entry->script(script);
  }
  // A second stage may still be running here, on its own copy of the cast.
  user.skills.ResetSkill();
  user.look.ResetBattleMotion();
}

}  // namespace tormalune

/*
 * Applies healing, stress, action points and experience directly to the unit that it refers to,
 * and then redraws that unit's bars. Both heals meet in Restore, while stress on a player's living
 * unit goes on to CheckStressHigh. Three flags remember which warnings are already up, so that
 * texts and blinking follow a change and not every call. Tick fills the action point gauge and
 * hands a full one to RegenBehavior, which can in turn heal.
 */
#include "battle/unit/unit_vitals.h"

#include "battle/flow/battle_clock.h"
#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "battle/view/skill_menu.h"
#include "core/data_manager.h"
#include "core/rules.h"

namespace tormalune {
namespace {

constexpr float kHealBookFactor = 1.3f;
constexpr float kLowHpShare = 0.3f;
constexpr float kHighStress = 70;
constexpr float kMaxStressDrainShare = 0.006f;
constexpr float kBehaviorStoneHealShare = 0.01f;
constexpr float kGaugeSpeed = 2;
constexpr float kSuddenDeathGaugeSpeed = 3;

float WithHealBook(const Unit_Cntr& unit, float amount) {
  return unit.held()(ArtifactCode::HealUpgradeBook, unit.TeamNo) ? amount * kHealBookFactor : amount;
}

bool IsLow(const Fighter& unit) { return unit.HP <= unit.Max_HP * kLowHpShare; }

}  // namespace

void UnitVitals::Heal(float amount, bool sound) {
  if (unit_.Die_Status) return;
  if (sound) unit_.battle().PlaySound("Heal");
  Restore(WithHealBook(unit_, amount));
  unit_.SaveUnitStageStatus(StageValue::HP);
}

void UnitVitals::DotHeal(int level) {
  if (unit_.Die_Status) return;
  // Level 5 gives a share of 0.02 + 0.005, so 200 Max_HP yields 5, or 6.5 with the book.
  float amount = WithHealBook(unit_, unit_.Max_HP * (0.02f + 0.001f * static_cast<float>(level)));
  // Tests whether the contract is there, not its level, so level 0 still adds 15%. It builds on
  // the book's result: at contract level 2, 6.5 grows by 18% to 7.67.
  if (const auto contract = unit_.allies().GlobalBuffLV(SkillCode::WhiteMage_AngelContract)) {
    amount += amount * (0.15f + 0.015f * static_cast<float>(*contract));
  }
  Restore(amount);
}

void UnitVitals::Restore(float amount) {
  unit_.HP = std::min(unit_.Max_HP, unit_.HP + amount);
  // Floats the amount asked for, not what fitted under the cap: a heal of 20 at 95 of 100 HP still
  // shows 20.
  unit_.bars.ShowNumber(amount, ColorKind::Heal);
  // A heal can end the warning but not start it; CheckLowHp does both.
  if (!IsLow(unit_)) SetLowHp(false);
  unit_.UpdateUI();
}

void UnitVitals::HPChange(float amount) {
  unit_.HP = std::max(std::min(unit_.HP + amount, unit_.Max_HP), 0.0f);
  unit_.SaveUnitStageStatus(StageValue::HP);
  unit_.UpdateUI();
}

void UnitVitals::CheckLowHp() {
  SetLowHp(IsLow(unit_));
  unit_.UpdateUI();
}

void UnitVitals::SetLowHp(bool on) {
  // The exchange stores the new state and yields the old one, so the blink is touched only when
  // the two differ.
  if (std::exchange(LowHp_Status, on) != on) unit_.bars.BlinkHp(on);
}

void UnitVitals::Stressed(float amount, bool save) {
  const float stress = unit_.Stress + unit_.battle().run().CheckStress(amount);
  unit_.Stress = std::clamp<float>(stress, 0, Data_Manager_Cntr::Max_Stress);
  if (save) unit_.SaveUnitStageStatus(StageValue::Stress);
  if (unit_.IsPlayer() && !unit_.Die_Status) CheckStressHigh();
  unit_.UpdateUI();
}

void UnitVitals::CheckStressHigh() {
  const bool high = unit_.Stress >= kHighStress;
  // Reads the flag before it is renewed, so the text comes once per climb to 70. Falling below 70
  // arms it again.
  if (high && !HighStress_Status) Warn("Add_118");
  HighStress_Status = high;
  // Has to precede SetMaxStress, which overwrites the flag tested here.
  if (unit_.IsAtMaxStress() && !MaxStress_Status) Warn("Add_119");
  SetMaxStress(unit_.IsAtMaxStress());
}

void UnitVitals::Warn(std::string_view text_key) {
  unit_.bars.ShowText(text_key, ColorKind::Bleeding);
  // Stores the stress even if Stressed was called without saving.
  unit_.SaveUnitStageStatus(StageValue::Stress);
}

void UnitVitals::SetMaxStress(bool on) {
  if (std::exchange(MaxStress_Status, on) != on) unit_.bars.BlinkStress(on);
}

void UnitVitals::RegenBehavior(int amount, RegenOptions options) {
  if (unit_.Die_Status) return;
  // Goes through Heal, so the book raises it as well: 200 Max_HP gives 2, or 2.6 with the book.
  if (unit_.held()(ArtifactCode::BehaviorStone, unit_.TeamNo)) Heal(unit_.Max_HP * kBehaviorStoneHealShare, false);
  unit_.Behavior += amount;
  if (unit_.Behavior >= unit_.Max_Behavior) {
    unit_.Behavior = unit_.Max_Behavior;
    // At the cap the gauge is emptied, so the point after the next one spent has to be charged
    // from zero.
    unit_.ST = 0;
  }
  if (options.show) unit_.bars.ShowNumber(static_cast<float>(amount), ColorKind::Behavior);
  if (options.save) unit_.SaveUnitStageStatus(StageValue::Behavior);
  unit_.UpdateUI();
}

void UnitVitals::GetEXP(int amount) {
  const float gain = static_cast<float>(amount);
  // EXPMore is a percentage: a gain of 50 with EXPMore at 20 adds 60.
  unit_.EXP += gain + unit_.EXPMore * 0.01f * gain;
  if (!unit_.battle().HoldsKillGains()) unit_.SaveUnitStageStatus(StageValue::EXP);
  unit_.battle().skill_menu().ShowExperienceGain(unit_);
}

void UnitVitals::UnitLevelUp() {
  if (unit_.LV < LevelCap(unit_.store())) ++unit_.LV;
  unit_.SaveUnitStageStatus(StageValue::LV);
}

void UnitVitals::Tick() {
  SetMaxStress(unit_.IsAtMaxStress());
  // The floor of 1 keeps this drain from killing: at 500 Max_HP it takes 3 a tick, and 2 HP become
  // 1.
  if (unit_.IsAtMaxStress()) unit_.HP = std::max(unit_.HP - unit_.Max_HP * kMaxStressDrainShare, 1.0f);

  if (unit_.Behavior < unit_.Max_Behavior) {
    // Tested before the gauge grows, so the point comes one tick after filling, even if the unit
    // is helpless or tired by then. What ran over the full mark is dropped.
    if (unit_.ST >= kFullGauge) {
      RegenBehavior(1, {.show = false});
      unit_.ST = 0;
    } else if (!unit_.IsHelpless() && !unit_.HasBuff(UnitStatus::Tired)) {
      const bool sudden_death = unit_.battle().battle_clock().BattleTimeOver_YN;
      unit_.ST += unit_.ST_Regen * (sudden_death ? kSuddenDeathGaugeSpeed : kGaugeSpeed);
    }
  }
  unit_.UpdateUI();
}

void UnitVitals::Reset() {
  SetLowHp(false);
  SetMaxStress(false);
  HighStress_Status = false;
}

}  // namespace tormalune

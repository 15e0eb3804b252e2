/*
 * Runs an enemy's choice of skill from tick to tick. Think keeps one choice, plans it afresh on
 * each tick that it may act, and starts it once its icon has shown long enough and the action
 * points suffice. A choice that yields no plan is dropped, and a new one is rolled on a later
 * tick. Cooldowns run apart from this in CoolDown, and Choose reads them together with the uses
 * left.
 */
#include "battle/unit/enemy_mind.h"

#include "battle/flow/battle_clock.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/enemy_choice.h"
#include "battle/unit/unit_cntr.h"
#include "core/data_manager.h"
#include "core/keys.h"

namespace tormalune {
namespace {

/// The sand clock holds the enemies back until the battle's clock is past this.
constexpr float kSandClockSeconds = 1;

}  // namespace

EnemyMind::EnemyMind(Unit_Cntr& unit)
    : unit_(unit), Enemy_Skill_Icon_Show_Time(Data_Manager_Cntr::Skill_Icon_Show_Time) {}

void EnemyMind::CoolDown() {
  for (auto& [code, seconds] : OD_SkillCool) seconds -= kBattleTickSeconds;
  // An entry goes only once it is below zero, and Choose refuses a skill for as long as its entry
  // exists, whatever its value.
  std::erase_if(OD_SkillCool, [](const auto& entry) { return entry.second < 0; });
}

void EnemyMind::Think() {
  const bool held_back =
      unit_.battle().battle_clock().BattleTime <= kSandClockSeconds && unit_.held()(ArtifactCode::SandClock);
  if (!held_back) SetEnemyNextSkill();
  Enemy_Skill_Icon_Show_Time -= kBattleTickSeconds;
}

void EnemyMind::SetEnemyNextSkill() {
  const Battle_Manager_Cntr& battle = unit_.battle();
  // These exits leave the choice as it is, so an enemy that was helpless or had to wait for
  // another's attack takes up the same skill again.
  if (!battle.IsFighting() || battle.EnemyTeamAttackUnit || unit_.Die_Status || unit_.IsHelpless()) return;
  const int roll = RollPercent(unit_.random());
  // A choice already held skips Choose and ignores the roll.
  const bool has_choice = !EnemySkillClass.empty() || Choose(roll);
  const std::optional<EnemyPlan> plan = has_choice ? PlanEnemySkill(EnemySkillClass.Code, Outlook()) : std::nullopt;
  if (plan) {
    DoEnemySkill(*plan);
  } else {
    CancelEnemyNextSkill();
  }
}

bool EnemyMind::Choose(int roll) {
  const int skill_no = RollEnemySkillNo(unit_.Class, roll);
  // The skill is loaded into the member before it is judged, so after a false result the caller
  // must clear it, as SetEnemyNextSkill does through CancelEnemyNextSkill.
  EnemySkillClass.LoadSkillInfo(unit_.store(), unit_.unitClass, skill_no, Side::Enemy, unit_.EnemyPower);
  const auto uses = HT_EnemySkillCount.find(EnemySkillClass.Code);
  // A skill without an entry has not been used since the last Reset and counts as available.
  const bool used_up = uses != HT_EnemySkillCount.end() && uses->second <= 0;
  return !used_up && !OD_SkillCool.contains(EnemySkillClass.Code);
}

EnemyOutlook EnemyMind::Outlook() const {
  EnemyOutlook outlook{.self = unit_,
                       .living_allies = unit_.allies().CheckAliveCount(),
                       .living_foes = unit_.foes().CheckAliveCount(),
                       .floor = keys::Dungeon_Floor().Get(unit_.store())};
  for (std::size_t i = 0; i < kFormationSlots.size(); ++i) {
    outlook.allies[i] = unit_.allies().At(kFormationSlots[i]);
    outlook.foes[i] = unit_.foes().At(kFormationSlots[i]);
  }
  return outlook;
}

void EnemyMind::DoEnemySkill(const EnemyPlan& plan) {
  // This has to be a copy, since CancelEnemyNextSkill below empties EnemySkillClass while the
  // skill is still needed.
  const Skill skill = EnemySkillClass;
  unit_.bars.ShowIntent(skill.Code);
  // Spare points are required but not spent: a need of 2 with 1 spare starts at 3 points and
  // leaves 1.
  if (Enemy_Skill_Icon_Show_Time > 0 || unit_.Behavior < skill.Need_Behavior + plan.spare_points) return;

  unit_.look.UnitVoice_Play(EnumText(skill.Code));
  unit_.Behavior -= skill.Need_Behavior;
  unit_.UpdateUI();
  CancelEnemyNextSkill();
  // The first use enters the full count and takes one off at once: a Count of 3 leaves 2, and
  // after the third use Choose finds 0 and refuses.
  --HT_EnemySkillCount.try_emplace(skill.Code, skill.Count).first->second;
  OD_SkillCool[skill.Code] = skill.CoolTime;

  Unit_Cntr* target = plan.target ? unit_.battle().side(plan.target->TeamNo).At(plan.target->Position) : nullptr;
  // This claims the attack for the enemy side: while it is set, SetEnemyNextSkill returns early
  // for each enemy of this battle.
  unit_.battle().EnemyTeamAttackUnit = unit_;
  unit_.skills.Begin(skill, 0, target);
}

void EnemyMind::RestartIntent() {
  Enemy_Skill_Icon_Show_Time = Data_Manager_Cntr::Skill_Icon_Show_Time;
  unit_.bars.ShowIntent(SkillCode::None);
}

void EnemyMind::CancelEnemyNextSkill() {
  EnemySkillClass.ResetInfo();
  RestartIntent();
}

void EnemyMind::Reset() {
  CancelEnemyNextSkill();
  HT_EnemySkillCount.clear();
  OD_SkillCool.clear();
}

}  // namespace tormalune

/*
 * Fills the enemy side of a battle, feeds reserves into it and takes its units back for reuse.
 * MakeEnemyTeam settles the leader first and then makes the other enemies through MakeBattlEnemy
 * at the leader's power, with their missing traits drawn at random. Enemies with a slot go into
 * the side's slots and reserves into its EnemyList, while both kinds are children of the side's
 * holder node. UnCallEnemy moves a unit from that holder to StackEnemy, where TakeFromPool looks
 * before it makes a new one. CallEnemy starts a run that EnemyCalledComplete finishes after a
 * delay.
 */
#include "battle/flow/enemy_team_manager.h"

#include "appearance/figure.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/warm_up.h"
#include "battle/rules/enemy_stats.h"
#include "battle/unit/unit_cntr.h"
#include "core/keys.h"
#include "map/enemy_rolls.h"
#include "map/layouts.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace tormalune {
namespace {

constexpr int kLeastAmbushPower = 5;
constexpr int kReserveCount = 3;
constexpr float kRunInSeconds = 0.5f;

// Tribe and class come first, because the default skin is built from both and the weapons are
// drawn for the class. A weapon counts as missing when its optional holds nothing, so a code that
// was set is kept whatever its value.
void DrawMissingFields(EnemySpec& spec, int floor, Random& random) {
  if (spec.Tribe == UnitTribe::None) spec.Tribe = GetRandomEnemyTribe(floor, random);
  if (spec.Class == UnitClass::None) spec.Class = GetRandomEnemyClass(floor, random);
  if (spec.SkinType.empty()) spec.SkinType = {spec.Tribe, spec.Class};
  if (!spec.FrontWeaponCode) spec.FrontWeaponCode = GetRandomEnemyWeapon(floor, spec.Class, kFrontHandSlot);
  if (!spec.BackWeaponCode) spec.BackWeaponCode = GetRandomEnemyWeapon(floor, spec.Class, kBackHandSlot);
}

void Dress(Figure& figure, const EnemySpec& spec) {
  figure.SkinCombine(spec.SkinType);
  // A boss looks like a princess, but fights as its own class.
  figure.Class = spec.Class;
  // Both weapon codes are dereferenced here, so DrawMissingFields has to run on the spec before
  // this.
  figure.ChangeWeapon(*spec.FrontWeaponCode, *spec.BackWeaponCode);
  figure.SetSortingGroup();
}

// Sets no position, so the leader takes the default, Front. Without an enemy on the cell, tribe,
// class and skin stay unset for DrawMissingFields, and the power is drawn from kLeastAmbushPower
// upwards.
EnemySpec LeaderOf(const BattleEncounter& encounter, Random& random) {
  if (const auto& cell = encounter.cell_enemy) {
    return {.Leader_YN = true,
            .Tribe = cell->Tribe,
            .Class = cell->Class,
            .SkinType = cell->SkinType,
            .Power = cell->EnemyPower};
  }
  return {.Leader_YN = true, .Power = random.Range(kLeastAmbushPower, kMaxEnemyPower + 1)};
}

}  // namespace

EnemyTeam_Manager_Cntr::EnemyTeam_Manager_Cntr(Battle_Manager_Cntr& battle)
    : battle_(battle), StackEnemy(battle.scene().world().Add("StackEnemy")) {
  // The pool's node is hidden once here; units are not hidden or shown one by one when they enter
  // or leave it.
  StackEnemy.Hide();
}

// Reuses the last pooled unit, and clears the Die_Status that UnCallEnemy left set. The name,
// number and stats are still stale on return; MakeBattlEnemy overwrites them.
Unit_Cntr& EnemyTeam_Manager_Cntr::TakeFromPool() {
  Node& holder = battle_.enemies().holder();
  if (StackEnemy.ChildCount() == 0) return holder.Add<Unit_Cntr>("Enemy", battle_, Side::Enemy);
  auto& enemy = static_cast<Unit_Cntr&>(StackEnemy.Child(StackEnemy.ChildCount() - 1));
  enemy.SetParent(holder);
  enemy.Die_Status = false;
  return enemy;
}

Unit_Cntr& EnemyTeam_Manager_Cntr::MakeBattlEnemy(EnemySpec spec) {
  const Store& store = battle_.store();
  BattleSide& side = battle_.enemies();
  DrawMissingFields(spec, keys::Dungeon_Floor().Get(store), battle_.random());

  Unit_Cntr& enemy = TakeFromPool();
  // Reserves share the position Ready, so they also share one number and name until CallEnemy
  // gives them those of a removed enemy.
  enemy.UnitNo = static_cast<int>(spec.Position) + 1;
  enemy.SetName(side.UnitName(enemy.UnitNo));
  enemy.position = side.PointOf(spec.Position);
  enemy.EnemyPower = spec.Power;
  enemy.unitClass = GetEnemyClass(store, {spec.Tribe, spec.Class, spec.SkinType, spec.Power, spec.Leader_YN},
                                  battle_.party().HasClass(UnitClass::BlackMage));
  // The assignment above replaces the whole record, so the number and name have to be written into
  // it afterwards.
  enemy.unitClass.UnitNo = enemy.UnitNo;
  enemy.unitClass.Name = enemy.name();
  enemy.SetAllStatFirst();
  Dress(enemy.look.figure(), spec);
  enemy.look.StandReady();
  enemy.bars.UpdateUIFirst();

  if (spec.Position == FormationPosition::Ready) {
    side.EnemyList.push_back(enemy);
    side.EnemyListCount = static_cast<int>(side.EnemyList.size());
  } else {
    side.Place(enemy, spec.Position);
  }
  if (spec.Leader_YN) side.Leader = enemy;
  // Comes last because the warm-up reads the finished record and the tint of the weapon that Dress
  // put on.
  PreLoadSkillEffect(enemy);
  return enemy;
}

void EnemyTeam_Manager_Cntr::MakeEnemyTeam(const BattleEncounter& encounter) {
  const EnemySpec leader = LeaderOf(encounter, battle_.random());
  MakeBattlEnemy(leader);
  MakeBattlEnemy({.Position = FormationPosition::Middle, .Power = leader.Power});
  MakeBattlEnemy({.Position = FormationPosition::Back, .Power = leader.Power});

  // Reserves come with a great boss at the exit or with an EnemyTeamAttack event. Such an
  // encounter has six enemies: three in slots and three waiting.
  const bool great_boss = encounter.on_exit && IsGreatBossFloor(keys::Dungeon_Floor().Get(battle_.store()));
  if (!great_boss && encounter.DoingEventCode != MapEventCode::EnemyTeamAttack) return;
  battle_.PlaySound("MoreEnemy");
  for (int i = 0; i < kReserveCount; ++i) MakeBattlEnemy({.Position = FormationPosition::Ready, .Power = leader.Power});
}

void EnemyTeam_Manager_Cntr::CallEnemy(int unit_no) {
  BattleSide& side = battle_.enemies();
  if (side.EnemyList.empty()) return;
  Unit_Cntr& reserve = *side.EnemyList.back();
  // The reserve leaves the list now, but EnemyListCount drops on arrival, so between the two the
  // count is one higher than the list's size.
  side.EnemyList.pop_back();
  reserve.UnitNo = unit_no;
  reserve.SetName(side.UnitName(unit_no));
  reserve.look.figure().PlayAnimation("run", 1, true);
  tween::MoveTo(reserve, side.PointOf(FormationPosition::Back), kRunInSeconds).SetEase(Ease::OutExpo);
  reserve.After(kRunInSeconds, [this, &reserve] { EnemyCalledComplete(reserve); });
}

void EnemyTeam_Manager_Cntr::EnemyCalledComplete(Unit_Cntr& reserve) {
  BattleSide& side = battle_.enemies();
  reserve.look.ResetBattleMotion();
  side.Place(reserve, FormationPosition::Back);
  --side.EnemyListCount;
  // The newcomer enters at the back and a call moves units by one slot, so two calls can bring it
  // through Middle to Front.
  side.CloseGaps();
  side.CloseGaps();
}

void EnemyTeam_Manager_Cntr::UnCallEnemy(Unit_Cntr& enemy) {
  BattleSide& side = battle_.enemies();
  side.Vacate(enemy);
  if (side.Leader.get() == &enemy) side.Leader = nullptr;
  enemy.Position = FormationPosition::Ready;

  // It counts as fallen while it is pooled, so that the end of its buffs neither kills nor tires it.
  enemy.Die_Status = true;
  enemy.buffs.RemoveBuffAll();
  enemy.skills.ResetSkill();
  enemy.mind.Reset();
  enemy.vitals.Reset();
  enemy.bars.ShowTargetMark(false);
  enemy.look.ColorEffect(ColorKind::White);
  enemy.StopAll();
  tween::Kill(enemy);
  enemy.opacity = 1;
  enemy.SetName("Enemy");
  enemy.SetParent(StackEnemy);
}

void EnemyTeam_Manager_Cntr::UnCallAllEnemies() {
  BattleSide& side = battle_.enemies();
  side.EnemyList.clear();
  // Waiting and running reserves are children of the holder too, so the loop below pools them
  // along with the enemies in slots. It ends because UnCallEnemy moves the first child to another
  // parent.
  side.EnemyListCount = 0;
  while (side.holder().ChildCount() > 0) UnCallEnemy(static_cast<Unit_Cntr&>(side.holder().Child(0)));
}

}  // namespace tormalune

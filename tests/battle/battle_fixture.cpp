/*
 * Sets up battles for the tests. The constructor stores a party and loads a BattleScene from it;
 * MakeEnemies then adds the other side, and Fight or Arrange brings the battle into the state that
 * a test wants. The scene connects the battle to a NotedRun, which passes coins and lost artifacts
 * on to the store and keeps other requests in its fields.
 */
#include "battle/battle_fixture.h"

#include "battle/flow/team_manager.h"
#include "battle/view/skill_menu.h"
#include "core/keys.h"

namespace tormalune {

void NotedRun::RemoveArtifact(ArtifactCode code, float) { keys::ArtifactHeld(code).Delete(store_); }

void NotedRun::DungeonCoinChange(int coins) { keys::DungeonCoin().Add(store_, coins); }

BattleScene::BattleScene(const Services& services)
    : ShellScene(services, "Battle"),
      run(services.store),
      effects(*this),
      battle(*this, shell().system, shell().sound, effects) {}

void BattleScene::Start() {
  battle.Start(run);
  battle.team_manager().BattleUnitSetting();
  battle.party().TeamClassCheck();
}

BattleGame::BattleGame(const TestLine& party) {
  Reload();  // For the store's defaults, which the test's own party then replaces.
  // Places beyond the party are cleared: with one fighter, the first place gets 1 and the others
  // 0.
  for (int no = 1; no <= kPartySize; ++no) keys::PositionUnitNo(no).Set(store(), no <= std::ssize(party) ? no : 0);
  for (int no = 1; const TestFighter& member : party) {
    Unit unit = Unit::Newcomer(no++, {member.tribe, member.unit_class}, 1, "Corwin");
    unit.SetSkill_No = member.skills;
    unit.Save(store());
  }
  Reload();
  // Set after the loading, so the party starts out as in a new run, while a later Reload finds a
  // run in progress and resumes it.
  keys::StageData_MapDetail().Set(store(), "~");
}

void BattleGame::Hold(ArtifactCode code) { keys::ArtifactHeld(code).Set(store(), true); }

void BattleGame::MakeEnemies(const TestLine& enemies) {
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    // The first three enemies fill the line, and any further ones share the place after it.
    battle().enemy_manager().MakeBattlEnemy(
        {.Position = static_cast<FormationPosition>(std::min<std::size_t>(i, kPartySize)),
         .Leader_YN = i == 0,
         .Tribe = enemies[i].tribe,
         .Class = enemies[i].unit_class});
  }
  battle().Battle_Status = BattleStatus::ReadyBattle;
  battle().BattleSetting(false);
  battle().UncoverBattle();
  Wait(2);
}

void BattleGame::Fight(const TestLine& enemies) {
  MakeEnemies(enemies);
  battle().BattleStart();
}

void BattleGame::Arrange(const TestLine& enemies) {
  MakeEnemies(enemies);
  battle().Battle_Status = BattleStatus::Battle;
  for (const Side side : {Side::Player, Side::Enemy}) {
    for (Unit_Cntr* unit : battle().side(side).Units()) MakePlain(*unit);
  }
}

void BattleGame::MakePlain(Unit_Cntr& unit) {
  // Values left out fall back to their defaults. CheckBuff must come next, as it works out the
  // Max_HP that the last line fills up to.
  static_cast<UnitStats&>(unit.unitClass) = {
      .Damage = kPlainDamage, .Max_HP = kPlainHp, .ST_Regen = 10, .Critical_Damage = 50, .Max_Behavior = 10};
  unit.buffs.CheckBuff();
  unit.HP = unit.Max_HP;
}

void BattleGame::Cast(Unit_Cntr& user, SkillCode code, int level, Unit_Cntr* target) {
  if (!user.IsPlayer()) battle().EnemyTeamAttackUnit = user;
  user.skills.Begin(SkillValuesAt(code, level), 0, target);
}

void BattleGame::TapSkill(const Unit_Cntr& unit, int slot_no) {
  // An open menu of the same unit is used as it is, since its button need not be tapped again.
  if (battle().skill_menu().SkillMenuUnit() != &unit || !IsShown("Screen_UnitSkill")) {
    Tap(unit.name() + "/Btn_Unit");
    Wait(0.25f);
  }
  Tap("Skill/Skill_" + std::to_string(slot_no));
}

}  // namespace tormalune

/*
 * Plays battles from the opening to the result, then checks how a party is set up from the store
 * and how effects are warmed up in advance. Game time passes in Wait and Step, so the length of a
 * wait places a check just before or after a timed event. Kill and Disarm remove what would
 * disturb the rule being tested, and a scripted random number settles a roll. Outcomes are read
 * from the NotedRun, the store and the texts on screen.
 */
#include "appearance/figure.h"
#include "battle/battle_fixture.h"
#include "battle/flow/battle_clock.h"
#include "battle/flow/team_manager.h"
#include "battle/flow/warm_up.h"
#include "core/keys.h"
#include "platform/translations.h"

namespace tormalune {
namespace {

using enum SkillCode;
using ::testing::HasSubstr;

// Slot 1 holds skill 1 and slot 2 holds skill 3. Fighters without such a list have no skills to
// tap.
constexpr TestFighter kSlasher{UnitClass::Sworder, {1, 3}};

// Goes through Hurt, so that the usual consequences of a death follow. The damage is far above the
// 100,000 HP of a plain unit.
void Kill(Unit_Cntr& unit) { unit.combat.Hurt({.damage = {1e9f}}); }

/// Keeps the enemies from ever striking.
void Disarm(BattleGame& game) { game.battle().EnemyTeamAttackUnit = game.Ally(); }

TEST(BattleFlow, IsWonByTapsAndLeadsBackToTheMap) {
  BattleGame game({kSlasher, kSlasher, kSlasher});
  bool on_map = false;
  game.SceneAs<BattleScene>().shell().system.OnAfterClose(AfterCloseCall::GoMap, [&] { on_map = true; });
  game.Fight();
  // Units 1, 2 and 3 take turns. The limit of 200 turns lets a battle that never ends fail at the
  // result below instead of running for ever.
  for (int turn = 0; game.battle().IsFighting() && turn < 200; ++turn) {
    const Unit_Cntr* unit = game.battle().party().FindUnit(turn % kPartySize + 1);
    if (unit && !unit->Die_Status) game.TapSkill(*unit, 1);
    game.Wait(0.5f);
  }
  game.Wait(1.1f);
  ASSERT_EQ(game.run().result, BattleResult::Win);
  EXPECT_EQ(game.run().saves, 2);  // With the spoils, and once the battle has settled.
  EXPECT_FALSE(game.IsShown("BattleTime"));
  EXPECT_FALSE(game.IsShown("Screen_UnitSkill"));
  const Unit_Cntr& leader = *game.battle().party().Leader;
  EXPECT_LT(leader.HP, leader.Max_HP);
  EXPECT_EQ(UnitKeys(1).HP().Get(game.store()), leader.HP);
  // Three enemies bring 12 each and 10 are added, which makes 46 before the leader's own bonus: 46
  // at 0 percent, 50.6 at 10.
  EXPECT_FLOAT_EQ(leader.EXP, (3 * 12 + 10) * (1 + leader.EXPMore / 100));

  // The map is reached only after the player closes the result.
  game.Tap("Btn_TouchLock");
  game.Wait(1.1f);
  EXPECT_TRUE(on_map);
  game.ExpectNothingMissing();
}

// A roll of 50 pays gold and a roll of 51 pays coins. Power 15 gives 30 gold or 1 coin, and power
// 16 gives 2 coins. The battles share one game, so power carried over from the 16 would spoil the
// last case.
TEST(BattleFlow, SpoilsFollowThePowerOfThisBattlesEnemies) {
  struct Case {
    int power, roll, gold, coins;
  };
  BattleGame game;
  for (const Case c : {Case{15, 50, 30, 0}, Case{16, 51, 0, 2}, Case{15, 51, 0, 1}}) {
    keys::Gold().Set(game.store(), 0);
    keys::DungeonCoin().Set(game.store(), 0);
    // Made by hand to set its power. The empty line passed to Fight adds no one else.
    game.battle().enemy_manager().MakeBattlEnemy({.Leader_YN = true, .Power = c.power});
    game.Fight({});
    Kill(game.Foe());
    // Scripted after the kill, because the spoils are rolled during the wait; set earlier, the
    // number could be used up by something else in the fight.
    game.random().Script({static_cast<double>(c.roll)});
    game.Wait(1.5f);
    EXPECT_EQ(keys::Gold().Get(game.store()), c.gold);
    EXPECT_EQ(keys::DungeonCoin().Get(game.store()), c.coins);
  }
}

TEST(BattleFlow, AWinStopsWhatThePartysSpellsHaveStillToDo) {
  BattleGame game;
  game.Fight();
  Unit_Cntr& caster = game.Ally(kBack);
  // The contract holds only after its circle has stood for a second and a half.
  game.Cast(caster, WhiteMage_AngelContract);
  for (const FormationPosition slot : kFormationSlots) Kill(game.Foe(slot));
  // Twice as long as the circle needs, so a contract that was still under way would have taken
  // hold by now.
  game.Wait(3);
  ASSERT_EQ(game.run().result, BattleResult::Win);
  EXPECT_FALSE(caster.HasBuff(WhiteMage_AngelContract));
  EXPECT_FALSE(caster.look.HasEffect("Ani_AngelWing"));
}

TEST(BattleFlow, TheWindowThatSettlesABattleEndsTheRemarksOfTheFight) {
  BattleGame game;
  game.Fight();
  // A remark lasts two seconds, and the window opens half a second after the last enemy falls.
  game.Ally().look.Say("Battle_Manager_2");
  ASSERT_TRUE(game.IsShown("Balloon"));
  for (const FormationPosition slot : kFormationSlots) Kill(game.Foe(slot));
  // Past the half second at which the window opens, yet well before the remark would end by
  // itself, so the window must have removed it.
  game.Wait(0.6f);
  ASSERT_TRUE(game.IsShown("Popup_ImgMessage"));
  EXPECT_FALSE(game.IsShown("Balloon"));
}

TEST(BattleFlow, TheLeadersFallOffersARetryWhileAnyAreLeft) {
  // With none used, the player is asked and declines. With three used, the run ends without a
  // question.
  for (const int retries_used : {0, 3}) {
    BattleGame game;
    keys::ReTryCount().Set(game.store(), retries_used);
    game.Fight();
    Kill(game.Ally());
    // Checked before any time has passed: the code has to be stored at the fall itself, not when
    // the window appears.
    EXPECT_EQ(keys::RunEventCode().Get(game.store()), "ReTry") << "leaving the game now must end the run";
    game.Wait(0.4f);
    EXPECT_FALSE(game.IsShown("Popup_ImgConfirm"));
    game.Wait(1.5f);
    if (retries_used == 0) {
      EXPECT_THAT(game.TextOf("Popup_ImgConfirm/Txt_Message"), HasSubstr("retries left: 3"));
      EXPECT_FALSE(game.run().ended);
      game.NoteClippedTexts();
      game.Tap("Popup_ImgConfirm/Btn_No");
    }
    EXPECT_TRUE(game.run().ended);
    EXPECT_EQ(game.run().saves, 0);
    game.ExpectNothingMissing();
  }
}

TEST(BattleFlow, TheClockRunsIntoSuddenDeath) {
  BattleGame game;
  // The floor must be stored before the fight, which takes its time from it: 25 seconds here.
  keys::Dungeon_Floor().Set(game.store(), 11);
  game.Fight();
  Disarm(game);
  EXPECT_EQ(game.TextOf("BattleTime/Txt_Value"), "25");
  game.Wait(24);
  EXPECT_EQ(game.TextOf("BattleTime/Txt_Value"), "01");
  EXPECT_EQ(game.Ally().Stress, 0);
  game.Wait(2);
  EXPECT_EQ(game.TextOf("BattleTime/Txt_Title"), "SUDDEN DEATH!");
  // Stress rises on both sides once the time is up, though no one has struck.
  EXPECT_EQ(game.Ally().Stress, 6);
  EXPECT_EQ(game.Foe().Stress, 6);
  EXPECT_EQ(game.audio().Music(), "Sound/BGM/Battle_Boss");
}

// The clock counts the game's seconds: it stands still while the descriptions hold the battle, and a battle of 60 s
// takes 60 s of play, however the seconds are stepped.
TEST(BattleFlow, TheClockCountsOnlyTheSecondsOfPlay) {
  BattleGame game;
  // Has to be set before Fight, which starts the clock.
  game.battle().battle_clock().BattleTotalTime = 60;
  game.Fight();
  Disarm(game);
  EXPECT_EQ(game.TextOf("BattleTime/Txt_Value"), "60");
  game.Wait(20);
  EXPECT_EQ(game.TextOf("BattleTime/Txt_Value"), "40");
  game.Tap("Unit_1/Btn_Unit");
  game.Wait(0.2f);
  game.Tap("Btn_SkillDesc");
  // Thirty seconds under the descriptions must not count. Had they done so, 10 would be left
  // instead of 40.
  game.Wait(30);
  EXPECT_EQ(game.TextOf("BattleTime/Txt_Value"), "40") << "while the battle is held";
  game.Back();
  // Before and after the pause, 20 and 39 seconds make 59, and opening the menu took at most
  // another 0.2. The last second is therefore still running, and the next wait ends it.
  for (int second = 0; second < 39; ++second) game.Wait(1);
  EXPECT_EQ(game.TextOf("BattleTime/Txt_Value"), "01");
  EXPECT_FALSE(game.battle().battle_clock().BattleTimeOver_YN);
  game.Wait(1.05f);
  EXPECT_EQ(game.TextOf("BattleTime/Txt_Title"), "SUDDEN DEATH!");
}

TEST(BattleFlow, ArtifactsOpenTheBattleAndEachBombGoesOffOnce) {
  using enum ArtifactCode;
  BattleGame game;
  for (const ArtifactCode code : {ManaShieldStone, ManaShieldPendant, HornTrumpet, TimeBomb, Bomb, BombTimer})
    game.Hold(code);
  // Set before the fight, because the shields are handed out as it opens and follow this value: 2
  // leads to a count of 3, and 1 to a count of 2.
  game.Ally().Behavior = 2;
  game.Ally(kMiddle).Behavior = 1;
  game.Fight();
  Disarm(game);
  EXPECT_EQ(game.Ally().FindBuff(ShieldSworder_ProtectShield)->Count, 3);
  EXPECT_EQ(game.Ally(kMiddle).FindBuff(ShieldSworder_ProtectShield)->Count, 2);
  // Two artifacts grant shields, but the unit shows a single one.
  EXPECT_EQ(game.AllShown("Unit_1/Ani_ProtectShield").size(), 1u);
  EXPECT_FLOAT_EQ(game.Ally().Damage, game.Ally().unitClass.Damage * 1.2f);

  Unit_Cntr& enemy = game.Foe(kBack);
  // Without defence or resistances, the loss is an exact share of the full HP.
  BattleGame::MakePlain(enemy);
  // The waits add up. Nothing has happened after 2.9 seconds, 30 percent is lost by 3.1 and 45
  // percent by 5.1. Nine more seconds change nothing, so no bomb goes off twice.
  for (const auto& [wait, lost] : {std::pair{2.9f, 0.0f}, {0.2f, 0.3f}, {2.0f, 0.45f}, {9.0f, 0.45f}}) {
    game.Wait(wait);
    EXPECT_FLOAT_EQ(HpLost(enemy), enemy.Max_HP * lost);
  }
  game.ExpectNothingMissing();
}

TEST(BattleFlow, EnemiesShowTheirIntentAndActOneAtATime) {
  BattleGame game;
  game.Hold(ArtifactCode::SandClock);
  game.Fight();
  game.Wait(1.9f);
  EXPECT_FALSE(game.IsShown("WillSkill"));
  // All of them are made ready at once, so that they compete for the turn.
  for (Unit_Cntr* enemy : game.battle().enemies().Units()) enemy->Behavior = 10;
  for (int step = 0; !game.battle().EnemyTeamAttackUnit && step < 600; ++step) game.Step();
  const Ref<Unit_Cntr> acting = game.battle().EnemyTeamAttackUnit;
  ASSERT_TRUE(acting);
  for (Unit_Cntr* enemy : game.battle().enemies().Units()) {
    if (enemy == acting.get()) continue;
    EXPECT_FALSE(enemy->skills.IsBusy());
    // Resetting a waiting enemy must not release the turn, which belongs to another.
    enemy->skills.ResetSkill();
    EXPECT_EQ(game.battle().EnemyTeamAttackUnit, acting);
  }

  // With the leader dead, the acting enemy gives its turn back, and thirty ticks of regeneration
  // must not pass it to anyone.
  Kill(*game.battle().party().Leader);
  acting->skills.ResetSkill();
  for (int tick = 0; tick < 30; ++tick) game.Foe().StRegen();
  EXPECT_FALSE(game.battle().EnemyTeamAttackUnit) << "the battle is decided";
}

TEST(BattleFlow, ReservesRunInUntilNoneAreLeft) {
  BattleGame game;
  game.run().encounter.DoingEventCode = MapEventCode::EnemyTeamAttack;
  // The scripted 7 is the power of each enemy. Six of them, three in the line and three in
  // reserve, make the 42 below.
  game.random().Script({7});
  // Done step by step instead of through Fight, since BattleSetting(true) makes the enemies
  // itself.
  game.battle().Battle_Status = BattleStatus::ReadyBattle;
  game.battle().BattleSetting(true);
  game.battle().BattleStart();
  Disarm(game);
  const BattleSide& enemies = game.battle().enemies();
  EXPECT_EQ(game.battle().ToTal_Enemy_Power, 42);

  Kill(game.Foe());
  game.Wait(1.6f);
  // A reserve enters at the back, not in the place of the one that fell in front.
  EXPECT_EQ(game.Foe(kBack).name(), "Enemy_1");
  for (Unit_Cntr* enemy : enemies.Units()) Kill(*enemy);
  game.Wait(2.2f);
  ASSERT_TRUE(game.battle().IsFighting());
  // Four of the six have fallen by now, so the last two come in and fill the line from the front.
  EXPECT_EQ(enemies.CheckAliveCount(), 2);
  EXPECT_EQ(game.Foe().position, enemies.PointOf(kFront));
  Kill(game.Foe(kMiddle));
  Kill(game.Foe());
  EXPECT_FALSE(game.battle().IsFighting());
}

TEST(BattleFlow, OnlyTheHundredthFloorsBossBringsReserves) {
  // The boss has power 4 on both floors. The total is therefore 12 for a line of three and 24 once
  // three reserves are added.
  for (const auto& [floor, enemy_count] : {std::pair{90, 3}, {100, 6}}) {
    BattleGame game;
    keys::Dungeon_Floor().Set(game.store(), floor);
    const UnitSkinType princess = UnitSkinType::Princess(UnitTribe::Dragon);
    game.run().encounter = {EnemyDetail{UnitTribe::Dragon, UnitClass::Archer, princess, {}, {}, 4}, true};
    game.battle().BattleSetting(true);
    EXPECT_EQ(game.battle().ToTal_Enemy_Power, 4 * enemy_count);
    // The class comes from the encounter, although her skin type is that of a Princess.
    EXPECT_EQ(game.Foe().Class, UnitClass::Archer);
    EXPECT_TRUE(game.Foe().Leader_YN);
  }
}

TEST(BattleFlow, ALostDuelRestoresThePartyAndPoolsACleanEnemy) {
  BattleGame game;
  // Brings unit 3 from the back to the front, so that there is a changed order to undo:
  // afterwards, 1 must lead again with 2 behind.
  game.Ally(kBack).Move(MoveDirection::Front);
  game.Ally(kMiddle).Move(MoveDirection::Front);
  game.battle().SetAsideTempUnits();
  game.Fight({{}});
  Unit_Cntr& enemy = game.Foe();
  // Loads the enemy with buffs and poison, which must not survive its way through the pool.
  enemy.buffs.AddBuff({.code = BlackMage_HeartBreak, .duration = 30});
  enemy.buffs.AddBuff({.code = GreatSworder_OverPower, .duration = 30});
  enemy.statuses.Poison(30);
  Kill(game.Ally());
  game.Wait(1.5f);
  EXPECT_EQ(game.run().result, BattleResult::Loss);
  // Unlike the leader's fall in an ordinary battle, a lost duel leaves no retry pending.
  EXPECT_EQ(keys::RunEventCode().Get(game.store()), "");

  // Puts the enemy in the middle of a skill at the moment it is taken back.
  game.Cast(enemy, Sworder_ComboSlash);
  game.battle().RestoreTempUnit();
  EXPECT_EQ(game.Ally().UnitNo, 1);
  EXPECT_EQ(game.Ally(kMiddle).UnitNo, 2);
  EXPECT_TRUE(game.Ally().IsShown());
  EXPECT_EQ(game.Ally().EXP, 0) << "pooling is no kill";

  // The addresses are compared to make sure that the same unit was reused; a new one would pass
  // the checks below without proving anything.
  ASSERT_EQ(&game.battle().enemy_manager().MakeBattlEnemy({}), &enemy);
  EXPECT_TRUE(enemy.held_buffs.empty());
  EXPECT_FALSE(enemy.Die_Status || enemy.skills.IsBusy() || enemy.look.HasEffect("Ani_Poison"));
}

TEST(BattleFlow, AnAbandonedBattleHasNoOutcome) {
  BattleGame game;
  game.Fight({{}});
  Kill(game.Foe());
  // Comes before the half second after which the battle would be settled. The wait then gives a
  // result that was still pending time to appear.
  game.battle().Abandon();
  game.Wait(2);
  EXPECT_FALSE(game.run().result);
}

TEST(BattleFlow, ExplainsItselfInEveryLanguage) {
  BattleGame game;
  for (const std::string_view language : kLanguageCodes) {
    game.services().translations.SetLanguage(language);
    // The previous round ended with the leader dead. Loading as a retry brings the party back at
    // full strength for the next language.
    keys::ReTry_YN().Set(game.store(), true);
    game.Reload();
    // One second brings on sudden death at once, so that its title is among the texts checked.
    game.battle().battle_clock().BattleTotalTime = 1;
    game.Fight();
    Disarm(game);
    game.Wait(1.1f);
    EXPECT_TRUE(game.IsShown("Hint"));
    game.NoteClippedTexts();

    game.Tap("Unit_2/Btn_Unit");
    game.Wait(0.3f);
    EXPECT_FALSE(game.IsShown("Hint"));
    game.Ally(kMiddle).skills.CancelTargetting();
    EXPECT_EQ(game.AllShown("Img_Target").size(), 6u);
    game.NoteClippedTexts();

    Kill(game.Ally());
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("Hint"));
    game.NoteClippedTexts();
    game.Tap("Popup_ImgConfirm/Btn_No");
    game.NoteClippedTexts();
  }
  game.ExpectNothingMissing();
}

TEST(PartySetUp, ResumesWithoutTheFallenAndRetriesAtFullStrength) {
  BattleGame game({kSlasher, kSlasher, kSlasher});
  Store& store = game.store();
  UnitKeys(1).HP().Set(store, 10.6f);
  UnitKeys(1).LV().Set(store, 4);
  // More than a unit can hold, so loading must cut it down to the maximum. The used skill count in
  // the next line is kept as stored.
  UnitKeys(1).Behavior().Set(store, 99);
  UnitKeys(1).SetSkill_Count(2).Set(store, 1);
  // A unit stored with 0 HP has fallen and is left out, so unit 3 moves up to the middle.
  UnitKeys(2).HP().Set(store, 0);
  game.Reload();
  EXPECT_EQ(game.Ally(kMiddle).UnitNo, 3);
  EXPECT_EQ(game.Ally().Behavior, game.Ally().Max_Behavior);
  EXPECT_EQ(game.Ally().skills.Slot(2).Count, 1);
  EXPECT_THAT(game.TextOf("Unit_1/MainCanvas/Txt_HP"), ::testing::StartsWith("10/"));

  game.Hold(ArtifactCode::NecroBook);
  const Unit_Cntr* risen = game.battle().team_manager().UnitResurrection();
  ASSERT_EQ(risen, game.battle().party().At(kBack));
  // The raised unit returns at the back with half its HP, and that is stored at once.
  EXPECT_FLOAT_EQ(UnitKeys(2).HP().Get(store), game.Ally(kBack).Max_HP / 2);
  EXPECT_EQ(game.battle().team_manager().UnitResurrection(), nullptr);

  UnitKeys(2).HP().Set(store, 0);
  // A retry heals the party, refills the skill counts and puts the fallen back in their places,
  // but keeps the level. Loading clears the flag, so the next load is a plain resume again.
  keys::ReTry_YN().Set(store, true);
  game.Reload();
  EXPECT_EQ(HpLost(game.Ally(kMiddle)), 0);
  EXPECT_EQ(game.Ally(kMiddle).UnitNo, 2);
  EXPECT_EQ(game.Ally().LV, 4);
  EXPECT_GT(game.Ally().skills.Slot(2).Count, 1);
  EXPECT_FALSE(keys::ReTry_YN().Get(store));

  // No stored map means a new run: the level drops from 4 to 1, and Behavior starts from its
  // opening value.
  keys::StageData_MapDetail().Set(store, "");
  game.Reload();
  EXPECT_EQ(UnitKeys(1).LV().Get(store), 1);
  EXPECT_EQ(game.Ally().Behavior, game.Ally().Start_Behavior);
}

TEST(PartySetUp, TheHpBarRoundsDownWhenFirstDrawnAndUpAfterwards) {
  BattleGame game({kSlasher});
  Unit_Cntr& unit = game.Ally();
  // Fractions in both values tell the two roundings apart: 10.6 of 200.4 reads 10/200 at first and
  // 11/201 after the next update.
  unit.Max_HP = 200.4f;
  unit.HP = 10.6f;
  unit.bars.UpdateUIFirst();
  EXPECT_EQ(game.TextOf("Unit_1/MainCanvas/Txt_HP"), "10/200");
  unit.UpdateUI();
  EXPECT_EQ(game.TextOf("Unit_1/MainCanvas/Txt_HP"), "11/201");
}

TEST(PartySetUp, WorkingValuesAreReadAndCopiedByName) {
  BattleGame game({kSlasher});
  EXPECT_EQ(LoadOne(game.Ally(), "Team"), "0");
  // A name that is not known gives an empty text, whereas Team has a value that happens to be 0.
  EXPECT_EQ(LoadOne(game.Ally(), "TeamNo"), "");
  EXPECT_EQ(LoadOne(game.Ally(), "SetSkill_2_No"), "3");
  const std::size_t keys_before = game.store().Keys().size();
  SaveInfo_PrevStage(game.Ally(), "All");
  // Counts the keys that saving adds, so a value added to the unit's saved set changes this
  // number.
  EXPECT_EQ(game.store().Keys().size() - keys_before, 92u);
  EXPECT_EQ(game.store().GetString("UC_1_Position"), "Front");
}

TEST(WarmUp, FillsThePoolsAndLeavesNothingOnTheAnchor) {
  BattleGame game;
  PreLoadTest(game.Ally());
  game.Wait(10);
  // Ten seconds are enough for the effects to end. They must then be back in their pools, not left
  // as children of the anchor.
  EXPECT_EQ(game.battle().effect_anchor().ChildCount(), 0);
  EXPECT_EQ(game.battle().effects().PooledCount("Ani_Sprite_Slash_7"), 11);
  EXPECT_EQ(game.battle().effects().PooledCount("Ani_IceShot"), 1);
}

/// How many effects of that name are playing as children of the node.
int Playing(const Node& parent, std::string_view name) {
  // Looks at direct children that are visible, so an effect further down or a hidden one is not
  // counted.
  return static_cast<int>(std::ranges::count_if(
      parent.children(), [&](const auto& child) { return child->name() == name && child->IsShown(); }));
}

TEST(WarmUp, PlaysEachSlotAtTheAnchorAndGivesTheLastingEffectsBackAtOnce) {
  BattleGame game({{UnitClass::ShieldSworder, {4, 7}}, {UnitClass::Hammerer, {1}}, {UnitClass::BlackMage, {6}}});
  // Lets what the set-up started run out, so that the counts below belong to the calls that
  // follow.
  game.Wait(5);
  const Node& anchor = game.battle().effect_anchor();
  const Ani_Manager_Cntr& effects = game.battle().effects();

  // Both shield skills show the same two effects, and the shield that stays is back in its pool each time.
  PreLoadSkillEffect(game.Ally(kFront));
  EXPECT_EQ(Playing(anchor, "Ani_NanoShield"), 2);
  EXPECT_EQ(Playing(anchor, "Ani_ProtectShield"), 0);
  EXPECT_EQ(effects.PooledCount("Ani_ProtectShield"), 1);

  Unit_Cntr& hammerer = game.Ally(kMiddle);
  // An unusual colour on the weapon's slot shows that the swing takes its tint from there.
  hammerer.look.figure().skeleton().SetSlotColor("weapon_swordA", Color::Bytes(40, 200, 90));
  PreLoadSkillEffect(hammerer);
  const Node* swing = anchor.Find("Ani_Sprite_Slash_4");
  ASSERT_NE(swing, nullptr);
  EXPECT_EQ(swing->Child(0).color, Color::Bytes(40, 200, 90));

  // The blood spear stands alone where the anchor is.
  PreLoadSkillEffect(game.Ally(kBack));
  // Its parent is the world, not the anchor, so it has to be sought there and compared by
  // position.
  EXPECT_EQ(Playing(anchor, "Ani_BloodSpear"), 0);
  const Node* spear = game.scene().world().Find("Ani_BloodSpear");
  ASSERT_NE(spear, nullptr);
  EXPECT_EQ(spear->WorldPosition(), anchor.WorldPosition());
}

TEST(WarmUp, EveryEnemyRunsItsClassSetAsItIsMadeReservesIncluded) {
  BattleGame game;
  game.Wait(5);
  const Node& anchor = game.battle().effect_anchor();
  const Ani_Manager_Cntr& effects = game.battle().effects();
  const auto make_gunner = [&](FormationPosition at) {
    game.battle().enemy_manager().MakeBattlEnemy(
        {.Position = at, .Tribe = UnitTribe::Dragon, .Class = UnitClass::Gunner});
  };

  // No time passes between the two gunners, so the effects of the first are still playing when the
  // second adds its own: three bullets become six.
  make_gunner(kFront);
  EXPECT_EQ(Playing(anchor, "Ani_Bullet_12"), 3);
  EXPECT_EQ(Playing(anchor, "Ani_Hit_12"), 3);
  EXPECT_EQ(Playing(anchor, "Ani_IceShot"), 0);
  EXPECT_EQ(effects.PooledCount("Ani_IceShot"), 1);

  make_gunner(FormationPosition::Ready);
  EXPECT_EQ(Playing(anchor, "Ani_Bullet_12"), 6);
  EXPECT_EQ(Playing(game.scene().world(), "Ani_TargetFloor"), 2);
  // Still one, because the first gunner's effect was back in the pool in time for the second to
  // use it.
  EXPECT_EQ(effects.PooledCount("Ani_IceShot"), 1);
  game.Wait(3);
  EXPECT_EQ(effects.PooledCount("Ani_Bullet_12"), 6);
  EXPECT_EQ(anchor.ChildCount(), 0);
}

}  // namespace
}  // namespace tormalune

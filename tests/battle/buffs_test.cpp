/*
 * Plays small battles through BattleGame and checks what buffs do as time passes: how long they
 * stay, what they do each second and what their end brings about. Each test adds buffs through a
 * unit's buffs or statuses, lets time pass with Step or Wait, then reads stats, HP or icons. The
 * order of adding, waiting and reading is therefore part of what is checked.
 */
#include "battle/battle_fixture.h"
#include "core/keys.h"

namespace tormalune {
namespace {

using enum SkillCode;

/// Steps on until the unit has lost the buff, and answers how long that took.
float SecondsUntilGone(BattleGame& game, const Unit_Cntr& unit, BuffCode code) {
  int steps = 0;
  // The cap of 60 seconds turns a buff that stays for good into a failed comparison instead of an
  // endless loop. A unit that does not hold the buff yields 0.
  for (; unit.HasBuff(code) && steps < 60 * kStepsPerSecond; ++steps) game.Step();
  return static_cast<float>(steps) / kStepsPerSecond;
}

TEST(Buffs, PoisonBitesOnceASecondAndNeverKills) {
  struct Case {
    float seconds, ends_after;
    int bites;
  };
  BattleGame game;
  game.Arrange();
  Unit_Cntr& unit = game.Foe();
  for (const Case c : {Case{5, 4.8f, 5}, Case{3, 3, 3}, Case{4.5f, 4.4f, 4}}) {
    // Each bite takes 5% of the HP then left, so five bites leave 1000 * 0.95^5, about 773.8. The
    // HP is reset for each case; the previous poison has already run out.
    unit.HP = 1000;
    unit.statuses.Poison(c.seconds);
    EXPECT_FLOAT_EQ(SecondsUntilGone(game, unit, UnitStatus::Poison), c.ends_after);
    EXPECT_NEAR(unit.HP, 1000 * std::pow(0.95, c.bites), 0.01);
  }
  // A 5% bite from 1.04 would leave 0.988, so the HP stops at 1 and the bleeding ends after 0.8 s
  // instead of 9.
  unit.HP = 1.04f;
  unit.statuses.Bleeding(9);
  EXPECT_FLOAT_EQ(SecondsUntilGone(game, unit, UnitStatus::Bleeding), 0.8f);
  EXPECT_EQ(unit.HP, 1);
}

TEST(Buffs, ARenewalNeverShortensAndAPooledIconKeepsNothing) {
  BattleGame game;
  Unit_Cntr& unit = game.Ally();
  unit.buffs.AddBuff({.code = Shaman_BloodLust, .level = 1, .duration = 5});
  // Two seconds are fewer than the five still to run, so the higher level is refused too. After
  // the wait about one second is left, and the longer request brings its level with it.
  unit.buffs.AddBuff({.code = Shaman_BloodLust, .level = 9, .duration = 2});
  EXPECT_EQ(unit.FindBuff(Shaman_BloodLust)->LV, 1);
  game.Wait(4);
  unit.buffs.AddBuff({.code = Shaman_BloodLust, .level = 9, .duration = 5});
  EXPECT_EQ(unit.FindBuff(Shaman_BloodLust)->LV, 9);
  EXPECT_FLOAT_EQ(SecondsUntilGone(game, unit, Shaman_BloodLust), 4.8f);

  unit.buffs.AddBuff({.code = Boon::WeaponDefence, .duration = 0});
  EXPECT_TRUE(unit.held_buffs.empty());
  game.Wait(1);
}

TEST(Buffs, EndingOneCanTireOrKillUnlessItIsCleansed) {
  BattleGame game;
  game.Arrange();
  const BuffRequest curse{.code = BlackMage_HeartBreak, .duration = 1, .color = BuffColor::Red};
  Unit_Cntr& cursed = game.Foe(kBack);
  Unit_Cntr& cleansed = game.Foe();
  cursed.buffs.AddBuff(curse);
  cleansed.buffs.AddBuff({.code = GreatSworder_OverPower, .duration = 1});
  cleansed.buffs.AddBuff(curse);
  cleansed.statuses.Elec(9);
  // Takes the red curse but leaves OverPower, whose end brings Tired, and Elec, which was added
  // last. Once the two earlier buffs are gone, the icon of Elec moves up to place 0.
  cleansed.buffs.Cleaning(1);
  game.Wait(1.2f);
  EXPECT_TRUE(cursed.Die_Status);
  EXPECT_FALSE(cleansed.Die_Status);
  EXPECT_TRUE(cleansed.HasBuff(UnitStatus::Elec));
  EXPECT_TRUE(cleansed.HasBuff(UnitStatus::Tired));
  EXPECT_EQ(game.Shown("Enemy_1/MainCanvas/Buff/Elec").position, UnitBarsLayout::BuffPosition(0));
}

TEST(Buffs, AFloorReachesTheNeighboursOnItsOwnSide) {
  BattleGame game;
  game.Arrange();
  game.Foe().buffs.AddBuff({.code = Shaman_FloorBuffRed, .level = 3});
  game.Wait(5);
  EXPECT_FLOAT_EQ(game.Foe(kMiddle).Damage, 130);
  EXPECT_FLOAT_EQ(game.Foe(kBack).Damage, 100);
  EXPECT_FLOAT_EQ(game.Ally().Damage, 100);
  // The red floor alone reached the middle but not the back; this second buff carries it one slot
  // further.
  game.Foe().buffs.AddBuff({.code = Shaman_FloorBuffUp});
  game.Wait(1);
  EXPECT_FLOAT_EQ(game.Foe(kBack).Damage, 130);
  game.Foe().buffs.RemoveBuff(Shaman_FloorBuffRed);
  game.Wait(1.3f);
  EXPECT_FLOAT_EQ(game.Foe(kMiddle).Damage, 100);
}

TEST(Buffs, RegenerationHealsEverySecondAndMoreUnderTheContract) {
  BattleGame game;
  game.Arrange();
  game.Ally().HP = 1;
  // The contract sits on another ally and outlasts the regeneration, so all ten heals of 3000 are
  // raised by 30%, 39000 in total.
  game.Ally(kBack).buffs.AddBuff({.code = WhiteMage_AngelContract, .level = 10, .duration = 20});
  game.Ally().buffs.AddBuff({.code = WhiteMage_AllRegenEnergy, .level = 10, .duration = 10});
  game.Wait(11);
  EXPECT_NEAR(game.Ally().HP, 1 + 10 * 3000 * 1.3f, 0.1f);
}

TEST(Buffs, PassivesOutlastABattleAndAurasTheirOwnersLife) {
  BattleGame game({{UnitClass::Axer, {3, 6}}, {UnitClass::ShieldSworder, {11}}});
  EXPECT_FLOAT_EQ(game.Ally().HP, game.Ally().unitClass.Max_HP * 1.275f);
  game.Arrange();
  Unit_Cntr& axer = game.Ally();
  axer.combat.Hurt({.damage = {axer.HP - BattleGame::kPlainHp / 2}});
  game.Wait(1);
  EXPECT_FLOAT_EQ(axer.Damage, 113.75f) << "the berserker follows its missing HP";
  const int rage = axer.FindBuff(Axer_Rage)->Count;
  // A count of 0 would make the later comparison with the stored stack prove nothing.
  EXPECT_GT(rage, 0);

  axer.buffs.RestoreStageBuff({Boon::DamageMoreBuff, 300, 0.5f});
  axer.statuses.Fire(9);
  axer.buffs.RemoveBattleBuffs();
  EXPECT_EQ(axer.held_buffs.size(), 4u);
  EXPECT_EQ(keys::Axer_Rage_Stack().Get(game.store()), rage);
  ASSERT_EQ(axer.buffs.StageBuffs().size(), 1u);
  EXPECT_EQ(axer.buffs.StageBuffs()[0].fill, 0.5f);

  game.Ally(kMiddle).fate.Die(nullptr);
  EXPECT_EQ(axer.Max_HP, BattleGame::kPlainHp);
  axer.fate.Die(nullptr);
  EXPECT_EQ(keys::Axer_Rage_Stack().Get(game.store()), 0);
}

TEST(Buffs, AnIconWithoutAClockStillShowsAChangedCount) {
  BattleGame game;
  game.Ally().buffs.AddBuff({.code = Sworder_NextCritical, .amount = 3});
  game.Ally().buffs.ChangeBuffCount(Sworder_NextCritical, -1, true);
  EXPECT_EQ(game.TextOf("Sworder_NextCritical/Txt_Count"), "2");
}

TEST(Buffs, EveryBuffOfTheirOwnHasAnIcon) {
  BattleGame game;
  for (const UnitStatus status : AllOf<UnitStatus>()) game.Ally().buffs.AddBuff({.code = status});
  for (const Boon boon : AllOf<Boon>()) game.Ally().buffs.AddBuff({.code = boon});
  game.ExpectNothingMissing();
}

}  // namespace
}  // namespace tormalune

/*
 * Checks whole blows as they pass through a running battle: critical, shields, parry, damage,
 * ailments, death and rewards, along with what is stored and shown on the way. The fixture
 * arranges plain fighters, and most tests strike through Strike or call the statuses, vitals and
 * combat of a unit directly. Where chance decides, the rolls are scripted first, in the order in
 * which the blow uses them. HP losses add up within a test, so later expectations include earlier
 * blows.
 */
#include "appearance/figure.h"
#include "battle/battle_fixture.h"
#include "battle/view/battle_colors.h"
#include "core/keys.h"
#include "platform/translations.h"

namespace tormalune {
namespace {

using enum SkillCode;

constexpr SkillCast kWeaponCast{.kind = AttackKind::WeaponAttack};
constexpr SkillCast kMagicCast{.kind = AttackKind::MagicAttack};

// Each test gets a fresh battle that is already arranged. Artifacts held in a test body therefore
// come after the arranging.
class Hits : public ::testing::Test {
 protected:
  Hits() { game.Arrange(); }

  void Strike(float damage, const SkillCast& cast = kWeaponCast) {
    game.Ally().combat.AttackByType2(AttackType::Front, damage, cast);
  }
  // Reads the store and not the unit, so the two can be compared where saving lags behind the
  // blow.
  float StoredHp(int unit_no) { return UnitKeys(unit_no).HP().Get(game.store()); }

  BattleGame game;
};

TEST_F(Hits, ExtrasPassDefenceAndTheBossExtraCountsOnlyAgainstLeaders) {
  Unit_Cntr& enemy = game.Foe();
  enemy.Critical_Percent = 30;
  enemy.Boss_Add_Damage = 20;
  for (Unit_Cntr* ally : game.battle().party().Units()) ally->Defence = 500;

  // A roll equal to Critical_Percent is still a critical, and 31 below is not. Defence 500 cuts
  // the 100 to 25, while the critical 50 and the leader's extra 20 come on top uncut: 95 for the
  // leader, 75 for the back.
  game.random().Script({30});
  enemy.combat.AttackByType2(AttackType::All, 100, kWeaponCast);
  EXPECT_FLOAT_EQ(HpLost(game.Ally()), 25 + 50 + 20);
  EXPECT_FLOAT_EQ(HpLost(game.Ally(kBack)), 25 + 50);
  EXPECT_EQ(StoredHp(3), game.Ally(kBack).HP);
  EXPECT_EQ(game.TextOf("Unit_3/DamageValue/Number_Damage_Value"), "75");

  game.random().Script({31});
  enemy.combat.AttackByType2(AttackType::Back, 100, kWeaponCast);
  EXPECT_FLOAT_EQ(HpLost(game.Ally(kBack)), 100);
  EXPECT_EQ(StoredHp(3), game.Ally(kBack).HP + 25) << "only a critical is stored at once";
  EXPECT_EQ(game.TextOf("Unit_3/MainCanvas/Txt_HP"), "99900/100000");

  // The 100 rules out a critical. The two earlier attacks already took 95 + 75 + 100 = 270, so
  // with these rolls the random attack is expected to cost no HP.
  game.random().Script({100, 3});
  enemy.combat.AttackByType2(AttackType::Random, 100, kWeaponCast);
  EXPECT_FLOAT_EQ(HpLost(game.Ally()) + HpLost(game.Ally(kMiddle)) + HpLost(game.Ally(kBack)), 270);
}

TEST_F(Hits, ShieldsBlock) {
  Unit_Cntr& enemy = game.Foe();
  enemy.buffs.AddBuff({.code = ShieldSworder_ProtectShield, .duration = 5, .amount = 2});
  enemy.look.ShowProtectShield();
  // Amount 2 swallows two blows and the third lands, which also takes the effect away.
  for (int i = 0; i < 3; ++i) Strike(100);
  EXPECT_FLOAT_EQ(HpLost(enemy), 100);
  EXPECT_FALSE(enemy.look.HasEffect("Ani_ProtectShield"));

  enemy.buffs.AddBuff({.code = ShieldSworder_CrystalShield, .duration = 5});
  Strike(100, kMagicCast);
  Strike(100);
  enemy.buffs.AddBuff({.code = ShieldSworder_InvinShield, .duration = 5});
  Strike(100);
  // Of the last three strikes one gets through. The sum tells how many landed, not which.
  EXPECT_FLOAT_EQ(HpLost(enemy), 200);
}

TEST_F(Hits, AParryTakesATenthAndCounters) {
  Unit_Cntr& enemy = game.Foe();
  enemy.buffs.AddBuff({.code = Boon::WeaponDefence, .duration = 9});
  enemy.buffs.AddBuff({.code = ShieldSworder_ReturnDamage, .level = 10});
  enemy.buffs.AddBuff({.code = ShieldSworder_ReturnIce, .level = 10, .amount = 2});
  enemy.HP = 50;

  // The critical, the parry, the parry of the counter blow, and the frost.
  game.random().Script({100, 100, 100, 50});
  Strike(200, {.kind = AttackKind::WeaponAttack, .amounts = {.Stun = 3}});
  // A tenth of 200 is 20, which takes 50 HP down to 30. The parry also keeps off the stun that the
  // blow carried.
  EXPECT_FLOAT_EQ(enemy.HP, 30);
  EXPECT_FALSE(enemy.HasBuff(UnitStatus::Stun));
  EXPECT_FLOAT_EQ(HpLost(game.Ally()), 60);
  EXPECT_FALSE(game.Ally().HasBuff(UnitStatus::Freezing));

  game.random().Script({100, 100, 100, 49});
  // A tenth of 1000 would be more than the 30 HP left, yet a parried blow leaves 1. The last roll
  // of 49 brings the frost that 50 did not.
  Strike(1000);
  EXPECT_FLOAT_EQ(enemy.HP, 1);
  EXPECT_TRUE(game.Ally().HasBuff(UnitStatus::Freezing));

  game.Cast(enemy, Sworder_Slash);
  Strike(1000);
  EXPECT_TRUE(enemy.Die_Status) << "a busy unit does not parry";
}

TEST_F(Hits, GasBurstsBeforeTheAilmentButNeverFromAKillingDrain) {
  Unit_Cntr& enemy = game.Foe();
  const BuffRequest gas{.code = Gunner_BloodGasShot, .level = 5, .duration = 9, .color = BuffColor::Red};
  enemy.buffs.AddBuff(gas);
  enemy.HP = 1100;
  // The blow takes 1100 to 1000 and the burst another 600. The gas is used up, and the bleeding
  // still takes hold afterwards.
  Strike(100, {.amounts = {.Bleeding = 3}});
  EXPECT_FLOAT_EQ(enemy.HP, 400);
  EXPECT_FALSE(enemy.HasBuff(Gunner_BloodGasShot));
  EXPECT_TRUE(enemy.HasBuff(UnitStatus::Bleeding));

  enemy.buffs.AddBuff(gas);
  game.Ally().HP = 500;
  // This blow kills, so the count of bomb sounds stays at the 1 from the first burst and no poison
  // remains. The attacker still gains its 70 HP.
  Strike(5000, {.amounts = {.Blood = 70, .Poison = 3}});
  EXPECT_TRUE(enemy.Die_Status);
  EXPECT_EQ(game.audio().TimesPlayed("Sound/Effect/Weapon_Bomb"), 1);
  EXPECT_FLOAT_EQ(game.Ally().HP, 570);
  EXPECT_TRUE(enemy.held_buffs.empty());
}

TEST_F(Hits, ResistanceWardsOffOrShortensAnAilment) {
  Unit_Cntr& enemy = game.Foe();
  // The class record is set along with the live value, so a stat worked out again from the record
  // stays at 100. A roll of 99 is then warded off, while 100 gets through.
  enemy.unitClass.Poison_Reg = enemy.Poison_Reg = 100;
  game.Hold(ArtifactCode::PoisonUpgradeBook);
  game.random().Script({99});
  enemy.statuses.Poison(3.5f);
  EXPECT_FALSE(enemy.HasBuff(UnitStatus::Poison));
  EXPECT_TRUE(game.IsShown("Enemy_1/DamageValue/Text_Damage_Value"));

  game.random().Script({100});
  enemy.statuses.Poison(3.5f);  // Raised to 5 s, then halved.
  game.Wait(2.3f);
  EXPECT_TRUE(enemy.look.HasEffect("Ani_Poison"));
  game.Wait(0.2f);
  EXPECT_FALSE(enemy.HasBuff(UnitStatus::Poison));
  EXPECT_FALSE(enemy.look.HasEffect("Ani_Poison"));

  game.Hold(ArtifactCode::AntiStunHelmet);
  game.Ally().statuses.Stun(2);
  enemy.statuses.Stun(2);
  EXPECT_FALSE(game.Ally().IsHelpless());
  EXPECT_TRUE(enemy.IsHelpless());
}

TEST_F(Hits, FreezingStopsASkillAndFireThawsIt) {
  Unit_Cntr& unit = game.Ally();
  const Skeleton& skeleton = unit.look.figure().skeleton();
  unit.statuses.Fire(5);
  EXPECT_FLOAT_EQ(unit.Damage, 50);
  game.Cast(unit, Sworder_Slash);
  // Freezing ends the fire, which had halved the Damage, and stops the slash before it lands.
  unit.statuses.Freezing(5);
  game.Wait(1);
  EXPECT_EQ(HpLost(game.Foe()), 0);
  EXPECT_FLOAT_EQ(unit.Damage, 100);
  EXPECT_EQ(skeleton.speed(), 0);
  EXPECT_EQ(skeleton.color, Wash(Color::Bytes(0, 150, 255)));

  unit.statuses.Fire(1);
  EXPECT_FALSE(unit.IsHelpless());
  EXPECT_EQ(skeleton.speed(), 1);
  game.Wait(1.1f);
  EXPECT_EQ(skeleton.color, kWhite);
}

TEST_F(Hits, APushSwapsSlotsAndBootsFollowTheSwap) {
  game.Hold(ArtifactCode::DashBoots);
  game.Hold(ArtifactCode::FrontAttackRing);
  // The artifacts came after the arranging, so the position buffs are worked out here. After the
  // push nobody asks for that again: the swap itself must move the ring's 50 from the old front
  // unit to the new one.
  game.battle().CheckPositionBuff();
  Unit_Cntr& leader = game.Ally();
  leader.statuses.Push(2);
  game.Wait(0.6f);
  EXPECT_EQ(&game.Ally(kBack), &leader);
  EXPECT_EQ(game.Ally().UnitNo, 2);
  EXPECT_EQ(leader.position, game.battle().party().PointOf(kBack));
  EXPECT_FLOAT_EQ(leader.Damage, 100);
  EXPECT_FLOAT_EQ(game.Ally().Damage, 150);
}

TEST_F(Hits, AResistedPushMovesNobodyAndNobodyStepsBackOntoTheFallen) {
  Unit_Cntr& enemy = game.Foe();
  // A resistance of 100 still gives way to a roll of 100, so 101 holds without a scripted roll.
  enemy.Move_Reg = 101;
  enemy.statuses.Push(2);
  game.Wait(0.6f);
  EXPECT_EQ(&game.Foe(), &enemy);
  EXPECT_EQ(game.TextOf("Enemy_1/DamageValue/Text_Damage_Value"), game.services().translations.Get("Move_Reg"));

  Unit_Cntr& leader = game.Ally();
  Unit_Cntr& fallen = game.Ally(kMiddle);
  // Setting the flag directly leaves the body in its slot, with none of the steps that follow a
  // real death.
  fallen.Die_Status = true;
  leader.Move(MoveDirection::Back);
  EXPECT_EQ(&game.Ally(), &leader);
  EXPECT_EQ(&game.Ally(kMiddle), &fallen);
}

TEST_F(Hits, AHealShowsAllThatItGivesThoughTheBarIsFull) {
  game.Hold(ArtifactCode::HealUpgradeBook);
  Unit_Cntr& unit = game.Ally();
  unit.HP = unit.Max_HP - 100;
  // The book raises 500 to 650. Only 100 fits into the bar, but the text shows the full amount.
  unit.vitals.Heal(500, false);
  EXPECT_EQ(game.TextOf("Unit_1/DamageValue/Number_Damage_Value"), "650");
  EXPECT_EQ(unit.HP, unit.Max_HP);
}

TEST_F(Hits, RevivalsAreSpentAndStored) {
  const auto kill_leader = [&] { game.Ally().combat.Hurt({.damage = {1e6f}, .attacker = &game.Foe()}); };
  game.Hold(ArtifactCode::AnotherHeart);
  game.Hold(ArtifactCode::FakeCoin);
  keys::DungeonCoin().Set(game.store(), 12);
  // The heart is spent first and leaves the coins alone; the second death takes all 12 coins, and
  // the third is final.
  kill_leader();
  EXPECT_EQ(StoredHp(1), BattleGame::kPlainHp);
  EXPECT_EQ(keys::DungeonCoin().Get(game.store()), 12);
  kill_leader();
  EXPECT_FALSE(game.Ally().Die_Status);
  EXPECT_EQ(keys::DungeonCoin().Get(game.store()), 0);
  kill_leader();
  EXPECT_TRUE(game.Ally().Die_Status);
  EXPECT_EQ(StoredHp(1), 0);
}

TEST_F(Hits, AFallenEnemyRewardsThePartyAndTheRanksClose) {
  game.Hold(ArtifactCode::PoisonGoldPocket);
  game.Hold(ArtifactCode::BloodBag);
  game.Hold(ArtifactCode::EatDeathRing);
  keys::BloodBag_KillCount().Set(game.store(), 100);
  game.Ally().HP = 1;
  // The poison has to be on the enemy before the killing blow for the kill to count as a poison
  // kill.
  game.Foe().statuses.Poison(5);
  Strike(1e6f);
  EXPECT_EQ(keys::Poison_KillCount().Get(game.store()), 1);
  EXPECT_EQ(keys::BloodBag_KillCount().Get(game.store()), 100);
  EXPECT_FLOAT_EQ(game.Ally().HP, 10'001);
  EXPECT_FLOAT_EQ(UnitKeys(3).EXP().Get(game.store()), 12);

  // The ranks close first, with the fallen unit moved to the back, and its slot is emptied only a
  // moment later.
  game.Wait(0.9f);
  EXPECT_EQ(game.Foe().UnitNo, 2);
  EXPECT_TRUE(game.Foe(kBack).Die_Status);
  game.Wait(0.2f);
  EXPECT_EQ(game.battle().enemies().At(kBack), nullptr);
}

TEST_F(Hits, WarningsStackAndShowOncePerCrossing) {
  Unit_Cntr& unit = game.Ally();
  unit.vitals.Stressed(80, false);
  unit.vitals.Stressed(30, false);
  // The stress already stands at its cap of 100 after 80 and 30, so this call adds no third text.
  unit.vitals.Stressed(5, false);
  game.Wait(0.3f);
  const std::vector<Node*> texts = game.AllShown("Unit_1/DamageValue/Text_Damage_Value");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NEAR(texts[1]->position.y - texts[0]->position.y, 40, 0.01f);
  EXPECT_EQ(UnitKeys(1).Stress().Get(game.store()), 100);

  keys::SafeMode().Set(game.store(), 2);
  // The HP is full, but a heal on a full bar normally shows its number, so it is the mode that
  // hides it.
  unit.vitals.Heal(5, false);
  EXPECT_FALSE(game.IsShown("Number_Damage_Value"));
}

}  // namespace
}  // namespace tormalune

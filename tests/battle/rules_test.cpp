/*
 * Checks the battle rules as plain functions, without running a battle: damage, buff terms and
 * counts, casts, enemy choices, enemy stats and the warm-up lists. Each test builds fighters,
 * buffs and records by hand, passes them in and compares the result with worked numbers. Rules
 * that depend on artifacts, the dungeon floor or saved counts read them from a store, which the
 * BattleRules fixture provides empty to each test. Many tests are tables, where one row is one
 * case and the order of the buffs in a row follows the fields of Buff: code, level, count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/flow/warm_up.h"
#include "battle/rules/buff_rules.h"
#include "battle/rules/enemy_choice.h"
#include "battle/rules/enemy_stats.h"
#include "battle/rules/skill_cast.h"
#include "core/keys.h"

namespace tormalune {
namespace {

using enum SkillCode;
using ::testing::ElementsAre;

class BattleRules : public ::testing::Test {
 protected:
  // Wipes the whole store, not just the artifacts, so a saved floor or count has to be set again
  // afterwards.
  void HoldOnly(const std::vector<ArtifactCode>& codes) {
    store.DeleteAll();
    for (const ArtifactCode code : codes) keys::ArtifactHeld(code).Set(store, true);
  }

  // Declared before held, which is built from it. The tests change the store after that and expect
  // held to answer by the new contents.
  Store store;
  HeldArtifacts held{store};
};

// The maximum stays 1000 whatever hp is, so Holding(buffs, 400) is a unit at 40% and 1300 one
// above its maximum.
Fighter Holding(std::vector<Buff> buffs, float hp = 1000) {
  Fighter fighter{.HP = hp, .held_buffs = std::move(buffs)};
  fighter.Max_HP = 1000;
  return fighter;
}

TEST_F(BattleRules, StressAndTheStopwatchChangeOnlyThePlainDamage) {
  Fighter attacker{.Stress = 100};
  attacker.Critical_Damage = 50;
  attacker.Boss_Add_Damage = 20;
  // Full stress halves only the plain 200 to 100. The critical half and the boss fifth are still
  // taken from the unstressed 200, giving 100 and 40.
  const HitDamage stressed = OutgoingDamage(attacker, 200, true, 8, held);
  EXPECT_FLOAT_EQ(stressed.Damage, 100);
  EXPECT_FLOAT_EQ(stressed.Critical_Amount, 100);
  EXPECT_FLOAT_EQ(stressed.Boss_Amount, 40);

  HoldOnly({ArtifactCode::BattleAdaptationStopwatch});
  // One point below full stress already removes the halving, so the stopwatch shows alone: 240 and
  // 300 for the party, and the plain 200 for an enemy.
  attacker.Stress = 99;
  EXPECT_FLOAT_EQ(OutgoingDamage(attacker, 200, false, 8, held).Damage, 240);
  EXPECT_FLOAT_EQ(OutgoingDamage(attacker, 200, false, 25, held).Damage, 300);
  attacker.TeamNo = Side::Enemy;
  EXPECT_FLOAT_EQ(OutgoingDamage(attacker, 200, false, 25, held).Damage, 200);
}

TEST_F(BattleRules, DefenceAndWeaknessesShapeAHit) {
  struct Case {
    float damage, defence, stress;
    std::vector<Buff> buffs;
    std::vector<ArtifactCode> artifacts;
    float expected;
  };
  const Buff elec{UnitStatus::Elec};
  // Defence 40 takes 30 off a blow of 100, and 500 takes 75, so a quarter gets through. Full
  // stress halves what defence takes: 15 instead of 30. Zero and negative damage both come out as
  // 0. Target marks apply after defence, turning 70 into 119, and an elemental artifact counts
  // only while its own ailment is on the unit.
  const Case cases[] = {
      {100, 40, 0, {}, {}, 70},
      {100, 500, 0, {}, {}, 25},
      {100, 40, 100, {}, {}, 85},
      {0, 0, 0, {}, {}, 0},
      {-5, 10, 0, {}, {}, 0},
      {100, 40, 0, {{Archer_TargetArrow, 5}, {Thief_TargetDagger, 10}}, {}, 119},
      {100, 0, 0, {elec}, {ArtifactCode::ElecGloves, ArtifactCode::ElecGloves_2, ArtifactCode::ElecLine}, 155},
      {100, 0, 0, {{UnitStatus::Fire}}, {ArtifactCode::FireCloak, ArtifactCode::ElecGloves}, 120},
      {100, 0, 0, {}, {ArtifactCode::AceKillerMask}, 130},
  };
  for (const Case& c : cases) {
    // The defender is an enemy and a leader in every row, which the row with the mask relies on.
    Fighter defender{.TeamNo = Side::Enemy, .Leader_YN = true, .Stress = c.stress, .held_buffs = c.buffs};
    defender.Defence = c.defence;
    HoldOnly(c.artifacts);
    EXPECT_NEAR(IncomingDamage(defender, c.damage, held), c.expected, 1e-3f);
  }
}

TEST_F(BattleRules, OnlyWeaponHitsOnASoundUnitAreParried) {
  Fighter defender;
  // A chance of 100 still fails at a roll of 91, so the stat is capped at 90. The WeaponDefence
  // boon has no such cap and parries even at 100, unless the unit is stunned.
  defender.DefenceWeapon_Percent = 100;
  EXPECT_TRUE(Parries(defender, AttackKind::WeaponAttack, 90));
  EXPECT_FALSE(Parries(defender, AttackKind::WeaponAttack, 91));
  EXPECT_FALSE(Parries(defender, AttackKind::MagicAttack, 1));
  EXPECT_TRUE(Parries(Holding({{Boon::WeaponDefence}}), AttackKind::WeaponAttack, 100));
  EXPECT_FALSE(Parries(Holding({{Boon::WeaponDefence}, {UnitStatus::Stun}}), AttackKind::WeaponAttack, 1));
}

TEST_F(BattleRules, PassivesPreyOnTheirOwnAilment) {
  const Fighter attacker = Holding({{GreatSworder_FindStun, 10}, {Spearer_AttackWound, 2}});
  const Fighter stunned = Holding({{UnitStatus::Stun}});
  // Level 10 adds 30% against a stunned target. The other passive finds no ailment of its own
  // there, and a null target simply brings no bonus.
  EXPECT_FLOAT_EQ(DamageCalculate(attacker, GreatSworder_FindStun, 100, &stunned), 130);
  EXPECT_FLOAT_EQ(DamageCalculate(attacker, Spearer_AttackWound, 100, &stunned), 100);
  EXPECT_FLOAT_EQ(DamageCalculate(attacker, GreatSworder_FindStun, 100, nullptr), 100);
}

TEST_F(BattleRules, GlovesRaiseOnlyAnEnemysPoisonButTheStoneHalvesBoth) {
  HoldOnly({ArtifactCode::PoisonGloves, ArtifactCode::PoisonGloves_2, ArtifactCode::PoisonStone});
  Fighter sufferer = Holding({});
  // The plain bite is 5% of 1000, so 50, as the bleeding below shows. The stone halves it to 25
  // for either side; the gloves count only against an enemy and bring the halved value to 40.
  EXPECT_FLOAT_EQ(DamageOverTime(sufferer, UnitStatus::Poison, held), 25);
  sufferer.TeamNo = Side::Enemy;
  EXPECT_FLOAT_EQ(DamageOverTime(sufferer, UnitStatus::Poison, held), 40);
  EXPECT_FLOAT_EQ(DamageOverTime(sufferer, UnitStatus::Bleeding, held), 50);
}

TEST_F(BattleRules, BuffTermsAddUpFromTheRecord) {
  struct Case {
    std::vector<Buff> buffs;
    Stat stat;
    float expected;
  };
  // The terms start from the record: Damage 100, Defence 50, Max_HP 1000 and ST_Regen 30.
  // Resistances are left out there, so the 52 in the last row comes from the two buffs alone. Fire
  // and the boots change no Damage here; the halving by fire seen on a unit in battle is not part
  // of these terms.
  const Case cases[] = {
      {{{Shaman_BloodLust, 10}, {ArtifactCode::DashBoots}, {UnitStatus::Fire}}, Stat::Damage, 130},
      {{{BlackMage_DemonContract, 2}}, Stat::Damage, 150},
      {{{Axer_Berserker, 10}}, Stat::Damage, 130},
      {{{.code = Axer_RageBomb, .LV = 9, .Amount = 20}}, Stat::Damage, 130},
      {{{ArtifactCode::ComboRing, 0, 5}, {Thief_AttackInstinct, 9, 7}}, Stat::Damage, 157},
      {{{Sworder_SelfDEFUp, 5}, {GreatSworder_ShieldBreak, 10}}, Stat::Defence, 45},
      {{{Axer_BattleMotion, 3}, {Gunner_AllCriticalUp, 2}}, Stat::Critical_Percent, 26},
      {{{Boon::AllSPDUp, 3}}, Stat::ST_Regen, 63},
      {{{ArtifactCode::Feather2}, {WhiteMage_AngelContract}, {Boon::FloorBuffBlue, 5}}, Stat::ST_Regen, 6},
      {{{WhiteMage_AngelContractUp, 4}, {WhiteMage_AngelContract}, {Boon::FloorBuffBlue, 5}}, Stat::ST_Regen, 31.5f},
      {{{Shaman_FloorBuffGreen, 5}, {Shaman_FloorBuffRed, 5}}, Stat::ST_Regen, 9},
      {{{Shaman_FloorBuffUp, 1}, {Shaman_FloorBuffBlue, 5}}, Stat::ST_Regen, 25.5f},
      {{{ShieldSworder_HPUp, 2}}, Stat::Max_HP, 1300},
      {{{WhiteMage_AllRegUp, 5}, {BlackMage_AntiPoison, 1}}, Stat::Poison_Reg, 52},
  };
  const UnitStats record{.Damage = 100, .Defence = 50, .Max_HP = 1000, .ST_Regen = 30};
  for (const Case& c : cases) {
    // The unit stands at 400 of 1000, and Axer_Berserker at level 10 turns the 60% it has lost
    // into 30 more Damage.
    const UnitStats buffed = BuffedStats(record, Holding(c.buffs, 400), 5);
    EXPECT_NEAR(buffed.StatValue(c.stat), c.expected, 1e-3f) << c.buffs.back().code.text();
  }
  // With HP above the maximum nothing has been lost, and the bonus stops at 0 instead of going
  // negative.
  EXPECT_FLOAT_EQ(BuffedStats(record, Holding({{Axer_Berserker, 10}}, 1300), {}).Damage, 100);
}

TEST_F(BattleRules, CountsGrowUpToTheirCaps) {
  struct Case {
    BuffRequest request;
    // Empty means that the buff is not held yet, which differs from holding it with a count of 0.
    std::optional<int> held_count;
    int expected;
  };
  // A first Axer_Rage takes up this saved 7 and ignores the amount of 3 in its request. Once held,
  // it adds up: 24 + 3 stops at 26 for level 2.
  keys::Axer_Rage_Stack().Set(store, 7);
  const Case cases[] = {
      {{.code = ShieldSworder_ProtectShield, .amount = 2.9f}, 5, 2},
      {{.code = ArtifactCode::ComboRing, .amount = 1}, {}, 1},
      {{.code = ArtifactCode::ComboRing, .amount = 1}, 5, 5},
      {{.code = Axer_Rage, .level = 2, .amount = 3}, {}, 7},
      {{.code = Axer_Rage, .level = 2, .amount = 3}, 24, 26},
      {{.code = Gunner_WowShot}, 3, 4},
      {{.code = Thief_ElementalChange, .level = 3}, 0, 13},
      {{.code = Thief_ElementalChange, .level = 3}, 20, 26},
      {{.code = Thief_AttackInstinct, .level = 4, .amount = 10}, 8, 10},
  };
  for (const Case& c : cases) {
    const Buff buff{c.request.code, 0, c.held_count.value_or(0)};
    EXPECT_EQ(BuffCountAfter(c.request, c.held_count ? &buff : nullptr, store), c.expected) << c.request.code.text();
  }
}

TEST_F(BattleRules, ACastCarriesItsKindAndAilments) {
  std::map<AttackKind, int> kinds;
  // The three counts make 96 skills in all, so a new SkillCode has to be entered in one of them.
  for (const SkillCode code : AllOf<SkillCode>()) ++kinds[SetSkillType(SkillValuesAt(code, 1), {}, held).kind];
  EXPECT_EQ(kinds[AttackKind::WeaponAttack], 48);
  EXPECT_EQ(kinds[AttackKind::MagicAttack], 13);
  EXPECT_EQ(kinds[AttackKind::Magic], 35);

  Fighter user = Holding({{.code = Hammerer_UpgradePush, .Amount = 2}, {.code = Hammerer_ElecWeapon, .Amount = 4}});
  user.Tribe = UnitTribe::Vampire;
  // Whole StatusAmounts are compared, so an ailment too many fails as well. The held ElecWeapon
  // adds its 4 to the push but nothing to the shot, and the slash of this Vampire carries bleeding
  // for its Duration of 3.
  const auto amounts = [&](SkillCode code) {
    return SetSkillType({.Code = code, .LV = 5, .Duration = 3}, user, held).amounts;
  };
  EXPECT_EQ(amounts(Hammerer_Push), (StatusAmounts{.Stun = 2, .Elec = 4, .Push = 2}));
  EXPECT_EQ(amounts(Spearer_BigSlash_Fire), StatusAmounts{.Bleeding = 3});
  EXPECT_EQ(amounts(Gunner_GunShot3), StatusAmounts{});
  EXPECT_FLOAT_EQ(amounts(Sworder_BloodSlash).Blood, 150);
}

TEST(EnemyChoice, RollsFallIntoBands) {
  std::vector<int> picks;
  // The rolls sit on both sides of the borders 20/21, 60/61 and 90/91. The middle bands split once
  // more, since 21 and 60 differ and so do 61 and 90, but where they split is left open.
  for (const int roll : {1, 20, 21, 60, 61, 90, 91, 100}) picks.push_back(RollEnemySkillNo(UnitClass::WhiteMage, roll));
  EXPECT_THAT(picks, ElementsAre(9, 9, 3, 4, 5, 6, 8, 8));
}

TEST(EnemyChoice, SkillsMustSuitTheMoment) {
  const Buff poison{.code = UnitStatus::Poison, .color = BuffColor::Red};
  const Fighter self = Holding({poison}, 400);
  const Fighter hurt_ally = Holding({}, 100);
  const Fighter poisoned = Holding({poison});
  // The outlook points at the fighters above, so they must outlive it, and targets are compared by
  // address. A null ally is an empty slot.
  EnemyOutlook outlook{.self = self,
                       .allies = {&self, nullptr, &hurt_ally},
                       .foes = {&poisoned},
                       .living_allies = 2,
                       .living_foes = 1,
                       .floor = 9};

  for (const SkillCode code :
       {Sworder_BloodSlash, BlackMage_PoisonSnake, BlackMage_ManyPoison, Thief_PoisonWeapon, Axer_Slash}) {
    EXPECT_TRUE(PlanEnemySkill(code, outlook)) << EnumText(code);
  }
  for (const SkillCode code :
       {Sworder_AirSlash, GreatSworder_SelfATKUp, Archer_IceArrow, WhiteMage_AllCleaning, Hammerer_ElecAbsorption}) {
    EXPECT_FALSE(PlanEnemySkill(code, outlook)) << EnumText(code);
  }
  EXPECT_EQ(PlanEnemySkill(WhiteMage_OneCleaning, outlook)->target, &self);
  // The hurt ally is lower, at 100 HP, but this skill still picks the caster, while SacrificeHeal
  // goes to the ally.
  EXPECT_EQ(PlanEnemySkill(WhiteMage_OneRegenEnergy, outlook)->target, &self);
  EXPECT_EQ(PlanEnemySkill(WhiteMage_SacrificeHeal, outlook)->target, &hurt_ally);
  EXPECT_EQ(PlanEnemySkill(Archer_TargetArrow, outlook)->target, &poisoned);
  EXPECT_EQ(PlanEnemySkill(Archer_TargetArrow, outlook)->spare_points, 3);

  // Now two allies carry poison, and cleansing all replaces cleansing one. The floor changes in
  // the same step, so the results below hold for both changes together.
  outlook.allies[1] = &poisoned;
  outlook.floor = 10;
  EXPECT_FALSE(PlanEnemySkill(WhiteMage_OneCleaning, outlook));
  EXPECT_TRUE(PlanEnemySkill(WhiteMage_AllCleaning, outlook));
  EXPECT_TRUE(PlanEnemySkill(Archer_IceArrow, outlook));
}

TEST_F(BattleRules, EnemyStatsFollowFloorAndPower) {
  const auto enemy = [&](int floor, UnitClass unit_class, int power, bool boss = false) {
    // Writes the floor on every call, so it also works after HoldOnly has emptied the store.
    keys::Dungeon_Floor().Set(store, floor);
    return GetEnemyClass(store, {UnitTribe::Undead, unit_class, {UnitTribe::Undead, unit_class, boss}, power, boss},
                         false);
  };
  const Unit first = enemy(1, UnitClass::Sworder, 1);
  EXPECT_EQ(first.Behavior, 2);
  EXPECT_FLOAT_EQ(first.ST_Regen, 26.01f);
  EXPECT_FLOAT_EQ(first.Damage, 18.33f);
  EXPECT_FLOAT_EQ(first.Critical_Damage, 55.1f);
  EXPECT_FLOAT_EQ(first.HP, 612.5475f);
  EXPECT_FLOAT_EQ(first.Defence, 1.15f);
  EXPECT_FLOAT_EQ(first.DefenceWeapon_Percent, 7);

  const Unit deep = enemy(2500, UnitClass::Hammerer, 20);
  EXPECT_FLOAT_EQ(deep.Max_HP, 151'775);
  EXPECT_FLOAT_EQ(deep.Move_Reg, 90);
  EXPECT_FLOAT_EQ(deep.DefenceWeapon_Percent, 30);
  EXPECT_EQ(deep.Start_Behavior, 36);
  EXPECT_EQ(deep.Behavior, 10);

  const Unit boss = enemy(100, UnitClass::Shaman, 2, true);
  // Spelled out, this is (2150 + 390) * 1.3 = 3302.
  EXPECT_FLOAT_EQ(boss.Max_HP, (2150 + 1.5f * 2 * 130) * 1.3f);
  EXPECT_FLOAT_EQ(boss.Stun_Reg, 60);
  EXPECT_EQ(enemy(50, UnitClass::Shaman, 2).Start_Behavior, 2);

  HoldOnly({ArtifactCode::IceCloak, ArtifactCode::IceBoots, ArtifactCode::BlackMageRing});
  // Artifacts can push a resistance below zero; it is not held at 0.
  EXPECT_FLOAT_EQ(enemy(1, UnitClass::Sworder, 1).Freezing_Reg, -52);
}

TEST(WarmUp, ListsFollowClassTribeAndSlots) {
  const auto list = [](UnitSkinType skin, Side side, std::array<int, kSkillSlotCount> slots = {}) {
    std::vector<std::string_view> names;
    const Unit record{.SkinType = skin, .Tribe = skin.tribe, .Class = skin.unit_class, .SetSkill_No = slots};
    // The names are views and the effects are gone after the loop, so the views must refer to text
    // that lives longer than the list.
    for (const WarmUpEffect& effect : SkillWarmUpList(record, side)) names.push_back(effect.name);
    return names;
  };
  std::vector<std::size_t> enemy_counts;
  for (const UnitClass unit_class : AllOf<UnitClass>()) {
    enemy_counts.push_back(list({UnitTribe::Dragon, unit_class}, Side::Enemy).size());
  }
  // One count for each class, in the order of the enum; a new or moved class shifts the row.
  EXPECT_THAT(enemy_counts, ElementsAre(6, 7, 8, 10, 7, 9, 5, 6, 5, 5, 11, 5));
  EXPECT_THAT(list(UnitSkinType::Princess(UnitTribe::Human), Side::Player, {7, 9}), ElementsAre("Ani_WindBlade"));
  // Slots left at 0 add nothing, so the single filled slot gives the single effect.
  EXPECT_THAT(list({UnitTribe::Vampire, UnitClass::Sworder}, Side::Player, {9}), ElementsAre("Ani_Slash_Blue"));
  // An enemy goes by its class and look alone, whatever its slots hold.
  EXPECT_THAT(list(UnitSkinType::Princess(UnitTribe::Dragon), Side::Enemy, {6, 6, 6, 6, 6}),
              ElementsAre("Ani_Sprite_Slash_1", "Ani_Sprite_Slash_7", "Ani_Sprite_Slash_1", "Ani_Sprite_Slash_1",
                          "Ani_Sprite_Slash_7", "Ani_WindBlade"));
  EXPECT_THAT(list({UnitTribe::Human, UnitClass::GreatSworder}, Side::Enemy),
              ElementsAre("Ani_Sprite_Slash_7", "Ani_Attack_Up_Red", "Ani_Cyclone", "Ani_Sprite_Slash_7",
                          "Ani_Sprite_Slash_7", "Ani_EarthQuake"));
  const auto axer_circle = [](UnitTribe tribe) {
    // The call to at makes a list shorter than four entries throw, and the plain auto return
    // copies the effect out of the temporary list.
    return SkillWarmUpList({.Tribe = tribe, .Class = UnitClass::Axer}, Side::Enemy).at(3);
  };
  EXPECT_EQ(axer_circle(UnitTribe::Undead).name, "Ani_Ground_Circle_2");
  EXPECT_EQ(axer_circle(UnitTribe::Undead).color, kWhite);
  EXPECT_EQ(axer_circle(UnitTribe::Vampire).name, "Ani_Transfer");
  EXPECT_EQ(axer_circle(UnitTribe::Vampire).color, Color::Bytes(255, 0, 0, 200));

  std::set<std::string_view> flat_names;
  for (const WarmUpEffect& effect : FlatWarmUpList()) flat_names.insert(effect.name);
  // Names may repeat in the list: 124 entries share 77 names.
  EXPECT_EQ(FlatWarmUpList().size(), 124u);
  EXPECT_EQ(flat_names.size(), 77u);
}

}  // namespace
}  // namespace tormalune

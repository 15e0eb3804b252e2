/*
 * A unit is saved to the store, changed there through equipment, cosmetics and artifacts, and
 * loaded again to see what its stats become. Bonuses are worked out at load time in a fixed order:
 * equipment, grade bonus, sets, cosmetics, artifacts. The expected values are therefore built up
 * stage by stage, and a changed order shows as a different product. Other tests cover the caps of
 * each side, the stored keys, deletion and skill levels.
 */
#include "core/unit.h"

#include <gmock/gmock.h>

#include "core/keys.h"
#include "core/skill.h"
#include "core/weapon.h"

namespace tormalune {
namespace {

constexpr UnitSkinType kHumanSworder = {UnitTribe::Human, UnitClass::Sworder};

/// Unit 1 is a human of three stars: 120 damage, 18 defence, 1320 HP, 38 recovery and 185 steps.
class UnitRecord : public ::testing::Test {
 protected:
  UnitRecord() { Unit::Newcomer(1, kHumanSworder, 3, "Ada").Save(store_); }

  // Slot and set code are filled in here, whatever the caller gave, because saving writes to the
  // slot that the weapon names. The set code follows from the weapon code.
  void Wear(int slot, Weapon weapon) {
    weapon.Slot = WeaponSlot::Worn(1, slot);
    weapon.SetCode = Common::GetSetCode(weapon.Code);
    weapon.SaveWeapon(store_);
  }

  // The flag and the count are separate keys and have to move together. The count grows on each
  // call, so a code should be held only once per test.
  void Hold(ArtifactCode code) {
    keys::ArtifactHeld(code).Set(store_, true);
    keys::Artifact_Have_Count().Add(store_, 1);
  }

  // Both ends of the range are owned, and only for the skin of unit 1.
  void Own(CosmeticKind kind, int first, int last) {
    for (int no = first; no <= last; ++no) keys::CosmeticOwned(kind, kHumanSworder, no).Set(store_, true);
  }

  // Each call reads the store again, so a change made between two calls shows in the second.
  Unit Loaded() const { return Unit::Load(store_, 1); }

  Store store_;
};

TEST_F(UnitRecord, GainsItsStatsStageByStage) {
  EXPECT_FLOAT_EQ(Loaded().Damage, 120 * 1.04f);

  // Equipment comes before the grade bonus. A rune's option counts only while its slot is filled.
  Wear(kFrontHandSlot, {.Code = {WeaponType::Sword, 1},
                        .Value = 30,
                        .UpgradeValue = 3,
                        .Option = {Stat::Damage, {}, {}, {}, {}, Stat::Damage, Stat::Damage},
                        .OptionValue = {5, 0, 0, 0, 0, 10, 1000},
                        .Race = UnitTribe::Human,
                        .Race_Option = Stat::Damage,
                        .Race_Value = 4,
                        .Rune_Grade = {3, 0}});
  // The bonus of 1000 is for dragons, so it must not reach this human.
  Wear(kBackHandSlot,
       {.Code = {WeaponType::Sword, 1}, .Race = UnitTribe::Dragon, .Race_Option = Stat::Damage, .Race_Value = 1000});
  // The sword gives 30 + 3, its own option 5, the filled rune 16 and the matching tribe 4. That
  // makes 178, and 185.12 after the grade bonus.
  const float armed = (120 + 33 + 5 + 16 + 4) * 1.04f;
  EXPECT_FLOAT_EQ(Loaded().Damage, armed);

  // Sets come after it: eight pieces of L1 give experience, HP, critical chance and 100 x 0.57 damage.
  for (int slot = 1; slot <= kArmorSlotCount; ++slot) {
    // Slots count from 1 and the type list from 0. Eight pieces of 5 bring the 40 defence expected
    // below.
    Wear(slot, {.Code = {Common::GetUnitWeaponTypeList(UnitClass::Sworder)[slot - 1], 1}, .Value = 5});
  }
  const float health = 1320 * 1.04f + 450;
  EXPECT_FLOAT_EQ(Loaded().Defence, (18 + 40) * 1.04f);
  EXPECT_FLOAT_EQ(Loaded().Damage, armed + 57);
  EXPECT_FLOAT_EQ(Loaded().Max_HP, health);

  // A costume of 100 diamonds, a hair of 80 and a hat of 10.
  Own(CosmeticKind::Skin, 1, 1);
  Own(CosmeticKind::Hair, 1, 1);
  Own(CosmeticKind::Hat, 1, 1);
  // The costume adds 0.025 and the hair 0.016 as one sum, not one after the other. The hat's 0.002
  // goes to health, recovery and steps but not to damage.
  const float dressed = (armed + 57) * (1 + 0.025f + 0.016f);
  EXPECT_FLOAT_EQ(Loaded().Damage, dressed);
  EXPECT_FLOAT_EQ(Loaded().Max_HP, health * (1 + 0.025f + 0.016f + 0.002f));
  EXPECT_FLOAT_EQ(Loaded().ST_Regen, 38 * 1.002f);
  EXPECT_EQ(Loaded().Walk_Count, 186);

  // Artifacts add up; those of another class or tribe give nothing but count as held.
  for (const auto code : {ArtifactCode::DamagePendant, ArtifactCode::DecoSword, ArtifactCode::DecoAxe,
                          ArtifactCode::DragonEye, ArtifactCode::RunePyramid, ArtifactCode::RuneMetal}) {
    Hold(code);
  }
  // The shares are added before they multiply. The 0.06 fits one percent for each of the six held,
  // including the axe and the dragon eye that give this unit nothing else.
  EXPECT_FLOAT_EQ(Loaded().Damage, dressed * (1 + 0.15f + 0.25f + 0.06f));
  EXPECT_FLOAT_EQ(Loaded().DefenceWeapon_Percent, 15);
}

TEST_F(UnitRecord, CapsEachKindOfCosmetic) {
  Own(CosmeticKind::Hat, 1, 100);
  Own(CosmeticKind::Hair, 1, 23);
  Own(CosmeticKind::Skin, 1, 34);
  EXPECT_FLOAT_EQ(Loaded().Damage, 120 * 1.04f * 1.6f);
  // Hair and costumes together stop at 0.6 and hats at 0.3. Hats leave damage alone, hence 1.6
  // there and 1.9 here; for the steps, 185 x 1.3 is 240.5, taken up to 241.
  EXPECT_FLOAT_EQ(Loaded().Max_HP, 1320 * 1.04f * 1.9f);
  EXPECT_EQ(Loaded().Walk_Count, 241);
}

TEST_F(UnitRecord, CountsTheFormationForArtifacts) {
  Hold(ArtifactCode::ThreeSkull);
  Hold(ArtifactCode::PrincessHPCrown);
  Unit::Newcomer(2, UnitSkinType::Princess(UnitTribe::Undead), 1, "").Save(store_);
  const Unit benched = Loaded();
  // Both artifacts are held and unit 2 is saved before the first load, so its place in the
  // formation is the only difference between the two.
  keys::PositionUnitNo(3).Set(store_, 2);
  EXPECT_FLOAT_EQ(Loaded().Damage, benched.Damage * 1.1f);
  EXPECT_FLOAT_EQ(Loaded().Max_HP, benched.Max_HP * 1.25f);
}

TEST_F(UnitRecord, StaysTheLeaderThroughALoad) {
  Unit unit{.UnitNo = 1, .Leader_YN = true};
  unit.LoadInfo(store_);
  // A second load must start from the stored values again; otherwise the leader's factor of 1.3
  // would be applied twice.
  unit.LoadInfo(store_);
  EXPECT_TRUE(unit.Leader_YN);
  EXPECT_FLOAT_EQ(unit.Max_HP, 1320 * 1.3f * 1.04f);
}

TEST_F(UnitRecord, DoublesTheTribeBonusOfAPrincess) {
  UnitKeys(1).SkinType().Set(store_, UnitSkinType::Princess(UnitTribe::Human));
  // Only the skin type is rewritten, so the ten steps above 185 come from the load and not from
  // the saved record.
  EXPECT_EQ(Loaded().Walk_Count, 195);
}

TEST_F(UnitRecord, IsCappedBySide) {
  Unit wild{{.Max_HP = 100,
             .ST_Regen = 150,
             .Critical_Percent = 120,
             .DefenceWeapon_Percent = 47.5f,
             .Stun_Reg = 130,
             .Move_Reg = -5,
             .Start_Behavior = 36,
             .Max_Behavior = 25}};
  // These two belong to the unit itself and not to its base stats, which the inner braces above
  // fill.
  wild.HP = 200;
  wild.Behavior = 36;

  Unit player = wild;
  player.CheckMaxStat(Side::Player);
  // Move_Reg is not listed, so it must have risen from -5 to its default. Recovery keeps its 150
  // on this side, while the starting behavior comes down to the maximum of 25.
  EXPECT_EQ(static_cast<UnitStats>(player), (UnitStats{.Max_HP = 100,
                                                       .ST_Regen = 150,
                                                       .Critical_Percent = 100,
                                                       .DefenceWeapon_Percent = 47.5f,
                                                       .Stun_Reg = 100,
                                                       .Start_Behavior = 25,
                                                       .Max_Behavior = 25}));
  EXPECT_EQ(player.HP, 100);

  Unit enemy = wild;
  enemy.CheckMaxStat(Side::Enemy);
  // The enemy's limits differ: critical chance may pass 100, but stun resistance stops at 90 and
  // DefenceWeapon_Percent at 30. The starting behavior stays at 36 although the maximum falls to
  // 20.
  EXPECT_EQ(static_cast<UnitStats>(enemy), (UnitStats{.Max_HP = 100,
                                                      .ST_Regen = 100,
                                                      .Critical_Percent = 120,
                                                      .DefenceWeapon_Percent = 30,
                                                      .Stun_Reg = 90,
                                                      .Start_Behavior = 36,
                                                      .Max_Behavior = 20}));
  EXPECT_EQ(enemy.Behavior, 20);
}

TEST_F(UnitRecord, LivesUnderItsFortyTwoKeys) {
  // The whole store is counted, so a key that saving adds or drops changes this number.
  EXPECT_EQ(store_.Keys().size(), 42);
  EXPECT_EQ(store_.GetString("Unit_1_SkinType"), "Human_Sworder");
  EXPECT_EQ(store_.GetInt("Unit_1_SetSkill_5_No"), 5);
  EXPECT_EQ(store_.GetInt("Unit_1_Skill_12_LV"), 1);
  EXPECT_TRUE(store_.HasKey("Unit_1_TypedName"));
}

TEST_F(UnitRecord, LoadsEmptyOnceDeleted) {
  Wear(kFrontHandSlot, {.Code = {WeaponType::Sword, 1}, .Value = 30});
  Loaded().Delete(store_);
  EXPECT_EQ(UnitKeys(1).Name().Get(store_), "Ada");
  // The name stays in the store, yet the loaded unit is blank apart from its number. The sword put
  // on before must not add damage either.
  EXPECT_EQ(Loaded(), Unit{.UnitNo = 1});
}

TEST_F(UnitRecord, GetsNothingFromADeletedWeapon) {
  const Unit unarmed = Loaded();
  Wear(kFrontHandSlot, {.Code = {WeaponType::Sword, 1}, .Value = 30, .Option = {Stat::Max_HP}, .OptionValue = {99}});
  Weapon::Load(store_, WeaponSlot::Worn(1, kFrontHandSlot)).DeleteWeapon(store_);
  EXPECT_EQ(Loaded(), unarmed);
}

TEST_F(UnitRecord, LoadsSkillsAtTheLevelOfItsSide) {
  UnitKeys(1).Skill_LV(4).Set(store_, 7);
  const auto skill = [this](int no, Side side, int power = 0) {
    Skill loaded;
    loaded.LoadSkillInfo(store_, Loaded(), no, side, power);
    return loaded;
  };
  EXPECT_EQ(skill(4, Side::Player).LV, 7);
  EXPECT_EQ(skill(4, Side::Enemy, 3).LV, 3);
  EXPECT_EQ(skill(4, Side::Enemy, 20).LV, 10);
  // An enemy's power counts in tenths of the maximum level: 3 of 10 on a maximum of 5 is 1.5,
  // taken up to 2. On a maximum of 10 it is simply 3.
  EXPECT_EQ(skill(5, Side::Enemy, 3).LV, 2);  // Of a maximum of 5.

  Hold(ArtifactCode::SkillLVAll);
  Hold(ArtifactCode::SkillLVSworder);
  Hold(ArtifactCode::SkillLVArcher);
  // The maximum rises from 10 to 12. The archer's artifact is held too but adds nothing for a
  // sworder.
  EXPECT_EQ(skill(4, Side::Player).Max_LV, 12);
  for (const int missing : {0, 11}) {
    EXPECT_TRUE(skill(missing, Side::Player).empty());
    // The artifacts that raise the maximum must not lift a missing skill above 0.
    EXPECT_EQ(skill(missing, Side::Player).Max_LV, 0);
  }
}

}  // namespace
}  // namespace tormalune

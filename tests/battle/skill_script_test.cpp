/*
 * Casts sword skills in a fresh BattleGame for each case and checks what the battle looks like
 * after a set time. A test arranges the sides, casts, lets game time pass with Wait or Step, then
 * compares HP, position, buffs or effect nodes. Damage falls while time passes, so a check placed
 * right after a cast sees only what the cast itself changed.
 */
#include "battle/battle_fixture.h"

namespace tormalune {
namespace {

using enum SkillCode;

struct DamageCase {
  SkillCode code;
  int level;
  Side side;
  /// The HP that the front, middle and back foe lose to a user of 100 damage who starts at the back.
  std::array<float, kPartySize> losses;
  // False for a skill that leaves its user in place, as in the AirSlash row, where the user must
  // still stand at the back afterwards.
  bool steps_to_front = true;
};

constexpr DamageCase kDamageCases[] = {
    {Sworder_Slash, 5, Side::Player, {150, 0, 0}},
    {Sworder_BloodSlash, 5, Side::Player, {150, 0, 0}},
    {Sworder_BloodSlash, 5, Side::Enemy, {250, 0, 0}},
    {Sworder_AirSlash, 2, Side::Enemy, {120, 120, 120}, false},
    {Sworder_ComboSlash, 0, Side::Player, {100, 0, 0}},
    {Sworder_ComboSlash, 2, Side::Enemy, {340, 0, 0}},
    {Sworder_TripleSlash, 10, Side::Player, {600, 600, 600}},
    {Sworder_TripleElecSlash, 10, Side::Enemy, {580, 580, 580}},  // Shocked by the first cut.
    {Sworder_WindBlade, 5, Side::Player, {600, 600, 600}},
    {Sworder_WindBlade, 5, Side::Enemy, {750, 750, 750}},
};

TEST(SkillScripts, DealTheirDamageAndEnd) {
  for (const DamageCase& c : kDamageCases) {
    SCOPED_TRACE(ToString(c.code) + (c.side == Side::Player ? " of the party" : " of an enemy"));
    BattleGame game;
    game.Arrange();
    Unit_Cntr& user = *game.battle().side(c.side).At(kBack);
    game.Cast(user, c.code, c.level);
    game.Wait(3);
    for (std::size_t i = 0; i < c.losses.size(); ++i) {
      EXPECT_NEAR(HpLost(*user.foes().At(kFormationSlots[i])), c.losses[i], 0.1f);
    }
    EXPECT_EQ(user.Position, c.steps_to_front ? kFront : kBack);
    EXPECT_FALSE(user.skills.IsBusy());
    EXPECT_FALSE(game.battle().EnemyTeamAttackUnit);
    game.ExpectNothingMissing();
  }
}

TEST(SkillScripts, AnEnemysEffectsAreMirrored) {
  BattleGame game;
  game.Arrange();
  game.Cast(game.Foe(), Sworder_Slash);
  // The ally must be unhurt after twelve steps, and the arc must be there after the thirteenth,
  // which pins the timing of the swing.
  game.Step(12);
  EXPECT_EQ(HpLost(game.Ally()), 0);
  game.Step();
  const Node* arc = game.Foe().Find("Ani_Sprite_Slash_1");
  ASSERT_TRUE(arc);
  EXPECT_NEAR(arc->position.x, -2, 1e-4f);
  EXPECT_EQ(arc->scale, (Vec2{-3, 5}));
  EXPECT_FLOAT_EQ(arc->rotation, -25);
}

TEST(SkillScripts, AComboBreaksOffWhenItsUserIsPushedBack) {
  BattleGame game;
  game.Arrange();
  game.Cast(game.Ally(), Sworder_ComboSlash, 3);
  game.Wait(0.6f);
  game.Ally().statuses.Push(1);
  game.Wait(2);
  EXPECT_FLOAT_EQ(HpLost(game.Foe()), 140);
}

TEST(SkillScripts, ASureCriticalIsSpentOnlyOnAnAttackAndReachesItsSecondStage) {
  BattleGame game;
  game.Arrange();
  Unit_Cntr& user = game.Ally();
  user.buffs.AddBuff({.code = Sworder_NextCritical, .duration = 20, .amount = 1});
  game.Cast(user, Sworder_ComboSword);
  game.Wait(1);
  EXPECT_TRUE(user.HasBuff(Sworder_ComboSword));
  game.Cast(user, Sworder_WindBlade, 0);
  EXPECT_FALSE(user.HasBuff(Sworder_NextCritical));
  game.Wait(0.5f);
  // Resetting the user's skill must not strip the critical from a second stage already under way:
  // level 0 still reaches the 600 that level 5 deals without one in the table.
  user.skills.ResetSkill();
  game.Wait(1);
  EXPECT_FLOAT_EQ(HpLost(game.Foe(kBack)), 600);
}

TEST(SkillScripts, TheDemonsContractCostsHpButBreaksRatherThanKill) {
  BattleGame game;
  game.Arrange();
  Unit_Cntr& user = game.Ally();
  user.buffs.AddBuff({.code = BlackMage_DemonContract, .duration = 20});
  user.HP = 50;
  game.Cast(user, Sworder_Slash);
  EXPECT_FLOAT_EQ(UnitKeys(1).HP().Get(game.store()), 45);
  // Only 0.05 HP lies above the floor of 1, so this cast leaves exactly 1 and ends the contract,
  // where the cast before took 5 of 50.
  user.HP = 1.05f;
  game.Cast(user, Sworder_Slash);
  EXPECT_EQ(user.HP, 1);
  EXPECT_FALSE(user.HasBuff(BlackMage_DemonContract));
}

}  // namespace
}  // namespace tormalune

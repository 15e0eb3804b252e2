/*
 * Effects are requested by name from a player that builds them or takes them from a pool, places
 * them in a scene and takes them back when their time is over. The tests drive the game clock in
 * steps and watch the scene nodes, whose addresses tell whether an object was reused. Since a
 * reused node carries the state of its last play, many tests play an effect twice and check that
 * tint, scale, mirroring and attachment start afresh. The last test runs through the whole
 * catalogue.
 */
#include "effects/ani_manager.h"

#include "appearance/figure.h"
#include "core/keys.h"
#include "effects/effect_catalogue.h"
#include "platform/audio.h"
#include "platform/scene.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

using ::testing::UnorderedElementsAre;

// The tolerance absorbs rounding from nested transforms. It serves positions, scales and
// directions alike, as only x and y are read.
MATCHER_P2(IsNear, x, y, "") { return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3; }

class EffectPlayerTest : public ::testing::Test {
 protected:
  // The unit stands away from the origin so that world and local coordinates cannot be mistaken
  // for each other.
  EffectPlayerTest() { unit.position = {-8, -4}; }

  // The game comes first because the nodes and the player below are all taken from its scene.
  TestGame game;
  Node& world = game.scene().world();
  Node& unit = world.Add("Unit_1");
  Ani_Manager_Cntr player{game.scene()};
};

TEST_F(EffectPlayerTest, PlacesAnEffectByItsRequestOrByTheDefaults) {
  const Node* plain = player.CallAni({.name = "Ani_Mine"});
  EXPECT_EQ(plain->parent(), &world);
  EXPECT_THAT(plain->WorldPosition(), IsNear(0, 0));
  EXPECT_THAT(plain->scale, IsNear(0.5, 0.5));

  const Node* placed =
      player.CallAni({.name = "Ani_Mine", .position = {2, 1}, .scale = {-3, 5}, .rotation = 25, .parent = &unit});
  EXPECT_EQ(unit.Find("Ani_Mine"), placed);
  EXPECT_TRUE(placed->IsShown());
  // The requested position is in world coordinates even under a parent: beneath the unit at (-8,
  // -4) the effect still stands at (2, 1).
  EXPECT_THAT(placed->WorldPosition(), IsNear(2, 1));
  EXPECT_THAT(placed->scale, IsNear(-3, 5));
  EXPECT_EQ(placed->rotation, 25);
}

TEST_F(EffectPlayerTest, RefusesUnknownNamesAndBloodInSafeMode) {
  const int objects = world.ChildCount();
  keys::SafeMode().Set(game.store(), 1);
  for (const char* name : {"", "Ani_SkillDamage_Bounce", "ani_mine", "Ani_Blood_1"}) {
    EXPECT_EQ(player.CallAni({.name = name}), nullptr) << name;
  }
  // A refusal must not leave a half-built node behind. Only the blood effect is tried again below,
  // which ties its refusal to safe mode.
  EXPECT_EQ(world.ChildCount(), objects);

  keys::SafeMode().Set(game.store(), 0);
  EXPECT_NE(player.CallAni({.name = "Ani_Blood_1"}), nullptr);
}

TEST_F(EffectPlayerTest, GivesTimedEffectsBackAfterTheirWaitInGameTime) {
  const std::pair<const char*, int> waits_in_steps[] = {
      {"Ani_Sprite_Slash_2", 6}, {"Ani_IcePunch", 15}, {"Ani_ElecAbsorption", 48}, {"Ani_Orbital", 240}};
  for (const auto& [name, steps] : waits_in_steps) {
    const Node* effect = player.CallAni({.name = name, .parent = &unit});
    game.clock().SetTimeScale(0);
    // With time stopped, the full wait may pass without counting. Afterwards the effect must last
    // for one step less than its wait and go on the next; 240 steps are 4 seconds.
    game.Step(steps);
    game.clock().SetTimeScale(1);
    game.Step(steps - 1);
    EXPECT_TRUE(effect->IsShown()) << name;
    game.Step();
    EXPECT_FALSE(effect->IsShown()) << name;
    EXPECT_EQ(unit.ChildCount(), 0) << name;
  }
}

TEST_F(EffectPlayerTest, ReusesTheObjectGivenBackLastAndSkipsDestroyedOnes) {
  Node* first = player.CallAni({.name = "Ani_Hit_12"});
  Node* second = player.CallAni({.name = "Ani_Hit_12"});
  Node& doomed = world.Add("Enemy_1");
  player.CallAni({.name = "Ani_Hit_12", .parent = &doomed});
  doomed.Destroy();
  game.Wait(0.3f);
  // Three effects ran, but the one under the destroyed enemy went with its parent and must not be
  // counted.
  EXPECT_EQ(player.PooledCount("Ani_Hit_12"), 2);

  first->Destroy();
  // The second object came back last, so it goes out first. The next call finds only the destroyed
  // one in the pool, passes over it and builds a new node.
  EXPECT_EQ(player.CallAni({.name = "Ani_Hit_12"}), second);
  EXPECT_TRUE(player.CallAni({.name = "Ani_Hit_12"})->IsShown());
  EXPECT_EQ(player.PooledCount("Ani_Hit_12"), 0);
}

TEST_F(EffectPlayerTest, AnEarlyGiveBackIsNotRepeatedByItsTimerOrByASecondCall) {
  Node* effect = player.CallAni({.name = "Ani_ElecAbsorption", .parent = &unit});
  game.Wait(0.4f);
  EXPECT_TRUE(player.UncallAniUnder(unit, "Ani_ElecAbsorption"));
  EXPECT_FALSE(player.UncallAniUnder(unit, "Ani_ElecAbsorption"));
  // The effect is already back, so this call must not put it into the pool again; two entries
  // would hand one node to two callers.
  player.UncallAni("Ani_ElecAbsorption", effect);
  EXPECT_EQ(player.PooledCount("Ani_ElecAbsorption"), 1);

  ASSERT_EQ(player.CallAni({.name = "Ani_ElecAbsorption"}), effect);
  // The first play's timer was due 0.4 seconds after this new call. At 0.6 the effect must still
  // be there, and it ends at its own 0.8.
  game.Wait(0.6f);
  EXPECT_TRUE(effect->IsShown());
  game.Wait(0.2f);
  EXPECT_EQ(player.PooledCount("Ani_ElecAbsorption"), 1);
}

TEST_F(EffectPlayerTest, ThePoolTrustsTheNameOfAGiveBack) {
  Node* effect = player.CallAni({.name = "Ani_Fire", .parent = &unit});
  // A name without a pool cannot take the effect in, so it only moves from the unit to the world
  // and stays visible.
  player.UncallAni("Ani_Unknown", effect);
  EXPECT_EQ(effect->parent(), &world);
  EXPECT_TRUE(effect->IsShown());

  // It lacks the child that its new name tints and fades, yet it plays and comes back.
  player.UncallAni("Ani_Blood", effect);
  EXPECT_EQ(player.CallAni({.name = "Ani_Blood"}), effect);
  game.Wait(0.5f);
  EXPECT_EQ(player.PooledCount("Ani_Blood"), 1);
}

TEST_F(EffectPlayerTest, AGiveBackUnpinsTheEffect) {
  auto& figure = unit.Add<Figure>("Figure");
  Node* effect = player.CallAni({.name = "Ani_Confusion", .parent = &unit});
  // The effect now follows the bone, and the mirrored scale goes to its child, not to the effect's
  // own node.
  figure.FollowerBone(effect, "head", {0.5f, 1.5f}, {-2, 2});
  EXPECT_THAT(effect->Find("Confusion")->scale, IsNear(-2, 2));
  player.UncallAni("Ani_Confusion", effect);

  player.CallAni({.name = "Ani_Confusion", .position = {3, 3}});
  // Two steps give a leftover attachment the time to pull the effect off its requested place.
  game.Step(2);
  EXPECT_THAT(effect->WorldPosition(), IsNear(3, 3));
  EXPECT_THAT(effect->Find("Confusion")->scale, IsNear(1, 1));
}

TEST_F(EffectPlayerTest, SlashesGrowAndFadeFromTheTintsAlpha) {
  const std::pair<const char*, Vec2> end_scales[] = {{"Ani_Sprite_Slash_15", {0.7f, 0.7f}},
                                                     {"Ani_Sprite_Slash_1", {1.5f, 1.5f}},
                                                     {"Ani_Sprite_Slash_7", {0.6f, 0.6f}},
                                                     {"Ani_Sprite_Slash_4", {0.5f, 0.5f}}};
  for (const auto& [name, end] : end_scales) {
    const Node* slash = player.CallAni({.name = name, .color = {1, 0, 0, 0.6f}});
    // The fade starts at the tint's alpha of 0.6 and not at full opacity.
    EXPECT_EQ(slash->opacity, 0.6f) << name;
    game.Wait(0.2f);
    EXPECT_THAT(slash->scale, IsNear(end.x, end.y)) << name;
    EXPECT_EQ(slash->opacity, 0) << name;
  }
}

TEST_F(EffectPlayerTest, ATintedChildFadesToATraceAndStartsAfreshNextTime) {
  const Node* child = player.CallAni({.name = "Ani_Energy10", .color = {0, 0, 1, 1}})->Find("Energy10");
  EXPECT_EQ(child->color, (Color{0, 0, 1, 1}));
  game.Wait(0.5f);
  // This child stops at 0.2 rather than vanishing. The next play must bring back colour, opacity
  // and scale, since the same node is used again.
  EXPECT_FLOAT_EQ(child->opacity, 0.2f);
  EXPECT_THAT(child->scale, IsNear(0.5, 0.5));

  player.CallAni({.name = "Ani_Energy10"});
  EXPECT_EQ(child->color, kWhite);
  EXPECT_EQ(child->opacity, 1);
  EXPECT_THAT(child->scale, IsNear(1, 1));
}

TEST_F(EffectPlayerTest, BulletsFlyToTheirTargetAndShowAgainWhenReused) {
  const Node* in_world = player.CallAni({.name = "Ani_Bullet_2", .parent = &unit, .target = {10, 2}});
  const Node* local = player.CallAni({.name = "Ani_Bullet_12", .parent = &unit, .target = {10, 2}});
  game.Wait(0.1f);
  EXPECT_THAT(in_world->WorldPosition(), IsNear(10, 2));
  // The two bullets read their target differently. The first takes (10, 2) as a world position,
  // the second adds it to the unit's place: (-8 + 10, -4 + 2) is (2, -2).
  EXPECT_THAT(local->WorldPosition(), IsNear(2, -2));
  EXPECT_EQ(in_world->opacity, 0);

  ASSERT_EQ(player.CallAni({.name = "Ani_Bullet_2"}), in_world);
  // The bullet was invisible on arrival, so reuse has to restore its opacity.
  EXPECT_EQ(in_world->opacity, 1);
}

TEST_F(EffectPlayerTest, BulletsPointAlongTheirTravelAndFlamesAwayFromTheCaster) {
  // The heading is read from the painting's final transform, so rotation and mirroring by any node
  // above it are included.
  const auto heading = [&](const EffectRequest& request) {
    const Node* painting = player.CallAni(request)->Child(0).Find("Unscaled/Upright/Painting");
    return Direction(AngleOf(painting->WorldTransform().x_axis));
  };
  // From (3, 0) to (0, 4) the way is (-3, 4), which has length 5 and so gives (-0.6, 0.8).
  EXPECT_THAT(heading({.name = "Ani_Bullet_4", .position = {3, 0}, .target = {0, 4}}), IsNear(-0.6, 0.8));
  for (const float mirror : {1.0f, -1.0f}) {
    // The flame stands to the left of its caster and must point left whether or not its scale is
    // mirrored.
    EXPECT_THAT(heading({.name = "Ani_RedFlame", .position = {-12, 0}, .scale = {3 * mirror, 3}, .parent = &unit}),
                IsNear(-1, 0));
  }
}

TEST_F(EffectPlayerTest, AnUnmirroredSwingIsPaintedTowardsTheFoesOfEitherSide) {
  // The right side comes a second time after the left, so a mirroring left over from the pooled
  // node would show.
  for (const float side : {1.0f, -1.0f, 1.0f}) {
    unit.position.x = 8 * side;
    Node* swing = player.CallAni({.name = "Ani_Sprite_Slash_4",
                                  .position = {8 * side + 2, 0},
                                  .scale = {3, 3},
                                  .rotation = 90,
                                  .parent = &unit});
    const Affine painted = swing->Child(0).WorldTransform();
    // The request lies 2 to the right of the unit. On the left side that is -8 + 2 = -6; on the
    // right the offset is turned round, giving 8 - 2 = 6.
    EXPECT_THAT(painted.Apply({0, 0}), IsNear(6 * side, 0));
    // On the left, (1, -1) scaled by 3 and turned by 90 degrees is (3, 3), which lands at (-3, 3).
    // The right side must be its mirror image.
    EXPECT_THAT(painted.Apply({1, -1}), IsNear(3 * side, 3));
    player.UncallAni("Ani_Sprite_Slash_4", swing);
  }
}

TEST_F(EffectPlayerTest, EachGasCloudDrawsOverTheLastAndKeepsItsOwnName) {
  EXPECT_EQ(player.CallAni({.name = "Ani_BloodShot"})->sorting_order, 1001);
  Node* ice = player.CallAni({.name = "Ani_IceShot"});
  // The two clouds share one counter for their drawing order but keep separate names and pools.
  EXPECT_EQ(ice->sorting_order, 1002);
  EXPECT_EQ(ice->name(), "Ani_IceShot");
  player.UncallAni("Ani_IceShot", ice);
  EXPECT_EQ(player.PooledCount("Ani_IceShot"), 1);
  EXPECT_EQ(player.PooledCount("Ani_BloodShot"), 0);
}

TEST_F(EffectPlayerTest, TheOrbitalLaserSharesOnePoolAndIsSilentInAWarmUp) {
  keys::EffectVolume().Set(game.store(), 0.25f);
  // A play under a node named Effect has to be as silent as the No_Sound name below. Both use the
  // same laser, so silence must not stick to it.
  const Node* laser = player.CallAni({.name = "Ani_Orbital", .parent = &world.Add("Effect")});
  game.Wait(4);
  EXPECT_EQ(player.CallAni({.name = "Ani_Orbital_No_Sound"}), laser);
  EXPECT_EQ(laser->name(), "Ani_Orbital");
  game.Wait(4);
  EXPECT_TRUE(game.audio().History().empty());

  EXPECT_EQ(player.CallAni({.name = "Ani_Orbital"}), laser);
  game.Wait(4);
  // The ordinary call is the only one of the three plays that is heard, and each sound takes its
  // volume from the store.
  ASSERT_EQ(game.audio().History().size(), 3u);
  for (const PlayedSound& sound : game.audio().History()) EXPECT_EQ(sound.volume, 0.25f) << sound.path;
  game.ExpectNothingMissing();
}

TEST_F(EffectPlayerTest, EveryEffectHasItsPicturesAndChildrenAndOnlyTheLastingOnesStay) {
  ASSERT_EQ(EffectRecipes().size(), 126u);
  for (const EffectRecipe& recipe : EffectRecipes()) {
    // All effects hang under the unit, so whatever remains among its children after ten seconds is
    // what does not end by itself. A new lasting effect must join the list below, and any new
    // recipe changes the count above.
    const Node* effect = player.CallAni({.name = recipe.name, .parent = &unit});
    for (const std::string_view child : recipe.tinted) {
      EXPECT_TRUE(child.empty() || child == kWholeEffect || effect->Find(child)) << recipe.name << " lacks " << child;
    }
  }
  game.Wait(10);
  std::vector<std::string> staying;
  for (const auto& effect : unit.children()) staying.push_back(effect->name());
  EXPECT_THAT(staying,
              UnorderedElementsAre("Ani_AngelContract", "Ani_AngelWing", "Ani_Bleeding", "Ani_Bleeding2",
                                   "Ani_BloodShot", "Ani_Confusion", "Ani_CrystalShield", "Ani_DemonWing", "Ani_Elec",
                                   "Ani_Fire", "Ani_FloorBuffBlue", "Ani_FloorBuffGreen", "Ani_FloorBuffRed",
                                   "Ani_IceShot", "Ani_InvinShield", "Ani_Poison", "Ani_ProtectShield"));
  game.ExpectNothingMissing();
}

}  // namespace
}  // namespace tormalune

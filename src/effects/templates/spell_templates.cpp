/*
 * Paints the larger attacks and spells, from blasts over a whole side to bolts and thrown
 * projectiles. Longer scenes have functions of their own and shorter ones are written straight
 * into the table, which SpellTemplates hands out as a view. Many scenes are staged with During: a
 * flight or a gathering fills the first share of the life, and the hit takes over where it ends or
 * slightly before. Sizes and offsets are tuned to the slots of a side, so changes to the slot gap
 * or the side's box reach several spells at once.
 */
#include "effects/effect_catalogue.h"
#include "effects/effect_template.h"
#include "effects/painters.h"

namespace tormalune::fx {
namespace {

/// From the middle slot of a side to its back slot. The front one is as far the other way, and as much lower.
constexpr Vec2 kSlotGap{4.75f, -0.75f};
/// A box around all three figures of a side.
constexpr Vec2 kSide{13, 5};

/// The same thing on each slot of a side, from the front to the back, a little later each time.
Painting OnEachSlot(const Painting& one) {
  // The three windows are equally long, 0.7 each, and begin 0.15 apart, so the copies play at the
  // same pace. A During around the result scales the stagger too: within 0 to 0.45 the copies
  // start at 0, 0.0675 and 0.135.
  return one.At(-kSlotGap.x, kSlotGap.y).During(0, 0.7f) + one.During(0.15f, 0.85f) +
         one.At(kSlotGap.x, kSlotGap.y).During(0.3f, 1);
}

Painting EarthQuake() {
  // The spikes start at 0.7 of their width and 0.1 of their height, so they shoot from 0.7 to 7
  // units tall while hardly widening. The rocks are thrown from a strip as wide as the whole side.
  const Painting ground = Hold("crack", kFire, 19).OnFloor() + Ring(kSand, 22).OnFloor() +
                          OnEachSlot(Glow(kFire, 9).At(0, 2) + Hold("spikes", kSand, 6.4f, 7).From(0.7f, 0.1f) +
                                     Smoke(kSand, 4, 2.2f, 2.6f)) +
                          Debris("rock", kStone, 14, 1.1f, 6, kSide.x);
  // One shift at the end lowers the whole scene, so the parts above can be placed relative to the
  // ground.
  return ground.At(0, -4.3f);
}

Painting Cyclone() {
  // A faint, steady tornado lies under the flickering one, so the body never vanishes as the upper
  // picture restarts and mirrors 14 times. Fades count over the stroke's whole length and not per
  // repeat, so the flicker fades in and out only once.
  return Ring(kWind, 16).OnFloor() + Hold("swirl", kWind, 15).Spinning(900).OnFloor() +
         Hold("tornado", kWind, 12, 11.5f).Alpha(0.45f) +
         Still("tornado", kWind, 13, 11).From(0.9f, 0.97f).Flickering(14).Fading(0.08f, 0.25f) +
         Hold("swirl", kPearl, 16).Spinning(1080).Flat().At(0, 5) + Debris("rock", kStone, 10, 0.8f, 8, 6);
}

Painting WindBlade() {
  // Starting left of the middle, the blades fly right and down. The mirrored copy starts at x =
  // 3.5 and flies left, so the two streams cross.
  const Painting blades = Volley("crescent", kWind, 7, 4.6f, {8, 5}, {7, -2}).At(-3.5f, 0.5f);
  return Glow(kWind, 20, 11) + Hold("swirl", kWind, 14, 14).Spinning(-720).Flat() + blades + blades.Mirrored() +
         Rising("spark", kWind, 12, 1.6f, kSide, 1);
}

Painting Flamethrower(Color hue) {
  // The stream runs along the positive x axis and relies on the template's aim to point it. At `x`
  // = 10 flames linger from 0.2 to 0.9, well after the stream ends at 0.55.
  const Painting stream = Glow(hue, 22, 9).At(5, -0.6f) + Jet("fireball", hue, 46, 5, 15.5f).At(-2.4f, -0.4f) +
                          Volley("spark", hue, 14, 0.9f, {2, 4}, {13, 0.5f});
  return stream.During(0, 0.55f) + Rising("flame", hue, 9, 1.7f, {6, 2}, 2.5f).At(10, -3).During(0.2f, 0.9f);
}

// The orbital laser gathers for 1.5 s, burns until 2.5 s and has died down by 4 s.
constexpr EffectSoundCue kOrbitalSounds[] = {
    {kOrbitalSoundChildren[0], "Orbital_Laser", 1.5f},
    {kOrbitalSoundChildren[1], "Orbital_Laser_Charge", 0},
    {kOrbitalSoundChildren[2], "Orbital_Laser_Stop", 2.4f},
};

/// It is asked for in the sky, a little short of the foes' middle slot.
Painting Orbital() {
  // This is 1.5 s of the 4 s given above, the moment of the first sound cue. Move the two
  // together, or the blast and its sound drift apart.
  constexpr float kFires = 0.375f;
  constexpr float kStops = 0.65f;
  // The origin hangs in the sky, so whatever belongs on the ground is lowered by this much.
  constexpr float kGround = -9.4f;
  constexpr float kToMiddleSlot = 2.4f;
  // The sigil and the reticle last until the laser stops, while the gathering ends as it fires.
  // The orb's Moving(0, 0, Ease::InQuad) moves nothing: it is there for the ease, which also
  // governs growth, so the orb swells slowly at first and then ever faster.
  const Painting charge = Hold("sigil", kIce, 13).Spinning(480).Flat().At(0, 1).During(0, kStops) +
                          (Gather("streak", kIce, 36, 2.2f, 6) +
                           Still("orb", kIce, 5).From(0.1f, 0.1f).Moving(0, 0, Ease::InQuad) + Crackle(kVolt, 5, 12))
                              .At(0, 1)
                              .During(0, kFires) +
                          Hold("reticle", kIce, 17).Spinning(-200).OnFloor().At(0, kGround).During(0.05f, kStops);
  // The blast is laid out around its own point on the ground. The bolts stand one slot gap to
  // either side, and their 10 and 9 flickers keep them from striking in step.
  const Painting blast = Glow(kIce, 34, 22) + Beam(kIce, 10, 26) + Ring(kIce, 18).Flickering(4).Flat() +
                         Pop("burst", kIce, 13, 6).Flickering(8) + Bolt(kVolt, 13).Flickering(10).At(-kSlotGap.x, 0) +
                         Bolt(kVolt, 13).Flickering(9).At(kSlotGap.x, 0) + Debris("rock", kStone, 16, 1, 7, 10);
  const Painting embers = Hold("crack", kIce, 16).OnFloor() + Rising("spark", kIce, 18, 1, {12, 2}, 6);
  // The embers start at 0.55, before the blast ends at 0.65, so the ground is not bare in between.
  // The last shift carries sky and ground parts alike to the middle slot.
  return (charge + (blast.During(kFires, kStops) + embers.During(0.55f, 1)).At(0, kGround)).At(kToMiddleSlot, 0);
}

Painting Contract() {
  // The parts go to three children of the effect object: the light to the default one, the circle
  // with its rising rings to kMagicCircleChild, and the pillar, sparks and final impact to
  // "Start". The ring climbs 24 units three times over, since each flicker repeats the travel.
  return (Bold(Hold("glow", kHex, 12)).OnFloor() + Hold("glow", kHex, 9, 12).Behind().At(0, kChestHeight)) +
         (Sigil(kGold, 9) + Ring(kGold, 7).Moving(0, 24).Flickering(3).Flat()).In(kMagicCircleChild) +
         (Pillar(kGold, 6.4f) + Rising("spark", kGold, 26, 1.2f, {6, 1}, 8) +
          Impact(kGold, 6).At(0, kChestHeight).During(0.74f, 1))
             .In("Start");
}

Painting Shock(Color hue) { return Glow(hue, 9) + Ring(hue, 8).Flickering(2) + Crackle(hue, 7, 9); }

// Colour variants share a painter through small lambdas, while scenes without parameters are named
// directly. Ani_Orbital names its fields because it also carries sounds.
constexpr EffectTemplate kTemplates[] = {
    {"Ani_Blast", {4.5f, 4.5f}, [] { return OnEachSlot(Explosion(kFire, 8).At(0, 3)) + Ring(kGold, 22).OnFloor(); }},
    {"Ani_Launcher", {1, 1}, [] { return Explosion(kFire, 9).In("launcher"); }},
    {"Ani_EarthQuake", {3, 3}, EarthQuake},
    {"Ani_Cyclone", {2, 3}, Cyclone},
    {"Ani_WindBlade", {1, 1}, WindBlade},
    {"Ani_WindAttack",
     {-3, 3},
     [] {
       // Asked for below the back slot; it flies there from the front one.
       return (Glow(kWind, 11) + Hold("crescent", kWind, 6.5f, 9) +
               Hold("crescent", kWind, 4, 6).At(-2.5f, 0).Alpha(0.6f))
                  .Moving(15, 0, Ease::OutQuad)
                  .At(-13, 4.6f) +
              Volley("streak", kWind, 12, 4, {6, 6}, {10, 0}).At(-12, 4.6f);
     }},
    {"Ani_Laser", {2, 2}, [] { return Beam(kAzure, 2.6f, 20).During(0, 0.6f) + Bolt(kVolt, 15).During(0, 0.8f); }},
    {"Ani_Mine",
     {2, 2},
     [] {
       return Hold("crack", kVolt, 7).OnFloor() + Ring(kVolt, 9).OnFloor() +
              Impact(kVolt, 5).At(0, 0.8f).During(0, 0.7f) + Debris("rock", kStone, 7, 0.8f, 4, 2);
     }},
    {"Ani_ElecBall",
     {5, 5},
     [] {
       const Painting ball = Glow(kAzure, 20, 14) + Hold("orb", kAzure, 7) + Crackle(kIce, 11, 12) +
                             Crackle(kVolt, 8, 9).Turned(50) + Ring(kIce, 11).Flickering(3);
       // A bolt comes from above, so turns of 130 and -130 degrees let these two reach the ball
       // from below on either side. The sparks begin at 0.6, before the ball is gone at 0.8.
       return (ball + Bolt(kVolt, 7).Flickering(9).Turned(130) + Bolt(kVolt, 7).Flickering(8).Turned(-130))
                  .During(0, 0.8f) +
              Sparks(kIce, 14, 8).During(0.6f, 1);
     }},
    {"Ani_ElecAbsorption",
     {1.8f, 1.8f},
     [] {
       // Asked for ten units ahead of the caster, to whom the charge flows.
       return Bolt(kVolt, 14).Flickering(10).Turned(-90).At(-9, 0) + OnEachSlot(Crackle(kIce, 5.5f, 5)).At(1.9f, 0) +
              Volley("streak", kIce, 18, 2.4f, {8, 4}, {-10, 0}).At(1, 0) + Hold("orb", kVolt, 3.4f).At(-8.6f, 0);
     }},
    {.name = "Ani_Orbital",
     .usual_scale = {1, 1},
     .paint = Orbital,
     .usual_rotation = -55,
     .aim = EffectAim::Outward,
     .sounds = kOrbitalSounds},
    {"Ani_RedFlame", {3, 3}, [] { return Flamethrower(kFire); }, 0, EffectAim::AwayFromParent},
    {"Ani_BlueFlame", {3, 3}, [] { return Flamethrower(kAzure); }, 0, EffectAim::AwayFromParent},
    {"Ani_FlameBall",
     {1, 1},
     [] {
       // Fading(0, 0) takes away the glow's own fades, so the light holds at full strength until
       // the explosion takes over at 0.5.
       return (Glow(kFire, 7).Fading(0, 0) + Still("flame", kFire, 3.4f).From(0.6f, 0.6f)).During(0, 0.5f) +
              Explosion(kFire, 7).During(0.5f, 1);
     }},
    {"Ani_Meteo",
     {1, 1},
     [] {
       // InQuad makes the fall speed up. The rock drops from y = 15 to 1 and the flame, 2 units
       // higher, from 17 to 3; both arrive at 0.4, just as the explosion begins.
       return (Still("flame", kFire, 5, 9).At(0, 2) + Still("rock", kStone, 3.4f))
                  .Moving(0, -14, Ease::InQuad)
                  .At(0, 15)
                  .During(0, 0.4f) +
              (Explosion(kFire, 11).At(0, 2) + Debris("rock", kStone, 10, 1, 6, 3)).During(0.4f, 1);
     }},
    {"Ani_Blizard",
     {1, 1},
     [] {
       // Both streams drift right and down, so their box is shifted up and left: shards go from
       // around (-2, 4) to (2, -3) and sweep across the side.
       return Glow(kIce, 18, 10) +
              (Volley("shard", kIce, 16, 2, kSide, {4, -7}) + Volley("snowflake", kIce, 10, 1.3f, kSide, {5, -5}))
                  .At(-2, 4);
     }},
    {"Ani_NeedleRain",
     {1, 1},
     [] {
       return Volley("shard", kPearl, 30, 1.8f, kSide, {1, -9}).At(0, 7);
     }},
    {"Ani_Shock", {1, 1}, [] { return Shock(kVolt); }},
    {"Ani_Shock_Blue", {1, 1}, [] { return Shock(kAzure); }},
    {"Ani_Shock_2", {1, 1}, [] { return Bolt(kVolt, 11) + Impact(kVolt, 5); }},
    {"Ani_ShockWave",
     {1, 1},
     [] {
       return Ring(kGold, 18).Flickering(2).OnFloor() + Smoke(kSand, 8, 2.4f, 5) + Impact(kGold, 5).During(0, 0.5f);
     }},

    {"Ani_BloodBomb",
     {1, 1},
     [] {
       return Ring(kBlood, 20).OnFloor() +
              OnEachSlot(Glow(kBlood, 11).At(0, 3) + Pop("splash", kBlood, 8).Turned(90).At(0, 4) +
                         Impact(kBlood, 5).At(0, 3) + Debris("drop", kBlood, 10, 1.2f, 7, 1).At(0, 1));
     }},
    {"Ani_BloodSpear",
     {1, 1},
     [] {
       // The turn also aims the travel: 14 units at -65 degrees are about (5.9, -12.7), which
       // takes the spear from (-8.2, 17.6) to (-2.3, 4.9). The second spear stands exactly there
       // from 0.5 on, so the flight seems to end stuck in the ground. Change the start, angle or
       // distance and that position must follow.
       return (Still("streak", kBlood, 14, 3).Alpha(0.6f) + Still("spear", kBlood, 12, 3.6f))
                  .Moving(14, 0, Ease::InQuad)
                  .Turned(-65)
                  .At(-8.2f, 17.6f)
                  .During(0, 0.5f) +
              (Still("spear", kBlood, 12, 3.6f).Fading(0, 0.3f).Turned(-65).At(-2.3f, 4.9f) +
               Ring(kBlood, 18).OnFloor() + Impact(kBlood, 8).At(0, 1) + Debris("drop", kBlood, 12, 1.2f, 4, 3))
                  .During(0.5f, 1);
     }},
    {"Ani_BloodLust",
     {4, 4},
     [] {
       // Blood gathers until 0.38, the impact overlaps it from 0.35, and the flames begin at 0.33
       // on the front slot. Within that window each slot follows the last by 0.15 * 0.67, about
       // 0.1.
       return Sigil(kBlood, 17) + Gather("drop", kBlood, 26, 1.7f, 7).At(0, 4).During(0, 0.38f) +
              OnEachSlot(Blessing("flame", kBlood).At(0, kChestHeight)).During(0.33f, 1) +
              Impact(kBlood, 9).At(0, 4).During(0.35f, 0.6f);
     }},
    {"Ani_PoisonSpit",
     {1, 1},
     [] {
       // The drops leave one after another, so the cloud at the far end already starts at 0.15,
       // while later drops are still on their way.
       return Volley("drop", kVenom, 9, 1.7f, {0.5f, 1}, {6, -0.6f}).During(0, 0.6f) +
              (Glow(kVenom, 7) + Smoke(kVenom, 6, 2.2f, 2) + Scatter("bubble", kVenom, 7, 0.9f, 3))
                  .At(5, -0.6f)
                  .During(0.15f, 1);
     },
     0,
     EffectAim::AwayFromParent},
    {"Ani_ManyPoison",
     {2.5f, 2.5f},
     [] {
       return Glow(kVenom, 22, 8).At(8, -0.5f) + Jet("puff", kHex, 16, 5.6f, 16) + Jet("puff", kVenom, 30, 5, 16) +
              Volley("bubble", kVenom, 12, 0.9f, {2, 4}, {14, 0});
     },
     0,
     EffectAim::AwayFromParent},
    {"Ani_PoisonSnake",
     {3, 3},
     [] {
       // Each snake grows from 0.15 of its height to all of it, so it seems to rise out of the
       // circle.
       return Sigil(kVenom, 16) + Glow(kVenom, 18, 12).At(0, 4) +
              OnEachSlot(Hold("snake", kVenom, 7.5f).From(0.7f, 0.15f).At(-1.8f, 0) +
                         Smoke(kHex, 5, 2.2f, 2).At(-2.6f, 0.2f)) +
              Rising("bubble", kVenom, 12, 0.9f, {kSide.x, 2}, 6);
     }},
    {"Ani_BlackPoison",
     {1, 1},
     [] {
       return Smoke(kSoot, 9, 3, 3) + Rising("bubble", kHex, 9, 1, {4, 3}, 4);
     }},
    {"Ani_Parasite",
     {1, 1},
     [] { return Hold("swirl", kVenom, 6).Spinning(540) + Gather("drop", kHex, 16, 1.1f, 4) + Glow(kHex, 8); }},

    {"Ani_Contract", {1, 1}, Contract},
    {"Ani_AngelContract",
     {1, 1},
     [] {
       return Still("sigil", kGold, 9).Spinning(60).OnFloor().In(kMagicCircleChild) +
              Rising("spark", kGold, 12, 1, {6, 1}, 7).Endless().In("Start");
     }},
    {"Ani_RageBomb",
     {3, 3},
     [] {
       const Painting eruption = Ring(kRage, 13).OnFloor() + Explosion(kRage, 7.5f).Behind().At(0, 2.6f);
       // The crack is added first and so lies lowest. The eruption is over by 0.35, while the
       // crack and the flames carry on to 0.8.
       return Hold("crack", kFire, 9).OnFloor().At(0, -0.5f).During(0, 0.8f) + eruption.During(0, 0.35f) +
              Rising("flame", kRage, 20, 1.8f, {5.5f, 1.5f}, 5).During(0.05f, 0.8f);
     }},
    {"Ani_TargetFloor",
     {1, 1},
     [] {
       return Hold("reticle", kRage, 17).Spinning(180).OnFloor().During(0, 0.7f) +
              OnEachSlot(Blessing("chevron", kRage).At(0, kChestHeight)).During(0, 0.45f);
     }},
};

}  // namespace

std::span<const EffectTemplate> SpellTemplates() { return kTemplates; }

}  // namespace tormalune::fx

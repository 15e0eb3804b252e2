/*
 * Paints the effects that sit on or around a figure, such as shields, buffs, wounds and charges.
 * Small helpers compose layers from the shared painters, most of them taking a hue so that one
 * design can serve several colours. The table pairs each effect name with a scale and a function
 * that paints it, and nothing is painted until that function is called. Within a sum, later terms
 * lie above earlier ones. Lasting effects combine endless streams with strokes that swing, flicker
 * or spin.
 */
#include "effects/effect_template.h"
#include "effects/painters.h"

namespace tormalune::fx {
namespace {

/// Power that gathers in a hand.
Painting Charge(Color hue, float width) {
  // Everything scales with `width`: at 6 the glow is 9.6 wide, and 12 streaks of size 1.8 are
  // drawn in from a radius of 4.2.
  return Glow(hue, width * 1.6f) + Gather("streak", hue, 12, width * 0.3f, width * 0.7f) +
         Hold("spark", hue, width).Spinning(90);
}

Painting Haste(Color hue) {
  // Spinning turns the picture within its stroke and Flat squashes the layer around it, so the
  // swirl makes 600 / 360 = 1 2/3 turns while its ellipse stays level.
  return Blessing("chevron", hue) + Hold("swirl", hue, 7).Spinning(600).Flat().At(0, -2) +
         Volley("streak", hue, 8, 2.6f, {5, 3}, {0, 6}).At(0, -2);
}

Painting Keen(Color hue) { return Blessing("spark", hue) + Hold("reticle", hue, 4).Spinning(90); }

Painting Ward(Color hue) { return Glow(hue, 10) + Hold("dome", hue, 8.5f) + Pop("shield", hue, 3.6f); }

Painting Rebound(Color hue) { return Hold("hexes", hue, 7.5f) + Ring(hue, 10).Flickering(2) + Sparks(hue, 10, 6); }

Painting Dispel(std::string_view mark, Color hue) {
  // From(2, 2) starts the ring at 8 units and closes it to 4. The marks fly out only from 0.3 on,
  // so the effect first tightens and then bursts.
  return Pop("ring", hue, 4).From(2, 2) + Scatter(mark, hue, 10, 1.2f, 4.5f).During(0.3f, 1) + Glow(hue, 8);
}

/// It reaches under the neighbours. Each colour has its own width, so that three can lie one within another.
Painting FloorBuff(Color hue, float width) {
  // OnFloor covers the halo and the sigil alone, so the pillar stays upright. It swings between
  // 0.7 * 3.5 = 2.45 and 3.5 units of height and ends as it began, so its next round follows
  // without a jump.
  return (Halo(hue, width * 1.3f) + Still("sigil", hue, width).Spinning(60)).OnFloor() +
         Still("pillar", hue, 5.2f, 3.5f).From(1, 0.7f).Swinging().Behind() +
         Rising("spark", hue, 9, 0.7f, {width * 0.8f, 0.8f}, 4).Endless();
}

/// Pinned half a unit behind the spine, whichever way the figure faces.
Painting Wings(std::string_view shape, Color hue) {
  // With Swinging(2) the spin of -14 degrees goes there and back twice. Added to the resting 4
  // degrees, the wing beats between 4 and -10 while its width goes from 4.13 to 4.8.
  const Painting wing = Still(shape, hue, 4.8f).From(0.86f, 1).Spinning(-14).Swinging(2).Turned(4).At(0.3f, 0);
  // The second wing is mirrored about x = 0 before the common shift, so the pair ends up at x =
  // 0.8 and 0.2, evenly around 0.5. Mirroring after the shift would flip that offset as well.
  return (Halo(hue, 10) + wing + wing.Mirrored() + Rising("spark", hue, 6, 0.6f, {8, 3}, -2).Endless())
      .Behind()
      .At(0.5f, -1.1f);
}

Painting Dizzy() {
  // Each Moving below passes Ease::Linear, because its default ease would replace the one that
  // Swinging has set.
  const Painting star = Still("star", kGold, 0.95f).Swinging(2);
  // Two stars cross in opposite directions, one from x = -1.8 to 1.8 and back, the other from 1.8
  // to -1.8. The third replaces the two swings with three, so it falls out of step with them.
  return Still("swirl", kGold, 4.2f).Spinning(720).Flat() + star.Moving(3.6f, 0.3f, Ease::Linear).At(-1.8f, -0.1f) +
         star.Moving(-3.6f, 0.5f, Ease::Linear).At(1.8f, -0.3f) +
         star.Swinging(3).Moving(2, -0.4f, Ease::Linear).At(-1, 0.5f);
}

Painting Bleeding() {
  // The drops start around y = 0.6 and fall 2.8 units to about -2.2, a little above the stain at
  // -3. Laying the stain on the floor does not move it, so it needs its own offset.
  return Volley("drop", kBlood, 5, 1.4f, {3.4f, 1.6f}, {0, -2.8f}).Endless().At(0, 0.6f) +
         Still("puff", kBlood, 5.4f).From(0.85f, 0.85f).Swinging().OnFloor().At(0, -3);
}

/// A ring of blades or arrows that rises around a figure; the origin is its feet.
Painting Arsenal(const Painting& weapons, Color hue) {
  // Squeezing the weapons into the first half doubles their speed, so they still cover their whole
  // way. The sparks outlast them, until 0.8.
  return (Sigil(hue, 8) + Pillar(hue, 5.6f) + weapons).During(0, 0.5f) +
         Rising("spark", hue, 12, 0.8f, {5, 2}, 6).During(0.1f, 0.8f);
}

// Plain entries give name, usual scale, painter, usual rotation and aim, in that order. An entry
// that needs a later field names its fields instead of filling in those between. The table holds
// functions because a Painting owns a vector, which a constexpr table could not keep.
constexpr EffectTemplate kTemplates[] = {
    {"Ani_Attack_Up", {2, 2}, [] { return Blessing("sword", kGold); }},
    {"Ani_Attack_Up_Red",
     {2, 2},
     [] { return Blessing("chevron", kRage) + Hold("sword", kRage, 1.9f).Moving(0, 2).At(0, 1); }},
    {"Ani_Attack_Up_Black", {2, 2}, [] { return Blessing("sword", kSoot); }},
    {"Ani_Attack_Up_White", {2, 2}, [] { return Blessing("sword", kPearl); }},
    {"Ani_Attack_Down",
     {2, 2},
     [] {
       // The half turn makes the chevrons both point and travel downwards; a negative height would
       // sink them still pointing up. The shift by 2 lets them start higher on the body.
       return Glow(kHex, 8) + Rising("chevron", kHex, 7, 1.5f, {4, 3}, 4).Turned(180).At(0, 2);
     }},
    {"Ani_Speed_Up", {2, 2}, [] { return Haste(kWind); }},
    {"Ani_Speed_Up_Pink", {2, 2}, [] { return Haste(kPink); }},
    {"Ani_CriticalUp_Black", {2, 2}, [] { return Keen(kSoot); }},
    {"Ani_CriticalUp_Blue", {2, 2}, [] { return Keen(kAzure); }},
    {"Ani_Level_Up", {2, 2}, [] { return Blessing("star", kGold); }},
    {"Ani_AllRegUp", {3, 3}, [] { return Hold("dome", kGold, 6.4f, 8.5f).Behind() + Blessing("shield", kGold); }},
    {"Ani_Recovery",
     {1, 1},
     [] {
       return (Blessing("spark", kWind) + Rising("bubble", kIce, 10, 1.1f, {4.5f, 4}, 4)).At(0.5f, 0);
     }},
    {"Ani_Treatment", {1.8f, 1.8f}, [] { return Blessing("plus", kLife).At(0.3f, 1); }},
    {"Ani_RegenEnergy", {2, 2}, [] { return Blessing("spark", kLife) + Gather("plus", kLife, 8, 1.1f, 4); }},
    {"Ani_Concentration", {2, 2}, [] { return Charge(kIce, 6); }},
    {"Ani_RemoveBehavior", {2, 2}, [] { return Dispel("streak", kAzure); }},
    {"Ani_RemoveBuff", {2, 2}, [] { return Dispel("shard", kHex); }},
    {"Ani_Sworder_ComboSword",
     {3, 3},
     [] {
       return Arsenal(Rising("sword", kSteel, 10, 1.3f, {6, 2}, 6).At(0, 1.5f), kSteel);
     }},
    {"Ani_Archer_MultyArrow",
     {1, 1},
     [] {
       return Arsenal(Volley("arrow", kLife, 14, 3.2f, {5.5f, 1}, {0, 8}).At(0, 1), kLife);
     }},
    {"Ani_Ground_Circle_2",
     {2.8f, 2.8f},
     [] { return (Sigil(kGold, 9) + Ring(kGold, 12).OnFloor()).At(0, -0.5f) + Blessing("flame", kGold).At(0, 3); }},
    {"Ani_Transfer",
     {2, 2},
     [] {
       return (Glow(kBlood, 9) + Hold("swirl", kBlood, 7.5f).Spinning(-480) + Gather("drop", kBlood, 14, 1.2f, 4.5f))
           .At(0.5f, 0);
     }},
    {"Ani_Suck_Blood",
     {2, 2},
     [] {
       return Ring(kBlood, 6).OnFloor().At(0, -0.5f) +
              (Glow(kBlood, 7) + Gather("drop", kBlood, 18, 1.5f, 4.6f)).At(0, 3);
     }},

    {"Ani_Energy3", {1, 1}, [] { return Charge(kHex, 4); }},
    {"Ani_Energy5", {9, 9}, [] { return Charge(kGold, 4.5f) + Ring(kGold, 5); }},
    {"Ani_Energy10", {4, 4}, [] { return Charge(kRage, 4.5f); }},
    {"Ani_Energy11",
     {1, 1},
     [] {
       return Hold("flame", kGold, 8, 11).Behind().At(0, 1.6f) + Ring(kGold, 11) +
              Blessing("flame", kGold).At(0, 0.25f);
     }},
    {"Ani_ElecWeapon", {1, 1}, [] { return Charge(kVolt, 3) + Crackle(kVolt, 5, 6); }},
    {"Ani_FireWeapon",
     {0.75f, 0.75f},
     [] {
       return Glow(kFire, 6) + Hold("flame", kFire, 2.6f) + Rising("flame", kFire, 7, 1.1f, {2, 1}, 2.6f);
     }},
    {"Ani_PoisonWeapon",
     {1, 1},
     [] {
       return Glow(kVenom, 6) + Smoke(kVenom, 6, 1.7f, 1.4f) + Rising("bubble", kHex, 7, 0.8f, {2.4f, 1}, 2.6f);
     }},
    {"Ani_IceFrost",
     {0.5f, 0.5f},
     [] { return Glow(kIce, 6) + Scatter("shard", kIce, 8, 1, 2.6f) + Hold("snowflake", kIce, 3.2f).Spinning(60); }},

    {"Ani_Invincible", {2, 2}, [] { return Ward(kGold); }},
    {"Ani_Invincible_Red", {2, 2}, [] { return Ward(kRage); }},
    {"Ani_Damage_Bounce", {2, 2}, [] { return Rebound(kSteel); }},
    {"Ani_Damage_Bounce_Pink", {2, 2}, [] { return Rebound(kPink); }},
    {"Ani_NanoShield",
     {1.2f, 1.2f},
     [] { return Glow(kIce, 9) + Pop("hexes", kIce, 6, 8).From(0.8f, 0.8f) + Pop("spark", kIce, 4); }},
    // It is shown both pinned and not; resting like this, it covers the figure alike either way.
    {.name = "Ani_ProtectShield",
     .usual_scale = {1, 2.25f},
     .paint = [] { return Still("dome", kSteel, 6.6f, 8.8f).From(0.95f, 0.97f).Swinging().At(0, 1.7f); },
     .rest = {.position = {0, -1.0f / 3}, .scale = {1, 1.5f}}},
    {"Ani_CrystalShield",
     {1, 1},
     [] {
       // The turn applies to the travel too, so 0.5 along x becomes 0.5 along y. Moving comes
       // before Swinging so that the linear ease is the one that stays.
       const Painting crystal = Still("shard", kPink, 2.2f).Moving(0.5f, 0).Swinging().Turned(90);
       return Halo(kPink, 5, 9).At(1, 0) + Still("hexes", kPink, 2.6f, 7).From(0.9f, 0.96f).Swinging().At(1.2f, 0.2f) +
              crystal.At(1, 2.6f) + crystal.At(1.9f, 0) + crystal.At(1, -2.6f);
     },
     -90,
     EffectAim::AwayFromParent},
    {"Ani_InvinShield",
     {3, 3},
     [] {
       // The dome and the shield lie on opposite sides of the origin along the aimed x axis, at -2
       // and 0.9, so swapping a sign would put the shield inside the dome.
       return Still("dome", kGold, 7.4f, 9.2f).From(0.96f, 0.97f).Swinging().At(-2, 0.9f) +
              Halo(kGold, 5, 8).At(0.8f, 0.7f) +
              Still("shield", kGold, 2.2f, 4.4f).Moving(0, 0.4f).Swinging().At(0.9f, 0.5f);
     },
     0,
     EffectAim::AwayFromParent},
    {"Ani_FloorBuffRed", {1.2f, 1.2f}, [] { return FloorBuff(kRage, 13); }},
    {"Ani_FloorBuffBlue", {1.2f, 1.2f}, [] { return FloorBuff(kAzure, 11.5f); }},
    {"Ani_FloorBuffGreen", {1.2f, 1.2f}, [] { return FloorBuff(kLife, 10); }},
    {"Ani_AngelWing", {2, 2}, [] { return Wings("angel_wing", kGold); }},
    {"Ani_DemonWing", {2, 2}, [] { return Wings("demon_wing", kHex); }},

    {"Ani_Stun", {4, 4}, [] { return (Impact(kGold, 3.4f) + Scatter("star", kGold, 6, 1.1f, 3)).At(0, -0.8f); }},
    {"Ani_Confusion", {-4, 4}, [] { return Dizzy().At(-1, -1); }},
    {"Ani_Fire",
     {1.5f, 1.5f},
     [] {
       // The big flame and the first stream go behind the figure and the last stream in front, so
       // the figure seems to stand within the fire. Twelve flickers mirror the big flame on every
       // second repeat.
       return Halo(kFire, 8).At(0, -1) +
              Still("flame", kFire, 5.4f, 8.6f).From(0.94f, 0.94f).Flickering(12).Behind().Alpha(0.8f).At(0.2f, 0.3f) +
              Rising("flame", kFire, 6, 2, {4.6f, 3}, 4).Endless().Behind().At(0, -1) +
              Rising("flame", kFire, 7, 1.4f, {3, 2}, 3).Endless().At(0, -2.8f);
     }},
    {"Ani_Poison",
     {0.75f, 0.75f},
     [] {
       // All three layers are emitters, so one Endless around the sum reaches each of them. Only
       // the puffs are thinned and put behind, which keeps the bubbles and the skull readable.
       return (Rising("puff", kVenom, 7, 3.2f, {4, 3}, 3).Alpha(0.6f).Behind().At(0, -1.2f) +
               Rising("bubble", kVenom, 7, 1.1f, {4.4f, 3}, 3.5f) +
               Rising("skull", kVenom, 1, 1.6f, {2.5f, 0}, 2).At(0, 3))
           .Endless();
     }},
    {"Ani_Bleeding", {0.5f, 0.5f}, Bleeding},
    {"Ani_Bleeding2", {-0.4f, 0.4f}, Bleeding},
    {"Ani_Elec",
     {0.5f, 0.5f},
     [] {
       // Three discharges take turns, each 0.27 long, with short dark gaps between them and before
       // the next round. Equal lengths keep the four flickers of each at the same pace; the angles
       // of 0, 70 and 140 degrees keep them from looking alike.
       return Halo(kVolt, 7) + Crackle(kVolt, 6, 4).At(0, 0.8f).During(0, 0.27f) +
              Crackle(kIce, 5.4f, 4).Turned(70).At(0, -1).During(0.33f, 0.6f) +
              Crackle(kVolt, 6, 4).Turned(140).During(0.66f, 0.93f) +
              Rising("spark", kVolt, 4, 0.7f, {3.6f, 5}, 0.5f).Endless();
     }},
    // Asked for two units in front of its victim; the gas clings to the body.
    {"Ani_BloodShot",
     {1, 1},
     [] {
       // Endless, At and In wrap the whole sum. A layer added outside these brackets would go to
       // the default child and miss the shift.
       return (Smoke(kBlood, 9, 2.8f, 2.6f).Alpha(0.45f) + Rising("bubble", kBlood, 4, 0.9f, {4, 2}, 2.5f))
           .Endless()
           .At(-1.4f, -0.8f)
           .In("Effect_47_Explosion");
     },
     0,
     EffectAim::AwayFromParent},
    {"Ani_Weakness_Analysis",
     {0.75f, 0.75f},
     [] { return Glow(kRage, 7) + Hold("reticle", kRage, 4.4f).From(2, 2).Spinning(90); }},
    {"Ani_ThreeSkull",
     {0.75f, 0.75f},
     [] {
       // They close in round the face, clear of the bars over the head.
       const Painting skull = Glow(kHex, 4) + Hold("skull", kHex, 2.3f).Moving(0, 0.6f);
       // The skulls appear at 0, 0.2 and 0.4 and all stay to the end. The streaks start with the
       // last one.
       return (skull.At(-2.3f, -1.2f) + skull.At(0, -4).During(0.2f, 1) + skull.At(2.3f, -1.2f).During(0.4f, 1))
                  .At(0.2f, 0) +
              Gather("streak", kHex, 12, 1.5f, 4).At(0.2f, -2.2f).During(0.4f, 1);
     }},
};

}  // namespace

// The table has static storage, so the view stays valid for the whole run.
std::span<const EffectTemplate> AuraTemplates() { return kTemplates; }

}  // namespace tormalune::fx

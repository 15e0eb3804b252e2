/*
 * Keeps a constant table that pairs each weapon effect's name with its usual scale and a function
 * that composes its painting. The small functions at the top build shapes that several entries
 * share, and the entries join, place, turn and time them with chained calls and `+`. The table
 * stores plain function pointers, so no painting is composed until somebody calls an entry's
 * `paint`. `WeaponTemplates` is the only way in from outside.
 */
#include "effects/effect_template.h"
#include "effects/painters.h"

namespace tormalune::fx {
namespace {

/// A blade's trail that bulges forward.
Painting Arc(Color hue, float height) {
  // All parts grow with `height`. A height of 6 gives a glow of 7.2, a crescent of 5.7 by 6 and
  // sparks over 3, placed at 1.2 on x. A caller therefore changes one number and keeps the
  // proportions.
  return Glow(hue, height * 1.2f).Alpha(0.6f) +
         Bold(Still("crescent", hue, height * 0.95f, height).From(0.85f, 0.95f)) +
         Sparks(hue, 6, height * 0.5f, 100).At(height * 0.2f, 0);
}

/// A blow from overhead that ends on the ground at the origin.
Painting Chop() {
  // A chained call binds tighter than `+`. The blade has its own place, and the brackets make
  // `At(1, 0.6f)` move the glow, ring, burst and sparks as one blow on the ground.
  return Bold(Still("chop", kSteel, 7.5f, 8).From(0.9f, 1)).At(-1.2f, 4.4f) +
         (Glow(kGold, 6) + Ring(kGold, 7).Flat() + Bold(Pop("burst", kGold, 3.4f)) +
          Sparks(kGold, 8, 4, 130).Turned(80))
             .At(1, 0.6f);
}

Painting Stab() {
  // `Bold` encloses both the thrust and the spark at its tip, while `Alpha` thins the glow alone.
  return Glow(kSteel, 8, 4).Alpha(0.6f) + Bold(Still("thrust", kSteel, 5.5f, 2.8f).From(0.6f, 1).Moving(0.8f, 0) +
                                               Pop("spark", kGold, 2.6f).At(3.2f, 0));
}

/// One cut through a whole side.
Painting LongCut(Color hue) {
  return Glow(hue, 20, 6) + Pop("sweep", hue, 20, 5.5f).From(0.6f, 1).Moving(1.5f, 0).At(-1, 0) +
         Scatter("spark", hue, 8, 1.6f, 8, 24).At(-2, 0.5f);
}

Painting Tracer(Color hue, float length) {
  // The streak is shifted back by 0.3 of its length and the glow stays at the origin. For a length
  // of 5.4 the streak is 1.08 high and stands at -1.62 on x, under a glow of 5.4 by 2.43.
  return Bold(Still("streak", hue, length, length * 0.2f)).At(length * -0.3f, 0) + Glow(hue, length, length * 0.45f);
}

Painting Muzzle(Color hue) {
  // The brackets give all four parts the same window, 0 to 0.6; without them only the sparks would
  // be cut short.
  return (Glow(hue, 5) + Ring(hue, 3.6f) + Pop("spark", hue, 4) + Sparks(hue, 6, 2)).During(0, 0.6f);
}

Painting Splatter(float width) {
  // Both the drift and the spread of the drops follow `width`: at 4 the splash moves by 0.8.
  return Pop("splash", kBlood, width).Moving(width * 0.2f, 0) + Scatter("drop", kBlood, 7, 0.8f, width, 90);
}

constexpr EffectTemplate Bullet(std::string_view name, float scale, Painting (*paint)()) {
  // Uses one scale for both axes and turns the shape along its travel. `paint` is a bare function
  // pointer, so only a function or a lambda that captures nothing fits. `name` is a view, so its
  // text must outlive the entry, as a literal does.
  return {.name = name, .usual_scale = {scale, scale}, .paint = paint, .aim = EffectAim::AlongTravel};
}

// Entries are filled by position and may stop early, which leaves the remaining members at their
// defaults. To set the aim, an entry must also write the number before it, hence the plain 0 in
// `Ani_Sprite_Slash_4` and `Ani_IcePunch`.
constexpr EffectTemplate kTemplates[] = {
    {"Ani_Sprite_Slash_1", {3, 5}, [] { return Arc(kSteel, 6).Turned(-8).At(0.9f, 0); }, 25},
    {"Ani_Sprite_Slash_2", {3, 3}, [] { return Arc(kWind, 4.5f); }},
    {"Ani_Sprite_Slash_3", {3, 3}, [] { return Arc(kGold, 5).Turned(35); }},
    {"Ani_Sprite_Slash_4", {3, 3}, [] { return Arc(kFire, 7).Turned(-10).At(1.6f, 0.6f); }, 0, EffectAim::Inward},
    {"Ani_Sprite_Slash_5", {3, 3}, [] { return Arc(kHex, 5).Turned(-35); }},
    {"Ani_Sprite_Slash_6", {3, 3}, [] { return Arc(kSteel, 4).Turned(40) + Arc(kSteel, 4).Turned(-40); }},
    {"Ani_Sprite_Slash_7", {3, 3}, Chop},
    {"Ani_Sprite_Slash_8", {3, 3}, Stab},
    {"Ani_Sprite_Slash_11",
     {5, 5},
     [] { return (Arc(kGold, 11).Spinning(-40).Turned(15).At(2, 1) + Impact(kGold, 7).At(6, 0)).In("Slash_11"); }},
    {"Ani_Sprite_Slash_15", {0.5f, 0.5f}, [] { return Still("swirl", kSteel, 6).Spinning(-140) + Glow(kSteel, 8); }},
    {"Ani_Slash", {3, 3}, [] { return LongCut(kPearl).In("Ani_Slash"); }},
    {"Ani_Slash_Blue",
     {3, 3},
     [] { return (LongCut(kAzure) + Bolt(kIce, 16).Turned(90).At(8, 0.6f)).In("Ani_Slash_Blue"); }},
    {"Ani_Slash_2",
     {3, -6},
     [] {
       // The crescent is placed at 3 and moves on by 9, past the glow and sparks that stay around
       // 6.
       return Glow(kSteel, 18, 9).At(6, 0) + Pop("crescent", kSteel, 15, 9).Moving(9, 0).At(3, 0) +
              Sparks(kSteel, 12, 8, 40).At(6, 0);
     },
     100},
    {"Ani_ShieldAttack",
     {3, 3},
     [] { return Impact(kGold, 4.5f).At(2, 0) + Pop("shield", kSteel, 3.6f, 5.4f).Moving(1.4f, 0); }},
    {"Ani_Crash",
     {-1, -2.5f},
     [] {
       // The smaller crescent moves 2 while the larger moves 4, so the two draw apart as they go.
       return Glow(kGold, 9) + Pop("crescent", kGold, 4, 8).Moving(4, 0) +
              Pop("crescent", kGold, 3, 5.5f).Moving(2, 0) + Sparks(kGold, 9, 6, 60);
     },
     -90},
    {"Ani_ColdWind",
     {3, 3},
     [] {
       // The tornado is sized upright, 6.5 by 12, and turned a quarter so that its long side lies
       // along x.
       return Bold(Pop("tornado", kWind, 6.5f, 12).Flickering(8).Turned(-90).At(-3.5f, 0)) +
              Bold(Pop("thrust", kWind, 9, 3).Moving(3, 0)) + Volley("streak", kWind, 12, 3, {3, 4}, {9, 0}).At(-2, 0);
     },
     90},
    {"Ani_DieSpear",
     {3, 3},
     [] {
       // Only the skull has a window of its own, 0.3 to 1, so it joins after the thrust, spear and
       // streaks have begun.
       return Glow(kHex, 24, 7) + Pop("thrust", kHex, 20, 6).Moving(3, 0).At(-2, 0) +
              Hold("spear", kBlood, 14).Moving(7, 0, Ease::OutExpo).At(-6, 0) +
              Volley("streak", kHex, 14, 4, {6, 5}, {12, 0}).At(-5, 0) +
              Pop("skull", kHex, 4).At(-3, 2).During(0.3f, 1);
     }},
    {"Ani_MagicSpear",
     {2, 2},
     [] {
       // It is thrown from far off the screen and crosses the whole field.
       return (Still("streak", kHex, 16, 2.4f).Alpha(0.6f).At(-5, 0) + Glow(kHex, 14, 5) + Still("spear", kHex, 10))
           .Moving(66, 0, Ease::Linear)
           .During(0, 0.36f);
     }},
    {"Ani_WeaponBreak",
     {1, 1},
     [] {
       // The window ends the impact at 0.7; the shards and the broken blade are not bound by it.
       return Impact(kRage, 5).During(0, 0.7f) + Scatter("shard", kPearl, 9, 1.2f, 4) +
              Hold("broken_blade", kPearl, 4.2f);
     }},
    {"Ani_ElecAttack", {1, 1}, [] { return Bolt(kVolt, 9) + Impact(kVolt, 4) + Crackle(kIce, 6.5f, 5); }},
    {"Ani_IcePunch",
     {2.5f, 2.5f},
     [] {
       return Glow(kIce, 8).At(2, 0) + Pop("spikes", kIce, 4.5f, 5.5f).Turned(-90).At(-0.5f, 0) +
              Scatter("shard", kIce, 8, 1.3f, 6, 60);
     },
     0,
     EffectAim::AwayFromParent},

    Bullet("Ani_Bullet_12", 2, [] { return Tracer(kGold, 5.4f); }),
    Bullet("Ani_Bullet_2", 2, [] { return Tracer(kBlood, 5.8f); }),
    Bullet("Ani_Bullet_4", 2, [] { return Tracer(kFire, 5.8f); }),
    Bullet("Ani_Bullet_5", 2, [] { return Tracer(kIce, 5.8f); }),
    {"Ani_ShotArrow", {0.5f, 0.5f}, [] { return Pop("ring", kPearl, 1.4f, 3.4f) + Pop("spark", kGold, 2.6f); }},
    {"Ani_PowerShot", {1, 1}, [] { return Pop("ring", kWind, 2.4f, 6) + Pop("thrust", kWind, 9, 3).Moving(5, 0); }},
    {"Ani_Flash_2", {5, 5}, [] { return Muzzle(kBlood); }},
    {"Ani_Flash_4", {2, 2}, [] { return Muzzle(kFire); }},
    {"Ani_Flash_5", {5, 5}, [] { return Muzzle(kIce); }},

    {"Ani_Hit_12", {1.5f, 1.5f}, [] { return Impact(kGold, 3.6f); }},
    {"Ani_Hit_2", {1.5f, 1.5f}, [] { return Impact(kBlood, 3.6f) + Scatter("drop", kBlood, 8, 0.9f, 3.2f); }},
    {"Ani_Hit_4",
     {1, 1},
     [] {
       // The four hits share an impact of 3.6, but this one has a usual scale of 1 where the
       // others have 1.5.
       return Impact(kFire, 3.6f) + Rising("flame", kFire, 5, 1.5f, {2.4f, 1}, 2);
     }},
    {"Ani_Hit_5", {1.5f, 1.5f}, [] { return Impact(kIce, 3.6f) + Scatter("shard", kIce, 8, 1.3f, 3.2f); }},
    {"Ani_Blood_1",
     {0.7f, 0.7f},
     [] { return Splatter(2).Turned(25).At(-0.5f, 0) + Pop("burst", kGold, 2).At(-0.8f, 0); }},
    {"Ani_Blood", {2, -2}, [] { return Splatter(4).At(0.6f, 0); }, 90},
    {"Ani_DefenceByShield",
     {2, 2},
     [] {
       return Glow(kSteel, 7) + Pop("shield", kSteel, 3.2f, 4.8f).At(0.6f, 0) + Sparks(kGold, 7, 3, 130).At(1.5f, 0);
     }},
    {"Ani_DefenceBySand", {2, 2}, [] { return Smoke(kSand, 8, 2.4f, 2.2f) + Pop("shield", kSand, 3.2f, 4.8f); }},
};

}  // namespace

// The table has static storage, so the span and the entries it shows stay valid for as long as the
// program runs.
std::span<const EffectTemplate> WeaponTemplates() { return kTemplates; }

}  // namespace tormalune::fx

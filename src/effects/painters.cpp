/*
 * Builds paintings out of layers, each a stroke or an emitter, from a shape, a hue and sizes.
 * Still, Spray and Light make single layers; the other painters adjust those with chained
 * modifiers and join them with +. Times are shares of the effect's length, from 0 to 1, and
 * EffectPart stretches them to seconds, so one painting serves effects of different lengths.
 */
#include "effects/painters.h"

namespace tormalune::fx {
namespace {

Painting Spray(std::string_view shape, Color hue, const Emitter& emitter) {
  return Painting({.shape = shape, .hue = hue, .motion = emitter});
}

// Lies behind the figures; Glow fades it away, while Halo swings and so suits effects that last.
Painting Light(Color hue, float width, float height) {
  return Painting({.shape = "glow", .hue = hue, .motion = Stroke{.size = {width, height}}, .is_light = true}).Behind();
}

}  // namespace

Painting Still(std::string_view shape, Color hue, float width, float height) {
  return Painting({.shape = shape, .hue = hue, .motion = Stroke{.size = {width, height}}});
}

Painting Pop(std::string_view shape, Color hue, float width, float height) {
  return Still(shape, hue, width, height).From(0.45f, 0.45f).Fading(0, 0.4f);
}

// Unlike Pop, it nears full size early through OutExpo and fades over the last fifth, so it seems
// to stand there.
Painting Hold(std::string_view shape, Color hue, float width, float height) {
  const Stroke stroke{
      .size = {width, height}, .from = {0.4f, 0.4f}, .ease = Ease::OutExpo, .fade_in = 0.06f, .fade_out = 0.2f};
  return Painting({.shape = shape, .hue = hue, .motion = stroke});
}

Painting Glow(Color hue, float width, float height) {
  return Light(hue, width, height).From(0.7f, 0.7f).Fading(0, 0.7f);
}

Painting Halo(Color hue, float width, float height) {
  return Light(hue, width, height).From(0.85f, 0.85f).Swinging().Alpha(0.6f);
}

Painting Ring(Color hue, float width) { return Still("ring", hue, width).From(0.2f, 0.2f).Fading(0, 0.7f); }

Painting Crackle(Color hue, float width, int flickers) {
  return Still("crackle", hue, width).From(0.75f, 0.75f).Flickering(flickers).Fading(0, 0.2f);
}

// A bolt 10 high is 3.6 wide. It has its full height at once and grows in width alone, from 70
// percent.
Painting Bolt(Color hue, float height) {
  return Still("bolt", hue, height * 0.36f, height).From(0.7f, 1).Flickering(4).Fading(0, 0.3f);
}

// Replaces Hold's even start of 0.4: the height is full at once and the width grows from a tenth.
Painting Beam(Color hue, float width, float height) { return Hold("beam", hue, width, height).From(0.1f, 1); }

Painting Pillar(Color hue, float width) {
  const Painting shaft = Hold("pillar", hue, width, 10).From(0.8f, 0.2f).Fading(0, 0.4f);
  // One copy behind the figures and a faint one in front make a figure seem to stand inside the
  // light.
  return shaft.Behind() + shaft.Alpha(0.3f);
}

Painting Bold(const Painting& painting) { return painting + painting + painting; }

// Under drag a piece travels at most about speed / drag, so speeds are multiplied by `kDrag` to
// make `reach` a distance: reach 4 starts the fastest at 12. The directions are centred on the x
// axis, so a spread of 60 runs from -30 to 30.
Painting Scatter(std::string_view shape, Color hue, int count, float size, float reach, float spread) {
  constexpr float kDrag = 3;
  return Spray(shape, hue,
               {.count = count,
                .life = {0.65f, 1},
                .radius = {reach * 0.15f},
                .direction = {-spread / 2, spread / 2},
                .speed = {reach * kDrag * 0.5f, reach * kDrag},
                .drag = kDrag,
                .size = {size * 0.65f, size},
                .end_scale = 0.4f,
                .align = true,
                .fade_out = 0.3f});
}

Painting Sparks(Color hue, int count, float reach, float spread) {
  return Scatter("streak", hue, count, 0.7f + reach * 0.25f, reach, spread);
}

// Thrown up and pulled back down. For height 2 the fastest piece starts at 8 against a gravity of
// 14, so straight up it peaks at 64 / 28, about 2.3, a little past half time. Changing one factor
// alone shifts both the peak and its moment.
Painting Debris(std::string_view shape, Color hue, int count, float size, float height, float width) {
  return Spray(shape, hue,
               {.count = count,
                .life = {0.75f, 1},
                .area = {width, 0},
                .direction = {68, 112},
                .speed = {height * 2.4f, height * 4},
                .gravity = {0, height * -7},
                .size = {size * 0.5f, size},
                .align = true,
                .fade_out = 0.3f});
}

Painting Smoke(Color hue, int count, float size, float reach) {
  return Spray("puff", hue,
               {.count = count,
                .life = {0.7f, 1},
                .radius = {reach * 0.2f},
                .speed = {reach * 1.4f, reach * 2.6f},
                .drag = 3,
                .gravity = {0, reach * 0.6f},
                .size = {size * 0.45f, size * 0.7f},
                .end_scale = 1.5f,
                .rotation = {-30, 30},
                .spin = {-40, 40},
                .fade_in = 0.08f,
                .fade_out = 0.6f});
}

// Births are spread over the first 0.45 and a life is at most 0.55, so the last piece is gone by
// 1. The fastest covers `height` in a full life: 5.5 / 0.55 is a speed of 10.
Painting Rising(std::string_view shape, Color hue, int count, float size, Vec2 area, float height) {
  constexpr float kLife = 0.55f;
  return Spray(shape, hue,
               {.count = count,
                .burst_time = 1 - kLife,
                .life = {kLife * 0.8f, kLife},
                .area = area,
                .direction = {90},
                .speed = {height * 0.7f / kLife, height / kLife},
                .size = {size * 0.6f, size},
                .end_scale = 0.6f,
                .fade_in = 0.12f,
                .fade_out = 0.35f});
}

// `way` is both direction and distance. Dividing its length by the life makes each piece cover it
// exactly: {3, 4} is 5 long, so the speed is 5 / 0.35, about 14.3.
Painting Volley(std::string_view shape, Color hue, int count, float size, Vec2 area, Vec2 way) {
  constexpr float kLife = 0.35f;
  return Spray(shape, hue,
               {.count = count,
                .burst_time = 1 - kLife,
                .life = {kLife},
                .area = area,
                .direction = {AngleOf(way)},
                .speed = {way.Length() / kLife},
                .size = {size * 0.7f, size},
                .align = true,
                .fade_in = 0.1f,
                .fade_out = 0.2f});
}

Painting Gather(std::string_view shape, Color hue, int count, float size, float radius) {
  constexpr float kLife = 0.45f;
  return Spray(shape, hue,
               {.count = count,
                .burst_time = 1 - kLife,
                .life = {kLife},
                .radius = {radius * 0.85f, radius},
                .speed = {radius * -0.8f / kLife},
                .size = {size * 0.6f, size},
                .end_scale = 0.5f,
                .align = true,
                .fade_in = 0.25f,
                .fade_out = 0.2f});
}

// Sizes are divided by `kGrowth` because pieces swell by that factor, so the largest ends at
// `size`. In a life of 0.4 with drag 4 a piece covers about 80 percent of speed / drag, which is
// why the factor goes up to 1.3: the fastest gets to about 1.04 times `reach`.
Painting Jet(std::string_view shape, Color hue, int count, float size, float reach) {
  constexpr float kLife = 0.4f;
  constexpr float kDrag = 4;
  constexpr float kGrowth = 3;
  return Spray(shape, hue,
               {.count = count,
                .burst_time = 1 - kLife,
                .life = {kLife * 0.8f, kLife},
                .direction = {-10, 6},
                .speed = {reach * kDrag * 0.9f, reach * kDrag * 1.3f},
                .drag = kDrag,
                .size = {size * 0.7f / kGrowth, size / kGrowth},
                .end_scale = kGrowth,
                .rotation = {-30, 30},
                .spin = {-400, 400},
                .fade_out = 0.35f});
}

Painting Impact(Color hue, float width) {
  return Glow(hue, width * 1.8f) + Ring(hue, width * 1.3f).During(0, 0.7f) + Sparks(hue, 8, width) +
         Pop("burst", hue, width).Spinning(14).During(0, 0.75f);
}

// The blast is over at 0.65, while the smoke starts at 0.2 and lasts to the end, so it is what
// remains.
Painting Explosion(Color hue, float width) {
  return Glow(hue, width * 1.8f) + Smoke(kSoot, 9, width * 0.42f, width * 0.5f).During(0.2f, 1) +
         Ring(hue, width * 1.4f).During(0, 0.4f) +
         Pop("blast", hue, width).Spinning(20).Fading(0, 0.2f).During(0, 0.65f) + Sparks(hue, 14, width * 0.8f);
}

// The origin is at chest height, so the ring and pillar are lowered by `kChestHeight` to the feet.
// The marks rise 5.5, above the sparks' 3, which keeps them readable.
Painting Blessing(std::string_view mark, Color hue) {
  return (Ring(hue, 8).OnFloor() + Pillar(hue, 5.6f)).At(0, -kChestHeight) + Glow(hue, 10) +
         Rising("spark", hue, 10, 1.1f, {6, 5}, 3).At(0, -1) + Rising(mark, hue, 8, 2, {5.4f, 3}, 5.5f).At(0, -1.5f);
}

Painting Sigil(Color hue, float width) { return Hold("sigil", hue, width).Spinning(120).OnFloor(); }

}  // namespace tormalune::fx

#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/random.h"
#include "platform/render/painter.h"

namespace tormalune {
namespace {

float Draw(Random& chance, Spread spread) { return chance.Range(spread.low, spread.high); }

struct Particle {
  Pose pose;  // The scale is its width.
  Color tint;
};

// The particle that `chance` stands for, `age` seconds after it was let out; nothing when it is not alive then.
std::optional<Particle> ParticleAt(const Emitter& emitter, Random chance, float age) {
  const float life = Draw(chance, emitter.life);
  if (age < 0 || age >= life) return std::nullopt;
  const float t = age / life;
  const Vec2 spot{chance.Range(-0.5f, 0.5f), chance.Range(-0.5f, 0.5f)};  // Braces fix the order of the draws.
  const Vec2 heading = Direction(Draw(chance, emitter.direction));
  const float radius = Draw(chance, emitter.radius);
  const float speed = Draw(chance, emitter.speed);
  const float width = Draw(chance, emitter.size) * Lerp(1, emitter.end_scale, t);
  float rotation = Draw(chance, emitter.rotation);
  rotation += Draw(chance, emitter.spin) * age;

  const float speed_left = std::exp(-emitter.drag * age);
  const float travelled = speed * (emitter.drag > 0 ? (1 - speed_left) / emitter.drag : age);
  if (emitter.align) {
    const Vec2 velocity = heading * (speed * speed_left) + emitter.gravity * age;
    rotation += AngleOf(velocity == Vec2{} ? heading : velocity);
  }
  Color tint = Lerp(kWhite, emitter.end_tint, t);
  if (t < emitter.fade_in) tint.a *= t / emitter.fade_in;
  if (1 - t < emitter.fade_out) tint.a *= (1 - t) / emitter.fade_out;
  const Vec2 place = spot * emitter.area + heading * (radius + travelled) + emitter.gravity * (age * age / 2);
  return Particle{{place, rotation, {width, width}}, tint};
}

// The fastest that a particle of the emitter moves, in its node's units a second.
float FastestSpeed(const Emitter& emitter) {
  const float speed = std::max(std::abs(emitter.speed.low), std::abs(emitter.speed.high));
  const float life = std::max(emitter.life.low, emitter.life.high);
  const float spin = std::max(std::abs(emitter.spin.low), std::abs(emitter.spin.high));
  const float size = std::max(emitter.size.low, emitter.size.high) * std::max(1.0f, emitter.end_scale);
  return speed + emitter.gravity.Length() * life + Radians(spin) * size / 2;
}

}  // namespace

Particles::Particles(Scene& scene, std::string name, const Emitter& emitter)
    : Node(scene, std::move(name)), emitter_(emitter), picture_(assets().Find(emitter.sprite)) {
  emitter_.sprite = {};
}

void Particles::Replay() {
  started_ = clock().GameSeconds();
  seed_ = static_cast<std::uint64_t>(decor_random().Range(0, 1 << 30)) << 32;
}

void Particles::OnShownChanged(bool shown) {
  if (shown) Replay();
}

double Particles::ShownTime(float pixels_per_unit) const {
  // A steady stream is shown as it was when the loops were last posed, unless it moves too fast for that. Its specks
  // fade in and out, a change of colour, so it is never posed at the slowest rate.
  const bool posed_less = emitter_.loop && MayPoseLess(FastestSpeed(emitter_) * pixels_per_unit);
  const double now = posed_less ? clock().LoopSeconds() : clock().GameSeconds();
  return now - started_ - emitter_.delay;
}

std::optional<double> Particles::Look(double time) const {
  const float period = std::max(emitter_.life.low, emitter_.life.high);
  if (!picture_ || period <= 0 || time < 0 || (!emitter_.loop && time > emitter_.burst_time + period)) {
    return std::nullopt;
  }
  return time;
}

bool Particles::DrawsAsDrawn() const { return drawn_ && Look(ShownTime(drawn_->pixels_per_unit)) == drawn_->look; }

std::optional<int> Particles::StepsUntilChange(float time_scale) const {
  const double time = clock().GameSeconds() - started_ - emitter_.delay;
  const float period = std::max(emitter_.life.low, emitter_.life.high);
  if (time_scale <= 0 || !picture_ || period <= 0) return std::nullopt;
  // At worst a step early, never late.
  if (time < 0) return static_cast<int>(std::clamp(std::floor(-time * kStepsPerSecond / time_scale), 1.0, 1e9));
  // A steady stream under way is seen in the picture, once its first pose shows it; a burst that is over draws
  // nothing again.
  if (emitter_.loop) return drawn_ && !Look(ShownTime(drawn_->pixels_per_unit)) ? std::optional(1) : std::nullopt;
  return time > emitter_.burst_time + period ? std::nullopt : std::optional(1);
}

void Particles::Draw(Painter& painter) const {
  const float period = std::max(emitter_.life.low, emitter_.life.high);
  const double time = ShownTime(painter.PixelsPerUnit());
  drawn_ = Drawn{Look(time), painter.PixelsPerUnit()};
  if (!picture_ || period <= 0 || (!emitter_.loop && time > emitter_.burst_time + period)) return;

  const float unit = 1 / picture_->view.width;
  const float largest = std::max(emitter_.size.low, emitter_.size.high) * std::max(1.0f, emitter_.end_scale) * unit;
  const AtlasRegion region = painter.Prepare(*picture_, {largest, largest});
  for (int i = 0; i < emitter_.count; ++i) {
    const double share = static_cast<double>(i) / emitter_.count;
    const double since_first = time - share * (emitter_.loop ? period : emitter_.burst_time);
    if (since_first < 0) continue;
    const double round = emitter_.loop ? std::floor(since_first / period) : 0;
    const Random chance(seed_ + static_cast<std::uint64_t>(round * emitter_.count + i));
    if (const auto particle = ParticleAt(emitter_, chance, static_cast<float>(since_first - round * period))) {
      painter.DrawWhole(region, Affine(particle->pose) * Affine({unit, 0}, {0, -unit}, {}),
                        {color * particle->tint, emitter_.blend});
    }
  }
}

}  // namespace tormalune

/*
 * Builds effects by value: each modifier copies a painting and edits the layers of the copy, so a
 * part can be reused in several variants without touching the original. Modifiers share one walk
 * over the layers, and those for strokes or emitters alone skip layers with the other kind of
 * motion. Offsets, turns, squashing and alpha add up over repeated calls, while travel, spin,
 * fades, repeats and child are replaced by the latest call.
 */
#include "effects/painting.h"

namespace tormalune::fx {
namespace {

constexpr float kFloorSquash = 0.26f;

Spread Times(Spread spread, float factor) { return {spread.low * factor, spread.high * factor}; }

}  // namespace

void Retime(Layer& layer, float start, float length) {
  if (auto* stroke = std::get_if<Stroke>(&layer.motion)) {
    stroke->start = start + stroke->start * length;
    stroke->length *= length;
    return;
  }
  auto& emitter = std::get<Emitter>(layer.motion);
  emitter.delay = start + emitter.delay * length;
  emitter.burst_time *= length;
  emitter.life = Times(emitter.life, length);
  // Speed, spin and drag are rates and gravity is per time squared, so particles cover the same
  // path in the new time.
  emitter.speed = Times(emitter.speed, 1 / length);
  emitter.spin = Times(emitter.spin, 1 / length);
  emitter.drag /= length;
  emitter.gravity = emitter.gravity / (length * length);
}

template <typename Change>
Painting Painting::WithLayers(Change change) const {
  Painting changed = *this;
  for (Layer& layer : changed.layers_) change(layer);
  return changed;
}

template <typename Motion, typename Change>
Painting Painting::With(Change change) const {
  return WithLayers([&](Layer& layer) {
    if (auto* motion = std::get_if<Motion>(&layer.motion)) change(*motion);
  });
}

Painting Painting::operator+(const Painting& above) const {
  Painting both = *this;
  both.layers_.insert(both.layers_.end(), above.layers_.begin(), above.layers_.end());
  return both;
}

Painting Painting::At(float x, float y) const {
  return WithLayers([=](Layer& layer) { layer.pose.position += {x, y}; });
}

Painting Painting::Turned(float degrees) const {
  return WithLayers([=](Layer& layer) { layer.pose.rotation += degrees; });
}

Painting Painting::Mirrored() const {
  return WithLayers([](Layer& layer) {
    layer.pose.position.x *= -1;
    layer.pose.rotation *= -1;
    layer.pose.scale.x *= -1;
  });
}

Painting Painting::OnFloor() const { return Flat().Behind(); }

Painting Painting::Flat() const {
  return WithLayers([](Layer& layer) { layer.pose.scale.y *= kFloorSquash; });
}

Painting Painting::Behind() const {
  return WithLayers([](Layer& layer) { layer.behind = true; });
}

Painting Painting::Alpha(float alpha) const {
  return WithLayers([=](Layer& layer) { layer.alpha *= alpha; });
}

// Layers keep only a view of the name, so its text must outlive them, as a literal does.
Painting Painting::In(std::string_view child) const {
  return WithLayers([=](Layer& layer) { layer.child = child; });
}

Painting Painting::During(float start, float end) const {
  return WithLayers([=](Layer& layer) { Retime(layer, start, end - start); });
}

Painting Painting::From(float width, float height) const {
  return With<Stroke>([=](Stroke& stroke) { stroke.from = {width, height}; });
}

Painting Painting::Moving(float x, float y, Ease ease) const {
  return With<Stroke>([=](Stroke& stroke) {
    stroke.travel = {x, y};
    stroke.ease = ease;
  });
}

Painting Painting::Spinning(float degrees) const {
  return With<Stroke>([=](Stroke& stroke) { stroke.spin = degrees; });
}

Painting Painting::Fading(float in, float out) const {
  return With<Stroke>([=](Stroke& stroke) {
    stroke.fade_in = in;
    stroke.fade_out = out;
  });
}

Painting Painting::Flickering(int repeats) const {
  return With<Stroke>([=](Stroke& stroke) { stroke.repeats = repeats; });
}

Painting Painting::Swinging(int repeats) const {
  return With<Stroke>([=](Stroke& stroke) {
    stroke.repeats = repeats;
    stroke.swings = true;
    // The swing is already smoothed by a cosine. A later Moving sets its own ease again, so pass
    // it Ease::Linear.
    stroke.ease = Ease::Linear;
  });
}

Painting Painting::Endless() const {
  return With<Emitter>([](Emitter& emitter) { emitter.loop = true; });
}

}  // namespace tormalune::fx

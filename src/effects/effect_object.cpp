/*
 * Builds an effect object from its template, then resets, tints and turns it for each use. The
 * constructor groups the painting's layers by child name into parts and adds the sound children.
 * In each use Rest has to come before Tint and Aim, because it resets the opacity and poses that
 * they change. Parts rebuild their nodes when their colour changes, not on every use.
 */
#include "effects/effect_object.h"

#include <algorithm>

#include "effects/effect_art.h"
#include "effects/effect_catalogue.h"
#include "effects/effect_request.h"
#include "effects/stroke_node.h"
#include "platform/audio.h"

namespace tormalune {
namespace {

constexpr float kLastingRoundSeconds = 2;
constexpr std::string_view kEffectPrefix = "Ani_";

void SetPose(Node& node, const Pose& pose) {
  node.position = pose.position;
  node.rotation = pose.rotation;
  node.scale = pose.scale;
}

Vec2 Horizontal(float x) { return {x < 0 ? -1.0f : 1.0f, 0}; }

}  // namespace

// Two nested nodes cancel the template's usual scale and rotation: a usual scale of 0.5 gives
// "Unscaled" a scale of 2. Neither axis of the usual scale may be 0. `upright_` must stay declared
// before `canvas_`, which is built from it.
EffectPart::EffectPart(Scene& scene, std::string name, const EffectTemplate& look, std::vector<fx::Layer> layers,
                       float seconds)
    : Node(scene, std::move(name)),
      layers_(std::move(layers)),
      seconds_(seconds == kLasting ? kLastingRoundSeconds : seconds),
      loops_(seconds == kLasting),
      upright_(Add("Unscaled").Add("Upright")),
      canvas_(upright_.Add("Painting")) {
  upright_.parent()->scale = {1 / look.usual_scale.x, 1 / look.usual_scale.y};
  upright_.rotation = -look.usual_rotation;
  Paint();
}

void EffectPart::Dye(Color tint) {
  // Alpha is left out of the comparison, so a change of alpha alone rebuilds nothing.
  if (color == tint.WithAlpha(1)) return;
  color = tint.WithAlpha(1);
  Paint();
}

// The direction is taken into the upright frame, so mirrored parents work too. Pointing left in a
// plain frame gives 180 degrees and a y flip; in a frame mirrored in x the same direction is
// already angle 0 and needs no flip.
void EffectPart::AimAlong(Vec2 direction) {
  const Affine frame = upright_.WorldTransform();
  canvas_.rotation = AngleOf(frame.Inverse().ApplyToVector(direction));
  // Pointing left must not stand it on its head.
  canvas_.scale.y = (direction.x < 0) != (frame.Determinant() < 0) ? -1 : 1;
}

// A part at x = 3 reflected about 1 lands at -1. Under a parent turned by 30 degrees it gets -60,
// which leaves it at -30 in the world, and the negated x scale completes the mirror image.
void EffectPart::ReflectAbout(float world_x) {
  const Vec2 at = WorldPosition();
  SetWorldPosition({2 * world_x - at.x, at.y});
  rotation = -2 * parent()->rotation;
  scale.x = -scale.x;
}

void EffectPart::Paint() {
  canvas_.DestroyChildren();
  // A copy, because Retime changes the layer and `layers_` must keep its own timing for the next
  // repaint.
  for (fx::Layer layer : layers_) {
    const std::string path = EffectSpritePath(layer.shape, color == kWhite ? layer.hue : color);
    Node* node = nullptr;
    if (const auto* stroke = std::get_if<fx::Stroke>(&layer.motion)) {
      auto& stroke_node = canvas_.Add<StrokeNode>(std::string(layer.shape), path, *stroke, seconds_);
      stroke_node.loop = loops_;
      stroke_node.is_light = layer.is_light;
      node = &stroke_node;
    } else {
      fx::Retime(layer, 0, seconds_);
      auto& emitter = std::get<Emitter>(layer.motion);
      emitter.sprite = path;
      node = &canvas_.Add<Particles>(std::string(layer.shape), emitter);
    }
    SetPose(*node, layer.pose);
    node->opacity = layer.alpha;
    node->sorting_order = layer.behind ? kEffectOrderBehind : kEffectOrderFront;
  }
}

EffectSound::EffectSound(Scene& scene, std::string name, const EffectSoundCue& cue)
    : Node(scene, std::move(name)), cue_(cue) {}

void EffectSound::OnShownChanged(bool shown) {
  // Drops a clip still waiting for its delay, so an effect hidden early stays silent.
  StopAll();
  if (!shown) return;
  After(cue_.delay, [this] { services().audio.Play("Sound/Effect/" + std::string(cue_.clip), {.volume = volume}); });
}

EffectObject::EffectObject(Scene& scene, std::string name, const EffectTemplate& look, float seconds)
    : Node(scene, std::move(name)), look_(look) {
  Hide();
  std::vector<fx::Layer> layers = look.paint().layers();
  // Each round moves the layers that share the first one's child name to the front, in their old
  // order, and makes one part of them: A, B, A becomes part A with two layers, then part B.
  while (!layers.empty()) {
    const std::string_view child = layers.front().child;
    const auto others = std::ranges::stable_partition(layers, [&](const fx::Layer& it) { return it.child == child; });
    const std::string part_name(child.empty() ? look.name.substr(kEffectPrefix.size()) : child);
    parts_.push_back(&Add<EffectPart>(part_name, look, std::vector(layers.begin(), others.begin()), seconds));
    layers.erase(layers.begin(), others.begin());
  }
  for (const EffectSoundCue& cue : look.sounds) Add<EffectSound>(std::string(cue.child), cue);
}

// The dye stays, so the same tint in the next use needs no repaint.
void EffectObject::Rest() {
  opacity = 1;
  for (EffectPart* part : parts_) {
    part->opacity = 1;
    SetPose(*part, look_.rest);
  }
}

Node* EffectObject::Tint(std::string_view child, Color tint) {
  const bool whole = child == kWholeEffect;
  Node* tinted = whole ? this : nullptr;
  for (EffectPart* part : parts_) {
    if (!whole && part->name() != child) continue;
    part->Dye(tint);
    if (!whole) tinted = part;
  }
  // For kWholeEffect the alpha goes to the object, for a named child to that part.
  if (tinted) tinted->opacity = tint.a;
  return tinted;
}

void EffectObject::Aim(const Node* from, Vec2 target) {
  const Vec2 at = WorldPosition();
  const float parent_x = from ? from->WorldPosition().x : at.x;
  for (EffectPart* part : parts_) {
    switch (look_.aim) {
      case EffectAim::AsRequested: break;
      case EffectAim::AlongTravel:
        // Cancels the requested scale: usual 0.5 asked for at 0.25 gives 2. A zero scale is
        // skipped to avoid dividing by it.
        if (scale.x != 0 && scale.y != 0) part->scale = {look_.usual_scale.x / scale.x, look_.usual_scale.y / scale.y};
        part->AimAlong(target - at);
        break;
      case EffectAim::AwayFromParent:
        if (from) part->AimAlong(Horizontal(at.x - parent_x));
        break;
      case EffectAim::Outward: part->AimAlong(Horizontal(at.x)); break;
      case EffectAim::Inward:
        // Positive when the effect lies on the side of its parent away from x = 0. Parent at -3
        // and effect at -4 give 3, so the part moves to -2.
        if ((at.x - parent_x) * parent_x > 0) part->ReflectAbout(parent_x);
        break;
    }
  }
}

}  // namespace tormalune

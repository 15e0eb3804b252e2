/*
 * Plays catalogue effects on reused objects. CallAni finds the recipe, takes an object from its
 * pool or builds one, places it, applies tint and motion, and shows it. For a timed recipe it also
 * starts a timer that ends in UncallAni, which hides the object and pools it again. The object's
 * `use` count and `pooled` flag keep late timers and repeated returns from disturbing a later use.
 */
#include "effects/ani_manager.h"

#include "core/keys.h"
#include "effects/effect_catalogue.h"
#include "effects/effect_object.h"
#include "platform/scene.h"
#include "platform/skeleton.h"
#include "platform/tween.h"

namespace tormalune {
namespace {

constexpr float kSlashSeconds = 0.2f;
constexpr float kBulletSeconds = 0.1f;
constexpr float kTraceAlpha = 0.2f;
constexpr float kShrunkScale = 0.5f;
constexpr float kShrinkSeconds = 0.5f;

/// The off-screen parent under which effects are warmed up.
constexpr std::string_view kWarmUpAnchor = "Effect";

// Growth has a factor and a fixed addend: scale 0.5 with `grow_times` 2 and `grow_by` 0.1 ends at
// 1.1. Without growth it just fades.
void PlaySlash(const EffectRecipe& recipe, EffectObject& effect) {
  const Vec2 grown = effect.scale * recipe.grow_times + Vec2{recipe.grow_by, recipe.grow_by};
  if (grown != effect.scale) tween::ScaleTo(effect, grown, kSlashSeconds);
  tween::OpacityTo(effect, 0, kSlashSeconds);
}

void PlayFade(const EffectRecipe& recipe, Node& child) {
  tween::OpacityTo(child, kTraceAlpha, recipe.fade_seconds).SetEase(Ease::InExpo);
  if (recipe.motion == EffectMotion::FadeShrink) {
    tween::ScaleTo(child, kShrunkScale, kShrinkSeconds).SetEase(Ease::InExpo);
  }
}

}  // namespace

Ani_Manager_Cntr::Ani_Manager_Cntr(Scene& scene) : Actor(scene) {}

Node* Ani_Manager_Cntr::CallAni(const EffectRequest& request) {
  const EffectRecipe* recipe = FindEffectRecipe(request.name);
  // Checked before anything is taken, so a refused request leaves the pools as they were.
  if (!recipe || (recipe->gory && keys::SafeMode().Get(store()) > 0)) return nullptr;

  EffectObject& effect = Take(*recipe);
  // A dead parent counts as none. The parent comes first because `scale` is relative to it and the
  // world position and rotation must hold under it.
  effect.SetParent(request.parent && request.parent->IsAlive() ? *request.parent : scene().world());
  effect.SetName(std::string(recipe->pool));
  effect.SetWorldPosition(request.position);
  effect.scale = request.scale;
  effect.SetWorldRotation(request.rotation);
  ApplyRecipe(*recipe, request, effect);
  effect.Show();

  if (recipe->wait != kLasting) {
    // The count is copied now: a timer started in use 3 does nothing once Take has raised the
    // object to use 4.
    After(recipe->wait, [this, recipe, object = Ref(effect), use = effect.use] {
      // It may have been given back early, and be playing for someone else by now.
      if (object && object->use == use) UncallAni(recipe->name, object.get());
    });
  }
  return &effect;
}

void Ani_Manager_Cntr::UncallAni(std::string_view name, Node* effect) {
  auto* object = dynamic_cast<EffectObject*>(effect);
  // Pooling an object twice would hand it to two requests at once.
  if (!object || !object->IsAlive() || object->pooled) return;
  // An idle object waits under the world, so it isn't tied to the life of its last parent.
  object->SetParent(scene().world());
  object->Detach<BoneFollower>();

  const EffectRecipe* recipe = FindEffectRecipe(name);
  if (!recipe) return;
  object->Hide();
  object->pooled = true;
  pools_[recipe->pool].emplace_back(object);
}

bool Ani_Manager_Cntr::UncallAniUnder(const Node& parent, std::string_view name) {
  auto* effect = parent.Find<EffectObject>(name);
  if (!effect || effect->pooled) return false;
  UncallAni(name, effect);
  return true;
}

int Ani_Manager_Cntr::PooledCount(std::string_view name) const {
  const EffectRecipe* recipe = FindEffectRecipe(name);
  const auto pool = recipe ? pools_.find(recipe->pool) : pools_.end();
  return pool == pools_.end() ? 0 : static_cast<int>(pool->second.size());
}

EffectObject& Ani_Manager_Cntr::Take(const EffectRecipe& recipe) {
  auto& pool = pools_[recipe.pool];
  EffectObject* effect = nullptr;
  // The object returned last is reused first. An entry whose reference has become null is dropped,
  // and a new object is built in its place.
  if (!pool.empty()) {
    effect = pool.back().get();
    pool.pop_back();
  }
  if (!effect) {
    effect = &scene().world().Add<EffectObject>(std::string(recipe.pool), EffectTemplateOf(recipe.template_name),
                                                recipe.wait);
  }
  effect->pooled = false;
  ++effect->use;
  effect->Rest();
  return *effect;
}

void Ani_Manager_Cntr::ApplyRecipe(const EffectRecipe& recipe, const EffectRequest& request, EffectObject& effect) {
  Node* tinted = nullptr;
  for (const std::string_view child : recipe.tinted) {
    // With two tinted children, the last one named is the node that a fade works on.
    if (!child.empty()) tinted = effect.Tint(child, request.color);
  }
  // Must come before the motion below, or it would stop the tweens just started.
  if (recipe.stops_tweens) tween::KillTransform(effect);

  Vec2 target = request.target;
  switch (recipe.motion) {
    case EffectMotion::None: break;
    case EffectMotion::Slash: PlaySlash(recipe, effect); break;
    case EffectMotion::Fade:
    case EffectMotion::FadeShrink:
      if (tinted) PlayFade(recipe, *tinted);
      break;
    case EffectMotion::Bullet:
      tween::OpacityTo(effect, 0, kBulletSeconds);
      tween::MoveTo(effect, target, kBulletSeconds);
      break;
    case EffectMotion::LocalBullet:
      tween::OpacityTo(effect, 0, kBulletSeconds);
      tween::LocalMoveTo(effect, target, kBulletSeconds);
      // The tween wants the parent's space, but Aim compares the target with a world position, so
      // it is converted afterwards.
      target = effect.parent()->WorldTransform().Apply(target);
      break;
    // The first cloud gets 1001, the next 1002, whichever objects they reuse.
    case EffectMotion::GasOrder: effect.sorting_order = ++Order_Ani_Gas; break;
    case EffectMotion::Sounds: SwitchSounds(effect, effect.parent()->name() != kWarmUpAnchor); break;
    case EffectMotion::NoSounds: SwitchSounds(effect, false); break;
  }
  effect.Aim(request.parent, target);
}

void Ani_Manager_Cntr::SwitchSounds(EffectObject& effect, bool on) {
  for (const std::string_view child : kOrbitalSoundChildren) {
    auto* sound = effect.Find<EffectSound>(child);
    if (!sound) continue;
    if (on) sound->volume = keys::EffectVolume().Get(store());
    sound->SetVisible(on);
  }
}

}  // namespace tormalune

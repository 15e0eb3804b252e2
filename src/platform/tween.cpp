/*
 * Builds animations as TweenState records and hands them to the tweens of the target's scene.
 * Towards() makes those that run from a current value to a fixed end, and Disturb() those that add
 * a passing offset. Launch() fills in target and length; LaunchOn(), LaunchMove() and
 * LaunchScaling() each build on the one before and add what they know about the change. The
 * callbacks hold references to nodes and their fields, so a node must not go away while its tween
 * can still run.
 */
#include "platform/tween.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/tweens.h"

namespace tormalune::tween {
namespace {

Tween Launch(const Actor& target, float seconds, TweenState state) {
  state.target = target;
  state.length = SecondsToSteps(seconds);
  return target.scene().tweens().Add(std::move(state));
}

// Takes a value from what it is at the first update to exactly `to`.
template <typename T, typename Get, typename Set>
TweenState Towards(T to, Get get, Set set) {
  // `begin` and `apply` are separate closures that copy what they capture, so the start value is
  // shared through a pointer.
  const auto from = std::make_shared<T>();
  return {.begin = [=] { *from = get(); }, .apply = [=](float t) { set(t == 1 ? to : Lerp(*from, to, t)); }};
}

template <typename T>
TweenState Towards(T to, T& field) {
  return Towards(
      to, [&field] { return field; }, [&field](T value) { field = value; });
}

// One that sets fields of the node alone.
Tween LaunchOn(Node& node, float seconds, TweenState state) {
  state.sets_node_alone = true;
  return Launch(node, seconds, std::move(state));
}

Tween LaunchMove(Node& node, float seconds, TweenState state) {
  state.moves_target = true;
  return LaunchOn(node, seconds, std::move(state));
}

Tween MoveAxis(Node& node, float Vec2::*axis, float to, float seconds) {
  const auto set = [&node, axis](float value) {
    // The place is read afresh at each update and only one axis replaced, so MoveX() and MoveY()
    // can run together on one node.
    Vec2 place = node.WorldPosition();
    place.*axis = value;
    node.SetWorldPosition(place);
  };
  const auto get = [&node, axis] { return node.WorldPosition().*axis; };
  return LaunchMove(node, seconds, Towards(to, get, set));
}

// Adds a passing offset to a field and takes it off again however the tween ends, so that overlaps leave no drift.
TweenState Disturb(Vec2& field, std::function<Vec2(float)> offset_at) {
  const auto offset = std::make_shared<Vec2>();
  // `rest` is the field without this tween's offset, `offset` what this tween has added to it so
  // far.
  const auto rest = std::make_shared<Vec2>(field);
  const auto set = [&field, offset, rest](Vec2 next) {
    // A field that is not as the last step left it was changed elsewhere, and the change is taken
    // over into `rest`. With a rest of 10 and an offset of 3, a field moved from 13 to 18 gives a
    // rest of 15. This must use the old offset, so it comes before the new one is stored.
    if (field != *rest + *offset) *rest = field - *offset;
    *offset = next;
    field = *rest + next;
  };
  // The factor 1 - t brings the offset to zero at the end, and `clean_up` removes what is left
  // when the tween stops sooner.
  return {.apply = [=](float t) { set(offset_at(t) * (1 - t)); }, .clean_up = [=] { set({}); }, .ease = Ease::Linear};
}

Tween LaunchScaling(Node& node, Vec2 largest, float seconds, TweenState state) {
  Tweens::HintScale(node, largest);
  // The hint is given again at each update because another scaling tween on the same node clears
  // it when it ends. The former callback is moved into the capture before the new one replaces it,
  // so the wrapper calls that one and not itself.
  state.apply = [&node, largest, apply = std::move(state.apply)](float t) {
    Tweens::HintScale(node, largest);
    apply(t);
  };
  state.clean_up = [&node, clean_up = std::move(state.clean_up)] {
    Tweens::HintScale(node, {});
    // Towards() sets no `clean_up`, so there may be nothing to call.
    if (clean_up) clean_up();
  };
  return LaunchMove(node, seconds, std::move(state));
}

}  // namespace

Tween MoveTo(Node& node, Vec2 to, float seconds) {
  const auto get = [&node] { return node.WorldPosition(); };
  return LaunchMove(node, seconds, Towards(to, get, [&node](Vec2 place) { node.SetWorldPosition(place); }));
}

Tween MoveX(Node& node, float to, float seconds) { return MoveAxis(node, &Vec2::x, to, seconds); }
Tween MoveY(Node& node, float to, float seconds) { return MoveAxis(node, &Vec2::y, to, seconds); }
Tween LocalMoveTo(Node& node, Vec2 to, float seconds) { return LaunchMove(node, seconds, Towards(to, node.position)); }
Tween LocalMoveX(Node& node, float to, float seconds) {
  return LaunchMove(node, seconds, Towards(to, node.position.x));
}
Tween LocalMoveY(Node& node, float to, float seconds) {
  return LaunchMove(node, seconds, Towards(to, node.position.y));
}

Tween ScaleTo(Node& node, Vec2 to, float seconds) {
  // Scaling down hints at the present scale and scaling up at the target, whichever vector is
  // longer.
  return LaunchScaling(node, to.Length() > node.scale.Length() ? to : node.scale, seconds, Towards(to, node.scale));
}

Tween ScaleTo(Node& node, float to, float seconds) { return ScaleTo(node, Vec2{to, to}, seconds); }

Tween RotateTo(Node& node, float degrees, float seconds) {
  return LaunchMove(node, seconds, Towards(degrees, node.rotation));
}

Tween Shake(Node& node, Vec2 strength, float seconds, int vibrato) {
  // Each jolt goes roughly against the one before.
  std::vector<Vec2> jolts{{}};
  float angle = node.decor_random().Range(0.0f, 360.0f);
  // The list already holds a zero offset, so the shake starts from rest. A vibrato of 10 over half
  // a second adds 5 jolts; very short shakes still get 2.
  for (int i = 0; i < std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds)); ++i) {
    angle += node.decor_random().Range(120.0f, 240.0f);
    jolts.push_back(Direction(angle) * strength);
  }
  return LaunchMove(node, seconds, Disturb(node.position, [jolts](float t) {
                      const float place = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(jolts.size() - 1);
                      // Capped so that a next jolt exists even at t = 1. With 6 entries, t = 0.5
                      // lies halfway between entries 2 and 3, and t = 1 gives index 4 with a full
                      // step to entry 5.
                      const auto index = std::min(static_cast<std::size_t>(place), jolts.size() - 2);
                      return Lerp(jolts[index], jolts[index + 1], place - static_cast<float>(index));
                    }));
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato) {
  // A whole number of half swings makes the sine zero at both ends: a vibrato of 10 over one
  // second gives 5. The square root in the callback makes the first swings quick and the later
  // ones longer.
  const float swings = std::max(1.0f, std::round(static_cast<float>(vibrato) * seconds / 2));
  return LaunchScaling(node, node.scale, seconds, Disturb(node.scale, [punch, swings](float t) {
                         return punch * std::sin(std::sqrt(std::max(t, 0.0f)) * swings * kPi);
                       }));
}

Tween FadeTo(Node& node, float alpha, float seconds) { return LaunchOn(node, seconds, Towards(alpha, node.color.a)); }
Tween OpacityTo(Node& node, float opacity, float seconds) {
  return LaunchOn(node, seconds, Towards(opacity, node.opacity));
}
Tween ColorTo(Node& node, Color to, float seconds) { return LaunchOn(node, seconds, Towards(to, node.color)); }
Tween FillTo(Image& image, float fill, float seconds) { return LaunchOn(image, seconds, Towards(fill, image.fill)); }

Tween ZoomTo(Camera& camera, float orthographic_size, float seconds) {
  return LaunchOn(camera, seconds, Towards(orthographic_size, camera.orthographic_size));
}

Tween TypeText(Text& text, std::string_view markup, float seconds) {
  // Must come before ShowLetters(), since setting the text shows all letters again.
  text.SetText(markup);
  text.ShowLetters(0);
  // Counted once, at launch. The product with t is rounded down, so the last letter appears only
  // when t reaches 1.
  const auto letters = static_cast<float>(text.LetterCount());
  return LaunchOn(
      text, seconds,
      {.apply = [&text, letters](float t) { text.ShowLetters(static_cast<int>(letters * t)); }, .ease = Ease::Linear});
}

Tween Value(Actor& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  // Uses plain Launch(), as the caller's functions may change more than the node itself.
  return Launch(target, seconds, Towards(to, std::move(get), std::move(set)));
}

Tween Progress(Actor& target, float seconds, std::function<void(float)> apply) {
  return Launch(target, seconds, {.apply = std::move(apply)});
}

Tween Sequence(Actor& target) { return Launch(target, 0, {.moves_target = true}); }

void Kill(const Actor& target) { target.scene().tweens().Kill(target, false); }
void KillTransform(const Node& node) { node.scene().tweens().Kill(node, true); }
bool IsTweening(const Actor& target) { return target.scene().tweens().IsTweening(target); }

}  // namespace tormalune::tween

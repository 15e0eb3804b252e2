/*
 * Runs endless tweens on a node's colour, scale or rotation. A subclass supplies Rest, which
 * writes the still pose, and Play, which returns the tween. Its constructor makes the first call
 * to Replay, and LoopBehaviour calls them again as the node is shown or hidden, and rests it when
 * detached. The SetTwinkle functions attach and detach the blinks.
 */
#include "shell/behaviours.h"

#include "platform/text.h"
#include "shell/ui/theme.h"

namespace tormalune {
namespace {

constexpr float kTwinkleDelay = 0.3f;
constexpr float kTwinkleAlpha = 0.5f;
constexpr Color kTwinkleGrey = Color::Bytes(128, 128, 128);

// Dialogs blink while the game is paused.
Tween Blink(Actor& owner, std::function<void(float)> apply) {
  return tween::Progress(owner, kTwinkleDelay, std::move(apply)).SetLoops(kLoopForever, LoopMode::Yoyo).RealTime();
}

template <typename T>
void SetAttached(Node& node, bool on) {
  if (!on) {
    node.Detach<T>();
  } else if (!node.Get<T>()) {
    node.Attach<T>();
  }
}

}  // namespace

void LoopBehaviour::OnShownChanged(bool /*shown*/) { Replay(); }

void LoopBehaviour::OnDetach() {
  motion_.Kill();
  Rest();
}

// The old tween is killed before Rest, or it could write over the still pose. The base constructor
// cannot do this for its subclasses, since their Rest and Play cannot be reached until it has
// finished.
void LoopBehaviour::Replay() {
  motion_.Kill();
  Rest();
  if (node().IsShown()) motion_ = Play();
}

Twinkle_Cntr::Twinkle_Cntr(Node& node) : LoopBehaviour(node) {
  if (auto* text = dynamic_cast<Text*>(&node)) text->HoldOutline(true);
  Replay();
}
void Twinkle_Cntr::OnDetach() {
  // The motion stops and the alpha returns to 1 before the outline is let go.
  LoopBehaviour::OnDetach();
  if (auto* text = dynamic_cast<Text*>(&node())) text->HoldOutline(false);
}
void Twinkle_Cntr::Rest() { node().color.a = 1; }
Tween Twinkle_Cntr::Play() {
  return Blink(*this, [this](float t) { node().color.a = Lerp(1, kTwinkleAlpha, t); });
}

Twinkle_Black_Cntr::Twinkle_Black_Cntr(Node& node) : LoopBehaviour(node) { Replay(); }
void Twinkle_Black_Cntr::Rest() { node().color = kWhite; }
Tween Twinkle_Black_Cntr::Play() {
  return Blink(*this, [this](float t) { node().color = Lerp(kWhite, kTwinkleGrey, t); });
}

// The colour is read before Replay first changes it. A colour given to the node later is lost at
// the next Rest.
Twinkle_Gold_Cntr::Twinkle_Gold_Cntr(Node& node) : LoopBehaviour(node), rest_(node.color) { Replay(); }
void Twinkle_Gold_Cntr::Rest() { node().color = rest_; }
Tween Twinkle_Gold_Cntr::Play() {
  return Blink(*this, [this](float t) { node().color = Lerp(rest_, ui::kGold.WithAlpha(rest_.a), t); });
}

Breath_Cntr::Breath_Cntr(Node& node, Vec2 Origin_Scale, Vec2 Breath_Scale, float Breath_Delay)
    : LoopBehaviour(node), origin_scale_(Origin_Scale), breath_scale_(Breath_Scale), delay_(Breath_Delay) {
  Replay();
}
void Breath_Cntr::Rest() { node().scale = origin_scale_; }
Tween Breath_Cntr::Play() {
  return tween::ScaleTo(node(), breath_scale_, delay_).SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopMode::Yoyo);
}

Rotation_Cntr::Rotation_Cntr(Node& node, float Rotation_Delay) : LoopBehaviour(node), delay_(Rotation_Delay) {
  Replay();
}
void Rotation_Cntr::Rest() { node().rotation = 0; }
Tween Rotation_Cntr::Play() {
  // A full turn ends where it starts, so the loop joins without a jump, and linear easing keeps
  // the speed even across the join.
  return tween::Progress(*this, delay_, [this](float t) { node().rotation = 360 * t; })
      .SetEase(Ease::Linear)
      .SetLoops(kLoopForever);
}

void SetTwinkle(Node& node, bool on) { SetAttached<Twinkle_Cntr>(node, on); }
void SetTwinkleBlack(Node& node, bool on) { SetAttached<Twinkle_Black_Cntr>(node, on); }
void SetTwinkleGold(Node& node, bool on) { SetAttached<Twinkle_Gold_Cntr>(node, on); }

}  // namespace tormalune

#pragma once

#include "platform/node.h"
#include "platform/tween.h"

namespace tormalune {

/// An endless motion of a node. It runs while the node is shown and leaves it at rest when it is taken off.
class LoopBehaviour : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void OnShownChanged(bool shown) override;
  void OnDetach() override;

 protected:
  /// Puts the node at rest and, if it is shown, starts the motion afresh.
  void Replay();

 private:
  virtual void Rest() = 0;
  virtual Tween Play() = 0;

  Tween motion_;
};

/// Blinks a text or an image: to half its alpha and back, 0.3 s each way. A text keeps its outline whole meanwhile,
/// so that it reads at its faintest on whatever lies behind it.
class Twinkle_Cntr : public LoopBehaviour {
 public:
  explicit Twinkle_Cntr(Node& node);

  void OnDetach() override;

 private:
  void Rest() override;
  Tween Play() override;
};

/// Blinks an image from white to grey and back, 0.3 s each way.
class Twinkle_Black_Cntr : public LoopBehaviour {
 public:
  explicit Twinkle_Black_Cntr(Node& node);

 private:
  void Rest() override;
  Tween Play() override;
};

/// Blinks a text from its own colour to gold and back, 0.3 s each way. Unlike a fade it keeps the text readable on a
/// dark panel, so dialogs blink their message with it.
class Twinkle_Gold_Cntr : public LoopBehaviour {
 public:
  explicit Twinkle_Gold_Cntr(Node& node);

 private:
  void Rest() override;
  Tween Play() override;

  Color rest_;
};

/// Swells a node from one scale to another and back, taking `Breath_Delay` each way.
class Breath_Cntr : public LoopBehaviour {
 public:
  Breath_Cntr(Node& node, Vec2 Origin_Scale, Vec2 Breath_Scale, float Breath_Delay = 1.5f);

 private:
  void Rest() override;
  Tween Play() override;

  Vec2 origin_scale_;
  Vec2 breath_scale_;
  float delay_;
};

/// Turns a node once every `Rotation_Delay` seconds.
class Rotation_Cntr : public LoopBehaviour {
 public:
  explicit Rotation_Cntr(Node& node, float Rotation_Delay = 50);

 private:
  void Rest() override;
  Tween Play() override;

  float delay_;
};

/// Starts or stops a blink. Starting one that runs changes nothing.
void SetTwinkle(Node& node, bool on);
void SetTwinkleBlack(Node& node, bool on);
void SetTwinkleGold(Node& node, bool on);

}  // namespace tormalune

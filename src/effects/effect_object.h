#pragma once

#include <string>
#include <vector>

#include "effects/effect_template.h"
#include "platform/node.h"

namespace tormalune {

/// A child of an effect object that holds layers of its painting, and plays them while it is shown.
class EffectPart : public Node {
 public:
  /// A `seconds` of kLasting plays it round and round.
  EffectPart(Scene& scene, std::string name, const EffectTemplate& look, std::vector<fx::Layer> layers, float seconds);

  /// Repaints it in the tint's hue, or in its own colours for white. Alpha is left to the node's opacity.
  void Dye(Color tint);
  /// Turns the painting's x axis to a direction in the world.
  void AimAlong(Vec2 direction);
  /// Shows it as its mirror image in an upright line of the world.
  void ReflectAbout(float world_x);

 private:
  void Paint();

  std::vector<fx::Layer> layers_;
  float seconds_;
  bool loops_;
  Node& upright_;
  Node& canvas_;
};

/// A child of an effect object that plays a clip when it comes into view.
class EffectSound : public Node {
 public:
  EffectSound(Scene& scene, std::string name, const EffectSoundCue& cue);

  float volume = 1;

 private:
  void OnShownChanged(bool shown) override;

  EffectSoundCue cue_;
};

/// One pooled instance of an effect's template. It is made hidden.
class EffectObject : public Node {
 public:
  EffectObject(Scene& scene, std::string name, const EffectTemplate& look, float seconds);

  /// Counts the times it was taken, so that a timer can tell whether its own use still lasts.
  int use = 0;
  bool pooled = false;

  /// Undoes the fades and pins of its last use.
  void Rest();
  /// Gives a colour, alpha included, to the child of that name or to kWholeEffect; answers what took it, if anything.
  Node* Tint(std::string_view child, Color tint);
  /// Turns it as its template wants, once it is placed. `from` is the parent that it was asked for on, if any.
  void Aim(const Node* from, Vec2 target);

 private:
  const EffectTemplate& look_;
  std::vector<EffectPart*> parts_;
};

}  // namespace tormalune

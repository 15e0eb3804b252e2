#pragma once

#include <span>
#include <string_view>

#include "effects/painting.h"

namespace tormalune {

/// Which way an effect's x axis is turned when it plays.
enum class EffectAim {
  AsRequested,
  AlongTravel,  ///< And it is as large at any scale, so that a bullet shows as well as an arrow.
  AwayFromParent,
  Outward,  ///< Away from the middle of the field.
  Inward,   ///< Asked for on its parent's outer side, it is painted on the inner one, where the foes are.
};

/// A child that plays a clip some seconds after it comes into view.
struct EffectSoundCue {
  std::string_view child;
  std::string_view clip;
  float delay = 0;
};

/// What an effect looks like.
struct EffectTemplate {
  std::string_view name;
  /// The scale at which the player's side asks for it, the pin's included, and below the rotation. Asked for like
  /// that, the painting shows upright and in world units.
  Vec2 usual_scale;
  fx::Painting (*paint)();
  float usual_rotation = 0;
  EffectAim aim = EffectAim::AsRequested;
  Pose rest;  ///< Of its children, until a pin moves them.
  std::span<const EffectSoundCue> sounds;
};

/// Throws std::logic_error when there is no template of that name.
const EffectTemplate& EffectTemplateOf(std::string_view name);

namespace fx {

/// Slashes, shots and hits.
std::span<const EffectTemplate> WeaponTemplates();
/// Attacks that fill a side of the field.
std::span<const EffectTemplate> SpellTemplates();
/// Buffs, shields and ailments around one figure.
std::span<const EffectTemplate> AuraTemplates();

}  // namespace fx
}  // namespace tormalune

#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tormalune {

/// What the player does to an effect object beyond placing, tinting and showing it.
enum class EffectMotion {
  None,
  Slash,        ///< The object grows and fades out.
  Fade,         ///< The tinted child fades to a trace.
  FadeShrink,   ///< The tinted child fades to a trace and shrinks.
  Bullet,       ///< The object fades while it flies to the target in the world,
  LocalBullet,  ///< or to the target in its parent's space.
  GasOrder,     ///< The object draws over every earlier cloud.
  Sounds,       ///< The sound children play, except in a warm-up.
  NoSounds,
};

/// The wait of an effect that stays until its requester gives it back.
inline constexpr float kLasting = 0;

/// Stands for the effect object itself among the tinted children.
inline constexpr std::string_view kWholeEffect = ".";

/// How one effect name is played. What it looks like is up to its template.
struct EffectRecipe {
  std::string_view name;
  float wait = kLasting;
  std::array<std::string_view, 2> tinted;  ///< The children that take the request's colour.
  EffectMotion motion = EffectMotion::None;
  float fade_seconds = 0.5f;  ///< Of Fade and FadeShrink.
  float grow_by = 0;          ///< A slash ends at the request's scale times `grow_times`, plus this.
  float grow_times = 1;
  bool stops_tweens = false;  ///< Stops the moves and scales that an earlier use left running.
  bool gory = false;          ///< Safe mode leaves it out.
  std::string_view template_name = name;
  std::string_view pool = name;  ///< Also the name that its objects carry.
};

std::span<const EffectRecipe> EffectRecipes();
/// Null for a name outside the catalogue.
const EffectRecipe* FindEffectRecipe(std::string_view name);

/// The children of the orbital laser that carry its sounds.
inline constexpr std::array<std::string_view, 3> kOrbitalSoundChildren{
    "Orbital_Laser_Audio", "Orbital_Laser_Charge_Audio", "Orbital_Laser_Stop_Audio"};

/// The sixth letter is Cyrillic, in the templates too.
inline constexpr std::string_view kMagicCircleChild = "Magic\u0421ircle";

}  // namespace tormalune

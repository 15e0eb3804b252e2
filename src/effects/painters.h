#pragma once

#include <string_view>

#include "effects/painting.h"

/// The stock of which effects are made. A shape is the name of a file of assets/shapes/effects/.
namespace tormalune::fx {

inline constexpr Color kSteel = Color::Hex(0x4AA8FF);
inline constexpr Color kPearl = Color::Hex(0xDCE6FF);
inline constexpr Color kGold = Color::Hex(0xFFC847);
inline constexpr Color kFire = Color::Hex(0xFF7A2E);
inline constexpr Color kRage = Color::Hex(0xFF4438);
inline constexpr Color kBlood = Color::Hex(0xE0203C);
inline constexpr Color kIce = Color::Hex(0x62D0FF);
inline constexpr Color kAzure = Color::Hex(0x3C86FF);
inline constexpr Color kVolt = Color::Hex(0xFFE23C);
inline constexpr Color kVenom = Color::Hex(0x86D82E);
inline constexpr Color kLife = Color::Hex(0x54E07C);
inline constexpr Color kWind = Color::Hex(0x62E0CC);
inline constexpr Color kHex = Color::Hex(0xA855F0);
inline constexpr Color kPink = Color::Hex(0xFF6CB8);
inline constexpr Color kSand = Color::Hex(0xD9B37A);
inline constexpr Color kStone = Color::Hex(0x9C86A0);
inline constexpr Color kSoot = Color::Hex(0x54406E);

/// From a figure's chest down to its feet.
inline constexpr float kChestHeight = 3.5f;

/// A picture that stands still. A height of 0 keeps its shape, here and below.
Painting Still(std::string_view shape, Color hue, float width, float height = 0);
/// A picture that springs open and fades.
Painting Pop(std::string_view shape, Color hue, float width, float height = 0);
/// A picture that opens at once, stays, and fades at the very end.
Painting Hold(std::string_view shape, Color hue, float width, float height = 0);
/// A flash of light behind the figures, where it does not wash them out.
Painting Glow(Color hue, float width, float height = 0);
/// Light that breathes, for lasting effects.
Painting Halo(Color hue, float width, float height = 0);
Painting Ring(Color hue, float width);
Painting Crackle(Color hue, float width, int flickers);
/// Lightning that strikes the origin from above.
Painting Bolt(Color hue, float height);
/// A shaft of light that stands on the origin.
Painting Beam(Color hue, float width, float height);

/// A shaft of soft light around a figure that stands on the origin.
Painting Pillar(Color hue, float width);
/// Lays a painting on thrice, so that it stays bold for longer while the player fades it out.
Painting Bold(const Painting& painting);

/// Particles that shoot out, pointing along their way, within `spread` degrees around the x axis.
Painting Scatter(std::string_view shape, Color hue, int count, float size, float reach, float spread = 360);
Painting Sparks(Color hue, int count, float reach, float spread = 360);
/// Particles thrown up from a strip of ground, which fall back.
Painting Debris(std::string_view shape, Color hue, int count, float size, float height, float width = 0);
Painting Smoke(Color hue, int count, float size, float reach);
/// Upright marks that rise from within a box; with a negative height they sink.
Painting Rising(std::string_view shape, Color hue, int count, float size, Vec2 area, float height);
/// Particles that fly along `way` from within a box, one after another.
Painting Volley(std::string_view shape, Color hue, int count, float size, Vec2 area, Vec2 way);
/// Particles drawn in to the origin.
Painting Gather(std::string_view shape, Color hue, int count, float size, float radius);
/// A widening stream along the x axis.
Painting Jet(std::string_view shape, Color hue, int count, float size, float reach);

/// The star, ring and sparks of a blow that lands.
Painting Impact(Color hue, float width);
Painting Explosion(Color hue, float width);
/// Light and marks that rise around a figure; the origin is its chest.
Painting Blessing(std::string_view mark, Color hue);
/// A turning magic circle on the floor.
Painting Sigil(Color hue, float width);

}  // namespace tormalune::fx

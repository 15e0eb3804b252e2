#include "effects/effect_art.h"

#include <algorithm>

#include "platform/assets.h"

namespace tormalune {
namespace {

constexpr std::string_view kPrefix = "Sprite/Effect/";

/// The heart of a flame: red burns yellow there, and blue burns cyan.
Color HotOf(Color hue) {
  const float brightest = std::max({hue.r, hue.g, hue.b});
  return Lerp({hue.r, std::max(hue.g, brightest * 0.8f), hue.b, 1}, kWhite, 0.15f);
}

Palette PaletteOf(Color hue) {
  return {{"hue", hue},
          {"pale", Lerp(hue, kWhite, 0.6f)},
          {"deep", hue * Color{0.72f, 0.5f, 0.68f, 1}},
          {"hot", HotOf(hue)}};
}

/// `name` is a shape followed by its hue: "flame#FF7A2E".
std::optional<Recipe> PaintShape(std::string_view name) {
  const std::size_t mark = name.find('#');
  if (mark == std::string_view::npos) return std::nullopt;
  const std::optional<Color> hue = Color::Parse(name.substr(mark));
  if (!hue) return std::nullopt;
  return Recipe{.layers = {{.art = "shapes/effects/" + std::string(name.substr(0, mark)), .palette = PaletteOf(*hue)}}};
}

}  // namespace

void AddEffectArt(Assets& assets) { assets.AddRecipes(kPrefix, PaintShape); }

std::string EffectSpritePath(std::string_view shape, Color hue) {
  return std::string(kPrefix).append(shape).append(hue.ToHex());
}

}  // namespace tormalune

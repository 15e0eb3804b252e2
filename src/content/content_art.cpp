/*
 * Describes icons as layered recipes and registers a maker of them for each family of icon paths.
 * For a requested name the maker finds the table row of that code and passes it to the family's
 * drawing function: a skill gets a tile behind its icon, while classes and artifacts get a bare
 * icon with an optional badge.
 */
#include "content/content_art.h"

#include <algorithm>

#include "content/icon_tables.h"
#include "platform/assets.h"

namespace tormalune {
namespace {

// Centred on the origin, so scaling an icon keeps it in the middle.
constexpr Rect kIconView = {-50, -50, 100, 100};
constexpr float kBareIconScale = 0.92f;
constexpr float kTiledIconScale = 0.74f;
constexpr float kBadgeIconScale = 0.28f;
// A full-size icon at badge scale is 28 wide and so spans 13 to 41 here, inside the view's edge at
// 50.
constexpr Vec2 kBadgeCentre = {27, 27};

Affine Placed(float scale, Vec2 centre = {}) { return {{scale, 0}, {0, scale}, centre}; }

ArtLayer IconLayer(std::string_view icon, const IconHue& hue, Affine transform) {
  return {std::string(icon), {{"light", hue.light}, {"dark", hue.dark}}, transform};
}

ArtLayer PlateLayer(std::string_view shape, const IconHue& hue, Affine transform = {}) {
  return {std::string(shape), {{"top", hue.tile_light}, {"bottom", hue.tile_dark}, {"rim", hue.dark}}, transform};
}

template <typename Code>
Recipe Tiled(const CatalogueIcon<Code>& row) {
  return SkillTileRecipe(row.icon, row.hue);
}

template <typename Code>
Recipe Bare(const CatalogueIcon<Code>& row) {
  Recipe recipe{{IconLayer(row.icon, row.hue, Placed(kBareIconScale))}, kIconView};
  if (!row.badge.empty()) {
    recipe.layers.push_back(PlateLayer("shapes/icons/badge", row.hue, Placed(1, kBadgeCentre)));
    // Added after its plate, the same order of plate and icon as in a skill tile.
    recipe.layers.push_back(IconLayer(row.badge, {kWhite, row.hue.light}, Placed(kBadgeIconScale, kBadgeCentre)));
  }
  return recipe;
}

template <typename Code>
void AddIconTable(Assets& assets, std::string_view prefix, std::span<const CatalogueIcon<Code>> rows,
                  Recipe (*draw)(const CatalogueIcon<Code>&)) {
  // The maker copies only the span and the function pointer, so the table behind `rows` must live
  // as long as the maker does.
  assets.AddRecipes(prefix, [rows, draw](std::string_view name) -> std::optional<Recipe> {
    const auto row = std::ranges::find(rows, ParseEnum<Code>(name), &CatalogueIcon<Code>::code);
    if (row == rows.end()) return std::nullopt;
    return draw(*row);
  });
}

}  // namespace

Recipe SkillTileRecipe(std::string_view icon, const IconHue& hue) {
  // Paler than a bare icon, to stand out from a tile of its own hue.
  const IconHue pale = {kWhite, Lerp(hue.light, hue.dark, 0.6f)};
  return {{PlateLayer("shapes/icons/skill_tile", hue), IconLayer(icon, pale, Placed(kTiledIconScale))}, kIconView};
}

// What follows the prefix must be the plain enumerator name, as ArtifactIconPath builds it.
// Changing a prefix here means changing the code that forms the path.
void AddContentArt(Assets& assets) {
  AddIconTable(assets, "Sprite/UI/Icon/Class/", ClassIcons(), Bare);
  AddIconTable(assets, "Sprite/UI/Icon/Skill/Skill_", SkillIcons(), Tiled);
  AddIconTable(assets, "Sprite/UI/Icon/Artifact/Artifact_", ArtifactIcons(), Bare);
}

}  // namespace tormalune

/*
 * Turns sprite paths for held weapons, hats and item icons into recipes that paint a shared SVG
 * shape. AddGearArt registers one maker for each path prefix; a maker parses the rest of the path
 * into a number, splits that number into a shape and a Material, and hands both to PaintShape. A
 * name or number that matches nothing, or a shape that is not found, ends in nullopt.
 */
#include "appearance/gear/gear_art.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "appearance/gear/gear_tables.h"
#include "content/cosmetics.h"
#include "platform/assets.h"
#include "platform/format.h"

namespace tormalune {
namespace {

using gear::Finish;
using gear::Material;

constexpr std::string_view kHeldPrefix = "Sprite/Held/";
constexpr std::string_view kHatPrefix = "Sprite/Hat/";
constexpr std::string_view kIconPrefix = "Sprite/Weapon/";
constexpr Rect kIconView{-54, -54, 108, 108};

// Twelve materials of six shapes, plus the lone eclipse, make 73 pictures. The thirteenth material
// paints only that last one.
static_assert((gear::kWeaponMaterials.size() - 1) * gear::kShapesPerWeapon + 1 == kAttackPictureCount);
static_assert(gear::kHatShapes.size() * gear::kColoursPerHat == kHatCount);

enum class Use { OnFigure, Icon };

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

void HideClass(std::string& svg, std::string_view name) {
  ReplaceAll(svg, "class=\"" + std::string(name) + '"', "display=\"none\"");
}

/// A shape holds all its ornaments, each under a class; a picture leaves out those above its finish. A pole weapon
/// also holds a short shaft, so that its head fills the icon.
std::string SelectDetails(std::string svg, Finish finish, Use use) {
  // An Engraved piece, say, loses worn and radiant but keeps jewelled and engraved; a Plain one
  // loses all four.
  if (finish != Finish::Worn) HideClass(svg, "worn");
  if (finish < Finish::Jewelled) HideClass(svg, "jewelled");
  if (finish < Finish::Engraved) HideClass(svg, "engraved");
  if (finish < Finish::Radiant) HideClass(svg, "radiant");
  HideClass(svg, use == Use::Icon ? "held" : "icon");
  // The renamed attribute takes effect only in icons; on a figure the shape keeps its own
  // placement.
  if (use == Use::Icon) ReplaceAll(svg, "data-icon-transform", "transform");
  return svg;
}

std::optional<Recipe> PaintShape(Assets& assets, const std::string& shape, const Material& material, Use use) {
  const Picture* picture = assets.FindShape("shapes/" + shape);
  if (!picture) return std::nullopt;
  const Palette palette{{"main", Color::Hex(material.main)},     {"trim", Color::Hex(material.trim)},
                        {"accent", Color::Hex(material.accent)}, {"gem", Color::Hex(material.gem)},
                        {"grip", Color::Hex(material.grip)},     {"glow", Color::Hex(material.glow)}};
  return Recipe{.layers = {{.art = SelectDetails(picture->svg, material.finish, use), .palette = palette}},
                .view = use == Use::Icon ? kIconView : picture->view};
}

std::optional<Recipe> WeaponRecipe(Assets& assets, WeaponCode code, Use use) {
  const auto row = std::ranges::find(gear::kWeaponShapes, code.type, &gear::WeaponShapes::type);
  if (row == gear::kWeaponShapes.end() || code.no > kAttackPictureCount) return std::nullopt;
  // Numbers start at 1. Sword 22 has index 21: shape 21 % 6 = 3, the broadsword, in material 21 /
  // 6 = 3, Steel. Number 73 has index 72, and 72 / 6 = 12 is the Eclipse row.
  const auto index = static_cast<std::size_t>(code.no - 1);
  const std::string_view shape =
      code.no == kAttackPictureCount ? "eclipse" : row->shapes[index % gear::kShapesPerWeapon];
  return PaintShape(assets, "weapons/" + std::string(row->folder) + "/" + std::string(shape),
                    gear::kWeaponMaterials[index / gear::kShapesPerWeapon], use);
}

std::optional<Recipe> ArmorRecipe(Assets& assets, WeaponCode code) {
  if (code.no > kArmorPictureCount) return std::nullopt;
  std::string shape = "armor/" + ToString(PieceOf(code.type)) + "_" + ToString(MaterialOf(code.type));
  // Shape names are in lower case. The unsigned char keeps tolower defined for any byte.
  std::ranges::transform(shape, shape.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return PaintShape(assets, shape, gear::kArmorMaterials[static_cast<std::size_t>(code.no - 1)], Use::Icon);
}

/// `name` is "<Type>/<picture code>". Screens name the folder by the slot, so the code alone decides.
std::optional<Recipe> IconRecipe(Assets& assets, std::string_view name) {
  // Without a slash, find gives npos and npos + 1 wraps to 0, so the whole name is parsed.
  const WeaponCode code = WeaponCode::Parse(name.substr(name.find('/') + 1));
  if (code.empty()) return std::nullopt;
  return Common::IsAttackWeapon(code.type) ? WeaponRecipe(assets, code, Use::Icon) : ArmorRecipe(assets, code);
}

std::optional<Recipe> HatRecipe(Assets& assets, std::string_view number) {
  // Text that is no number becomes 0, which the range check turns away.
  const int hat_no = ParseInt(number).value_or(0);
  if (hat_no < 1 || hat_no > kHatCount) return std::nullopt;
  // Hat 18 has index 17: shape 17 / 4 = 4, the ribbon, in colour 17 % 4 = 1, blue.
  const auto index = static_cast<std::size_t>(hat_no - 1);
  const gear::HatShape& hat = gear::kHatShapes[index / gear::kColoursPerHat];
  return PaintShape(assets, "hats/" + std::string(hat.shape), hat.colours[index % gear::kColoursPerHat], Use::OnFigure);
}

}  // namespace

void AddGearArt(Assets& assets) {
  assets.AddRecipes(kIconPrefix, [&assets](std::string_view name) { return IconRecipe(assets, name); });
  assets.AddRecipes(kHatPrefix, [&assets](std::string_view name) { return HatRecipe(assets, name); });
  assets.AddRecipes(kHeldPrefix, [&assets](std::string_view name) {
    return WeaponRecipe(assets, WeaponCode::Parse(name), Use::OnFigure);
  });
}

// Must give text that WeaponCode::Parse can read back, as the held recipe does.
std::string HeldWeaponPath(WeaponCode code) { return std::string(kHeldPrefix) + ToString(code); }

std::string HatPath(int hat_no) { return std::string(kHatPrefix) + std::to_string(hat_no); }

}  // namespace tormalune

#include "appearance/figure_art.h"

#include <algorithm>

#include "appearance/figure.h"
#include "appearance/parts/part_skins.h"
#include "appearance/rig/rig.h"
#include "appearance/skin_combine.h"
#include "platform/assets.h"
#include "platform/format.h"

namespace tormalune {
namespace {

/// Head and shoulders, in the figure's art pixels, of a figure whose hair and headgear end below its top.
constexpr Rect kPortraitView{-76, -298, 164, 164};
/// The room kept above a tall hat or plume.
constexpr float kPortraitHeadroom = 4;
/// How far the view may rise, giving up some of the shoulders, before it grows.
constexpr float kPortraitRise = 12;

/// The screens size an illustration from its view, so it is large whatever size it is drawn at.
constexpr Rect kIllustrationView{-1300, -1100, 2600, 2200};
constexpr float kIllustrationZoom = 5.6f;
constexpr Vec2 kFigureCentre{8, -156};

struct Framing {
  Vec2 shift;
  float zoom;
};

// Each screen places and scales an illustration by its skin type. These frame the figure against that, so that all
// end up about equally large and central. In the order of AllSkinTypes.
// clang-format off
constexpr Framing kFramings[] = {
    // Human
    {{40, -40}, 0.90f}, {{20, -10}, 1.08f}, {{-50, -70}, 0.93f}, {{50, -60}, 0.93f}, {{-30, 115}, 0.92f},
    {{0, 70}, 1.06f}, {{-110, 60}, 1.00f}, {{330, -10}, 0.99f}, {{160, -70}, 0.93f}, {{-330, -70}, 0.90f},
    {{-50, -70}, 1.05f}, {{-50, 10}, 1.09f}, {{10, -70}, 0.97f},
    // Vampire
    {{300, 10}, 1.10f}, {{20, -70}, 0.93f}, {{-270, 70}, 1.06f}, {{70, -70}, 0.95f}, {{60, -60}, 0.93f},
    {{50, -10}, 1.00f}, {{-135, 60}, 1.00f}, {{-10, 20}, 0.98f}, {{-130, 20}, 1.06f}, {{20, 70}, 0.98f},
    {{10, 10}, 0.98f}, {{-40, 30}, 0.92f}, {{-70, -70}, 0.93f},
    // Undead
    {{-330, 70}, 0.92f}, {{70, -70}, 1.06f}, {{0, -10}, 0.99f}, {{50, -60}, 0.93f}, {{-130, -20}, 1.02f},
    {{20, 10}, 1.10f}, {{-250, 60}, 0.99f}, {{180, -50}, 0.90f}, {{230, 50}, 0.90f}, {{-70, -10}, 1.07f},
    {{0, -40}, 0.94f}, {{-90, 70}, 1.05f}, {{-50, -70}, 1.01f},
    // Dragon
    {{-170, 60}, 1.01f}, {{-160, 40}, 1.06f}, {{30, 40}, 1.01f}, {{40, -70}, 0.90f}, {{30, 60}, 1.08f},
    {{50, 10}, 1.10f}, {{-560, 20}, 0.88f}, {{-105, 70}, 1.10f}, {{30, -70}, 0.93f}, {{-300, 70}, 1.10f},
    {{90, 60}, 1.03f}, {{-110, 70}, 1.02f}, {{160, -30}, 0.90f},
};
// clang-format on
static_assert(std::size(kFramings) == std::tuple_size_v<decltype(AllSkinTypes())>);

/// Each tribe poses with weapons of its own material.
int ShowpieceNo(UnitSkinType skin_type) {
  constexpr int kSteel = 22, kJade = 29, kEmber = 42, kShadow = 53, kRoyal = 60;
  if (skin_type.princess) return kRoyal;
  switch (skin_type.tribe) {
    case UnitTribe::Vampire: return kShadow;
    case UnitTribe::Undead: return kJade;
    case UnitTribe::Dragon: return kEmber;
    default: return kSteel;
  }
}

/// Whether a part picture sits on top of the head, where the portrait must show it whole.
bool IsHeadgear(std::string_view art) {
  if (!art.starts_with(kPartPicturePrefix)) return false;
  art.remove_prefix(kPartPicturePrefix.size());
  const std::string_view slot = art.substr(0, art.find('/'));
  return slot == "hat" || slot == "pin" || slot == "horn";
}

/// Raises the head-and-shoulders view a little, then grows it until the figure's highest part and its headgear fit: a
/// tall hat or a plume shows whole, and the face shrinks no more than that needs.
Rect PortraitView(Assets& assets, const Recipe& figure) {
  float top = kPortraitView.y;
  float left = kPortraitView.x;
  float right = kPortraitView.Max().x;
  for (const ArtLayer& layer : figure.layers) {
    const Picture* shape = assets.FindShape(layer.art);
    if (!shape) continue;
    const Rect bounds = layer.transform.Bounds(shape->view);
    top = std::min(top, bounds.y - kPortraitHeadroom);
    if (IsHeadgear(layer.art)) {
      left = std::min(left, bounds.x - kPortraitHeadroom);
      right = std::max(right, bounds.Max().x + kPortraitHeadroom);
    }
  }
  const float rise = std::min(kPortraitView.y - top, kPortraitRise);
  const float size = std::max(kPortraitView.Max().y - rise - top, right - left);
  const float x = std::clamp(kPortraitView.Centre().x - size / 2, right - size, left);
  return {x, top, size, size};
}

Recipe Portrait(Assets& assets, UnitSkinType skin_type) {
  const SkeletonData& data = FigureRig(assets);
  Recipe recipe = DrawSkeletonPicture(data, ComposeUnitSkin(data, ToString(skin_type), {}), "stand", 0);
  recipe.view = PortraitView(assets, recipe);
  return recipe;
}

Recipe Illustration(const SkeletonData& data, UnitSkinType skin_type, Framing framing) {
  Skin skin = ComposeUnitSkin(data, ToString(skin_type), {});
  const auto types = Common::GetUnitWeaponTypeList(skin_type.unit_class);
  const int no = ShowpieceNo(skin_type);
  skin.Merge(data.FindSkin(WeaponSkinName(WeaponHand::Front, {types[kFrontHandSlot - 1], no})));
  skin.Merge(data.FindSkin(WeaponSkinName(WeaponHand::Back, {types[kBackHandSlot - 1], no})));

  const std::string_view pose = skin_type.princess ? "stand_a" : RestingAnimation(skin_type.unit_class, true);
  Recipe recipe = DrawSkeletonPicture(data, skin, pose, 0);
  const float zoom = kIllustrationZoom * framing.zoom;
  const Affine frame = Pose{.position = framing.shift - kFigureCentre * zoom, .scale = {zoom, zoom}};
  for (ArtLayer& layer : recipe.layers) layer.transform = frame * layer.transform;
  recipe.view = kIllustrationView;
  return recipe;
}

/// One hat, hair, cape, pair of wings, pair of horns or tail by itself, named like "Cape_3", as it sits on a figure.
std::optional<Recipe> AccessoryPicture(const SkeletonData& data, std::string_view name) {
  constexpr std::pair<std::string_view, int Cosmetics::*> kAccessories[] = {
      {"Hat_", &Cosmetics::HatNo},   {"Hair_", &Cosmetics::HairNo}, {"Cape_", &Cosmetics::CapeNo},
      {"Wing_", &Cosmetics::WingNo}, {"Horn_", &Cosmetics::HornNo}, {"Tail_", &Cosmetics::TailNo}};
  Cosmetics chosen;
  for (const auto& [prefix, number] : kAccessories) {
    if (name.starts_with(prefix)) chosen.*number = ParseInt(name.substr(prefix.size())).value_or(0);
  }
  const PartNames parts = ChosenParts(chosen);
  const Skin* skin = parts.empty() ? nullptr : data.FindSkin(parts.front());
  if (!skin) return std::nullopt;
  return DrawSkeletonPicture(data, *skin, "stand", 0);
}

}  // namespace

void AddFigureArt(Assets& assets) {
  assets.AddRecipes("Sprite/Accessory/",
                    [&assets](std::string_view name) { return AccessoryPicture(FigureRig(assets), name); });
  assets.AddRecipes(kPartPicturePrefix, MakePartPicture);
  assets.AddRecipes("Sprite/Portrait/", [&assets](std::string_view name) -> std::optional<Recipe> {
    const UnitSkinType skin_type = UnitSkinType::Parse(name);
    if (skin_type.empty()) return std::nullopt;
    return Portrait(assets, skin_type);
  });
  assets.AddRecipes("Sprite/Illust/", [&assets](std::string_view name) -> std::optional<Recipe> {
    const auto all = AllSkinTypes();
    const auto found = std::ranges::find(all, UnitSkinType::Parse(name));
    if (found == all.end()) return std::nullopt;
    return Illustration(FigureRig(assets), *found, kFramings[found - all.begin()]);
  });
}

}  // namespace tormalune

/*
 * Composes the pictures of event characters from layers: a backdrop, a posed figure, a foreground
 * and up to two wares. `AddEventArt` registers a callback that looks a name up in `kPictures` and
 * hands the row to `Compose`. That adds the layers from back to front, with `AddHost` supplying
 * the figure and `FitWare` sizing the wares. Adding a character takes a row in the table, and a
 * new `Setting` only if none of the present ones suits.
 */
#include "events/event_art.h"

#include <algorithm>

#include "appearance/rig/rig.h"
#include "appearance/skin_combine.h"
#include "events/captions.h"
#include "platform/assets.h"
#include "platform/skeleton.h"

namespace tormalune {
namespace {

// A square of 250 with the origin in its middle; the host's pose and the places of the wares are
// given in these units.
constexpr Rect kView{-125, -125, 250, 250};
constexpr Rect kIconView{-50, -50, 100, 100};
// Puts the figure's origin at 170 on y, beyond the view's edge at 125, so what lies close to that
// origin falls outside the picture.
constexpr Pose kHostPose{.position = {-16, 170}, .scale = {0.84f, 0.84f}};

// Only the width is fixed; the height follows from the ware's own proportions.
struct WarePlace {
  Vec2 centre;
  float width;
};

/// A place of business: the shapes behind its host and in front, and where his two wares lie.
struct Setting {
  // Both names are completed with "shapes/events/", and an empty one adds no layer.
  std::string_view back;
  std::string_view front;
  // A setting that names no places takes these two; one that gives a single place replaces the
  // main one and keeps the second.
  WarePlace main_ware{{82, 58}, 72};
  WarePlace second_ware{{-90, 68}, 54};
};

constexpr Setting kStall{"stall", "counter"};
constexpr Setting kForge{"forge", "anvil"};
constexpr Setting kShrine{"shrine", "altar", {{80, 44}, 70}};
constexpr Setting kRoadside{"pack", "crates"};
constexpr Setting kStairway{"stairs", "crates", {{72, -38}, 52}};
constexpr Setting kParlour{"curtains", "table", {{80, 72}, 72}};
// The main ware is centred and as wide as the view, so the stakes fill the picture from side to
// side instead of lying on the table as one item.
constexpr Setting kCardTable{"curtains", "table", {{0, 0}, kView.width}, {{-84, 84}, 50}};
// The thief is part of the backdrop, so the rows that use this setting leave the host empty.
constexpr Setting kShadows{"thief", "", {{0, 82}, 44}};

struct EventPicture {
  std::string_view name;
  // Points at one of the constants above, whose static storage keeps the address good. `Compose`
  // follows it without a check, so each row needs one.
  const Setting* setting;
  unsigned color;
  /// The host's skin type, if he is a figure, and his hat.
  std::string_view host;
  int hat_no;
  std::string_view main_ware;
  // May be left out, as in the shrine rows; `Compose` then adds no layer for it.
  std::string_view second_ware;
};

// clang-format off
constexpr EventPicture kPictures[] = {
    {"AttackMerchant_1", &kForge, 0xFF7A2E, "Dragon_Hammerer", 1, "Sprite/Weapon/Sword/Sword_58", "Sprite/Weapon/Axe/Axe_22"},
    {"DefenceMerchant_1", &kStall, 0x3A82E0, "Human_ShieldSworder", 77, "Sprite/Weapon/ArmorMail/ArmorMail_15",
     "Sprite/Weapon/Shield/Shield_21"},
    {"KeyMerchant", &kStall, 0xF0A030, "Undead_Thief", 53, "Sprite/UI/Icon/Box/WeaponKey_5", "Sprite/UI/Icon/Box/WeaponKey_3"},
    {"UpgradeRockMerchant_1", &kStall, 0x3F9C7C, "Human_Hammerer", 48, "Sprite/UI/Icon/Item/UpgradeRock_5",
     "Sprite/UI/Icon/Item/UpgradeRock_3"},
    {"RuneMerchant_1", &kStall, 0x7C4FD8, "Dragon_Shaman", 69, "Sprite/Rune/Rune_1", "Sprite/Rune/Rune_3"},
    {"WalkMerchant_1", &kStall, 0x2FBFAE, "Human_Archer", 21, "Sprite/UI/Icon/Step_Png", "Sprite/UI/Icon/Map"},
    {"FloorMerchant_1", &kStairway, 0x2FBFAE, "Undead_Gunner", 49, "icon:plain-arrow", "Sprite/UI/Icon/Map"},
    {"FloorMerchant_2", &kStairway, 0xF0B040, "Human_Spearer", 81, "icon:wingfoot", "Sprite/UI/Icon/Map"},
    {"ArtifactMerchant_1", &kStall, 0xCF3450, "Human_Shaman", 57, "Sprite/UI/Icon/Artifact/Artifact_NecroCup",
     "Sprite/UI/Icon/Artifact/Artifact_SoulGem"},
    {"ArtifactMerchant_2", &kParlour, 0x5D3FB0, "Vampire_Sworder", 56, "Sprite/UI/Icon/Artifact/Artifact_SandClock",
     "Sprite/UI/Icon/Box/ArtifactBox_1"},
    {"ArtifactBuyer", &kRoadside, 0x8793AD, "Human_Axer", 7, "Sprite/UI/Icon/Box/WeaponBox_1",
     "Sprite/UI/Icon/Artifact/Artifact_RuneBone"},
    {"RandomArtifactBuyer", &kRoadside, 0xCF3450, "Dragon_Gunner", 65, "Sprite/UI/Icon/Box/ArtifactBox_1",
     "Sprite/UI/Icon/DungeonCoin"},
    {"WanderingMerchant", &kRoadside, 0x3F9C7C, "Human_Thief", 9, "Sprite/UI/Icon/Box/ArtifactBox_1",
     "Sprite/UI/Icon/Question_Png"},
    {"ArtifactRandomChange", &kParlour, 0x2F8FBF, "Vampire_Thief", 64, "Sprite/UI/Icon/btn_icon_refresh",
     "Sprite/UI/Icon/Artifact/Artifact_GoldRing"},
    {"PipeUpgrade", &kForge, 0xFF9640, "Undead_Axer", 15, "Sprite/UI/Icon/Artifact/Artifact_Pipe2",
     "Sprite/UI/Icon/Artifact/Artifact_Pipe1"},
    {"FeatherUpgrade", &kStall, 0xFF5FA8, "Dragon_Archer", 22, "Sprite/UI/Icon/Artifact/Artifact_ThreepleFeather",
     "Sprite/UI/Icon/Artifact/Artifact_Feather1"},
    {"SkillReFillGemUpgrade", &kForge, 0x7FE0D2, "Vampire_Shaman", 47, "Sprite/UI/Icon/Artifact/Artifact_SkillReFillGem2",
     "Sprite/UI/Icon/Artifact/Artifact_DefenceKit"},
    {"ElecGlovesUpgrade", &kForge, 0x4CC4FF, "Human_Gunner", 46, "Sprite/UI/Icon/Artifact/Artifact_ElecGloves_2",
     "Sprite/UI/Icon/Artifact/Artifact_ElecLine"},
    {"RingUpgrade", &kForge, 0xFF5FA8, "Vampire_Archer", 13, "Sprite/UI/Icon/Artifact/Artifact_GoldRing",
     "Sprite/UI/Icon/Diamond"},
    {"EXPMoreBuff", &kShrine, 0x3FB86C, "Human_WhiteMage", 43, "icon:open-book"},
    {"DamageMoreBuff", &kShrine, 0xE0443C, "Dragon_WhiteMage", 0, "icon:crossed-swords"},
    {"DefenceMoreBuff", &kShrine, 0x3A82E0, "Human_WhiteMage", 0, "icon:checked-shield"},
    {"STRegenMoreBuff", &kShrine, 0x2FBFAE, "Undead_WhiteMage", 0, "icon:hourglass"},
    {"CriticalMoreBuff", &kShrine, 0xA850E8, "Vampire_WhiteMage", 96, "icon:bullseye"},
    {"Gambler", &kCardTable, 0xB82848, "Vampire_Gunner", 55, "shapes/events/stakes", "Sprite/UI/Icon/DungeonCoin"},
    {"ManaThief", &kShadows, 0x38A8F0, "", 0, "Sprite/UI/Mark/Bolt"},
    {"HPThief", &kShadows, 0xE0344C, "", 0, "Sprite/UI/Mark/Heart"},
};
// clang-format on

void AddHost(Recipe& recipe, const SkeletonData& rig, const EventPicture& picture) {
  // The hat is passed with the skin, and the figure is taken from "stand" at time 0, so the host
  // is a still.
  const Skin skin = ComposeUnitSkin(rig, picture.host, {.HatNo = picture.hat_no});
  for (ArtLayer& layer : DrawSkeletonPicture(rig, skin, "stand", 0).layers) {
    // The host's pose is multiplied on the left, so it acts after a layer's own transform. The
    // parts are scaled and shifted as one body and keep their places relative to each other.
    layer.transform = Affine(kHostPose) * layer.transform;
    recipe.layers.push_back(std::move(layer));
  }
}

/// Pictures come in all sizes; icons, which are no pictures of their own, in one.
Pose FitWare(Assets& assets, std::string_view ware, WarePlace place) {
  // Only "Sprite/" and "shapes/" names are looked up. An "icon:" name, or a picture that is not
  // found, is measured by `kIconView`.
  const Picture* picture = ware.starts_with("Sprite/") || ware.starts_with("shapes/") ? assets.Find(ware) : nullptr;
  const Rect view = picture ? picture->view : kIconView;
  // One zoom for both axes keeps the proportions. A view of 128 by 128 that starts at 0, 0 and
  // goes into a width of 72 gets a zoom of 0.5625. Its centre, 64, becomes 36, so for a place at
  // 82, 58 the position is 46, 22 and the centres meet.
  const float zoom = place.width / view.width;
  return {.position = place.centre - view.Centre() * zoom, .scale = {zoom, zoom}};
}

Recipe Compose(Assets& assets, const EventPicture& picture) {
  const Setting& setting = *picture.setting;
  const Palette palette = {{"main", Color::Hex(picture.color)}, {"light", kWhite}, {"dark", Color::Hex(0xFFC847)}};
  Recipe recipe{.view = kView};
  // An empty name adds nothing, so callers need not test for a front or a second ware. The pose is
  // worked out before this check and simply dropped.
  const auto add = [&](std::string_view folder, std::string_view art, const Pose& pose = {}) {
    if (!art.empty()) recipe.layers.push_back({std::string(folder) + std::string(art), palette, pose});
  };
  // The order of these calls is the order of depth: the host must come after the back and before
  // the front to stand behind his counter.
  add("shapes/events/", setting.back);
  if (!picture.host.empty()) AddHost(recipe, FigureRig(assets), picture);
  add("shapes/events/", setting.front);
  add("", picture.main_ware, FitWare(assets, picture.main_ware, setting.main_ware));
  add("", picture.second_ware, FitWare(assets, picture.second_ware, setting.second_ware));
  return recipe;
}

}  // namespace

void AddEventArt(Assets& assets) {
  // The callback keeps a reference to `assets`, so it must not be run once they are gone. Pictures
  // are composed when asked for, not here, so the wares are looked up only then. An unknown name
  // gives `nullopt`.
  assets.AddRecipes(EventPicturePath(""), [&assets](std::string_view name) -> std::optional<Recipe> {
    const auto* picture = std::ranges::find(kPictures, name, &EventPicture::name);
    if (picture == std::end(kPictures)) return std::nullopt;
    return Compose(assets, *picture);
  });
}

}  // namespace tormalune

/*
 * Draws every effect at three moments of its life, each in a small field of figures of its own. A
 * page has one clock and one shot, so AddStrip starts each effect late enough to have the wanted
 * age when the shot is due. FillEffectSheet takes a page's worth of recipes, lets the clock run
 * once and saves. AddField builds the scene of a cell in the world, which relies on the camera set
 * up by FillEffectSheet.
 */
#include "effect_sheet.h"

#include <algorithm>

#include "appearance/figure.h"
#include "effects/ani_manager.h"
#include "effects/effect_catalogue.h"
#include "effects/effect_template.h"
#include "platform/camera.h"
#include "platform/image.h"
#include "playtest/playtest.h"
#include "sheet.h"

namespace tormalune {
namespace {

constexpr float kMoments[] = {0.17f, 0.42f, 0.7f};  // Shares of the effect's life.
// 6 x 5 cells / 3 moments = 10 effects, so the strips of one round fill at most one page. More
// would make AddCell save the page before its effects have been played.
constexpr std::size_t kEffectsOnPage = kEffectSheetColumns * kEffectSheetRows / std::size(kMoments);
constexpr float kShotTime = 3;

// Places in units of the field, with the ground at height 0: the caster stands at x = -3.5, the
// nearest foe at 3.5, and kFoes is the middle of a row of three.
constexpr Vec2 kFeet{-3.5f, 0};
constexpr Vec2 kChest{-3.5f, 3.5f};
constexpr Vec2 kHand{-2, 3};
constexpr Vec2 kFoeChest{3.5f, 3.5f};
constexpr Vec2 kFoes{8.4f, 0};

struct Spot {
  std::string_view prefix;  ///< Of the effect's name; the first row that fits holds.
  Vec2 position;
  bool wide = false;  ///< Shows the whole of the other side.
};

// Longer prefixes must stand before the shorter ones they begin with, as Ani_Energy11 before
// Ani_Energy. The last row takes any other name that starts with Ani_; AddStrip relies on a row
// being found.
constexpr Spot kSpots[] = {
    {"Ani_Sprite_Slash_7", kChest + Vec2{4, -4}},
    {"Ani_Sprite_Slash_11", kChest + Vec2{1, 0}},
    {"Ani_Sprite_Slash", kChest + Vec2{2, 0}},
    {"Ani_Slash_2", kChest, true},
    {"Ani_Slash", kFoes + Vec2{0, 3}, true},
    {"Ani_ShieldAttack", kChest + Vec2{3, -0.5f}},
    {"Ani_Crash", kChest + Vec2{3.5f, -0.5f}},
    {"Ani_ColdWind", kChest + Vec2{6, -0.5f}, true},
    {"Ani_DieSpear", kChest + Vec2{10, 0}, true},
    {"Ani_ElecAbsorption", kChest + Vec2{10, 0}, true},
    {"Ani_MagicSpear", {-30, 3}, true},
    {"Ani_Bullet", kChest + Vec2{2.5f, 0}},
    {"Ani_Flash", kChest + Vec2{2.5f, 0}},
    {"Ani_ShotArrow", kChest + Vec2{2.5f, 0}},
    {"Ani_IcePunch", kChest + Vec2{2, 0}},
    {"Ani_PoisonSpit", kChest + Vec2{2.5f, 1.1f}},
    {"Ani_ManyPoison", kChest + Vec2{2.2f, 1}, true},
    {"Ani_RedFlame", kFeet + Vec2{4.7f, 4.3f}, true},
    {"Ani_BlueFlame", kFeet + Vec2{4.7f, 4.3f}, true},
    {"Ani_Hit", kFoeChest},
    {"Ani_WeaponBreak", kFoeChest},
    {"Ani_ElecAttack", kFoeChest},
    {"Ani_Launcher", kFoeChest - Vec2{2, 0}},
    {"Ani_EarthQuake", kFoes + Vec2{0, 4}, true},
    {"Ani_WindBlade", kFoes + Vec2{0, 4}, true},
    {"Ani_Blizard", kFoes + Vec2{0, 4}, true},
    {"Ani_ElecBall", kFoes + Vec2{0, 5}, true},
    {"Ani_WindAttack", {13.3f, -1}, true},
    {"Ani_Orbital", {5.83f, 8.4f}, true},
    {"Ani_Blast", kFoes, true},
    {"Ani_Cyclone", kFoes, true},
    {"Ani_Laser", kFoes, true},
    {"Ani_Mine", kFoes, true},
    {"Ani_Meteo", kFoes, true},
    {"Ani_NeedleRain", kFoes, true},
    {"Ani_BloodBomb", kFoes, true},
    {"Ani_BloodSpear", kFoes, true},
    {"Ani_BloodLust", kFoes, true},
    {"Ani_PoisonSnake", kFoes, true},
    {"Ani_TargetFloor", kFoes, true},
    {"Ani_BloodShot", kChest + Vec2{2, 0}},
    {"Ani_IceShot", kChest + Vec2{2, 0}},
    {"Ani_Blood_1", kChest + Vec2{2, 0}},
    {"Ani_DefenceBy", kChest + Vec2{1, 0}},
    {"Ani_CrystalShield", kChest + Vec2{1, 0}},
    {"Ani_InvinShield", kChest + Vec2{2, -0.7f}},
    {"Ani_ProtectShield", kChest - Vec2{0, 1}},
    {"Ani_Treatment", kChest - Vec2{0.3f, 1}},
    {"Ani_AngelWing", kChest + Vec2{-0.5f, 1}},
    {"Ani_DemonWing", kChest + Vec2{-0.5f, 1}},
    {"Ani_Confusion", kFeet + Vec2{1, 8.1f}},
    {"Ani_Stun", kFeet + Vec2{0, 7.1f}},
    {"Ani_ThreeSkull", kFeet + Vec2{0, 5.9f}},
    {"Ani_Energy11", kChest},
    {"Ani_Energy", kHand},
    {"Ani_ElecWeapon", kHand},
    {"Ani_FireWeapon", kHand},
    {"Ani_PoisonWeapon", kHand},
    {"Ani_IceFrost", kHand},
    {"Ani_RageBomb", kFeet + Vec2{0, 0.5f}},
    {"Ani_Suck_Blood", kFeet + Vec2{0, 0.5f}},
    {"Ani_Ground_Circle", kFeet + Vec2{0, 0.5f}},
    {"Ani_FloorBuff", kFeet},
    {"Ani_Contract", kFeet},
    {"Ani_AngelContract", kFeet},
    {"Ani_Sworder", kFeet},
    {"Ani_Archer", kFeet},
    {"Ani_ShockWave", kFeet},
    {"Ani_", kChest},
};

Figure& AddFighter(Node& field, Side side, float x) {
  auto& figure = field.Add("Unit").Add<Figure>("Figure");
  // Moves the Unit node and not the figure, as that node is later the parent of the effect.
  figure.parent()->position.x = x;
  figure.SkinCombine(UnitSkinType::Parse(side == Side::Player ? "Human_Sworder" : "Undead_Axer"));
  figure.ChangeWeapon();
  figure.FaceAs(side);
  figure.SetSortingGroup();
  return figure;
}

/// Effects sort among figures only in the world, so each cell gets a field there, seen through its emptied card.
Node& AddField(Sheet& sheet, std::string_view caption, bool wide) {
  const Node& cell = sheet.AddCell(caption, kClear);
  auto& window = cell.scene().world().Add<ColorFill>("Window", Color::Hex(0x3A3260));
  // Canvas values are used in the world as they are, which fits because the camera shows one world
  // unit per canvas pixel.
  window.position = cell.position;
  window.size = cell.size;
  window.clips_children = true;

  // A cell shows 19 units across, or 25 if wide: at 210 pixels that is about 11 or 8.4 pixels per
  // unit.
  const float pixels_per_unit = cell.size.x / (wide ? 25.0f : 19.0f);
  Node& field = window.Add("Field");
  field.scale = {pixels_per_unit, pixels_per_unit};
  // Shifting the wide field by -6 makes it show x from -6.5 to 18.5, which takes in the foes up to
  // 13.3; the narrow one shows -9.5 to 9.5.
  field.position = Vec2{wide ? -6.0f : 0.0f, wide ? -5.2f : -4.2f} * pixels_per_unit;
  // Must be added first, as AddStrip takes child 0 for the caster.
  AddFighter(field, Side::Player, kFeet.x);
  AddFighter(field, Side::Enemy, kFoeChest.x);
  if (wide) {
    // The third foe mirrors the first about the middle one: 2 * 8.4 - 3.5 = 13.3.
    for (const float x : {kFoes.x, 2 * kFoes.x - kFoeChest.x}) AddFighter(field, Side::Enemy, x);
  }
  return field;
}

void AddStrip(Sheet& sheet, Ani_Manager_Cntr& player, const EffectRecipe& recipe) {
  const Spot& spot = *std::ranges::find_if(kSpots, [&](const Spot& it) { return recipe.name.starts_with(it.prefix); });
  const EffectTemplate& look = EffectTemplateOf(recipe.template_name);
  for (const float moment : kMoments) {
    Node& field = AddField(sheet, recipe.name, spot.wide);
    Node& caster = field.Child(0);
    const Affine to_world = field.WorldTransform();
    // The target of a local bullet is an offset from the caster's feet, {3.5, 3.5} - {-3.5, 0} =
    // {7, 3.5}. Other motions get a point in the world.
    const bool local = recipe.motion == EffectMotion::LocalBullet;
    // The scale is a multiple of the template's resting scale: a usual 3 over a resting 1.5 asks
    // for 2.
    const EffectRequest request{
        .name = recipe.name,
        .position = to_world.Apply(spot.position),
        .scale = {look.usual_scale.x / look.rest.scale.x, look.usual_scale.y / look.rest.scale.y},
        .rotation = look.usual_rotation,
        .parent = &caster,
        .target = local ? kFoeChest - kFeet : to_world.Apply(kFoeChest)};
    // An effect of 2 seconds is shown at 0.34, 0.84 and 1.4 seconds. A lasting one has no length
    // to take shares of, so it is shown at 1.34, 1.84 and 2.4.
    const float age = recipe.wait == kLasting ? 1 + 2 * moment : recipe.wait * moment;
    // The request is copied, as the call comes during the later Wait, when this function has
    // returned. The player is held by reference and has to live until then.
    player.After(kShotTime - age, [&player, request] { player.CallAni(request); });
  }
}

}  // namespace

void FillEffectSheet(Sheet& sheet) {
  // SavePage runs after the body, when the page's player is already gone, and unloads the scene;
  // so scene, camera and player are set up afresh for each page.
  for (auto recipes = EffectRecipes(); !recipes.empty(); sheet.SavePage()) {
    const std::size_t count = std::min(kEffectsOnPage, recipes.size());
    Scene& scene = sheet.game().scene();
    // Half the canvas height makes a world unit as large as a canvas pixel, so the windows of
    // AddField lie right over their cells.
    scene.camera().orthographic_size = kCanvasSize.y / 2;
    Ani_Manager_Cntr player(scene);
    for (const EffectRecipe& recipe : recipes.first(count)) AddStrip(sheet, player, recipe);
    sheet.game().Wait(kShotTime);
    recipes = recipes.subspan(count);
  }
}

}  // namespace tormalune

/*
 * Builds the weapon card and the unit card of a run, and returns pointers to the nodes that the
 * caller fills, shows or hides later. AddCardScreen gives each its own canvas on the Card layer,
 * with a hidden screen and a shade, and everything else is added beneath that screen. Showing or
 * hiding the one screen node therefore handles the whole card.
 */
#include "stage/card_layouts.h"

#include "shell/behaviours.h"
#include "shell/items/set_info_screen.h"
#include "shell/items/weapon_card.h"
#include "shell/items/weapon_tile.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

// A full turn takes about 26 seconds.
constexpr float kRayDegreesPerSecond = 14;

Node& AddCardScreen(Scene& scene, const std::string& name) {
  Node& screen = ui::AddCanvas(scene, "Canvas_" + name, ui::Layer::Card).Add("Screen_" + name);
  screen.Hide();
  ui::AddShade(screen, 0.82f);
  return screen;
}

}  // namespace

WeaponInfoLayout BuildWeaponInfoScreen(Scene& scene, Action on_set_info) {
  Node& screen = AddCardScreen(scene, "ItemInfo");
  // The rays, piece and texts are placed relative to this group, so they move and hide with it.
  // Its centre lies at -240, left of the middle, to leave room for the card.
  Node& found = ui::AddGroup(screen, "Found", {.at = {-kFoundCardX - 20, 0}});
  Image& light = ui::AddImage(found, "Rays", {.size = {500, 500}, .sprite = ui::art::kRays});
  light.Attach<Rotation_Cntr>(kRayDegreesPerSecond);
  auto& piece = found.Add<WeaponTile>("Piece", ui::ItemFrameSpec{.size = 200});
  ui::AddText(found, "Txt_Title",
              {.at = {0, 196}, .size = {420, 72}, .key = "Stage_Found", .style = ui::kGolden, .font_size = 46});
  ui::AddText(found, "Txt_Hint", {.at = {0, -190}, .size = {420, 72}, .key = "Stage_FoundHint", .style = ui::kOnArt});

  auto& card = screen.Add<WeaponCard>("Info", WeaponCardSpec{.on_set_info = std::move(on_set_info)});
  // Two buttons fill the card's foot with a gap of 8 between them. With an inner width of 400,
  // each is 196 wide and centred at 102 from the middle, so it spans 4 to 200.
  constexpr Vec2 kButtonSize{WeaponCard::kInnerWidth / 2 - 4, 58};
  constexpr float kButtonX = WeaponCard::kInnerWidth / 4 + 2;
  return {
      .screen = &screen,
      .found = &found,
      .found_light = &light,
      .found_piece = &piece,
      .card = &card,
      .sell = &ui::AddButton(
          card.foot(), "Btn_Sell",
          {.at = {-kButtonX, 0}, .size = kButtonSize, .style = ui::ButtonStyle::Danger, .key = "Stage_Sell"}),
      .take = &ui::AddButton(
          card.foot(), "Btn_Get",
          {.at = {kButtonX, 0}, .size = kButtonSize, .style = ui::ButtonStyle::Primary, .key = "Screen_ItemInfo_4"}),
      .set_info = &screen.Add<SetInfoScreen>("SetInfo", "Screen_Weapon_43"),
  };
}

UnitInfoLayout BuildUnitInfoScreen(Scene& scene) {
  Node& screen = AddCardScreen(scene, "UnitInfo");
  ui::AddPanel(screen, "Panel", {.size = {960, 480}});
  // The centre of the right-hand column. The panel reaches 480 to each side, so the buttons, 280
  // wide, span 140 to 420 and stay inside it.
  constexpr float kColumnX = 280;
  constexpr Vec2 kButtonSize{280, 58};
  // The illustration, name and price get no content here and stay blank until the caller sets them
  // for a unit.
  return {
      .screen = &screen,
      .light = &ui::AddGlow(screen, "Light", {}, {460, 440}, ui::kTeal.WithAlpha(0.6f)),
      .illustration = &ui::AddImage(screen, "Illust", {}),
      .name = &ui::AddText(screen, "Txt_Name", {.at = {kColumnX, 140}, .size = {340, 84}, .style = ui::kDisplay}),
      .stars = &ui::AddStars(screen, "Stars", {.at = {kColumnX, 66}, .size = 40}),
      .price = &ui::AddButton(screen, "Btn_1",
                              {.at = {kColumnX, -80},
                               .size = kButtonSize,
                               .style = ui::ButtonStyle::Primary,
                               .icon = ui::art::kDungeonCoin}),
      .close = &ui::AddButton(screen, "Btn_2", {.at = {kColumnX, -156}, .size = kButtonSize, .key = "Shell_Close"}),
  };
}

}  // namespace tormalune

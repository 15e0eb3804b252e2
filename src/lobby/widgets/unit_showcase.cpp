/*
 * Shows one unit as a dressed figure with name, stars and equipment tiles. The constructor builds
 * the parts once, and Show() fills them for whichever roster number it is given.
 */
#include "lobby/widgets/unit_showcase.h"

#include "appearance/figure.h"
#include "core/unit_keys.h"
#include "shell/items/weapon_tile.h"
#include "shell/ui/backdrop.h"

namespace tormalune {
namespace {

constexpr float kFigurePixelsPerUnit = 45;
constexpr Vec2 kTileSize{82, 74};
// The distance between the two columns' centres, which puts the tiles' outer edges flush with the
// inner width.
constexpr float kAcross = UnitShowcase::kInnerWidth - kTileSize.x;
/// Armour runs down both sides of the figure, and the hands stand in the last row.
constexpr ui::Grid kTiles{.first = {-kAcross / 2, 199}, .step = {kAcross, 78}, .columns = 2};

}  // namespace

Figure& AddPreviewFigure(Node& parent, std::string name, Vec2 foot, float scale) {
  Figure& figure = ui::AddShowcase(parent, "Showcase", foot, scale).Add<Figure>(std::move(name));
  // The given scale is multiplied up to pixels: 0.82 makes 36.9 px per unit of the figure.
  figure.scale = Vec2{scale, scale} * kFigurePixelsPerUnit;
  return figure;
}

UnitShowcase::UnitShowcase(Node& panel, const std::function<void(int)>& on_slot)
    : figure_(AddPreviewFigure(panel, "Unit_UI", {0, -122}, 0.82f)),
      name_(
          ui::AddText(panel, "Txt_Name", {.at = {0, 286}, .size = {292, 46}, .style = ui::kDisplay, .font_size = 28})),
      stars_(ui::AddStars(panel, "Star", {.at = {0, 250}})) {
  for (int i = 0; i < kEquipmentSlotCount; ++i) {
    // The handler is copied into the tile, as the parameter may be gone by the time of a tap.
    // Slots count from 1, so tile 0 reports slot 1.
    const ui::ItemFrameSpec tile{.at = kTiles.At(i), .size = kTileSize.y, .on_tap = [on_slot, i] { on_slot(i + 1); }};
    tiles_.push_back(&panel.Add<WeaponTile>(NumberedKey("Slot_", i + 1), tile, kTileSize.x));
  }
}

void UnitShowcase::Show(int unit_no) {
  const UnitKeys unit(unit_no);
  ui::ShowTypedName(name_, unit.Name().Get(name_.store()));
  stars_.SetGrade(unit.Grade().Get(name_.store()));
  figure_.Dress(unit_no);
  ShowSlots(unit_no);
}

void UnitShowcase::ShowSlots(int unit_no) {
  int slot_no = 0;
  // Tiles were added in slot order, so the count matches the numbers their taps report.
  for (WeaponTile* tile : tiles_) tile->ShowWorn(unit_no, ++slot_no);
}

}  // namespace tormalune

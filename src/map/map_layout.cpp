#include "map/map_layout.h"

#include <algorithm>
#include <cmath>

#include "shell/ui/backdrop.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr Vec2 kCellPitch{124, 106};
constexpr float kFirstRowY = 62;
constexpr Vec2 kSlabSize{124, 192};

/// What the widest and the tallest window show: 2560 x 1080 is a little wider than 21:9.
constexpr Vec2 kLargestView{1720, 960};
constexpr float kWallFoot = 118;
constexpr float kFlankX = 600;
constexpr std::array kTorchesX = {-612.0f, -200.0f, 200.0f, 612.0f};
/// Low enough that a full row of the run's artifact bar, under the status bar, leaves the flames in sight.
constexpr float kTorchY = 170;
constexpr float kTorchReach = 230;
constexpr Color kAbyss = Color::Hex(0x120C24);
/// Scenery is darker than anything that can be met, since some of it looks like events.
constexpr Color kSceneryShade = Color::Hex(0x9488B8);
/// How far the floor follows the foot of a window taller than 16:9, as a share of what it shows more below: the
/// room then gains wall above rather than a band of empty depths below.
constexpr float kFloorSinks = 0.8f;
/// What the wall reaches above the tallest window's top once the floor has sunk.
constexpr float kWallAbove = 120;

Vec2 CentreOf(MapCell cell) {
  return {ui::Spaced(cell.column, kMapColumns, kCellPitch.x), kFirstRowY - kCellPitch.y * static_cast<float>(cell.row)};
}

std::string ObjectName(std::size_t index) { return "Obj_" + std::to_string(index + 1); }

/// What shows between the stones: the arches that carry the wall, and rocks in the mist far below.
void AddDepths(Node& background) {
  const Vec2 size{kLargestView.x, kLargestView.y / 2 + kWallFoot};
  ui::AddImage(
      background, "Arcade",
      {.at = {0, kWallFoot - size.y / 2}, .size = size, .sprite = "Sprite/Map/Floor/Arcade", .fit = Fit::Tile});
  ui::AddImage(background, "Spires",
               {.at = {0, -290},
                .size = {kLargestView.x, 200},
                .sprite = "Sprite/Map/Floor/Spires",
                .fit = Fit::Tile,
                .anchor = {0, kFloorSinks - 1}});
}

void AddWallWithPillars(Node& background) {
  const float height = kLargestView.y / 2 - kWallFoot + kWallAbove;
  ui::AddWall(background, {.at = {0, kWallFoot + height / 2}, .size = {kLargestView.x, height}});
  for (const float x : kTorchesX) ui::AddProp(background, "Pillar", {x, kWallFoot}, 0.95f);
  // The same all across, so tiled rather than stretched, which would make it as tall as it is wide.
  ui::AddImage(
      background, "Sill",
      {.at = {0, kWallFoot - 11}, .size = {kLargestView.x, 28}, .sprite = "Sprite/Map/Floor/Sill", .fit = Fit::Tile});
  // These keep to the window's top, wherever the floor stands.
  ui::AddImage(background, "Shade",
               {.at = {0, 370},
                .size = {kLargestView.x, 220},
                .sprite = ui::art::kFade,
                .color = kAbyss.WithAlpha(0.9f),
                .fit = Fit::Stretch,
                .anchor = {0, 1 + kFloorSinks}});
  for (const float x : {-540.0f, -268.0f, 136.0f, 400.0f})
    ui::AddVines(background, {x, 304}).anchor = {0, 1 + kFloorSinks};
}

void AddFlag(Node& wall, MapScreenLayout& layout) {
  auto& flag = ui::AddImage(wall, "Img_Flag", {.at = {0, 216}, .sprite = "Sprite/Map/Floor/Flag"});
  ui::AddText(flag, "Txt_Caption",
              {.at = {0, 42}, .size = {116, 30}, .key = "Stage_Floor", .color = Color::Hex(0xFFE3A8), .font_size = 22});
  TextStyle style = ui::kGolden;
  style.size = 66;
  style.outline_color = Color::Hex(0x5C1638);
  style.wrap = false;
  layout.floor_number = &ui::AddText(flag, "Txt", {.at = {0, -8}, .size = {104, 88}, .style = style});
}

void AddDoor(Node& wall, MapScreenLayout& layout) {
  const Vec2 at{CentreOf(kExitCell).x, 180};
  ui::AddGlow(wall, "Door_Glow", at, {320, 280}, ui::kTeal.WithAlpha(0.6f));
  auto& door = wall.Add<Button>("Btn_Door", "Sprite/Map/Floor/Door");
  door.position = at;
  door.size = door.NativeSize();
  auto& plate = ui::AddImage(door, "Plate", {.at = {0, 54}, .sprite = "Sprite/Map/Floor/Plate"});
  ui::AddText(plate, "Txt", {.size = {90, 28}, .key = "Stage_Exit", .color = kWhite, .font_size = 18});
  layout.door = &door;
}

void AddBackground(Node& map, MapScreenLayout& layout) {
  Node& background = map.Add("Background");
  AddDepths(background);
  AddWallWithPillars(background);

  Node& wall = background.Add("Wall_Object");
  Node& changing = wall.Add("Change_Obj");
  Node& up = changing.Add("Up");
  constexpr std::array kWallSlotsX = {-486.0f, -336.0f, 330.0f};
  for (std::size_t i = 0; i < kWallSlotsX.size(); ++i) {
    layout.wall_decorations[i] = &ui::AddImage(up, ObjectName(i), {.at = {kWallSlotsX[i], 190}});
  }
  Node& floor = ui::AddGroup(changing, "Floor", {.at = {-50, -190}});
  for (std::size_t i = 0; i < layout.floor_decorations.size(); ++i) {
    layout.floor_decorations[i] = &ui::AddImage(floor, ObjectName(i), {.sprite = "Sprite/Map/Floor/Motes"});
  }
  ui::AddDust(background, {0, -150}, {1100, 460}, ui::kTeal);
  for (const float x : kTorchesX) ui::AddTorch(wall, {x, kTorchY}, 0.8f);
  AddFlag(wall, layout);
  AddDoor(wall, layout);
}

/// The light of the door or of the nearest torch on a stone by the wall. It belongs to the stone, since there may be
/// none.
void AddSheen(Image& slab, MapCell cell) {
  float nearest = kTorchReach;
  for (const float x : kTorchesX) nearest = std::min(nearest, std::abs(x - slab.position.x));
  const Color light =
      cell == kExitCell ? ui::kTeal.WithAlpha(0.75f) : ui::kTorch.WithAlpha(0.55f * (1 - nearest / kTorchReach));
  ui::AddImage(slab, "Sheen", {.sprite = "Sprite/Map/Floor/Sheen", .color = light});
}

void AddTiles(Node& map, MapScreenLayout& layout) {
  Node& slabs = map.Add("Slab");
  Node& tiles = map.Add("Tile");
  for (const MapCell cell : kMapCells) {
    layout.slabs[cell] = &ui::AddImage(slabs, "Slab_" + cell.TileNo(), {.at = CentreOf(cell), .size = kSlabSize});
    if (cell.row == 0) AddSheen(*layout.slabs[cell], cell);
    auto& tile = tiles.Add<Button>(cell.TileNo(), "Sprite/Map/Floor/Tile");
    tile.position = CentreOf(cell);
    tile.size = kCellPitch;
    tile.shows_press = false;
    layout.tiles[cell] = &tile;
  }
}

void AddRows(Node& map, MapScreenLayout& layout) {
  auto slot = layout.ground_decorations.begin();
  for (int row = 0; row < kMapRows; ++row) {
    Node& row_holder = map.Add("Y_" + std::to_string(row));
    for (std::size_t side = 0; side < 2; ++side) {
      const Vec2 base{side == 0 ? -kFlankX : kFlankX, CentreOf({row, 0}).y + 14};
      ui::AddImage(row_holder, "Plinth", {.at = base - Vec2{0, 46}, .sprite = "Sprite/Map/Floor/Plinth"});
      *slot++ = {&ui::AddImage(row_holder, ObjectName(side), {.color = kSceneryShade}), base};
    }
    for (int column = 0; column < kMapColumns; ++column) {
      const MapCell cell{row, column};
      layout.holders[cell] = &ui::AddGroup(row_holder, "X_" + std::to_string(column), {.at = CentreOf(cell)});
    }
  }
}

}  // namespace

MapScreenLayout BuildMapScreen(Scene& scene) {
  MapScreenLayout layout{};
  // Over the skill menu, which belongs to the view underneath.
  auto& screen = ui::AddCanvas(scene, "Canvas_Map", ui::Layer::Base, 50).Add<ColorFill>("Screen_Map", kAbyss);
  ui::FillWindow(screen);
  screen.blocks_taps = true;
  screen.Hide();
  layout.screen = &screen;

  Node& map = screen.Add("Map");
  map.anchor = {0, -kFloorSinks};
  AddBackground(map, layout);
  AddTiles(map, layout);
  AddRows(map, layout);
  return layout;
}

}  // namespace tormalune

/*
 * Rolls the scenery of a floor and puts it straight into the images of the layout. All rolls come
 * from one Random in a fixed order, so an added or moved roll changes everything drawn after it.
 */
#include "map/floor_dressing.h"

#include "map/map_layout.h"
#include "platform/image.h"
#include "platform/random.h"

namespace tormalune {
namespace {

/// A picture under "Sprite/Map/Dungeon_A/". The one without a name leaves its slot empty.
struct Decoration {
  std::string_view name;
  /// Tall pictures are raised to stand on the same ground as the others.
  float raised_by = 0;
};

constexpr Decoration ListUp[] = {
    {""},
    {"Brick-note"},
    {"Flag-old"},
    {"Paper-note1"},
    {"Paper-note2"},
    {"Prison-bed-front"},
    {"Prison-chain"},
    {"Prisoner1"},
    {"Ripped-note"},
    {"Window1"},
    {"Window2"},
    {"Window3"},
    {"Window4"},
};

// clang-format off
constexpr Decoration ListBottom[] = {
    {""}, {"Brick"}, {"Column-broken", 10}, {"Column-catacomb", 70}, {"Prisoner3"}, {"Rib"}, {"Ruin"}, {"Skull"},
    {"Substance1"}, {"Substance2"}, {"Substance3"}, {"Substance4"}, {"Tomb-stone1", 10}, {"Tomb-stone2", 10},
    {"Torture-cage1", 30}, {"Torture-cage2", 30}, {"Torture-cage3", 30}, {"Torture-cage4", 30},
    {"Torture-device1"}, {"Torture-device2"},
};
// clang-format on

constexpr float kGroundDecorationScale = 1.1f;
constexpr Rect kFloorDecorationArea = Rect::Between({-400, -100}, {500, 200});
constexpr int kPlainSlabCount = 6;
constexpr std::string_view kCarvedSlab = "Sprite/Map/Floor/Slab_7";

void ShowDecoration(Image& slot, const Decoration& decoration, float scale) {
  slot.SetVisible(!decoration.name.empty());
  // An empty slot is only hidden; it keeps its former sprite and size until a later roll fills it.
  if (decoration.name.empty()) return;
  slot.SetSprite("Sprite/Map/Dungeon_A/" + std::string(decoration.name));
  // The sprite is set before this, so that the size follows the new picture.
  slot.size = slot.NativeSize() * scale;
}

}  // namespace

void DressFloor(const MapScreenLayout& layout, Random& decor_random) {
  for (Image* slot : layout.wall_decorations) ShowDecoration(*slot, decor_random.Pick(ListUp), 1);

  for (const auto& [image, base] : layout.ground_decorations) {
    const Decoration& decoration = decor_random.Pick(ListBottom);
    ShowDecoration(*image, decoration, kGroundDecorationScale);
    // Counts from the stored base, not from the current position, so dressing the same images
    // again does not add up the raises.
    image->position = base + Vec2{0, decoration.raised_by};
  }

  for (Image* motes : layout.floor_decorations) {
    motes->position.x = decor_random.Range(kFloorDecorationArea.Min().x, kFloorDecorationArea.Max().x);
    motes->position.y = decor_random.Range(kFloorDecorationArea.Min().y, kFloorDecorationArea.Max().y);
  }

  for (const MapCell cell : kMapCells) {
    // The upper bound is exclusive: this gives 1 to 6, never the carved slab 7.
    const int slab_no = decor_random.Range(1, kPlainSlabCount + 1);
    layout.slabs[cell]->SetSprite("Sprite/Map/Floor/Slab_" + std::to_string(slab_no));
  }
  // Has to follow the loop, which gives the start and exit cells a plain slab as well.
  layout.slabs[kStartCell]->SetSprite(kCarvedSlab);
  layout.slabs[kExitCell]->SetSprite(kCarvedSlab);
}

}  // namespace tormalune

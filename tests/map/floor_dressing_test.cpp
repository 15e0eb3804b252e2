/*
 * Dresses a built map screen repeatedly, checking one decoration slot and that no picture is
 * missing.
 */
#include "map/floor_dressing.h"

#include "map/map_layout.h"
#include "platform/image.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

TEST(FloorDressing, EveryDecorationHasItsPictureAndStartsFromAFreshSlot) {
  constexpr int kTallColumn = 3;
  TestGame game;
  const MapScreenLayout layout = BuildMapScreen(game.scene());
  const auto& [slot, base] = layout.ground_decorations[0];
  for (const int draw : {kTallColumn, 0, kTallColumn}) {
    // The fourth draw decides slot 0, and 0 hides it.
    game.random().Script({0, 0, 0, static_cast<double>(draw)});
    DressFloor(layout, game.random());
    EXPECT_EQ(slot->visible(), draw != 0);
  }
  // The tall column came up twice; an offset that piled up would give 140.
  EXPECT_EQ(slot->position, (base + Vec2{0, 70}));

  for (int floor = 0; floor < 100; ++floor) DressFloor(layout, game.random());
  game.ExpectNothingMissing();
}

}  // namespace
}  // namespace tormalune

/*
 * Alternates random play with loads of the stage, each over whatever the last stop left in the
 * store. A load must then either end the run and lead home, or give a living party on a floor
 * whose exit can be reached.
 */
#include "app/stage_scene.h"
#include "playtest/monkey.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

TEST(ResumeSoak, ARunStoppedAtAnyMomentGoesOnOrEnds) {
  for (const int first_floor : {1, 10, 45, 100}) {
    SCOPED_TRACE(first_floor);
    TestGame game({.seed = static_cast<std::uint64_t>(first_floor)});
    Random chance(static_cast<std::uint64_t>(first_floor));
    Store& store = game.store();
    for (const char* key : {"Day", "Tuto_Dungeon_No", "Tuto_Battle_No", "Tuto_Home_No"}) store.SetInt(key, 99);

    for (int stop = 0; stop < 40; ++stop) {
      const bool resumed = !store.GetString("StageData_MapDetail").empty();
      // A new run starts from the chosen floor, while a saved one keeps the floor it had reached.
      if (!resumed) store.SetInt("Dungeon_Floor", first_floor);
      game.LoadScene("Stage");
      game.Wait(1.1f);

      Stage_Manager_Cntr& stage = game.SceneAs<StageScene>().stage;
      if (stage.Stage_End_YN) {
        game.Tap("Btn_TouchLock");
        game.Wait(3.1f);
        ASSERT_EQ(game.scene().name(), "Home");
      } else if (resumed) {
        ASSERT_NE(stage.battle.party().CheckAliveCount(), 0);
        // A box's weapon that the stop left unanswered is shown again first.
        if (game.IsShown("Screen_ItemInfo")) {
          game.Tap("Btn_Get");
          game.Wait(0.5f);
        }
        ASSERT_TRUE(game.CanTap("Tile/0_8"));
        // A doll already on the exit needs no way, so that case is accepted before the search.
        ASSERT_TRUE(stage.Doll_Position == kExitCell || !stage.map.FindWay(stage.Doll_Position, kExitCell).empty());
      }
      RunMonkey(game, chance, chance.Range(0, 150));
    }
  }
}

}  // namespace
}  // namespace tormalune

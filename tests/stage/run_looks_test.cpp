/*
 * Opens the screens and pop-ups of a run one after another, in seven languages, and fails on
 * anything missing, clipped or drawn too small. Looking and judging are separate: Look takes notes
 * while a sight is up, and the last line of each test judges what the diagnostics have gathered by
 * then. A second test loads the stage in a 4:3 window and measures where floor and wall end.
 */
#include <cstdlib>

#include "run_fixture.h"

namespace tormalune {
namespace {

using enum ArtifactCode;

/// Goes through all that a run shows, in one language. It saves a picture of each named sight when TORMALUNE_SHOTS
/// names a folder.
class RunLooks : public RunTest, public testing::WithParamInterface<const char*> {
 protected:
  // Runs before the test body, so the language is stored before Enter starts the run.
  RunLooks() { store.SetString("Lang", GetParam()); }

  void Look(std::string_view sight = {}) {
    const char* folder = std::getenv("TORMALUNE_SHOTS");
    if (folder && !sight.empty()) {
      game.Wait(0.9f);
      game.Shot(Format("{0}/{1}_run_{2}.png", folder, GetParam(), sight));
    }
    game.NoteClippedTexts();
    game.NoteSmallButtons();
  }
  void LookAndLeave(std::string_view sight = {}) {
    Look(sight);
    // Goes back if a question or a touch lock is up, so a sight that opened neither is left alone.
    if (!Question().empty() || game.CanTap("Btn_TouchLock")) game.Back();
  }
};

TEST_P(RunLooks, NothingIsMissingOrClipped) {
  store.SetInt("Dungeon_Floor", 99990);
  Enter();
  Look("deep");
  for (const char* counter : {"DungeonCoin", "Walk", "Artifact", "WeaponKey_5", "ArtifactKey_1"}) {
    game.Tap(Format("Screen_Status/{0}", counter));
    LookAndLeave(counter);
  }

  EnterEmptyFloor(99989);
  for (const ArtifactCode code : {PortableGarden, Manure, EmptyWaterBag, FireSton, ExitUnderAttack2}) Give(code);
  for (const MapEventCode code : AllOf<MapEventCode>()) {
    if (OpensEventScreen(code) || code == MapEventCode::SurpriseAttack) continue;
    Meet(code);
    // Just the well is named for a picture; the other codes pass an empty sight and are still
    // checked for clipped texts and small buttons.
    LookAndLeave(code == MapEventCode::Well ? "well" : "");
  }
  for (const ArtifactCode code : AllOf<ArtifactCode>()) {
    stage().boxes.OfferArtifact(code);
    LookAndLeave();
  }

  store.SetInt("WeaponKey_5_Count", 1);
  Meet(BoxDetail{MapBoxCode::WeaponBox, 5});
  Look("chest");
  game.Tap("Popup_Confirm/Btn_Yes");
  Look("find");
  game.Tap("Btn_Sell");
  LookAndLeave();
  game.Tap("Btn_Get");

  stage().unit_card.OpenUnitInfoDetail(Unit::Newcomer(0, {UnitTribe::Vampire, UnitClass::GreatSworder}, 9, "Ash"));
  Look("unit");
  game.Tap("Btn_2");

  stage().passage.OfferNextFloor();
  game.Tap("Popup_Confirm/Btn_Yes");
  game.Wait(1.1f);
  LookAndLeave("record");

  Give(Pill);
  // The stored count names the icon of the artifact given last: with six held, this taps Arti_6.
  game.Tap("Arti_" + std::to_string(Stored("Artifact_Have_Count")));
  Look();
  game.Tap("Popup_ImgConfirm/Btn_Yes");
  Look("aim");

  stage().passage.GiveUp_Step_2();
  Look("end");
  game.ExpectNothingMissing();
}

// A 4:3 window shows 120 canvas pixels more below: the floor sinks into them, and the wall fills what it leaves above.
TEST(TallWindow, TheFloorReachesTheFootAndTheWallTheTop) {
  TestGame game({.window_size = {1024, 768}});
  for (const char* key : {"Day", "Tuto_Dungeon_No", "Tuto_Battle_No"}) game.store().SetInt(key, 99);
  game.LoadScene("Stage");
  game.Wait(1.1f);
  const auto canvas_box = [&game](std::string_view path) {
    const Node& node = *game.scene().Find(path);
    return game.scene().ToCanvas(node).Bounds(node.Box());
  };
  const Rect lowest_row = canvas_box("Slab/Slab_3_0");
  // The canvas seen here runs from -480 to 480, so the lowest row has to reach down to -440 or
  // further.
  EXPECT_LE(lowest_row.Min().y, -480 + 40) << "a band of empty depths below the floor";
  EXPECT_GE(canvas_box("Background/Wall").Max().y, 480);
  game.ExpectNothingMissing();
}

INSTANTIATE_TEST_SUITE_P(Languages, RunLooks, testing::Values("EN", "KO", "JP", "CH1", "CH2", "RU", "VI"));

}  // namespace
}  // namespace tormalune

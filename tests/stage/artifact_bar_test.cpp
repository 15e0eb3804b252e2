#include "core/artifact_checks.h"
#include "core/keys.h"
#include "stage/run_fixture.h"

namespace tormalune {
namespace {

// The most artifacts that a run can hold fill two rows, which must leave every fighter's bars in sight in a battle.
TEST_F(RunTest, TheMostArtifactsLeaveTheFightersBarsClear) {
  EnterEmptyFloor(5);
  Meet(EnemyDetail{UnitTribe::Human, UnitClass::Archer, {}, {}, {}, 1});
  Give(ArtifactCode::ArtiBox);
  keys::Product_ArtifactPlus().Set(store, Data_Manager_Cntr::Max_ArtifactPlus);
  for (const ArtifactCode code : AllOf<ArtifactCode>()) {
    if (code != ArtifactCode::ArtiBox && Common::CheckMaxArtiCount(store)) Give(code);
  }
  ASSERT_EQ(Stored("Artifact_Have_Count"), 26);
  game.Wait(0.5f);
  if (game.CanTap("Btn_TouchLock")) Dismiss();
  game.Wait(2.5f);

  for (const Vec2 window : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2340, 1080}, Vec2{2520, 1080}}) {
    game.engine().Resize(window);
    std::vector<Rect> frames;
    std::vector<std::pair<std::string, Rect>> plates;
    for (const PlacedNode& placed : game.Screen()) {
      const std::string path = placed.node->Path();
      if (path.find("Arti_Frames/Frame_") != std::string::npos) frames.push_back(game.WindowRect(placed));
      if (path.ends_with("MainCanvas/Plate")) plates.emplace_back(path, game.WindowRect(placed));
    }
    ASSERT_GE(frames.size(), 26U);
    ASSERT_EQ(plates.size(), 6U);
    for (const auto& [path, plate] : plates) {
      for (const Rect& frame : frames) {
        EXPECT_TRUE(frame.Intersection(plate).IsEmpty()) << path << " in " << window.x << " x " << window.y;
      }
    }
  }
}

// Eighteen artifacts fill the first row of both wings, which spans the wall. Every torch's flame on the map stays in
// sight below the shelves, at every shape of window.
TEST_F(RunTest, AFullRowOfArtifactsLeavesTheTorchesLit) {
  EnterEmptyFloor(5);
  keys::Product_ArtifactPlus().Set(store, Data_Manager_Cntr::Max_ArtifactPlus);
  int held = 0;
  for (const ArtifactCode code : AllOf<ArtifactCode>()) {
    if (held < 18 && code != ArtifactCode::ArtiBox && Common::CheckMaxArtiCount(store)) {
      Give(code);
      ++held;
    }
  }
  ASSERT_EQ(Stored("Artifact_Have_Count"), 18);
  game.Wait(0.5f);
  if (game.CanTap("Btn_TouchLock")) Dismiss();

  for (const Vec2 window : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2340, 1080}, Vec2{2560, 1080}}) {
    game.engine().Resize(window);
    std::vector<Rect> shelves;
    std::vector<std::pair<std::string, Rect>> flames;
    for (const PlacedNode& placed : game.Screen()) {
      const std::string path = placed.node->Path();
      if (path.find("Arti_Frames/Shelf_") != std::string::npos) shelves.push_back(game.WindowRect(placed));
      if (path.find("Screen_Map/") != std::string::npos && path.ends_with("Torch/Flame")) {
        flames.emplace_back(path, game.WindowRect(placed));
      }
    }
    ASSERT_EQ(shelves.size(), 2U);
    ASSERT_EQ(flames.size(), 4U);
    for (const auto& [path, flame] : flames) {
      for (const Rect& shelf : shelves) {
        EXPECT_TRUE(flame.Intersection(shelf).IsEmpty()) << path << " in " << window.x << " x " << window.y;
      }
    }
  }
}

}  // namespace
}  // namespace tormalune

#include <functional>

#include "core/artifact_checks.h"
#include "core/keys.h"
#include "stage/run_fixture.h"

namespace tormalune {
namespace {

constexpr std::array kWindows = {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2340, 1080}, Vec2{2560, 1080}};

using Placed = std::vector<std::pair<std::string, Rect>>;

/// The window rectangles of the shown objects whose paths pass the test.
Placed Find(TestGame& game, const std::function<bool(const std::string&)>& wanted) {
  Placed found;
  for (const PlacedNode& placed : game.Screen()) {
    std::string path = placed.node->Path();
    if (wanted(path)) found.emplace_back(std::move(path), game.WindowRect(placed));
  }
  return found;
}

void ExpectApart(const Placed& these, const Placed& those, Vec2 window) {
  for (const auto& [path, rect] : these) {
    for (const auto& [other, other_rect] : those) {
      EXPECT_TRUE(rect.Intersection(other_rect).IsEmpty())
          << path << " and " << other << " in " << window.x << " x " << window.y;
    }
  }
}

bool IsArtifactFrame(const std::string& path) { return path.find("Arti_Frames/Frame_") != std::string::npos; }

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

  for (const Vec2 window : kWindows) {
    game.engine().Resize(window);
    const Placed frames = Find(game, IsArtifactFrame);
    const Placed plates = Find(game, [](const std::string& path) { return path.ends_with("MainCanvas/Plate"); });
    ASSERT_GE(frames.size(), 26U);
    ASSERT_EQ(plates.size(), 6U);
    ExpectApart(plates, frames, window);
  }
}

// Eighteen artifacts fill the first row of both wings, which spans the wall: every torch on the map still shows its
// flame below the shelves.
TEST_F(RunTest, AFullRowOfArtifactsLeavesTheTorchesLit) {
  EnterEmptyFloor(5);
  keys::Product_ArtifactPlus().Set(store, Data_Manager_Cntr::Max_ArtifactPlus);
  for (const ArtifactCode code : AllOf<ArtifactCode>()) {
    if (Stored("Artifact_Have_Count") < 18 && code != ArtifactCode::ArtiBox) Give(code);
  }
  ASSERT_EQ(Stored("Artifact_Have_Count"), 18);
  game.Wait(0.5f);
  if (game.CanTap("Btn_TouchLock")) Dismiss();

  for (const Vec2 window : kWindows) {
    game.engine().Resize(window);
    const Placed shelves =
        Find(game, [](const std::string& path) { return path.find("Arti_Frames/Shelf_") != std::string::npos; });
    const Placed flames = Find(game, [](const std::string& path) {
      return path.find("Screen_Map/") != std::string::npos && path.ends_with("Torch/Flame");
    });
    ASSERT_EQ(shelves.size(), 2U);
    ASSERT_EQ(flames.size(), 4U);
    ExpectApart(flames, shelves, window);
  }
}

}  // namespace
}  // namespace tormalune

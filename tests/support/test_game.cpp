#include "support/test_game.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tormalune {
namespace {

/// Where a thumb-sized button finds no room, the button is drawn smaller; its touch area is still a thumb's print.
constexpr auto kNoRoomForAThumb = std::to_array<std::string_view>({
    // Five grade toggles beside their caption, in the width of the inventory.
    "Screen_Weapon/Inven/SellAll/Btn_WeaponGrade_",
});

bool HasNoRoom(std::string_view button) {
  return std::ranges::any_of(kNoRoomForAThumb,
                             [button](std::string_view part) { return button.find(part) != std::string_view::npos; });
}

}  // namespace

TestGame::~TestGame() { EXPECT_EQ(diagnostics().errors(), expected_errors_) << "the log above says what went wrong"; }

void TestGame::ExpectNothingMissing() {
  NoteClippedTexts();
  NoteSmallButtons();
  EXPECT_THAT(diagnostics().missing_assets(), testing::IsEmpty());
  EXPECT_THAT(diagnostics().missing_texts(), testing::IsEmpty());
  EXPECT_THAT(diagnostics().clipped_texts(), testing::IsEmpty());
  EXPECT_THAT(diagnostics().broken_words(), testing::IsEmpty()) << "a word split across two lines";
  std::vector<std::string> small;
  std::ranges::copy_if(small_buttons(), std::back_inserter(small),
                       [](const auto& button) { return !HasNoRoom(button); });
  EXPECT_THAT(small, testing::IsEmpty()) << "drawn under a thumb's print in a 1024 x 768 window";
}

std::vector<std::string> UpsideDownObjects(const Node& root) {
  std::vector<std::string> paths;
  if (root.scale.y < 0) paths.push_back(root.Path());
  for (const auto& child : root.children()) {
    std::vector<std::string> below = UpsideDownObjects(*child);
    paths.insert(paths.end(), below.begin(), below.end());
  }
  return paths;
}

}  // namespace tormalune

#include "support/test_game.h"

namespace tormalune {

TestGame::~TestGame() { EXPECT_EQ(diagnostics().errors(), expected_errors_) << "the log above says what went wrong"; }

void TestGame::ExpectNothingMissing() {
  NoteClippedTexts();
  EXPECT_THAT(diagnostics().missing_assets(), testing::IsEmpty());
  EXPECT_THAT(diagnostics().missing_texts(), testing::IsEmpty());
  EXPECT_THAT(diagnostics().clipped_texts(), testing::IsEmpty());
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

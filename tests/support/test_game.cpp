#include "support/test_game.h"

namespace tormalune {

TestGame::~TestGame() { EXPECT_EQ(diagnostics().errors(), expected_errors_) << "the log above says what went wrong"; }

void TestGame::ExpectNothingMissing() {
  NoteClippedTexts();
  EXPECT_THAT(diagnostics().missing_assets(), testing::IsEmpty());
  EXPECT_THAT(diagnostics().missing_texts(), testing::IsEmpty());
  EXPECT_THAT(diagnostics().clipped_texts(), testing::IsEmpty());
}

}  // namespace tormalune

/*
 * Loads the system's maths library and calls a function found in it by name, then checks that
 * failures name what was missing.
 */
#include "platform/shared_library.h"

#include <cmath>

#include "failure_matcher.h"

namespace tormalune {
namespace {

TEST(SharedLibraryTest, FindsFunctionsAndNamesWhatIsMissing) {
  const SharedLibrary maths("libm.so.6", "the maths library");
  // The caller gives the signature, since the symbol itself carries none.
  EXPECT_EQ(maths.Find<double (*)(double)>("sqrt")(9), 3);
  EXPECT_THAT([&] { maths.Find<void (*)()>("no_such_function"); },
              FailsSaying("the maths library lacks no_such_function"));
  EXPECT_THAT([] { SharedLibrary("libno-such-library.so.1", "the sound mixer"); },
              FailsSaying("the sound mixer cannot be loaded: libno-such-library.so.1"));
}

}  // namespace
}  // namespace tormalune

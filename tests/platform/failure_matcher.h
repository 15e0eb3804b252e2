#pragma once

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

namespace tormalune {

/// Matches a function that throws std::runtime_error with a single line that holds this text.
inline auto FailsSaying(const std::string& text) {
  using testing::HasSubstr;
  return testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr(text), testing::Not(HasSubstr("\n"))));
}

}  // namespace tormalune

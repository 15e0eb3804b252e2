#pragma once

#include <optional>
#include <string>

namespace tormalune {

/// The bytes of a file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& file);

}  // namespace tormalune

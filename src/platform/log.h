#pragma once

#include <string_view>

namespace tormalune {

/// The developers' log, on standard error. Nothing in it is meant for the player.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace tormalune

#pragma once

#include <string>
#include <string_view>

// The player's lasting state as one text of entries such as "Int#Gold#1500*". docs/online.md describes it.

namespace tormalune {

class Store;

/// Every lasting key in a fixed order, whether the store has it or not.
std::string BuildSavedState(const Store& store);

/// Writes every entry over the store and leaves other keys alone. A broken entry is skipped and logged.
void ApplySavedState(Store& store, std::string_view text);

/// The same for a whole saved game, whose recruits replace the local ones; the run's artifact count is kept, as the
/// text does not carry the bag. Returns false, and changes nothing, when the text has no usable entry.
bool RestoreSavedState(Store& store, std::string_view text);

}  // namespace tormalune

#pragma once

#include <span>
#include <string_view>

#include "map/event_code.h"

namespace tormalune {

class Store;

// The marks of a step in a thief's chain. A step that has not been met has none.
inline constexpr std::string_view kThiefPaid = "Y";
inline constexpr std::string_view kThiefEnded = "E";

/// The codes that a cell of that power draws from; one that stands twice is twice as likely. Empty for a power
/// outside 1 to `kMaxEventPower`.
std::span<const MapEventCode> EventsOfPower(int power);

/// Whether the run, as it stands, can meet the event.
bool IsEventPossible(const Store& store, MapEventCode code);

}  // namespace tormalune

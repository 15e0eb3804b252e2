#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/heap_bytes.h"
#include "platform/string_map.h"

// A change log is a run of writes as bytes. Two logs joined are a log, and replaying one twice changes nothing.

namespace tormalune {

using StoredValue = std::variant<int, float, std::string>;
/// Counted as it lies in the heap, for Store::HeapBytes.
using StoredValues = std::unordered_map<std::string, StoredValue, StringViewHash, std::equal_to<>,
                                        CountingAllocator<std::pair<const std::string, StoredValue>>>;

void LogSet(std::string& log, std::string_view key, const StoredValue& value);
void LogDelete(std::string& log, std::string_view key);
void LogDeleteAll(std::string& log);

/// The values that a log leaves behind. Throws std::runtime_error when it is malformed.
StoredValues ReplayLog(std::string_view log);

/// The shortest log that leaves the same values behind.
std::string CompactLog(std::string_view log);

}  // namespace tormalune

#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tormalune {

/// Reads a file that holds one JSON object, in which no object names a key twice. Throws std::runtime_error with a
/// line that names the file and the place of the fault, but quotes none of the content but a key.
nlohmann::json ReadJsonObject(const std::string& file);

}  // namespace tormalune

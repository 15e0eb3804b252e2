#include "platform/json_file.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files.h"

namespace tormalune {

nlohmann::json ReadJsonObject(const std::string& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error(file + ": cannot be read");
  try {
    nlohmann::json document = nlohmann::json::parse(*text);
    if (!document.is_object()) throw std::runtime_error(file + ": must hold a JSON object");
    return document;
  } catch (const nlohmann::json::parse_error& error) {
    const auto line = 1 + std::ranges::count(std::string_view(*text).substr(0, error.byte - 1), '\n');
    throw std::runtime_error(file + ":" + std::to_string(line) + ": not valid JSON");
  } catch (const nlohmann::json::out_of_range&) {
    throw std::runtime_error(file + ": holds a number that is too large");
  }
}

}  // namespace tormalune

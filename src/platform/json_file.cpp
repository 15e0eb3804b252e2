/*
 * Reads a file and parses it as one JSON object, watching the parser's events to refuse repeated
 * keys. Unreadable files, bad syntax, oversized numbers and other top-level values all end as a
 * std::runtime_error that starts with the file's name.
 */
#include "platform/json_file.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/files.h"

namespace tormalune {

nlohmann::json ReadJsonObject(const std::string& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error(file + ": cannot be read");
  // The parser keeps the last of a key given twice, and so would hide the first.
  std::vector<std::set<std::string>> keys_of_open_objects;
  const auto no_key_twice = [&](int /*depth*/, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    // One set for each open object, innermost last, so a key may recur in another object: {"a":
    // {"a": 1}} passes.
    if (event == Event::object_start) keys_of_open_objects.emplace_back();
    if (event == Event::object_end) keys_of_open_objects.pop_back();
    if (event == Event::key && !keys_of_open_objects.back().insert(parsed.get<std::string>()).second) {
      throw std::runtime_error(file + ": \"" + parsed.get<std::string>() + "\" is given twice");
    }
    // Returning false would drop the value from the document.
    return true;
  };
  try {
    nlohmann::json document = nlohmann::json::parse(*text, no_key_twice);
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

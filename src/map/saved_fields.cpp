/*
 * Writes and reads flat text fields, which Join ends with "^", the last one included.
 */
#include "map/saved_fields.h"

#include "platform/format.h"

namespace tormalune {

std::string SavedFields::Join(std::initializer_list<std::pair<std::string_view, std::string>> fields) {
  std::string text;
  for (const auto& [key, value] : fields) text.append(key).append(":").append(value).append("^");
  return text;
}

std::string_view SavedFields::Text(std::string_view key) const {
  std::string_view value;
  for (const std::string_view field : fields_) {
    // The first colon ends the key, so "a:b:c" holds "b:c" under "a"; a piece without a colon is
    // passed over.
    const std::size_t colon = field.find(':');
    if (colon != std::string_view::npos && field.substr(0, colon) == key) value = field.substr(colon + 1);
  }
  return value;
}

int SavedFields::Int(std::string_view key) const { return ParseInt(Text(key)).value_or(0); }

}  // namespace tormalune

#include "map/saved_fields.h"

#include "platform/format.h"

namespace tormalune {

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string SavedFields::Join(std::initializer_list<std::pair<std::string_view, std::string>> fields) {
  std::string text;
  for (const auto& [key, value] : fields) text.append(key).append(":").append(value).append("^");
  return text;
}

std::string_view SavedFields::Text(std::string_view key) const {
  std::string_view value;
  for (const std::string_view field : fields_) {
    const std::size_t colon = field.find(':');
    if (colon != std::string_view::npos && field.substr(0, colon) == key) value = field.substr(colon + 1);
  }
  return value;
}

int SavedFields::Int(std::string_view key) const { return ParseInt(Text(key)).value_or(0); }

}  // namespace tormalune

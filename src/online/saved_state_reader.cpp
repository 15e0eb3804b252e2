/*
 * Turns a saved state, a text of entries split by "*" with type, key and value split by "#", into
 * typed values and writes them to the store. Parse builds the whole list before Write touches the
 * store, so RestoreSavedState changes nothing when no entry can be read. The entries are views
 * into the caller's text, which must outlive them.
 */
#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "core/data_manager.h"
#include "core/keys.h"
#include "core/unit_keys.h"
#include "online/saved_state.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/split.h"
#include "platform/utf8.h"

namespace tormalune {
namespace {

using Value = std::variant<std::string_view, int, float>;

struct Entry {
  std::string_view key;
  Value value;
};

/// Takes the text up to the next "#" off the front of `rest`, which is left without a value after the last field.
std::optional<std::string_view> TakeField(std::optional<std::string_view>& rest) {
  if (!rest) return std::nullopt;
  const std::size_t end = rest->find('#');
  // Without a "#" the end is npos, and substr then takes all the text that is left.
  const std::string_view field = rest->substr(0, end);
  rest = end == std::string_view::npos ? std::nullopt : std::optional(rest->substr(end + 1));
  return field;
}

// A lone comma is the decimal mark of another locale; beside a point or each other, commas group digits.
std::optional<float> ParseDecimal(std::string_view text) {
  const auto commas = std::ranges::count(text, ',');
  if (commas == 0) return ParseFloat(text);
  std::string plain(text);
  // With one comma and no point, "1,5" becomes "1.5" and "1,234" becomes "1.234"; "1,234.5" and
  // "1,234,567" skip this and lose their commas below.
  if (commas == 1 && plain.find('.') == std::string::npos) std::ranges::replace(plain, ',', '.');
  std::erase(plain, ',');
  return ParseFloat(plain);
}

std::optional<Value> ParseValue(std::string_view type, std::string_view text) {
  if (type == "Int") return ParseInt(text);
  if (type == "Float") return ParseDecimal(text);
  return text;
}

std::vector<Entry> Parse(std::string_view text) {
  constexpr std::size_t kLoggedLength = 60;
  std::vector<Entry> entries;
  std::vector<std::string_view> broken;
  for (const std::string_view piece : SplitAt(text, '*')) {
    std::optional rest = piece;
    const std::string_view type = *TakeField(rest);
    // Pieces of another type, an empty piece among them, are skipped without being counted as
    // broken.
    if (type != "String" && type != "Int" && type != "Float") continue;
    const auto key = TakeField(rest);
    const auto value_text = TakeField(rest);
    // A third field exists only if the second did, so key is set wherever value_text is. Further
    // fields are dropped: "String#Name#a#b" gives the value "a".
    if (const auto value = value_text ? ParseValue(type, *value_text) : std::nullopt) {
      entries.push_back({*key, *value});
    } else {
      broken.push_back(piece);
    }
  }
  if (!broken.empty()) {
    std::string sample(broken.front().substr(0, kLoggedLength));
    std::ranges::replace_if(
        sample, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    LogWarning(Format("Skipped {0} broken entries of a saved state; the first begins \"{1}\"", broken.size(), sample));
  }
  return entries;
}

void Write(Store& store, const std::vector<Entry>& entries) {
  for (const auto& [key, value] : entries) {
    if (const int* integer = std::get_if<int>(&value)) {
      store.SetInt(key, *integer);
    } else if (const float* real = std::get_if<float>(&value)) {
      store.SetFloat(key, *real);
    } else {
      // Whatever is not UTF-8 stays out of the store.
      store.SetString(key, EncodeUtf8(DecodeUtf8(std::get<std::string_view>(value))));
    }
  }
  // The fighters' names that came in may be in any language.
  keys::UnitNames_Lang().Delete(store);
}

}  // namespace

void ApplySavedState(Store& store, std::string_view text) { Write(store, Parse(text)); }

bool RestoreSavedState(Store& store, std::string_view text) {
  const std::vector<Entry> entries = Parse(text);
  if (entries.empty()) return false;
  // Runs before Write, so that skin types the entries bring in are not deleted again. It stops at
  // the first number not in use.
  for (int no = Data_Manager_Cntr::FirstRecruitNo; UnitKeys(no).InUse(store); ++no) {
    UnitKeys(no).SkinType().Delete(store);
  }
  const int held_artifacts = keys::Artifact_Have_Count().Get(store);
  Write(store, entries);
  // The count held before the restore goes back over whatever the entries wrote.
  keys::Artifact_Have_Count().Set(store, held_artifacts);
  return true;
}

}  // namespace tormalune

/*
 * Looks up texts by key in tables that are read from JSON once per language and then kept.
 * SetLanguage() points `texts` at the chosen table, which Get() and Has() read; GetIn() fetches a
 * table without changing that choice. The functions at the end turn the device's locale into one
 * of the supported codes.
 */
#include "platform/translations.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/diagnostics.h"
#include "platform/json_file.h"
#include "platform/string_map.h"

namespace tormalune {
namespace {

using TextTable = StringMap<std::string>;

TextTable ReadLanguage(const std::filesystem::path& folder) {
  TextTable texts;
  // A language without a folder gets an empty table instead of an error, so its keys are reported
  // one by one as they are asked for.
  if (!is_directory(folder)) return texts;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    if (file.extension() != ".json") continue;
    nlohmann::json area = ReadJsonObject(file);
    for (auto entry = area.begin(); entry != area.end(); ++entry) {
      if (!entry->is_string()) throw std::runtime_error(file.string() + ": \"" + entry.key() + "\" is not a text");
      // Files are listed in no set order, so a key should stand in only one file of a language.
      texts.emplace(entry.key(), std::move(entry->get_ref<std::string&>()));
    }
  }
  return texts;
}

}  // namespace

struct Translations::State {
  State(std::string root, Diagnostics& reports) : assets_root(std::move(root)), diagnostics(reports) {}

  const std::string assets_root;
  Diagnostics& diagnostics;
  // Gives Get() and GetIn() something lasting to refer to when a key is missing.
  const std::string no_text;
  /// Every language chosen so far: callers may still hold references into the earlier ones.
  StringMap<TextTable> tables;
  std::string language;
  const TextTable* texts = nullptr;

  /// Reads a language the first time that it is asked for.
  const TextTable& Table(const std::string& code) {
    if (!tables.contains(code)) tables.emplace(code, ReadLanguage(assets_root + "/lang/" + code));
    return tables.at(code);
  }
};

Translations::Translations(std::string assets_root, Diagnostics& diagnostics)
    : state_(std::make_unique<State>(std::move(assets_root), diagnostics)) {
  SetLanguage(kLanguageCodes.front());
}

Translations::~Translations() = default;

void Translations::SetLanguage(std::string_view code) {
  const bool known = std::ranges::find(kLanguageCodes, code) != kLanguageCodes.end();
  const std::string language(known ? code : kLanguageCodes.front());
  // Reading may throw. As it comes before both assignments, the former language then stays in
  // force.
  state_->texts = &state_->Table(language);
  state_->language = language;
}

const std::string& Translations::Language() const { return state_->language; }

const std::string& Translations::Get(std::string_view key) const {
  const auto found = state_->texts->find(key);
  if (found != state_->texts->end()) return found->second;
  state_->diagnostics.MissingText(key);
  return state_->no_text;
}

bool Translations::Has(std::string_view key) const { return state_->texts->contains(key); }

const std::string& Translations::GetIn(std::string_view language, std::string_view key) const {
  // Stops unknown codes before Table() would make a folder path of them and store a table.
  if (std::ranges::find(kLanguageCodes, language) == kLanguageCodes.end()) return state_->no_text;
  const TextTable& texts = state_->Table(std::string(language));
  const auto found = texts.find(key);
  return found != texts.end() ? found->second : state_->no_text;
}

std::string LanguageOfLocale(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  if (language == "zh") {
    const auto names = [&](std::string_view part) { return locale.find(part) != std::string_view::npos; };
    // A named script outweighs the region: "zh-Hans-HK" gives zh-CN, while "zh_HK" gives zh-TW.
    const bool traditional = !names("Hans") && (names("Hant") || names("TW") || names("HK") || names("MO"));
    return traditional ? "zh-TW" : "zh-CN";
  }
  // Only the part before the separator is compared, so "ko_KR" finds "ko". A plain "en" matches no
  // code and reaches en-US as the default.
  const auto found = std::ranges::find(kLanguageCodes, language);
  return std::string(found != kLanguageCodes.end() ? *found : kLanguageCodes.front());
}

std::string SystemLocale() {
  // The list comes in order of preference, in one block that a single SDL_free releases.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
  if (!first || !first->language) return "";
  return first->country ? std::string(first->language) + "_" + first->country : first->language;
}

std::string SystemLanguage() { return LanguageOfLocale(SystemLocale()); }

}  // namespace tormalune

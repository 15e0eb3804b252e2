#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace tormalune {

class Diagnostics;

/// The languages the game is translated into; the first is the default.
inline constexpr std::array<std::string_view, 7> kLanguageCodes = {"en-US", "ko", "ja", "zh-CN", "zh-TW", "ru", "vi"};

/// The texts of `lang/<code>/*.json` under the assets root. A language is read when it is first chosen; a broken file
/// throws std::runtime_error with a line that names it.
class Translations {
 public:
  Translations(std::string assets_root, Diagnostics& diagnostics);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  /// A code that is not one of kLanguageCodes chooses the default.
  void SetLanguage(std::string_view code);
  const std::string& Language() const;

  /// The text in the current language. A missing key is reported and gives an empty text.
  /// The reference lasts as long as this object, whatever language is chosen later.
  const std::string& Get(std::string_view key) const;
  bool Has(std::string_view key) const;
  /// The text in one of kLanguageCodes, whichever is chosen; empty, and not reported, where that language has none.
  const std::string& GetIn(std::string_view language, std::string_view key) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The one of kLanguageCodes that suits a locale name such as "zh_HK.UTF-8"; the default when none does.
std::string LanguageOfLocale(std::string_view locale);

/// The device's language and, where it names one, its country: "ko_KR", "zh". Empty when it is not known.
std::string SystemLocale();

/// The one of kLanguageCodes that suits the device's language.
std::string SystemLanguage();

}  // namespace tormalune

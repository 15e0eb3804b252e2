#pragma once

#include <array>
#include <string>
#include <string_view>

#include "content/vocabulary.h"
#include "content/weapon_types.h"
#include "platform/format.h"

namespace tormalune {

class Translations;

/// One of the game's languages.
struct GameLanguage {
  std::string_view code;  ///< As stored under "Lang".
  std::string_view locale;
  std::string_view name;  ///< In the language itself, so that anybody can find theirs.
  NumberStyle numbers;
};

inline constexpr std::array<GameLanguage, 7> kGameLanguages = {{
    {"EN", "en-US", "English", {}},
    {"KO", "ko", "한국어", {}},
    {"JP", "ja", "日本語", {}},
    {"CH1", "zh-CN", "简体中文", {}},
    {"CH2", "zh-TW", "繁體中文", {}},
    {"RU", "ru", "Русский", {",", "\xC2\xA0"}},  // Its digits are grouped by a space that never breaks a line.
    {"VI", "vi", "Tiếng Việt", {",", "."}},
}};

/// The stored code of a locale; that of English for one that the game does not have.
std::string_view LangCodeOf(std::string_view locale);

/// Looks texts up by language key.
class Lang_Manager_Cntr {
 public:
  explicit Lang_Manager_Cntr(Translations& translations) : translations_(translations) {}

  /// The text in the current language; "" for a key that no table has. An item's picture code ("Sword_7") is a key too.
  std::string getText(std::string_view WordCode) const;

  /// The text with its numbered placeholders filled and, in Korean, its particles chosen.
  template <typename... Arguments>
  std::string Format(std::string_view WordCode, const Arguments&... arguments) const {
    return ChooseParticles(FormatList(getText(WordCode), {FormatArgument(arguments)...}, Numbers()));
  }

  /// How the current language writes numbers. Every number that a player reads is printed in it.
  const NumberStyle& Numbers() const;
  /// A number with at most `decimals` decimals, as the language writes it: "2.5", or "2,5" in Russian.
  std::string Decimal(float value, int decimals) const { return DecimalText(value, decimals, Numbers()); }
  /// With all the decimals that it has.
  std::string Number(float value) const { return FormatList("{0}", {value}, Numbers()); }

  /// The text in a language given by its locale, whichever is current; "" where it has none.
  const std::string& getTextIn(std::string_view locale, std::string_view WordCode) const;

  /// By its stored code ("JP") or its locale ("ja"). Any other text leaves the language as it is.
  void SetLanguage(std::string_view code);
  const std::string& Language() const;

 private:
  std::string ChooseParticles(std::string text) const;

  Translations& translations_;
};

namespace Common {

std::string GetUnitTribeName(const Lang_Manager_Cntr& lang, UnitTribe tribe);
std::string GetUnitClassName(const Lang_Manager_Cntr& lang, UnitClass unit_class);
/// A tribe and a class together, in the word order of the language ("Мечник людей").
std::string GetUnitTribeClassName(const Lang_Manager_Cntr& lang, UnitTribe tribe, UnitClass unit_class);
std::string GetSkinTypeName(const Lang_Manager_Cntr& lang, UnitSkinType skin_type);
/// "" for `Stat::None`.
std::string GetOptionName(const Lang_Manager_Cntr& lang, Stat option);
/// The name of an item grade 1..5.
std::string GetGradeName(const Lang_Manager_Cntr& lang, int grade);
std::string GetWeaponTypeName(const Lang_Manager_Cntr& lang, WeaponType type);
/// The name that goes with the code's picture; "" for the empty code.
std::string GetWeaponName(const Lang_Manager_Cntr& lang, WeaponCode code);
std::string GetSetName(const Lang_Manager_Cntr& lang, ArmorSetCode code);

/// A floor number with the floor suffix, as the language joins them: "35F", "35층", "35 эт.". A language that sets the
/// suffix apart begins it with a space.
std::string FloorText(const Lang_Manager_Cntr& lang, int floor);

/// Pads a number with zeros to two or three digits; "" for any other length.
std::string ChangeToStringNumber(int Number, int Length);

}  // namespace Common
}  // namespace tormalune

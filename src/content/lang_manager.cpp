/*
 * Turns codes and numbers into text in the current language. Most of the `Common` functions build
 * a language key from a code and pass it to `getText`, which asks the translation tables first and
 * composes a weapon's name when they lack the key. Names made of parts go through `Format`, so
 * each language sets its own word order. The locale held by `Translations` also selects the number
 * style and the Korean particles.
 */
#include "content/lang_manager.h"

#include "platform/korean.h"
#include "platform/translations.h"

namespace tormalune {
namespace {

/// A hand weapon's pictures run through its six shapes once for each material; the last picture stands alone.
constexpr int kShapesPerMaterial = 6;

template <typename Code>
std::string TextOfCode(const Lang_Manager_Cntr& lang, Code code) {
  // The empty code has the key "", which is answered here without a lookup.
  const std::string key = ToString(code);
  return key.empty() ? "" : lang.getText(key);
}

}  // namespace

std::string Lang_Manager_Cntr::getText(std::string_view WordCode) const {
  // The tables come first, so an entry of its own for an item's code wins over the composed name.
  if (!translations_.Has(WordCode)) {
    const WeaponCode item = WeaponCode::Parse(WordCode);
    if (!item.empty()) return Common::GetWeaponName(*this, item);
  }
  return translations_.Get(WordCode);
}

const std::string& Lang_Manager_Cntr::getTextIn(std::string_view locale, std::string_view WordCode) const {
  return translations_.GetIn(locale, WordCode);
}

void Lang_Manager_Cntr::SetLanguage(std::string_view code) {
  for (const GameLanguage& language : kGameLanguages) {
    // Either spelling ends as the locale: "CH1" and "zh-CN" both set "zh-CN".
    if (code == language.code || code == language.locale) translations_.SetLanguage(language.locale);
  }
}

std::string_view LangCodeOf(std::string_view locale) {
  for (const GameLanguage& language : kGameLanguages) {
    if (locale == language.locale) return language.code;
  }
  return kGameLanguages.front().code;
}

const std::string& Lang_Manager_Cntr::Language() const { return translations_.Language(); }

const NumberStyle& Lang_Manager_Cntr::Numbers() const {
  for (const GameLanguage& language : kGameLanguages) {
    if (Language() == language.locale) return language.numbers;
  }
  return kGameLanguages.front().numbers;
}

std::string Lang_Manager_Cntr::ChooseParticles(std::string text) const {
  if (Language() == "ko") return SelectKoreanParticles(text);
  return text;
}

std::string Common::GetUnitTribeName(const Lang_Manager_Cntr& lang, UnitTribe tribe) { return TextOfCode(lang, tribe); }

std::string Common::GetUnitClassName(const Lang_Manager_Cntr& lang, UnitClass unit_class) {
  return TextOfCode(lang, unit_class);
}

std::string Common::GetUnitTribeClassName(const Lang_Manager_Cntr& lang, UnitTribe tribe, UnitClass unit_class) {
  const std::string tribe_key = ToString(tribe);
  const std::string class_key = ToString(unit_class);
  // With one half empty, the joined key would end or begin with a bare "_". The empty half adds
  // "", so the other name stands alone.
  if (tribe_key.empty() || class_key.empty()) return GetUnitTribeName(lang, tribe) + GetUnitClassName(lang, unit_class);
  return lang.getText(tribe_key + "_" + class_key);
}

std::string Common::GetSkinTypeName(const Lang_Manager_Cntr& lang, UnitSkinType skin_type) {
  return TextOfCode(lang, skin_type);
}

std::string Common::GetOptionName(const Lang_Manager_Cntr& lang, Stat option) { return TextOfCode(lang, option); }

std::string Common::GetGradeName(const Lang_Manager_Cntr& lang, int grade) {
  return lang.getText("Grade_" + NumberText(grade));
}

std::string Common::GetWeaponTypeName(const Lang_Manager_Cntr& lang, WeaponType type) { return TextOfCode(lang, type); }

std::string Common::GetWeaponName(const Lang_Manager_Cntr& lang, WeaponCode code) {
  if (code.empty()) return {};
  const int picture = GetLastWeaponNo(code).no;
  const std::string shape_key = "ItemShape_" + ToString(code.type);
  // Armour has no materials: its picture number is the style number as it stands.
  if (!IsAttackWeapon(code.type)) {
    return lang.Format("ItemName", lang.getText("ArmorStyle_" + NumberText(picture)), lang.getText(shape_key));
  }
  // Tested before the division below, which would count this picture as one more shape of a
  // material.
  if (picture == kAttackPictureCount) return lang.getText("ItemUnique_" + ToString(code.type));

  // Pictures count from 1, so 1 is taken off before dividing and put back after. Picture 6 gives
  // material 1, shape 6; picture 8 gives material 2, shape 2.
  const int material = (picture - 1) / kShapesPerMaterial + 1;
  const int shape = (picture - 1) % kShapesPerMaterial + 1;
  return lang.Format("ItemName", lang.getText("WeaponMaterial_" + NumberText(material)),
                     lang.getText(shape_key + "_" + NumberText(shape)));
}

std::string Common::GetSetName(const Lang_Manager_Cntr& lang, ArmorSetCode code) {
  return code.empty() ? "" : lang.getText("SetName_" + ToString(Get17No(code)));
}

std::string Common::FloorText(const Lang_Manager_Cntr& lang, int floor) {
  return NumberText(floor) + lang.getText("Stage_Manager_52");
}

std::string Common::ChangeToStringNumber(int Number, int Length) {
  if (Length == 2) return Format("{0:00}", Number);
  if (Length == 3) return Format("{0:000}", Number);
  return {};
}

}  // namespace tormalune

/*
 * Builds the display strings for pieces and sets, and changes nothing. The set texts pass through
 * BonusText to OptionText, so a bonus and an option share one wording; translated words come from
 * the given Lang_Manager_Cntr.
 */
#include "shell/items/item_texts.h"

#include "content/colors.h"
#include "content/lang_manager.h"
#include "core/weapon.h"

namespace tormalune {
namespace {

std::string BonusText(const Lang_Manager_Cntr& lang, const ArmorSetBonus& bonus) {
  return OptionText(lang, bonus.option, lang.Decimal(bonus.value, 1));
}

}  // namespace

// Takes the amount as text, so the caller picks the decimals: BonusText asks for one.
std::string OptionText(const Lang_Manager_Cntr& lang, Stat option, std::string_view amount) {
  return Format("{0} <right>+{1}{2}", Common::GetOptionName(lang, option), amount, Common::PercentCheck(option));
}

std::string StrengthText(const Lang_Manager_Cntr& lang, const Weapon& piece) {
  // A gain of zero or less leaves the bare value, with no brackets.
  if (piece.UpgradeValue <= 0) return lang.Decimal(piece.Value, 1);
  return FormatList("{0:0.#}({1:0.#}<color=#31FF00>+{2:0.#}</color>)",
                    {piece.Strength(), piece.Value, piece.UpgradeValue}, lang.Numbers());
}

std::string EarnedSetBonusText(const Lang_Manager_Cntr& lang, std::span<const ArmorSetCode> worn) {
  std::string text;
  for (const ArmorSetBonus& bonus : EarnedSetBonuses(worn)) {
    // The break goes before each line but the first, so nothing trails, and no earned bonus gives
    // an empty text.
    if (!text.empty()) text += '\n';
    text += Format("[{0} {1}{2}] {3}", ToString(bonus.set), bonus.pieces, lang.getText("Menu_Manager_42"),
                   BonusText(lang, bonus));
  }
  return text;
}

std::string SetBonusListText(const Lang_Manager_Cntr& lang, ArmorSetCode set, std::string_view pieces_key) {
  std::string text;
  for (const int pieces : kSetPieceCounts) {
    if (!text.empty()) text += '\n';
    text += Format("[{0}{1}] - {2}", pieces, lang.getText(pieces_key), BonusText(lang, getSetOption(set, pieces)));
  }
  return text;
}

std::string ColoredGradeName(const Lang_Manager_Cntr& lang, int grade) {
  return Common::TextColorTag(Common::GetGradeName(lang, grade), Common::GetColorCode(grade));
}

}  // namespace tormalune

/*
 * Maps kinds and item grades to colours, and wraps texts in colour tags. Tints and floating
 * numbers have separate lookups, where the one for numbers overrides some kinds and passes the
 * rest to the tints. Grades are looked up in one table, either by number for a Color or by text
 * for a hex code.
 */
#include "content/colors.h"

#include <algorithm>

#include "content/lang_manager.h"
#include "content/vocabulary.h"
#include "platform/format.h"

namespace tormalune {
namespace {

constexpr Color kOrange{1, 0.5f, 0, 1};

struct GradeColor {
  std::string_view name;
  std::string_view code;
  Color text;
};

// Row order is grade order, starting at grade 1. Hex code and Color state the same colour twice,
// so change them together: CC is 204, or 0.8 * 255.
constexpr GradeColor kGradeColors[] = {
    {"Normal", "#B2B2B2", {0.7f, 0.7f, 0.7f, 1}},
    {"Magic", "#00FF00", {0, 1, 0, 1}},
    {"Rare", "#0080FF", {0, 0.5f, 1, 1}},
    {"Epic", "#CC00FF", {0.8f, 0, 1, 1}},
    {"Legend", "#FF8000", kOrange},
};

/// The first grade past a legend shares its colour; those above it have none.
bool HasOwnColor(int grade) { return grade > 1 && grade <= kMaxItemGrade + 1; }

}  // namespace

Color Common::getColor(ColorKind kind) {
  switch (kind) {
    case ColorKind::Fire: return Color::Bytes(255, 100, 0);
    case ColorKind::Elec: return Color::Bytes(0, 255, 255);
    case ColorKind::Die: return Color::Bytes(50, 50, 50);
    case ColorKind::Stun: return Color::Bytes(255, 255, 0);
    case ColorKind::Bleeding: return Color::Bytes(255, 0, 0);
    case ColorKind::Poison: return Color::Bytes(0, 200, 0);
    case ColorKind::Freezing: return Color::Bytes(0, 150, 255);
    default: return kWhite;
  }
}

// Fire, for one, has no case here and takes its tint; Poison has one and comes out darker than its
// tint.
Color Common::getDamageValueColor(ColorKind kind) {
  switch (kind) {
    case ColorKind::Stun: return Color::Bytes(255, 235, 4);
    case ColorKind::Stress: return {0.5f, 0.5f, 0.5f, 1};
    case ColorKind::Heal: return Color::Bytes(0, 255, 0);
    case ColorKind::Poison: return Color::Bytes(0, 100, 0);
    case ColorKind::Artifact: return kOrange;
    case ColorKind::Behavior: return getColor(ColorKind::Freezing);
    default: return getColor(kind);
  }
}

// Grade 3 reads row 2, Rare. The grade just past the maximum is clamped to the last row, and
// grades out of range fall back to Normal.
Color Common::GetGradeColorText(int grade) {
  return kGradeColors[HasOwnColor(grade) ? std::min(grade, kMaxItemGrade) - 1 : 0].text;
}

// Differs from the text colour for grade 1, whose border is white while its text is grey.
Color Common::GetWeaponGradeColorBorder(int grade) { return HasOwnColor(grade) ? GetGradeColorText(grade) : kWhite; }

std::string Common::GetColorCode(std::string_view ColorType) {
  int grade = 0;
  for (const GradeColor& color : kGradeColors) {
    ++grade;
    // "Rare" and "3" find the same row.
    if (ColorType == color.name || ColorType == NumberText(grade)) return std::string(color.code);
  }
  return std::string(ColorType == "Diamond" ? "#64CDFF" : ColorType);
}

std::string Common::GetColorCode(int grade) { return GetColorCode(NumberText(grade)); }

std::string Common::TextColorTag(std::string_view Str, std::string_view ColorType) {
  return Format("<Color={0}>{1}</Color>", ColorType, Str);
}

std::string Common::ShowChangeValue(const Lang_Manager_Cntr& lang, float Value) {
  const std::string change = lang.Decimal(Value, 1);
  // Tested on the rounded text, so a change of 0.04 shows nothing instead of "(+0)".
  if (change == "0") return {};
  // A negative number brings its own sign, so only the plus is added.
  return Value > 0 ? TextColorTag("(+" + change + ")", "Green") : TextColorTag("(" + change + ")", "Red");
}

}  // namespace tormalune

#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"

namespace tormalune {

class Lang_Manager_Cntr;

/// What a tint or a floating number stands for.
enum class ColorKind { White, Fire, Elec, Die, Stun, Bleeding, Poison, Freezing, Stress, Heal, Artifact, Behavior };

namespace Common {

/// The tint of a figure, a weapon or an effect; white for a kind that has none.
Color getColor(ColorKind kind);
/// The colour of a floating number or text.
Color getDamageValueColor(ColorKind kind);

Color GetGradeColorText(int grade);
Color GetWeaponGradeColorBorder(int grade);

/// The hex code of a grade's name or digit, or of "Diamond"; any other text, such as "Red", comes back unchanged.
std::string GetColorCode(std::string_view ColorType);
std::string GetColorCode(int grade);

/// Wraps a text in a colour tag; `ColorType` is a colour's name or hex code.
std::string TextColorTag(std::string_view Str, std::string_view ColorType);

/// "(+1.5)" in green, "(-2)" in red, or "" when the change rounds to nothing.
std::string ShowChangeValue(const Lang_Manager_Cntr& lang, float Value);

}  // namespace Common
}  // namespace tormalune

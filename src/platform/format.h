#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Numbers as text and back. Nothing here depends on the locale: a language's way of writing numbers is passed in.

namespace tormalune {

/// How a language writes numbers: the sign before the decimals, and the one between groups of three digits.
struct NumberStyle {
  std::string_view decimal_sign = ".";
  std::string_view group_sign = ",";
};

/// The nearest integer; an exact half goes to the even neighbour. These three saturate, and give 0 for a NaN.
int RoundToNearest(float value);
int CeilToInt(float value);
int FloorToInt(float value);

/// The default text of a float: up to seven significant digits and no trailing zeros ("2", "0.3333333", "1E-05").
std::string NumberText(float value);
template <std::integral Integer>
std::string NumberText(Integer value) {
  return std::to_string(value);
}

/// At most `decimals` decimals, halves away from zero, no trailing zeros and never "-0": what `{0:0.#}` prints.
std::string DecimalText(float value, int decimals, const NumberStyle& style = {});

/// A whole number with its digits grouped in threes: "12,345".
std::string GroupedText(long long value, const NumberStyle& style = {});

/// A whole text as a number, with an optional sign and white space around it; nothing when it is not one, does not
/// fit or is not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// One value for a placeholder: an integer, a float or a text.
struct FormatArgument {
  template <std::integral Integer>
  FormatArgument(Integer number) : value(static_cast<std::int64_t>(number)) {}
  template <std::floating_point Real>
  FormatArgument(Real number) : value(static_cast<float>(number)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, float, std::string_view> value;
};

/// Floats are written in the style given; integers never have a decimal or group sign.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       const NumberStyle& style = {});

/// Fills the numbered placeholders of a pattern: `{0}`, or `{0:0.#}` with a picture of digits in which "0" is always
/// printed and "#" only when needed (`0`, `00`, `0.0`, `0.##`). A placeholder with no argument stays as it is, and
/// the arguments are never searched for placeholders.
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace tormalune

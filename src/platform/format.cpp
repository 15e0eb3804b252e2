/*
 * Writes numbers as text, reads them back and fills patterns. FormatList() finds the braces,
 * Fill() reads the index and picture between them, and ArgumentText() chooses by the argument's
 * type. A number with a picture is turned into decimal digits by DigitsOf(), then rounded and
 * padded as text by Print(). A float without a picture takes its NumberText(), with the point
 * replaced by the style's sign.
 */
#include "platform/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tormalune {
namespace {

constexpr int kSignificantDigits = 7;

int Saturate(float whole) {
  // 2^31 is exact as a float, while the largest int is not and would round up to it. The tests
  // come before the cast because casting a value out of range is undefined.
  constexpr float kFirstTooLarge = 2147483648.0f;
  if (std::isnan(whole)) return 0;
  if (whole >= kFirstTooLarge) return std::numeric_limits<int>::max();
  if (whole < -kFirstTooLarge) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

/// How many digits to print on each side of the point: "00.0#" is {2, 1, 2}.
struct DigitPicture {
  std::size_t min_whole = 1;
  std::size_t min_decimals = 0;
  std::size_t max_decimals = 0;
};

std::optional<DigitPicture> ParsePicture(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0#.") != std::string_view::npos) return std::nullopt;
  // Without a point this is the length of the text, which leaves the decimals empty. "#.##" gives
  // {1, 0, 2}: one whole digit is printed at the least.
  const std::size_t point = std::min(text.find('.'), text.size());
  const std::string_view decimals = text.substr(std::min(point + 1, text.size()));
  const auto zeros = [](std::string_view part) { return std::size_t(std::count(part.begin(), part.end(), '0')); };
  return DigitPicture{std::max<std::size_t>(1, zeros(text.substr(0, point))), zeros(decimals), decimals.size()};
}

/// A number as its decimal digits, of which the last `decimals` stand after the point.
struct Digits {
  bool negative = false;
  std::string digits;
  std::size_t decimals = 0;
};

// The sign is cut from the text instead of negating the value, as the lowest 64-bit integer has no
// positive counterpart.
Digits DigitsOf(std::int64_t value) { return {value < 0, std::to_string(value).substr(value < 0 ? 1 : 0), 0}; }

// Only seven digits of a float mean anything: 0.35f is really 0.349999994, yet must round as 0.35 does.
Digits DigitsOf(float value) {
  char buffer[32];
  char* end =
      std::to_chars(buffer, std::end(buffer), std::fabs(value), std::chars_format::scientific, kSignificantDigits - 1)
          .ptr;
  char* letter = std::find(buffer, end, 'e');
  // The exponent tells where the point falls: 0.35 prints as "3.500000e-01", so 6 + 1 = 7 of the
  // digits 3500000 are decimals.
  const int decimals = kSignificantDigits - 1 - ParseInt({letter + 1, end}).value_or(0);
  std::string digits(buffer, letter);
  std::erase(digits, '.');
  // Large numbers need zeros up to the point: 1e8 has the exponent 8, so two are added to 1000000.
  if (decimals < 0) digits.append(-decimals, '0');
  return {value < 0, digits, static_cast<std::size_t>(std::max(decimals, 0))};
}

// Carries from the right: "129" becomes "130", and "999" becomes "1000". The decimals are counted
// from the end, so a new leading digit does not move the point.
void AddOne(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(0, 1, '1');
}

std::string Print(Digits number, const DigitPicture& picture, const NumberStyle& style) {
  auto& [negative, digits, decimals] = number;
  const std::size_t width = decimals + picture.min_whole;
  // Leaves at least one digit before the point, so that the cut below never keeps zero digits.
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');

  if (decimals > picture.max_decimals) {
    // 0.35 with at most one decimal: "03500000" has 7 decimals, so 8 - 6 = 2 digits are kept. The
    // next is a 5, and "03" becomes "04", printed as 0.4.
    const std::size_t kept = digits.size() - (decimals - picture.max_decimals);
    const bool round_up = digits[kept] >= '5';
    digits.resize(kept);
    decimals = picture.max_decimals;
    if (round_up) AddOne(digits);
  }
  // Stops at the point at the latest, so zeros of the whole part stay: 100 does not shrink to 1.
  for (; decimals > picture.min_decimals && digits.back() == '0'; --decimals) digits.pop_back();
  for (; decimals < picture.min_decimals; ++decimals) digits += '0';

  // Tested after rounding and before the decimal sign goes in: -0.04 with the picture "0.0" has
  // only zeros left and loses its minus.
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  if (decimals > 0) digits.insert(digits.size() - decimals, style.decimal_sign);
  return negative && !zero ? "-" + digits : digits;
}

std::string FloatText(float value, const std::optional<DigitPicture>& picture, const NumberStyle& style) {
  // Infinities and NaN have no digits to fit into a picture, so they are written as words even
  // when one is given.
  if (picture && std::isfinite(value)) return Print(DigitsOf(value), *picture, style);
  std::string text = NumberText(value);
  if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, style.decimal_sign);
  return text;
}

std::string ArgumentText(const FormatArgument& argument, const std::optional<DigitPicture>& picture,
                         const NumberStyle& style) {
  if (const auto* text = std::get_if<std::string_view>(&argument.value)) return std::string(*text);
  if (const auto* real = std::get_if<float>(&argument.value)) return FloatText(*real, picture, style);
  // A text ignores its picture. An integer without one prints as whole digits, and 7 with "00"
  // gives "07".
  return Print(DigitsOf(std::get<std::int64_t>(argument.value)), picture.value_or(DigitPicture{}), style);
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops quietly at the first character it cannot use, so "12a" is refused only by the
  // test of the end. An empty text is an error already.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// The text for what stands between a pair of braces; nothing when that is no placeholder or has no argument.
std::optional<std::string> Fill(std::string_view inside, std::initializer_list<FormatArgument> arguments,
                                const NumberStyle& style) {
  const std::size_t colon = inside.find(':');
  // Being unsigned, the index takes no minus sign, and an empty pair of braces has no index; both
  // stay in the text as they are.
  const auto index = ParseWhole<std::size_t>(inside.substr(0, colon));
  if (!index || *index >= arguments.size()) return std::nullopt;
  const std::string_view picture = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
  // A picture that cannot be parsed counts as none: 5 in `{0:abc}` prints as "5".
  return ArgumentText(arguments.begin()[*index], ParsePicture(picture), style);
}

/// Drops what std::from_chars does not take: white space around the number, and a plus sign.
std::string_view BareNumber(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  // In a text of white space alone nothing is found, and npos + 1 wraps to 0, which leaves it
  // empty.
  text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
  // The plus of "+-5" is kept so that from_chars refuses it, instead of reading -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

}  // namespace

// Halves go to even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundToNearest(float value) { return Saturate(std::nearbyint(value)); }

int CeilToInt(float value) { return Saturate(std::ceil(value)); }

int FloorToInt(float value) { return Saturate(std::floor(value)); }

std::string NumberText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Catches negative zero too, which to_chars would write as "-0".
  if (value == 0) return "0";
  char buffer[32];
  char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, kSignificantDigits).ptr;
  std::replace(buffer, end, 'e', 'E');
  return {buffer, end};
}

std::string DecimalText(float value, int decimals, const NumberStyle& style) {
  // A negative count of decimals is taken as 0.
  return FloatText(value, DigitPicture{.max_decimals = static_cast<std::size_t>(std::max(decimals, 0))}, style);
}

std::string GroupedText(long long value, const NumberStyle& style) {
  std::string digits = std::to_string(value);
  const std::ptrdiff_t first_digit = value < 0 ? 1 : 0;
  // Goes from right to left, so that an inserted sign does not shift the places still to come. For
  // -123456 it stops at index 1, so no sign follows the minus.
  for (std::ptrdiff_t at = std::ssize(digits) - 3; at > first_digit; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), style.group_sign);
  }
  return digits;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(BareNumber(text)); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> number = ParseWhole<float>(BareNumber(text));
  // from_chars also accepts "inf" and "nan", which are dropped here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                       const NumberStyle& style) {
  std::string result;
  for (std::size_t close; (close = pattern.find('}')) != std::string_view::npos; pattern.remove_prefix(close + 1)) {
    // The nearest brace before the closing one counts, so "{{0}" keeps its first brace and fills
    // the rest.
    const std::size_t open = pattern.rfind('{', close);
    const auto filled = open == std::string_view::npos
                            ? std::nullopt
                            : Fill(pattern.substr(open + 1, close - open - 1), arguments, style);
    // A pair that is not filled is copied up to and including its closing brace.
    result += pattern.substr(0, filled ? open : close + 1);
    if (filled) result += *filled;
  }
  return result += pattern;
}

}  // namespace tormalune

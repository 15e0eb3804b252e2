/*
 * Reads colours from text and writes them as hex digits. Parse hands what follows a '#' to
 * ParseHex and looks other texts up in the table; nullopt means that neither fits. ToHex leaves
 * out alpha, so a translucent colour does not survive the round trip.
 */
#include "platform/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace tormalune {
namespace {

struct NamedColor {
  // Must be lower case, because Parse lowers only the given text.
  std::string_view name;
  int rgb;
};

// Lighter than their namesakes on the web, because texts stand on dark panels.
constexpr NamedColor kNamedColors[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},   {"grey", 0xA9A9B4},    {"gray", 0xA9A9B4},  {"silver", 0xD0D4E0},
    {"red", 0xFF6470},    {"orange", 0xFFA53C},  {"yellow", 0xFFE455},  {"lime", 0x8CFF5A},  {"green", 0x6FE070},
    {"teal", 0x2FBFAE},   {"cyan", 0x66F0F0},    {"aqua", 0x66F0F0},    {"blue", 0x64AEFF},  {"lightblue", 0xADD8FF},
    {"purple", 0xD08AFF}, {"magenta", 0xFF70FF}, {"fuchsia", 0xFF70FF}, {"brown", 0xC88A55},
};

std::optional<Color> ParseHex(std::string_view digits) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // The end check refuses texts such as "12G", where the parser stops early without an error.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  const auto field = [value](int shift, unsigned mask) { return static_cast<int>(value >> shift & mask); };
  switch (digits.size()) {
    // Times 17 doubles a hex digit: "#F80" gives 255, 8 * 17 = 136 and 0, the same as "#FF8800".
    case 3: return Color::Bytes(field(8, 15) * 17, field(4, 15) * 17, field(0, 15) * 17);
    case 6: return Color::Hex(field(0, 0xFFFFFF));
    case 8: return Color::Bytes(field(24, 255), field(16, 255), field(8, 255), field(0, 255));
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const NamedColor& named : kNamedColors) {
    // The unsigned parameter matters, because std::tolower is undefined for negative characters.
    const auto same = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    if (std::ranges::equal(text, named.name, same)) return Hex(named.rgb);
  }
  return std::nullopt;
}

std::string Color::ToHex() const {
  // Clamped first, so each channel fits two digits; 0.5 becomes 127.5, rounds to 128 and prints as
  // 80.
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace tormalune

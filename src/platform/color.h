#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tormalune {

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }
  /// From 0xRRGGBB.
  static constexpr Color Hex(int rgb, float alpha = 1) {
    return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
  }
  /// From "#RGB", "#RRGGBB", "#RRGGBBAA" or a name such as "orange", in any letter case.
  static std::optional<Color> Parse(std::string_view text);

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// "#RRGGBB".
  std::string ToHex() const;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace tormalune

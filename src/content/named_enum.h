#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Declares an enum whose enumerators are spelled exactly as the codes in saves, language keys and asset paths, so
/// that each code is written once. `None` comes first and stands for the empty or unknown code; the others count
/// from 1.
#define TORMALUNE_NAMED_ENUM(Enum, ...)                 \
  enum class Enum : std::uint8_t { None, __VA_ARGS__ }; \
  [[maybe_unused]] constexpr std::string_view EnumeratorList(Enum) { return #__VA_ARGS__; }

namespace tormalune {

template <class E>
concept NamedEnum = requires(E value) {
  EnumeratorList(value);
};

namespace named_enum_detail {

constexpr std::size_t CountNames(std::string_view list) {
  std::size_t count = 1;
  for (const char c : list) count += c == ',' ? 1 : 0;
  return count;
}

/// Splits "A, B, C" into {"", "A", "B", "C"}.
template <std::size_t kCount>
constexpr std::array<std::string_view, kCount + 1> SplitNames(std::string_view list) {
  std::array<std::string_view, kCount + 1> names{};
  std::size_t at = 0;
  for (std::size_t i = 1; i <= kCount; ++i) {
    while (list[at] == ' ' || list[at] == ',') ++at;
    const std::size_t start = at;
    while (at < list.size() && list[at] != ' ' && list[at] != ',') ++at;
    names[i] = list.substr(start, at - start);
  }
  return names;
}

template <NamedEnum E>
inline constexpr auto kNames = SplitNames<CountNames(EnumeratorList(E{}))>(EnumeratorList(E{}));

}  // namespace named_enum_detail

/// The number of enumerators, `None` left out.
template <NamedEnum E>
inline constexpr std::size_t kEnumCount = named_enum_detail::kNames<E>.size() - 1;

/// Every enumerator but `None`, in declaration order.
template <NamedEnum E>
constexpr std::array<E, kEnumCount<E>> AllOf() {
  std::array<E, kEnumCount<E>> all{};
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<E>(i + 1);
  return all;
}

/// The code of an enumerator; "" for `None`.
template <NamedEnum E>
constexpr std::string_view EnumText(E value) {
  return named_enum_detail::kNames<E>[static_cast<std::size_t>(value)];
}

template <NamedEnum E>
std::string ToString(E value) {
  return std::string(EnumText(value));
}

/// The enumerator of a code, matched exactly; `None` for any other text.
template <NamedEnum E>
constexpr E ParseEnum(std::string_view code) {
  for (std::size_t i = 1; i <= kEnumCount<E>; ++i) {
    if (named_enum_detail::kNames<E>[i] == code) return static_cast<E>(i);
  }
  return E::None;
}

}  // namespace tormalune

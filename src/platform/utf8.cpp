/*
 * Turns UTF-8 into 32-bit characters and back. Decoding takes characters off the front of a view
 * until none are left, so malformed input does not stop it: what it can't read becomes a
 * replacement.
 */
#include "platform/utf8.h"

#include <bit>

namespace tormalune {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  // The least character that needs each length; a smaller one is an overlong form, such as C0 80,
  // which would give 0.
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  // Only the lead goes before the checks, so a bad sequence costs one byte and reading resumes at
  // the next.
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

  char32_t character = lead & (0x7Fu >> length);
  for (const char next : text.substr(0, length - 1)) {
    if ((next & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (next & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kLeastOfLength[length] || character > 0x10FFFF || surrogate) return kReplacement;
  text.remove_prefix(length - 1);
  return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned kLeadMark[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // U+20AC has two trailing bytes: E2 is written here, then 82 and AC.
    text += static_cast<char>(kLeadMark[trailing] | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

}  // namespace tormalune

#include "platform/korean.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/utf8.h"

namespace tormalune {
namespace {

/// How a word ends when it is read aloud.
enum class Ending { Vowel, Rieul, OtherConsonant };

struct Marker {
  std::u32string_view text;
  std::u32string_view after_vowel;
  std::u32string_view after_rieul;
  std::u32string_view after_other_consonant;

  std::u32string_view After(Ending ending) const {
    return ending == Ending::Vowel ? after_vowel : ending == Ending::Rieul ? after_rieul : after_other_consonant;
  }
};

constexpr Marker kMarkers[] = {
    {U"(을)를", U"를", U"을", U"을"},     {U"(이)가", U"가", U"이", U"이"},   {U"(은)는", U"는", U"은", U"은"},
    {U"(과)와", U"와", U"과", U"과"},     {U"(아)야", U"야", U"아", U"아"},   {U"(이)여", U"여", U"이여", U"이여"},
    {U"(이)라", U"라", U"이라", U"이라"}, {U"(으)로", U"로", U"로", U"으로"},
};

constexpr char32_t kFirstSyllable = U'가';
constexpr char32_t kLastSyllable = U'힣';
/// Syllables are numbered so that the remainder by this is the final consonant, 0 for none.
constexpr char32_t kFinalCount = 28;
constexpr char32_t kFinalRieul = 8;

/// Nothing for what is not read aloud: brackets, quotes, spaces and other marks.
std::optional<Ending> EndingOf(char32_t character) {
  if (character >= kFirstSyllable && character <= kLastSyllable) {
    const char32_t final_consonant = (character - kFirstSyllable) % kFinalCount;
    if (final_consonant == 0) return Ending::Vowel;
    return final_consonant == kFinalRieul ? Ending::Rieul : Ending::OtherConsonant;
  }
  // Digits, Latin letters and the percent sign go by their Korean names: 1 is 일, M is 엠.
  const auto among = [&](std::u32string_view set) { return set.find(character) != set.npos; };
  if (among(U"178LlRr")) return Ending::Rieul;
  if (among(U"036MmNn")) return Ending::OtherConsonant;
  if (character == U'%' || (character < 0x80 && std::isalnum(static_cast<int>(character)))) return Ending::Vowel;
  return std::nullopt;
}

Ending LastEnding(std::u32string_view text) {
  while (!text.empty()) {
    if (const std::optional<Ending> ending = EndingOf(text.back())) return *ending;
    const std::size_t tag = text.back() == U'>' ? text.rfind(U'<') : text.npos;
    text = text.substr(0, std::min(tag, text.size() - 1));
  }
  return Ending::Vowel;
}

}  // namespace

std::string SelectKoreanParticles(std::string_view text) {
  if (text.find('(') == std::string_view::npos) return std::string(text);
  const std::u32string characters = DecodeUtf8(text);
  std::u32string result;
  for (std::u32string_view rest = characters; !rest.empty();) {
    const auto marker = std::ranges::find_if(kMarkers, [&](const Marker& row) { return rest.starts_with(row.text); });
    if (marker == std::end(kMarkers)) {
      result += rest.front();
      rest.remove_prefix(1);
    } else {
      result += marker->After(LastEnding(result));
      rest.remove_prefix(marker->text.size());
    }
  }
  return EncodeUtf8(result);
}

}  // namespace tormalune

#pragma once

#include <string>
#include <string_view>

namespace tormalune {

/// Replaces each particle marker of a filled text by the form that fits the word before it, looking past rich-text
/// tags, brackets and quotes: "[검](을)를" becomes "[검]을". The markers are (을)를, (이)가, (은)는, (과)와, (아)야,
/// (이)여, (이)라 and (으)로. A text without markers, as in every other language, comes back unchanged.
std::string SelectKoreanParticles(std::string_view text);

}  // namespace tormalune

#pragma once

#include <string>
#include <string_view>

namespace tormalune {

/// The characters of a UTF-8 text. A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace tormalune

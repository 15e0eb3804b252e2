#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// How events word their choices and outcomes.

namespace tormalune {

/// "[text]".
std::string Bracketed(std::string_view text);
/// In brackets and green, for what the party gets.
std::string GainText(std::string_view text);
/// In brackets and red, for what it gives.
std::string LossText(std::string_view text);
/// "[label] - effect".
std::string ChoiceCaption(std::string_view label, std::string_view effect);
/// Each on a line of its own; the empty ones are left out.
std::string JoinLines(std::initializer_list<std::string> lines);

/// The picture of one of those whom the party meets.
std::string EventPicturePath(std::string_view name);

}  // namespace tormalune

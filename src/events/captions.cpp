/*
 * Builds the bracketed, coloured and joined texts of events, and the paths of their pictures.
 */
#include "events/captions.h"

#include "content/colors.h"

namespace tormalune {

std::string Bracketed(std::string_view text) { return "[" + std::string(text) + "]"; }

std::string GainText(std::string_view text) { return Common::TextColorTag(Bracketed(text), "Green"); }

std::string LossText(std::string_view text) { return Common::TextColorTag(Bracketed(text), "Red"); }

std::string ChoiceCaption(std::string_view label, std::string_view effect) {
  return Bracketed(label) + " - " + std::string(effect);
}

std::string JoinLines(std::initializer_list<std::string> lines) {
  std::string joined;
  for (const std::string& line : lines) {
    // The break goes in only between two texts that are not empty: "a", "" and "b" give two lines,
    // with no blank one.
    if (!joined.empty() && !line.empty()) joined += '\n';
    joined += line;
  }
  return joined;
}

// An empty name gives the bare prefix, under which `AddEventArt` registers its recipes.
std::string EventPicturePath(std::string_view name) { return "Sprite/UI/Icon/Event/Event_" + std::string(name); }

}  // namespace tormalune

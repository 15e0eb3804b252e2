#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace tormalune {

/// One character of a text with what its tags ask for.
struct MarkedLetter {
  char32_t character = 0;
  std::optional<Color> color;
  std::optional<float> size;
  bool flush_right = false;
};

/// Stands after a "<" to keep it from opening a tag. It is not a letter.
inline constexpr std::string_view kTagBreaker = "\u2060";

std::vector<MarkedLetter> ParseMarkup(std::string_view markup);

/// A text set into a box.
struct TextLayout {
  struct Letter {
    char32_t character = 0;
    std::optional<Color> color;
    float size = 0;
    float advance = 0;
    bool flush_right = false;
    Vec2 pen;  ///< On the base line.
  };

  Rect box;
  std::vector<Letter> letters;
  Rect bounds;
  bool clipped = false;
  /// Whether a word had to be split across two lines, as one wider than the box is even at the least size.
  bool broke_word = false;
};

/// Wraps and aligns at the largest size, down to the style's least, at which the text fits with no word broken.
TextLayout LayOutText(std::string_view markup, const TextStyle& style, const Rect& box, Fonts& fonts);

}  // namespace tormalune

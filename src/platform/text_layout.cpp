/*
 * Turns marked-up text into placed letters. ParseMarkup() takes out the tags and notes on each
 * letter the colour, size and flush-right state in force there. LayOutText() measures those
 * letters at a trial size, has Wrap() cut them into lines, and tries smaller sizes until Fits()
 * agrees and no word is broken, or the least size is reached. PlaceLetters() then runs once, for
 * the size that was kept. Lines are adjoining index ranges over one letter array, so spaces and
 * line breaks stay in it and every index belongs to one line.
 */
#include "platform/text_layout.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/render/fonts.h"
#include "platform/utf8.h"

namespace tormalune {
namespace {

// Tolerance for widths and heights, so that rounding in the summed advances does not force a wrap
// or a smaller size.
constexpr float kSlack = 0.5f;
// Where the base line lies below the middle of a line, as a share of the size.
constexpr float kBaseLineDrop = 0.37f;

// The colours and sizes of the tags that are open.
class OpenTags {
 public:
  // Takes a tag off the start of `markup`; false when it does not start with one.
  bool Take(std::string_view& markup) {
    // Expects "<" at the front. `markup` is only shortened once Apply() knows the tag, so "<3" or
    // "<b>" stays in the text and is drawn. Quotes go and case is lowered first: <Color="#FF8000">
    // reaches Apply() as color=#ff8000.
    const std::size_t close = markup.find('>');
    if (close == std::string_view::npos) return false;
    std::string tag;
    for (const unsigned char c : markup.substr(1, close - 1)) {
      if (c != '"' && c != '\'') tag += static_cast<char>(std::tolower(c));
    }
    if (!Apply(tag)) return false;
    markup.remove_prefix(close + 1);
    return true;
  }

  MarkedLetter Mark(char32_t character) {
    // `<right>` has no closing tag; the line break ends it and is itself no longer flush.
    if (character == '\n') flush_right_ = false;
    return {character, colors_.back(), sizes_.back(), flush_right_};
  }

 private:
  bool Apply(std::string_view tag) {
    // Without "=" find() gives npos, and adding 1 wraps to 0, so `value` is then the whole tag;
    // the branches that use it have all matched an "=".
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) {
      colors_.push_back(Color::Parse(value));
    } else if (tag.starts_with("size=")) {
      float size = 0;
      std::from_chars(value.data(), value.data() + value.size(), size);
      // An unreadable or out-of-range size still pushes an entry, an empty one, so that its
      // closing tag does not pop the size of an enclosing tag. Letters inside it take the style's
      // size.
      sizes_.push_back(size >= 1 && size < 1000 ? std::optional(size) : std::nullopt);
    } else if (tag == "right") {
      flush_right_ = true;
    } else if (tag == "/color") {
      // The bottom entry stays, since Mark() reads back() even after stray closing tags.
      if (colors_.size() > 1) colors_.pop_back();
    } else if (tag == "/size") {
      if (sizes_.size() > 1) sizes_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::vector<std::optional<float>> sizes_{std::nullopt};
  bool flush_right_ = false;
};

// Chinese and Japanese wrap between any two characters. Korean wraps at spaces, as the alphabets do.
bool WrapsAnywhere(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFF60);
}

// The space at the start of this list keeps spaces at the end of the line above instead of the
// head of the next. AvoidLoneCharacters() also uses the list to tell which characters do not count
// as company.
constexpr std::u32string_view kNeverFirst =
    U" 、。，．・：；？！）」』】〉》”’ー～…ぁぃぅぇぉっゃゅょァィゥェォッャュョ々％,.:;?!)]%";

bool CanWrapBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverLast = U"（「『【〈《“‘([";
  // A dash between spaces stays with the word before it.
  constexpr std::u32string_view kNeverAfterSpace = U" —–";
  // In a run of spaces the only wrap is after the last one, because the list holds a space as
  // well.
  if (before == ' ') return kNeverAfterSpace.find(after) == std::u32string_view::npos;
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  // A hyphen allows a wrap before a letter but not before a digit: "well-known" may split, "10-20"
  // may not.
  return WrapsAnywhere(before) || WrapsAnywhere(after) || (before == '-' && after > '9');
}

// Covers the letters from `first` up to, but not including, `end`.
struct Line {
  std::size_t first = 0;
  std::size_t end = 0;
  float width = 0;  // Without trailing spaces.
  float size = 0;
};

struct Lines {
  std::vector<Line> lines;
  Vec2 extent;
  bool broke_word = false;
};

// The pen moves over spaces, but the width is only taken at visible letters. The size is the
// largest of any letter, line breaks included, so a blank line keeps its height.
Line MeasureLine(const std::vector<TextLayout::Letter>& letters, std::size_t first, std::size_t end) {
  Line line{first, end};
  float pen = 0;
  for (std::size_t i = first; i < end; ++i) {
    pen += letters[i].advance;
    if (letters[i].character != ' ' && letters[i].character != '\n') line.width = pen;
    line.size = std::max(line.size, letters[i].size);
  }
  return line;
}

// Where a text wraps between any two characters, a paragraph should not end in one of them alone: the line before
// gives it company.
void AvoidLoneCharacters(std::vector<Line>& lines, const std::vector<TextLayout::Letter>& letters, float width) {
  const auto character = [&letters](std::size_t at) { return letters[at].character; };
  for (std::size_t i = 1; i < lines.size(); ++i) {
    Line& before = lines[i - 1];
    Line& last = lines[i];
    const bool ends_paragraph = last.end == letters.size() || character(last.end - 1) == '\n';
    if (!ends_paragraph || character(before.end - 1) == '\n') continue;
    const auto counts = [&character](std::size_t at) {
      return character(at) != '\n' && kNeverFirst.find(character(at)) == std::u32string_view::npos;
    };
    std::size_t counted = 0;
    for (std::size_t at = last.first; at < last.end; ++at) counted += counts(at) ? 1 : 0;
    // The character to bring down is the last of the line above. It must not be that line's only
    // one, and a wrap in front of it must be allowed. Thus "漢字" over "語。", where the full stop
    // does not count, becomes "漢" over "字語。".
    const std::size_t start = last.first - 1;
    if (counted != 1 || start <= before.first || !WrapsAnywhere(character(start)) ||
        !CanWrapBetween(character(start - 1), character(start))) {
      continue;
    }
    const Line longer = MeasureLine(letters, start, last.end);
    if (longer.width > width + kSlack) continue;
    before = MeasureLine(letters, before.first, start);
    last = longer;
  }
}

// Nor should a paragraph of words end in one word alone, as a Vietnamese one easily would, each of its syllables
// being a word: the last word of the line before comes down to it where it fits and leaves two words above.
void AvoidLoneWords(std::vector<Line>& lines, const std::vector<TextLayout::Letter>& letters, float width) {
  const auto character = [&letters](std::size_t at) { return letters[at].character; };
  // Where the words after the first begin.
  const auto word_starts = [&](const Line& line) {
    std::vector<std::size_t> starts;
    for (std::size_t at = line.first + 1; at < line.end; ++at) {
      if (character(at) != ' ' && character(at) != '\n' && CanWrapBetween(character(at - 1), character(at)))
        starts.push_back(at);
    }
    return starts;
  };
  for (std::size_t i = 1; i < lines.size(); ++i) {
    Line& before = lines[i - 1];
    Line& last = lines[i];
    const bool ends_paragraph = last.end == letters.size() || character(last.end - 1) == '\n';
    if (!ends_paragraph || character(before.end - 1) == '\n' || WrapsAnywhere(character(last.first))) continue;
    const std::vector<std::size_t> above = word_starts(before);
    // The list leaves out a line's first word, so two entries mean three words: "a b c" over "d"
    // becomes "a b" over "c d", while "a b" over "c" stays.
    if (!word_starts(last).empty() || above.size() < 2 || WrapsAnywhere(character(above.back()))) continue;
    const Line longer = MeasureLine(letters, above.back(), last.end);
    if (longer.width > width + kSlack) continue;
    before = MeasureLine(letters, before.first, above.back());
    last = longer;
  }
}

// A width of 0 wraps at line breaks only.
Lines Wrap(const std::vector<TextLayout::Letter>& letters, float width, float line_height) {
  Lines wrapped;
  for (std::size_t first = 0; first < letters.size();) {
    std::size_t end = first;
    std::size_t last_chance = first;
    for (float pen = 0; end < letters.size();) {
      const char32_t character = letters[end].character;
      // Noted before the overflow test, so the very character that overflows may start the next
      // line. With 30-wide characters and a width of 100, the "c" of "ab cd" reaches 120, and the
      // line ends after the space.
      if (width > 0 && end > first && CanWrapBetween(letters[end - 1].character, character)) last_chance = end;
      pen += letters[end].advance;
      // Requiring `end > first` gives each line at least one letter, so the outer loop advances
      // however narrow the box is. Spaces and line breaks may hang over the edge.
      if (width > 0 && pen > width + kSlack && end > first && character != ' ' && character != '\n') {
        // With no earlier chance to wrap, the line is cut right before the letter that overflowed.
        wrapped.broke_word |= last_chance == first;
        if (last_chance > first) end = last_chance;
        break;
      }
      ++end;
      if (character == '\n') break;
    }
    wrapped.lines.push_back(MeasureLine(letters, first, end));
    first = end;
  }
  // This needs no check of the width: at 0 every line but the last ends in a line break, and such
  // a line gives nothing away.
  AvoidLoneCharacters(wrapped.lines, letters, width);
  if (width > 0) AvoidLoneWords(wrapped.lines, letters, width);
  for (const Line& line : wrapped.lines) {
    wrapped.extent = {std::max(wrapped.extent.x, line.width), wrapped.extent.y + line.size * line_height};
  }
  return wrapped;
}

// At size 20 and a line height of 1.25, three lines extend over 75 but count as 70. A side of 0 or
// less sets no limit.
bool Fits(const Lines& wrapped, const Rect& box, float line_height) {
  if (wrapped.lines.empty()) return true;
  // The leading above the first line and below the last may stick out.
  const float height = wrapped.extent.y - wrapped.lines.front().size * (line_height - 1);
  return (box.width <= 0 || wrapped.extent.x <= box.width + kSlack) &&
         (box.height <= 0 || height <= box.height + kSlack);
}

void PlaceLetters(TextLayout& layout, const Lines& wrapped, const TextStyle& style) {
  const Rect& box = layout.box;
  // Relies on the order of the enumerators: Left, Centre and Right give 0, 0.5 and 1 as the share
  // of free width before the line. A centred line of 60 in a box of 100 starts 20 in. The vertical
  // alignment works the same way, downwards from the top.
  const float across = static_cast<float>(style.align) / 2;
  float top = box.Max().y - (box.height - wrapped.extent.y) * static_cast<float>(style.vertical_align) / 2;
  layout.bounds = {box.x + (box.width - wrapped.extent.x) * across, top - wrapped.extent.y, wrapped.extent.x,
                   wrapped.extent.y};
  for (const Line& line : wrapped.lines) {
    Vec2 pen{box.x + (box.width - line.width) * across, top - line.size * (style.line_height / 2 + kBaseLineDrop)};
    // Moving flush letters by the whole free width brings the line's last visible letter to the
    // box's right edge. An overfull line has nothing to spare and is not pulled back.
    const float spare = style.align == Align::Left ? std::max(0.0f, box.width - line.width) : 0;
    for (std::size_t i = line.first; i < line.end; ++i) {
      TextLayout::Letter& letter = layout.letters[i];
      letter.pen = pen + Vec2{letter.flush_right ? spare : 0, 0};
      if (letter.flush_right && spare > 0) layout.bounds.width = box.width;
      pen.x += letter.advance;
    }
    top -= line.size * style.line_height;
  }
}

}  // namespace

std::vector<MarkedLetter> ParseMarkup(std::string_view markup) {
  const char32_t breaker = DecodeUtf8(kTagBreaker).front();
  std::vector<MarkedLetter> letters;
  OpenTags tags;
  while (!markup.empty()) {
    if (markup.front() == '<' && tags.Take(markup)) continue;
    // The search starts at 1, so a "<" that opened no tag is taken as text and the loop still
    // advances.
    const std::string_view run = markup.substr(0, markup.find('<', 1));
    for (const char32_t character : DecodeUtf8(run)) {
      // Control characters such as tabs and carriage returns are dropped; only the line break
      // survives.
      if (character != breaker && (character >= ' ' || character == '\n')) letters.push_back(tags.Mark(character));
    }
    markup.remove_prefix(run.size());
  }
  return letters;
}

TextLayout LayOutText(std::string_view markup, const TextStyle& style, const Rect& box, Fonts& fonts) {
  const std::vector<MarkedLetter> marked = ParseMarkup(markup);
  TextLayout layout{.box = box};
  const float least_size = std::min(style.min_size, style.size);
  // Steps are a twentieth of the size, rounded down, but at least 1: 60 goes to 57, 20 to 19. A
  // style already smaller than its `min_size` is tried once, at its own size.
  for (float size = style.size;; size = std::max(least_size, size - std::max(1.0f, std::floor(size / 20)))) {
    layout.letters.clear();
    for (const MarkedLetter& letter : marked) {
      // Tagged sizes shrink in proportion: in a style of 40, a tag of 24 becomes 18 when the trial
      // size is 30.
      const float letter_size = letter.size ? *letter.size * size / style.size : size;
      const float advance = letter.character == '\n' ? 0 : fonts.Advance(letter.character) * letter_size;
      layout.letters.push_back({letter.character, letter.color, letter_size, advance, letter.flush_right});
    }
    const Lines wrapped = Wrap(layout.letters, style.wrap ? box.width : 0, style.line_height);
    layout.clipped = !Fits(wrapped, box, style.line_height);
    layout.broke_word = wrapped.broke_word;
    if ((layout.clipped || wrapped.broke_word) && size > least_size) continue;
    PlaceLetters(layout, wrapped, style);
    return layout;
  }
}

}  // namespace tormalune

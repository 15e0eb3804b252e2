#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/node.h"

namespace tormalune {

struct TextLayout;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 20;
  Color color = kWhite;
  std::optional<Color> gradient;  ///< The colour at the foot of the letters, when it differs from the top.
  float outline = 0;
  Color outline_color = Color::Hex(0x2A1830);
  Align align = Align::Centre;
  VerticalAlign vertical_align = VerticalAlign::Middle;
  float min_size = 18;  ///< It shrinks to fit its box, but not below this.
  float line_height = 1.25f;
  bool wrap = true;

  constexpr bool operator==(const TextStyle&) const = default;
};

/// A text, wrapped and shrunk to fit the node's box. A side of length 0 sets no limit: it then aligns on the pivot.
/// It understands `<color=orange>`, `<color=#FF8000>` and `<size=24>` with their closing tags, in any letter case.
/// In a text that is aligned left, `<right>` sets the rest of its line against the box's right edge.
class Text : public Node {
 public:
  Text(Scene& scene, std::string name, std::string_view text = {}, const TextStyle& style = {});
  ~Text() override;

  const std::string& text() const { return text_; }
  /// Sets the text and shows all its letters.
  void SetText(std::string_view markup);
  /// For what a player typed: tags in it are drawn as they stand.
  void SetPlainText(std::string_view text);
  const TextStyle& style() const { return style_; }
  /// Also sets the node's colour to the style's.
  void SetStyle(const TextStyle& style);

  /// For typing: tags are not letters, and the lines stay where the whole text puts them.
  int LetterCount() const;
  void ShowLetters(int count) { shown_letters_ = count; }
  int ShownLetters() const;

  /// The extent of the text as laid out in its box.
  Vec2 Measure() const;
  /// Whether it overflows its box even at its least size.
  bool IsClipped() const;
  /// Whether it splits a word across lines even at its least size.
  bool BreaksWord() const;

  /// Keeps the outline whole while the letters fade, so that a blinking label keeps its shape on any backdrop. The
  /// node's opacity still fades both.
  void HoldOutline(bool hold) { holds_outline_ = hold; }

  void Draw(Painter& painter) const override;

 private:
  const TextLayout& Layout() const;

  std::string text_;
  TextStyle style_;
  std::optional<int> shown_letters_;
  bool holds_outline_ = false;
  mutable std::unique_ptr<TextLayout> layout_;
};

/// Makes `text` safe to put into markup: tags in it are drawn as they stand.
std::string EscapeMarkup(std::string_view text);
/// The text as it reads, without its tags.
std::string StripMarkup(std::string_view markup);

}  // namespace tormalune

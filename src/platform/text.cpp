/*
 * Draws marked-up text from a layout that is built on demand and cached. A changed text or a new
 * style drops the cache, and Layout() also rebuilds it when the node's box differs from the one it
 * was made for. Measuring and drawing share that one result.
 */
#include "platform/text.h"

#include "platform/render/painter.h"
#include "platform/text_layout.h"
#include "platform/utf8.h"

namespace tormalune {

Text::Text(Scene& scene, std::string name, std::string_view text, const TextStyle& style)
    : Node(scene, std::move(name)), text_(text) {
  SetStyle(style);
}

Text::~Text() = default;

void Text::SetText(std::string_view markup) {
  // This comes before the early return, so setting the same text again still ends a partial
  // reveal.
  shown_letters_.reset();
  if (markup == text_) return;
  text_ = markup;
  layout_.reset();
}

void Text::SetPlainText(std::string_view text) { SetText(EscapeMarkup(text)); }

void Text::SetStyle(const TextStyle& style) {
  style_ = style;
  color = style.color;
  layout_.reset();
}

int Text::LetterCount() const {
  // Needs no layout: one is made with exactly one letter per parsed letter, so both counts agree.
  // Spaces and line breaks count too.
  return static_cast<int>(layout_ ? layout_->letters.size() : ParseMarkup(text_).size());
}

int Text::ShownLetters() const {
  return shown_letters_ ? std::clamp(*shown_letters_, 0, LetterCount()) : LetterCount();
}

Vec2 Text::Measure() const { return Layout().bounds.Size(); }

bool Text::IsClipped() const { return Layout().clipped; }

bool Text::BreaksWord() const { return Layout().broke_word; }

const TextLayout& Text::Layout() const {
  if (!layout_ || layout_->box != Box()) {
    layout_ = std::make_unique<TextLayout>(LayOutText(text_, style_, Box(), services().fonts));
  }
  return *layout_;
}

void Text::Draw(Painter& painter) const {
  if (text_.empty() || !painter.CanSee(Layout().bounds)) return;
  // `layout_` can be read directly here because the Layout() call in the check above has just
  // brought it up to date.
  const auto letters = std::span(layout_->letters).first(static_cast<std::size_t>(ShownLetters()));
  if (style_.outline > 0) {
    // Neighbouring outlines overlap, so they fade faster than the letters to end evenly.
    const float fade = holds_outline_ ? 1 : color.a * color.a;
    // With the node's alpha at 0.5, letters are drawn at half strength and their outline at a
    // quarter of its own alpha.
    const Color outline = style_.outline_color.WithAlpha(style_.outline_color.a * fade);
    for (const TextLayout::Letter& letter : letters) {
      if (letter.character > ' ')
        painter.DrawLetter(letter.character, letter.pen, letter.size, style_.outline, outline, outline);
    }
  }
  for (const TextLayout::Letter& letter : letters) {
    if (letter.character <= ' ') continue;
    const Color top = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    const Color bottom = style_.gradient && !letter.color ? style_.gradient->WithAlpha(color.a) : top;
    painter.DrawLetter(letter.character, letter.pen, letter.size, 0, top, bottom);
  }
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    escaped += c;
    if (c == '<') escaped += kTagBreaker;
  }
  return escaped;
}

std::string StripMarkup(std::string_view markup) {
  std::u32string characters;
  for (const MarkedLetter& letter : ParseMarkup(markup)) characters += letter.character;
  return EncodeUtf8(characters);
}

}  // namespace tormalune

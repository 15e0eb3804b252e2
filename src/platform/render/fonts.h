#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/render/bitmap.h"

namespace tormalune {

class Translations;

/// A letter's coverage as white with alpha, and where its top left corner is from the pen (y down).
struct GlyphBitmap {
  Bitmap bitmap;
  Vec2 offset;
};

/// The game's one typeface, in the regional form that suits the current language.
class Fonts {
 public:
  explicit Fonts(const Translations& translations);
  ~Fonts();

  /// Changes with the language, so it belongs in the key of whatever is kept.
  int CurrentFace() const;
  /// As a share of the text size.
  float Advance(char32_t letter);
  /// The letter at a size in pixels, widened by `outline` pixels all round.
  GlyphBitmap Render(char32_t letter, int size, float outline);

 private:
  struct Face;
  class Collection;

  Face& Open();

  const Translations& translations_;
  std::unique_ptr<Collection> collection_;
  std::array<std::unique_ptr<Face>, 4> faces_;
};

}  // namespace tormalune

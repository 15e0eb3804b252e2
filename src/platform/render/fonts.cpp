#include "platform/render/fonts.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "platform/translations.h"

namespace tormalune {
namespace {

constexpr int kMeasuringSize = 1000;
constexpr Pixel kClearWhite{255, 255, 255, 0};

// A pixel's coverage tells how far the letter's edge lies from its centre, which keeps the outline smooth.
GlyphBitmap Widen(const GlyphBitmap& glyph, float radius) {
  const int reach = static_cast<int>(std::ceil(radius)) + 1;
  const int span = 2 * reach + 1;
  std::vector<int> gains;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) gains.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
  }

  const Bitmap& letter = glyph.bitmap;
  Bitmap wide(letter.width + 2 * reach, letter.height + 2 * reach, kClearWhite);
  for (int y = 0; y < letter.height; ++y) {
    for (int x = 0; x < letter.width; ++x) {
      const int coverage = letter.At(x, y).a;
      if (coverage == 0) continue;
      for (int down = 0; down < span; ++down) {
        Pixel* row = &wide.At(x, y + down);
        for (int across = 0; across < span; ++across) {
          const int reached = std::min(255, coverage + gains[down * span + across]);
          row[across].a = static_cast<std::uint8_t>(std::max<int>(row[across].a, reached));
        }
      }
    }
  }
  return {std::move(wide), glyph.offset - Vec2{1, 1} * static_cast<float>(reach)};
}

}  // namespace

// The font collection's file, mapped into memory once: a face reads the outline of each letter as it first draws it,
// and reading from the file took the system a seek and a read or two for every letter.
class Fonts::Collection {
 public:
  explicit Collection(const char* file) : file_(file) {
    const int descriptor = open(file, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && status.st_size > 0 && status.st_size <= INT32_MAX) {
      const auto size = static_cast<std::size_t>(status.st_size);
      if (void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0); bytes != MAP_FAILED) {
        bytes_ = bytes;
        size_ = size;
      }
    }
    close(descriptor);
  }
  Collection(const Collection&) = delete;
  Collection& operator=(const Collection&) = delete;
  ~Collection() {
    if (bytes_) munmap(bytes_, size_);
  }

  /// The face of that index at a size, read from the file after all where it could not be mapped. It must be closed
  /// before the collection.
  TTF_Font* Open(int size, int index) const {
    if (!bytes_) return TTF_OpenFontIndex(file_, size, index);
    return TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes_, static_cast<int>(size_)), 1, size, index);
  }

 private:
  const char* file_;
  void* bytes_ = nullptr;
  std::size_t size_ = 0;
};

struct Fonts::Face {
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font;
  int size = kMeasuringSize;
  std::unordered_map<char32_t, float> advances;

  TTF_Font* At(int wanted) {
    if (wanted != size) TTF_SetFontSize(font.get(), size = wanted);
    return font.get();
  }
};

Fonts::Fonts(const Translations& translations) : translations_(translations) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start drawing text: ") + TTF_GetError());
}

Fonts::~Fonts() {
  faces_ = {};
  collection_.reset();
  TTF_Quit();
}

int Fonts::CurrentFace() const {
  // In the order of the font collection. The Japanese face, which is first, also serves the alphabets.
  const std::string& language = translations_.Language();
  return language == "ko" ? 1 : language == "zh-CN" ? 2 : language == "zh-TW" ? 3 : 0;
}

Fonts::Face& Fonts::Open() {
  std::unique_ptr<Face>& face = faces_[CurrentFace()];
  if (!face) {
    // Text is drawn in one language at a time, and a face holds megabytes of its tables: one that a language left
    // behind would only add up as the player tries others. Opening one again takes a millisecond.
    for (std::unique_ptr<Face>& other : faces_) other.reset();
    if (!collection_) collection_ = std::make_unique<Collection>(TORMALUNE_FONT_FILE);
    TTF_Font* font = collection_->Open(kMeasuringSize, CurrentFace());
    if (!font) throw std::runtime_error("Cannot read the font " TORMALUNE_FONT_FILE);
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    face.reset(new Face{.font = {font, TTF_CloseFont}});
  }
  return *face;
}

float Fonts::Advance(char32_t letter) {
  // The typeface's own space is so narrow that outlined words run together.
  if (letter == ' ') return 0.27f;
  Face& face = Open();
  const auto [known, is_new] = face.advances.try_emplace(letter);
  if (is_new) {
    int advance = 0;
    TTF_GlyphMetrics32(face.At(kMeasuringSize), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    known->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return known->second;
}

GlyphBitmap Fonts::Render(char32_t letter, int size, float outline) {
  TTF_Font* font = Open().At(size);
  const Bitmap line = TakeSurface(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}));
  const PixelRect ink = line.InkedArea();
  if (ink.width == 0) return {};

  // The line is moved to make room for a letter that reaches left of the pen or above the ascent.
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
  GlyphBitmap glyph{Bitmap(ink.width + 2, ink.height + 2, kClearWhite),
                    {static_cast<float>(ink.x - 1 + std::min(left, 0)),
                     static_cast<float>(ink.y - 1 - std::max(top, TTF_FontAscent(font)))}};
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) glyph.bitmap.At(x + 1, y + 1).a = line.At(ink.x + x, ink.y + y).a;
  }
  return outline > 0 ? Widen(glyph, outline) : glyph;
}

}  // namespace tormalune

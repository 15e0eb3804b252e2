#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/render_target.h"

namespace tormalune {

class Fonts;

/// A bitmap in the atlas. An empty area has nothing to draw.
struct AtlasRegion {
  int page = kNoPage;
  Rect area;  ///< What it shows: of a picture in the picture's pixels, of a letter in pixels from the pen.
  Rect uv;

  Vec2 UvAt(Vec2 point) const {
    return {uv.x + (point.x - area.x) / area.width * uv.width, uv.y + (point.y - area.y) / area.height * uv.height};
  }
};

/// A picture rasterised at a density: `density` target pixels for one of the picture's.
struct MadePicture {
  const Picture* picture;
  float density;
  Bitmap bitmap;                            ///< Empty until made, and for a picture that cannot be drawn.
  std::shared_ptr<const std::string> text;  ///< The picture's elements, taken on the main thread; none for a PNG.
};

/// Rasterises them all, on all cores.
void RasteriseAll(std::span<MadePicture* const> pictures);

/// Pictures and letters, rasterised on first use at the size at which they are shown, and packed into few pages.
class Atlas {
 public:
  Atlas(RenderTarget& target, Fonts& fonts) : target_(target), fonts_(fonts) {}

  /// Between frames: starts afresh if the pages have outgrown what a target of that many pixels needs.
  void BeginFrame(float target_pixels);
  void Clear();

  /// `density` is the target's pixels for one of the picture's. A picture that is not there at that size yet is empty
  /// until MakeWanted has run.
  AtlasRegion ForPicture(const Picture& picture, float density);
  /// Rasterises, on all cores, the pictures that were asked for in vain; false when there were none.
  bool MakeWanted();
  /// Takes what was asked for in vain and forgets it, for another atlas to use: see Adopt.
  std::vector<MadePicture> TakeWanted();
  /// Pictures made elsewhere ahead of time, which the next MakeWanted inserts where they are wanted at exactly that
  /// density instead of making them again. Those not wanted then are dropped.
  void Adopt(std::vector<MadePicture> made) { made_ahead_ = std::move(made); }
  const AtlasRegion& ForLetter(char32_t letter, int size, float outline);
  /// Makes that many shared pages before they are needed, such as while a first frame's pictures are being made: a
  /// software renderer takes milliseconds to clear each.
  void AddPagesAhead(int count);

 private:
  struct Raster {
    float density;
    AtlasRegion region;
  };
  struct Known {
    std::uint64_t serial = 0;  ///< Of the picture at that address when it was met.
    float largest_side = 0;    ///< In pixels.
    std::vector<Raster> rasters;
  };
  struct Wanted {
    MadePicture made;
    std::size_t raster;
  };
  struct Shelf {
    int page;
    int y;
    int height;
    int used = 0;
  };

  struct Place {
    int page;
    int x;
    int y;
    Vec2 page_size;
  };

  /// The region of a picture's inked part, placed on a page; its rimmed copy is still to be uploaded.
  AtlasRegion PlacePicture(const Bitmap& bitmap, const PixelRect& ink, const Rect& view, Place& place);
  AtlasRegion Insert(const Bitmap& bitmap, const PixelRect& part, const Rect& area);
  AtlasRegion PlacePart(const PixelRect& part, const Rect& area, Place& place);
  void Upload(const Bitmap& bitmap, const PixelRect& part, const Place& place, Bitmap& rimmed);
  Shelf& ShelfFor(int width, int height);
  int AddPage(int width, int height);
  int TakeSharedPage();

  RenderTarget& target_;
  Fonts& fonts_;
  int face_ = 0;
  std::unordered_map<const Picture*, Known> pictures_;
  std::unordered_map<std::uint64_t, AtlasRegion> letters_;
  std::vector<Wanted> wanted_;
  std::vector<MadePicture> made_ahead_;
  std::vector<Shelf> shelves_;
  std::vector<int> pages_ahead_;
  int page_count_ = 0;
  int open_page_ = kNoPage;
  int open_page_used_ = 0;
  float page_pixels_ = 0;
};

}  // namespace tormalune

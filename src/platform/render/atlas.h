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
/// When the pages pass a budget, the latest drawn of their pictures and letters, as many as fit well within it, are
/// kept, and the pages that hold least of those are emptied: what is kept is copied onto the page being filled, pixel
/// for pixel, the rest is forgotten and made again if it is ever drawn again, and the page is dropped. Nor does a frame
/// add a page past a ceiling while a page holds enough that it does not draw: that page is emptied first, and the
/// frame is painted again (see MakeWanted). A target that cannot copy between pages starts afresh instead, at a larger
/// budget.
class Atlas {
 public:
  Atlas(RenderTarget& target, Fonts& fonts) : target_(target), fonts_(fonts) {}

  /// Before a frame, at that many seconds of real time: starts afresh if the pages have outgrown a budget that only a
  /// target that cannot copy between pages reaches.
  void BeginFrame(float target_pixels, double seconds);
  /// After a frame was drawn: takes a step of packing if the pages have outgrown their budget, unless the frame made
  /// a picture or a letter, so that no frame waits for both.
  void EndFrame();
  /// Whether a frame drawn at that many seconds of real time, which makes nothing, would take such a step after it.
  bool PacksAfterFrame(double seconds) const;
  void Clear();

  /// `density` is the target's pixels for one of the picture's. A picture that is not there at that size yet is empty
  /// until MakeWanted has run.
  AtlasRegion ForPicture(const Picture& picture, float density);
  /// Rasterises, on all cores, the pictures that were asked for in vain; false when there were none and nothing that
  /// the frame drew has moved since, so that what was painted stands.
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
  /// A raster or a letter on its page.
  struct Placed {
    AtlasRegion region;
    PixelRect slot;              ///< Its pixels on the page, rim included.
    double drawn = 0;            ///< The real time of the last frame that drew it, in seconds.
    std::uint64_t drawn_in = 0;  ///< The number of that frame.
  };
  struct Raster {
    float density;
    Placed placed;
  };
  struct Known {
    std::uint64_t serial = 0;  ///< Of the picture at that address when it was met.
    float largest_side = 0;    ///< In pixels.
    std::vector<Raster> rasters;
  };
  /// Of a page's skyline: how far down it is filled above that many columns.
  struct Span {
    int x;
    int y;
    int width;
  };
  struct Spot {
    int page = kNoPage;
    int x = 0;
    int y = 0;
  };
  struct Page {
    int width = 0;  ///< None for a number that no page has now.
    int height = 0;
    bool shared = false;
    std::vector<Span> skyline;  ///< From left to right; none on a page that takes no more.
    bool awaiting = false;      ///< Holds places whose pixels are still to be uploaded.
  };

  /// A picture's inked part, placed on a page; its rimmed copy is still to be uploaded.
  Placed PlacePicture(const Bitmap& bitmap, const PixelRect& ink, const Rect& view);
  Placed Insert(const Bitmap& bitmap, const PixelRect& part, const Rect& area);
  /// A part of that many pixels, which shows `area`.
  Placed PlacePart(int width, int height, const Rect& area);
  /// The same with its rim at a spot already occupied.
  Placed PlaceAt(const Spot& spot, int width, int height, const Rect& area) const;
  void Upload(const Bitmap& bitmap, const PixelRect& part, const Placed& placed, Bitmap& rimmed);
  /// Where a part of that many pixels goes on the shared pages: on the page being filled if it has room, else lowest
  /// on another, else on a new page.
  Spot SpotFor(int width, int height);
  /// The same on the pages there are, other than `besides`, if one has room.
  Spot RoomFor(int width, int height, int besides = kNoPage) const;
  /// Makes a shared page the one being filled: one made ahead, else a new one that many rows tall.
  Spot OpenPage(int height);
  /// Whether a new page that many rows tall would stay within the ceiling, or one made ahead is waiting.
  bool CanOpenPage(int height) const;
  /// The spot on the page that leaves the part's bottom highest, if there is one.
  Spot LowestSpot(int page, int width, int height) const;
  void Occupy(const Spot& spot, int width, int height);
  int AddPage(int width, int height, bool shared);
  /// Whether a page of that many pixels more would pass the ceiling, where the pages can be packed.
  bool PastCeiling(float pixels) const;
  /// Empties the page that gives most room for least of what is kept, with nothing that this frame is still to upload:
  /// what the frame drew is copied where there is room and else forgotten, to be made again as it is painted again;
  /// the rest is forgotten. False when no page gives enough.
  bool MakeRoom();
  /// Makes room ahead for parts of that many pixels, while no page holds any that are still to be uploaded, as far as
  /// the room on the pages falls short of them. Each is placed as it is met, so it may fall short still.
  void MakeRoomFor(std::span<const PixelRect> inks);
  int TakeSharedPage(int height);

  /// Empties the page that holds least of what is kept, unless the pages are well within budget, it holds too much, or
  /// every page has been emptied once since the round of packing began.
  void PackAPage();
  /// What was drawn after this time is kept as pages are emptied: the latest first, as much as fits.
  double KeptAfter();
  /// Copies what was drawn after `kept_after` off the page onto others, forgets the rest and drops the page. Within a
  /// frame, only what has room on the pages there are is copied.
  void EmptyPage(int page, double kept_after, bool within_frame = false);
  template <typename Visit>
  void ForEachPlaced(const Visit& visit);

  RenderTarget& target_;
  Fonts& fonts_;
  int face_ = 0;
  std::unordered_map<const Picture*, Known> pictures_;
  std::unordered_map<std::uint64_t, Placed> letters_;
  std::vector<MadePicture> wanted_;
  std::vector<MadePicture> made_ahead_;
  std::vector<int> pages_ahead_;
  std::vector<Page> pages_;
  int open_page_ = kNoPage;
  float page_pixels_ = 0;
  float pack_above_ = 0;  ///< Past the budget, the pages are packed when they pass this or when packed long ago.
  double packed_at_ = 0;
  std::vector<int> to_empty_;  ///< Of a round of packing, one a frame, the last first.
  double now_ = 0;
  std::uint64_t frame_ = 0;
  bool moved_ = false;  ///< Whether something that this frame drew has moved or been forgotten since it was painted.
  bool made_ = false;   ///< Whether this frame has made a picture or a letter.
};

}  // namespace tormalune

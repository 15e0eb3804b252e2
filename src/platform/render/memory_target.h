#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/band_threads.h"
#include "platform/render/kept_rows.h"
#include "platform/render/render_target.h"

namespace tormalune {

class Crew;

/// Draws frames into a bitmap as a graphics card would, filtering included, with no window or driver. A frame is
/// drawn in bands of rows, shared among as few threads as draw it within a budget of time (`BandThreads`).
class MemoryTarget : public RenderTarget {
 public:
  /// Where pictures are drawn, and how they are read.
  enum class Placement {
    Exact,
    /// As a software renderer draws them: corners on whole pixels of the target and cut to whole texels of the page,
    /// and stretched, mirrored, turned, tinted and blended in its whole numbers, so that a frame looks the same
    /// whichever drew it. A corner goes to the nearest pixel, as a graphics card would take it, where that renderer
    /// cuts a corner and a size short each on its own and leaves a line between two quads that meet.
    WholePixels,
  };

  /// How a frame's triangles are drawn, from the first of them.
  enum class Way {
    Triangle,
    TriangleOnWholePixels,  ///< On the nearest whole pixels: where it lies within them does not count.
    UprightQuad,            ///< This triangle and the next, as one quad.
    UprightQuadOnWholePixels,
  };
  /// `count` indices are left from `indices` in the batch.
  static Way WayOf(const Vertex* vertices, const int* indices, int count, Placement placement);

  /// A frame is drawn in bands of this many rows, from the top.
  static constexpr int kBandRows = 32;

  /// A triangle's place in a frame's drawing order: its batch, then its first index within the batch.
  static std::int64_t OrderOf(int batch, int index) { return (static_cast<std::int64_t>(batch) << 32) | index; }
  /// Before the frame's first triangle, on its background.
  static constexpr std::int64_t kBeforeAll = -1;

  /// Where a tile begins to be drawn: on a copy of what the triangles up to `from` drew in it, or from the background;
  /// and after which triangle what it holds is copied, to begin a later frame from.
  struct TileStart {
    std::int64_t from = kBeforeAll;
    std::int64_t keep = kBeforeAll;  ///< Nothing is copied.
  };
  /// Square tiles of a band's height, `columns` to a row, and their copies.
  struct Kept {
    int columns = 0;
    std::span<const TileStart> starts;
    /// Each tile's pixels, its rows one after another, a tile to a row of this bitmap, so that what a tile kept lies
    /// together in memory rather than on a page of the system's for each of its rows (see KeptTiles).
    Bitmap* pixels = nullptr;
  };

  /// What a frame `width` by `height` keeps of its tiles, as Kept::pixels lays it out.
  static Bitmap KeptTiles(int width, int height) {
    return Bitmap(kBandRows * kBandRows,
                  ((width + kBandRows - 1) / kBandRows) * ((height + kBandRows - 1) / kBandRows));
  }

  explicit MemoryTarget(Placement placement = Placement::Exact);
  MemoryTarget(const MemoryTarget&) = delete;
  MemoryTarget& operator=(const MemoryTarget&) = delete;
  ~MemoryTarget() override;

  /// Has frames drawn into a bitmap of the target's own, of that size.
  void Resize(int width, int height) {
    own_ = Bitmap(width, height);
    DrawInto(Canvas(own_));
  }
  /// Has frames drawn into `canvas`, which the caller holds, as a window's own pixels are, until it is told another;
  /// the target's own bitmap is then empty.
  void DrawInto(const Canvas& canvas) {
    if (canvas.pixels != own_.pixels.data()) own_ = {};
    bitmap_ = canvas;
    if (kept_rows_) kept_rows_->Forget();
  }
  /// Where frames are drawn.
  const Canvas& canvas() const { return bitmap_; }
  /// Whether stretched pictures' rows are kept as filtered from one frame to the next (see KeptRows), as at first.
  void KeepRows(bool keep) { kept_rows_ = keep ? std::make_unique<KeptRows>() : nullptr; }
  /// The memory that they take.
  std::size_t KeptRowBytes() const { return kept_rows_ ? kept_rows_->bytes() : 0; }
  /// The target's own bitmap, where frames are drawn unless it was told another canvas.
  const Bitmap& bitmap() const { return own_; }

  void AddPage(int page, int width, int height) override;
  void Upload(int page, int x, int y, const Bitmap& bitmap) override;
  bool TakesUploadsFromAnyThread() const override { return true; }
  bool CopiesBetweenPages() const override { return true; }
  void CopyBetweenPages(int from, const PixelRect& area, int to, int x, int y) override;
  void DropPage(int page) override;
  /// Whether every texel that an upright quad from `from` to `to` of a page reads is opaque.
  bool ReadsOnlyOpaque(int page, Vec2 from, Vec2 to) const;
  /// The most alpha of the texels that a picture from `from` to `to` of a page may read, filtering included.
  int MostAlpha(int page, Vec2 from, Vec2 to) const;
  void DropPages() override;
  void Draw(const DrawList& frame) override;
  /// Draws only within `areas` of the bitmap, which may not overlap; the rest keeps what it holds. Each pixel drawn is
  /// what drawing the whole frame would make of it.
  void Draw(const DrawList& frame, std::span<const PixelRect> areas);
  /// The same, where each tile that the areas meet begins where `kept` tells, and leaves there what it is told to
  /// keep. An area holds all that is drawn of each tile that it meets, and all of a tile told to keep.
  void Draw(const DrawList& frame, std::span<const PixelRect> areas, const Kept& kept);
  /// What is done with each band's areas once they are drawn, on the thread that drew them, while the band's pixels
  /// are still in its cache; each band's lie in rows of their own. None, as at first, does nothing.
  using EachBand = std::function<void(const Canvas& drawn, std::span<const PixelRect> areas)>;
  void AfterEachBand(EachBand each) { after_each_band_ = std::move(each); }

 private:
  /// A page is as clear as a new bitmap, but the system clears its memory only where it is first written: most of
  /// what a page holds is written once, and some of it never.
  struct Page {
    Page() : Page(0, 0) {}  // Dropped: no memory.
    Page(int columns, int rows);

    Pixel& At(int x, int y) { return pixels.get()[static_cast<std::size_t>(y) * stride + x]; }
    const Pixel& At(int x, int y) const { return pixels.get()[static_cast<std::size_t>(y) * stride + x]; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    int width;
    /// Texels from one row to the next: a row of a whole number of kilobytes is followed by a cache line more, or
    /// the texels of one column, which a turned picture reads down, would all fall in the same few lines of the
    /// processor's cache and push each other out.
    int stride;
    int height;
    std::unique_ptr<Pixel[], void (*)(void*)> pixels;  ///< Null when dropped.
  };

  /// A triangle of the frame, or an upright quad of two, how it is drawn, and the box of its corners.
  struct Shape {
    int batch;
    int index;  ///< Its first within the batch.
    Way way;
    /// A triangle on whole pixels that is the first half of a turned quad, drawn with the next one where the tiles
    /// allow it; the box is then the quad's.
    bool turned_quad;
    float least_x, most_x, least_y, most_y;
  };
  /// The turned quads that one of a frame's drawing threads has placed, each once for all the bands that it draws of
  /// the quad, by the frame's shape.
  class PlacedQuads;
  struct ForgetPlaced {
    void operator()(PlacedQuads* placed) const;
  };
  // Each of `threads` begins the frame with none placed.
  void BeginPlacing(unsigned threads);
  // Each band looks through all of a frame's triangles, most of which lie outside it: they are told apart once.
  void FindShapes(const DrawList& frame);
  void DrawAreas(const DrawList& frame, std::span<const PixelRect> areas, const Kept* kept);
  // Areas in one band of rows, from the left.
  void DrawArea(const DrawList& frame, std::span<const PixelRect> areas, const Kept* kept, PlacedQuads& placed);
  void DrawTriangle(const Batch& batch, const PixelRect& clip, Vertex top, Vertex middle, Vertex bottom);
  /// A triangle on whole pixels, within each of `parts`.
  void DrawSnappedTriangle(const Batch& batch, std::span<const PixelRect> parts, const Vertex& first,
                           const Vertex& second, const Vertex& third);
  /// The two triangles of a turned quad on whole pixels, from `corners[0]` through `[1]` to `[2]` and through `[2]`
  /// to `[3]`, as each would be drawn, within each of `parts`: the frame's `shape`, as `placed` has it placed.
  void DrawSnappedQuad(const Batch& batch, std::span<const PixelRect> parts, const Vertex* corners, PlacedQuads& placed,
                       std::size_t shape);
  /// A quad whose sides are upright on the target and on its page, shaded at most from its top to its bottom, within
  /// those parts of `spans` that lie in the clip, in `band`.
  void DrawUpright(const Batch& batch, const PixelRect& clip, std::span<const PixelRect> spans, Way way,
                   const Vertex& corner, const Vertex& across, const Vertex& opposite, int band);

  Placement placement_;
  Bitmap own_;
  Canvas bitmap_;  ///< Where frames are drawn: `own_`'s pixels, or the caller's.
  std::vector<Page> pages_;
  std::vector<Shape> shapes_;                                       ///< The frame's, while it is drawn.
  std::vector<std::unique_ptr<PlacedQuads, ForgetPlaced>> placed_;  ///< One for each thread that draws a frame.
  EachBand after_each_band_;
  std::unique_ptr<KeptRows> kept_rows_ = std::make_unique<KeptRows>();  ///< Null where none are kept.
  BandThreads threads_;
  std::unique_ptr<Crew> crew_;  ///< Made when a frame is first shared.
};

}  // namespace tormalune

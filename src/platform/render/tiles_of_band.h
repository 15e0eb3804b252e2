#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/memory_target.h"

namespace tormalune {

/// Which parts of a band's tiles a MemoryTarget draws each triangle in, in the drawing order: a tile that begins from
/// what it kept is copied from there, and drawn only after the triangle where it was kept; a tile told to keep what it
/// holds is copied there once the triangles up to that one are drawn. Without what tiles kept, all of the band's areas
/// are drawn.
class TilesOfBand {
 public:
  /// Fills or copies what `areas` of `bitmap` hold of each tile, where a frame's drawing of it begins. The areas lie in
  /// one row of tiles, from the left, and do not overlap; with `kept`, each holds the whole part that is drawn of each
  /// tile that it meets.
  TilesOfBand(const DrawList& frame, std::span<const PixelRect> areas, const MemoryTarget::Kept* kept,
              const Canvas& bitmap);

  /// The spans of the band in which the triangle at `at` (see MemoryTarget::OrderOf) is drawn; none where it is not.
  const std::vector<PixelRect>& Before(std::int64_t at);
  /// Whether the spans last told stay as they are, and no tile is kept, up to the triangle at `at`.
  bool HoldsUntil(std::int64_t at) const { return next_ >= events_.size() || events_[next_].at >= at; }
  /// Keeps what is left to keep, once the band is drawn.
  void Finish();
  /// The rows and columns from the first of the areas to the last.
  const PixelRect& band() const { return band_; }

 private:
  struct Event {
    std::int64_t at;  // After the triangle there.
    int column;
    bool keep;  // Else the tile begins to be drawn.
  };

  void Fill(const PixelRect& area, Pixel color);
  // Where a tile of the band keeps a pixel, and its part copied from there or to there.
  Pixel* Kept(int column, int x, int y) const;
  void Restore(int column, const PixelRect& part);
  void Keep(int column, const PixelRect& part);
  // Runs of drawn parts that meet.
  void Span();

  PixelRect band_;
  int first_column_ = 0;
  std::size_t first_tile_ = 0;  // Of the band's row of tiles, in what they kept.
  const MemoryTarget::Kept* kept_;
  Canvas bitmap_;
  std::size_t next_ = 0;
  // Each band is drawn on one thread, and these keep their memory from one band to the next.
  static inline thread_local std::vector<Event> events_;
  static inline thread_local std::vector<PixelRect> parts_;  // What is drawn of each tile; none while it is not.
  static inline thread_local std::vector<char> drawn_;
  static inline thread_local std::vector<PixelRect> spans_;
};

}  // namespace tormalune

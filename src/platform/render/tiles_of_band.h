#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/memory_target.h"

namespace tormalune {

/// Which of a band's tiles a MemoryTarget draws each triangle in, in the drawing order: a tile that begins from what
/// it kept is copied from there, and drawn only after the triangle where it was kept; a tile told to keep what it holds
/// is copied there once the triangles up to that one are drawn. Without what tiles kept, all of the band is drawn.
class TilesOfBand {
 public:
  /// Fills or copies each tile of `band` of `bitmap`, where a frame's drawing of it begins.
  TilesOfBand(const DrawList& frame, const PixelRect& band, const MemoryTarget::Kept* kept, Bitmap& bitmap);

  /// The spans of the band in which the triangle at `at` (see MemoryTarget::OrderOf) is drawn; none where it is not.
  const std::vector<PixelRect>& Before(std::int64_t at);
  /// Keeps what is left to keep, once the band is drawn.
  void Finish();

 private:
  struct Event {
    std::int64_t at;  // After the triangle there.
    int column;
    bool keep;  // Else the tile begins to be drawn.
  };

  PixelRect TileAt(int column) const;
  void Fill(const PixelRect& area, Pixel color);
  static void Copy(const Bitmap& from, Bitmap& to, const PixelRect& area);
  // Runs of drawn tiles.
  void Span();

  PixelRect band_;
  const MemoryTarget::Kept* kept_;
  Bitmap& bitmap_;
  std::size_t next_ = 0;
  // Each band is drawn on one thread, and these keep their memory from one band to the next.
  static inline thread_local std::vector<Event> events_;
  static inline thread_local std::vector<char> drawn_;
  static inline thread_local std::vector<PixelRect> spans_;
};

}  // namespace tormalune

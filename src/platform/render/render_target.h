#pragma once

#include <vector>

#include "platform/image.h"
#include "platform/render/bitmap.h"

namespace tormalune {

struct Vertex {
  Vec2 position;  ///< In the target's pixels, y down.
  Pixel color;
  Vec2 uv;  ///< From 0 to 1 across the page.
};

/// The page of triangles that show no picture, only their colour.
inline constexpr int kNoPage = -1;

/// A run of triangles that takes one draw call.
struct Batch {
  int page = kNoPage;
  Blend blend = Blend::Normal;
  PixelRect clip;
  int first_vertex = 0;
  int first_index = 0;
  int index_count = 0;
};

/// One frame. A batch's indices count from its first vertex.
struct DrawList {
  Pixel background;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

/// Where frames are drawn: a window or memory. It holds the pages of the texture atlas.
class RenderTarget {
 public:
  virtual ~RenderTarget() = default;

  /// `page` is the lowest number that no page has: the next, or that of a page dropped.
  virtual void AddPage(int page, int width, int height) = 0;
  virtual void Upload(int page, int x, int y, const Bitmap& bitmap) = 0;
  /// Whether uploads to parts of the pages that do not overlap may come from several threads at once.
  virtual bool TakesUploadsFromAnyThread() const { return false; }
  /// Whether CopyBetweenPages may be called, so that the atlas can pack what it still draws onto fewer pages.
  virtual bool CopiesBetweenPages() const { return false; }
  /// Copies `area` of a page to the same size at (x, y) of another, pixel for pixel. Called only where the target
  /// copies between pages.
  virtual void CopyBetweenPages(int /*from*/, const PixelRect& /*area*/, int /*to*/, int /*x*/, int /*y*/) {}
  virtual void DropPage(int page) = 0;
  virtual void DropPages() = 0;
  virtual void Draw(const DrawList& frame) = 0;
  /// Takes the frame drawn last as drawn again, unchanged, without its draw list: true where that shows what drawing
  /// it would, which then need not be done; false, changing nothing, where it must be drawn, as a target that draws
  /// every frame whole must.
  virtual bool Repeat() { return false; }
};

}  // namespace tormalune

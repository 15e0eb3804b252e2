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

  /// Pages are numbered from 0 in the order of their making.
  virtual void AddPage(int width, int height) = 0;
  virtual void Upload(int page, int x, int y, const Bitmap& bitmap) = 0;
  /// Whether uploads to parts of the pages that do not overlap may come from several threads at once.
  virtual bool TakesUploadsFromAnyThread() const { return false; }
  virtual void DropPages() = 0;
  virtual void Draw(const DrawList& frame) = 0;
};

}  // namespace tormalune

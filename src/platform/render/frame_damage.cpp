#include "platform/render/frame_damage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace tormalune {
namespace {

static_assert(sizeof(Vertex) == 20);

constexpr std::uint64_t kHidden =
    0x5D588B656C078965;  // What a tile's signature starts from under a quad that hides it.
// Each channel of a colour in steps of two levels: a tile left as it was is then never more than a level from what
// drawing it would make, which no one sees beside a tile drawn anew, where a larger step shows along their edge.
constexpr std::uint32_t kCoarse = 0xFEFEFEFE;

// Folds a word into a signature, so that the same words in another order give another signature.
std::uint64_t Fold(std::uint64_t signature, std::uint64_t word) {
  constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15;
  signature = (signature ^ word) * kOdd;
  return signature ^ (signature >> 29);
}

std::uint64_t Words(std::uint32_t low, std::uint32_t high) { return low | (static_cast<std::uint64_t>(high) << 32); }

std::uint64_t Bits(float x, float y) { return Words(std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(y)); }

// The first pixel whose centre is at or past `edge`, as a target on whole pixels places a corner.
int PixelEdge(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

// The pixel column or row of `at`, within [least, most]; a triangle that is not a number draws nothing.
int Within(float at, int least, int most) {
  if (!(at > static_cast<float>(least))) return least;
  if (!(at < static_cast<float>(most))) return most;
  return static_cast<int>(at);
}

}  // namespace

const std::vector<PixelRect>& FrameDamage::Find(const DrawList& frame, int width, int height, int most_held) {
  const int columns = (width + kTile - 1) / kTile;
  const int rows = (height + kTile - 1) / kTile;
  const std::size_t tiles = static_cast<std::size_t>(columns) * rows;
  if (columns != columns_ || rows != rows_) {
    whole_ = true;
    chains_.assign(tiles, {});
    previous_chains_.assign(tiles, {});
  }
  columns_ = columns;
  rows_ = rows;
  if (whole_) kept_.assign(tiles, 0);
  Sign(frame, width, height);
  drawn_.assign(tiles, 0);
  held_.resize(tiles);
  std::size_t drawn = 0;
  // A slight change of nearly all the frame is a fade of the screen, which the player follows.
  std::size_t slight = 0;
  for (std::size_t tile = 0; !whole_ && tile < tiles; ++tile) {
    slight += signatures_[tile] != previous_[tile] && shapes_[tile] == previous_shapes_[tile] ? 1 : 0;
  }
  if (4 * slight > 3 * tiles) most_held = 0;
  for (std::size_t tile = 0; !whole_ && tile < tiles; ++tile) {
    if (signatures_[tile] == previous_[tile]) continue;
    if (shapes_[tile] == previous_shapes_[tile] && held_[tile] < most_held) {
      ++held_[tile];
      continue;
    }
    drawn_[tile] = 1;
    ++drawn;
  }
  areas_.clear();
  // Past nine tenths of the frame, one area draws and shows it faster than many.
  if (whole_ || 10 * drawn > 9 * tiles) {
    whole_ = false;
    drawn = tiles;
    drawn_.assign(tiles, 1);
    areas_.assign(1, PixelRect{0, 0, width, height});
  } else if (drawn > 0) {
    Merge(width, height);
  }
  // Signed again, following the tiles to be drawn, so that a frame in which nothing changed costs no more. Below a
  // sixty-fourth of the frame that costs more than beginning from what the tiles kept saves.
  if (64 * drawn > tiles) {
    Sign(frame, width, height, true);
    Keep();
  } else {
    starts_.assign(tiles, {});
  }
  previous_.resize(tiles);
  previous_shapes_.resize(tiles);
  for (std::size_t tile = 0; tile < tiles; ++tile) {
    if (drawn_[tile] == 0) continue;
    held_[tile] = 0;
    previous_[tile] = signatures_[tile];
    previous_shapes_[tile] = shapes_[tile];
  }
  return areas_;
}

void FrameDamage::Sign(const DrawList& frame, int width, int height, bool follow) {
  signatures_.assign(static_cast<std::size_t>(columns_) * rows_,
                     Fold(0, std::bit_cast<std::uint32_t>(frame.background)));
  shapes_.assign(signatures_.size(), Fold(0, std::bit_cast<std::uint32_t>(frame.background) & kCoarse));
  if (follow) {
    for (std::size_t tile = 0; tile < drawn_.size(); ++tile) {
      if (drawn_[tile] != 0) chains_[tile].clear();
    }
    steady_.assign(signatures_.size(), {});
    starts_.assign(signatures_.size(), {});
  }
  for (std::size_t b = 0; b < frame.batches.size(); ++b) {
    const Batch& batch = frame.batches[b];
    const int left = std::max(batch.clip.x, 0);
    const int top = std::max(batch.clip.y, 0);
    const int right = std::min(batch.clip.x + batch.clip.width, width);
    const int bottom = std::min(batch.clip.y + batch.clip.height, height);
    if (left >= right || top >= bottom) continue;
    std::uint64_t of_batch =
        Fold(0, Words(static_cast<std::uint32_t>(batch.page), static_cast<std::uint32_t>(batch.blend)));
    of_batch = Fold(of_batch, Words(static_cast<std::uint32_t>(left), static_cast<std::uint32_t>(top)));
    of_batch = Fold(of_batch, Words(static_cast<std::uint32_t>(right), static_cast<std::uint32_t>(bottom)));
    const Vertex* vertices = &frame.vertices[batch.first_vertex];
    const int* indices = &frame.indices[batch.first_index];
    for (int i = 0; i + 2 < batch.index_count; i += 3) {
      const std::int64_t at = MemoryTarget::OrderOf(static_cast<int>(b), i);
      const MemoryTarget::Way way = MemoryTarget::WayOf(vertices, indices + i, batch.index_count - i, placement_);
      const bool quad = way == MemoryTarget::Way::UprightQuad || way == MemoryTarget::Way::UprightQuadOnWholePixels;
      const bool on_whole_pixels =
          way == MemoryTarget::Way::UprightQuadOnWholePixels || way == MemoryTarget::Way::TriangleOnWholePixels;
      const std::array<const Vertex*, 4> corners{&vertices[indices[i]], &vertices[indices[i + 1]],
                                                 &vertices[indices[i + 2]], quad ? &vertices[indices[i] + 3] : nullptr};
      std::uint64_t signature = of_batch;
      std::uint64_t shape = of_batch;
      float least_x = corners[0]->position.x;
      float most_x = least_x;
      float least_y = corners[0]->position.y;
      float most_y = least_y;
      for (const Vertex* corner : corners) {
        if (!corner) continue;
        least_x = std::min(least_x, corner->position.x);
        most_x = std::max(most_x, corner->position.x);
        least_y = std::min(least_y, corner->position.y);
        most_y = std::max(most_y, corner->position.y);
        // There only the pixel that a corner goes to is drawn.
        const std::uint64_t place = on_whole_pixels ? Words(static_cast<std::uint32_t>(PixelEdge(corner->position.x)),
                                                            static_cast<std::uint32_t>(PixelEdge(corner->position.y)))
                                                    : Bits(corner->position.x, corner->position.y);
        const std::uint64_t uv = Bits(corner->uv.x, corner->uv.y);
        const auto color = std::bit_cast<std::uint32_t>(corner->color);
        signature = Fold(Fold(Fold(signature, uv), color), place);
        shape = Fold(Fold(Fold(shape, uv), color & kCoarse), place);
      }
      if (quad) {
        // And which way round the quad lies.
        const std::uint64_t way_round = Words(corners[1]->position.x > corners[0]->position.x ? 1 : 0,
                                              corners[2]->position.y > corners[0]->position.y ? 1 : 0);
        signature = Fold(signature, way_round);
        shape = Fold(shape, way_round);
        i += 3;
      }
      if (way == MemoryTarget::Way::UprightQuadOnWholePixels) {
        // What a target on whole pixels covers, as MemoryTarget places it: the tiles wholly within it.
        const int covered_right = std::min(PixelEdge(most_x), right);
        const int covered_bottom = std::min(PixelEdge(most_y), bottom);
        const int first_row = (std::max(PixelEdge(least_y), top) + kTile - 1) / kTile;
        const int first_column = (std::max(PixelEdge(least_x), left) + kTile - 1) / kTile;
        int end_row = first_row;
        while (end_row < rows_ && std::min((end_row + 1) * kTile, height) <= covered_bottom) ++end_row;
        int end_column = first_column;
        while (end_column < columns_ && std::min((end_column + 1) * kTile, width) <= covered_right) ++end_column;
        // Most quads cover no tile, and need not be looked into.
        if (first_row < end_row && first_column < end_column && Hides(batch, *corners[0], *corners[2])) {
          for (int row = first_row; row < end_row; ++row) {
            for (int column = first_column; column < end_column; ++column) {
              const std::size_t tile = static_cast<std::size_t>(row) * columns_ + column;
              signatures_[tile] = kHidden;
              shapes_[tile] = kHidden;
            }
          }
        }
      }
      // A pixel more on each side than the corners reach, for however a target rounds them.
      const int first_column = Within(std::floor(least_x) - 1, left, right);
      const int end_column = Within(std::ceil(most_x) + 1, left, right);
      const int first_row = Within(std::floor(least_y) - 1, top, bottom);
      const int end_row = Within(std::ceil(most_y) + 1, top, bottom);
      if (first_column >= end_column || first_row >= end_row) continue;
      for (int row = first_row / kTile; row <= (end_row - 1) / kTile; ++row) {
        const std::size_t first = static_cast<std::size_t>(row) * columns_;
        for (int column = first_column / kTile; column <= (end_column - 1) / kTile; ++column) {
          signatures_[first + column] = Fold(signatures_[first + column], signature);
          shapes_[first + column] = Fold(shapes_[first + column], shape);
          if (follow && drawn_[first + column] != 0) Follow(first + column, at);
        }
      }
    }
  }
}

void FrameDamage::Follow(std::size_t tile, std::int64_t at) {
  const std::uint64_t signature = signatures_[tile];
  std::vector<Link>& chain = chains_[tile];
  const std::vector<Link>& before = previous_chains_[tile];
  // The same signature after as many triangles tells that the pixels are the same there.
  const int frames = chain.size() < before.size() && before[chain.size()].signature == signature
                         ? std::min(before[chain.size()].frames + 1, kSteadyFrames)
                         : 0;
  if (frames >= kSteadyFrames) steady_[tile] = {signature, at};
  chain.push_back({signature, frames});
  // The same signature as what the tile kept tells that they are those pixels.
  if (signature == kept_[tile]) starts_[tile].from = at;
}

void FrameDamage::Keep() {
  // Copying a tile as it is drawn costs a small part of drawing it, and no drawing more. What is kept has held still
  // for a few frames, so that a tile where something at the back moves only now and then keeps what lies behind that,
  // rather than what lies in front of it and is kept again at every move.
  for (std::size_t tile = 0; tile < drawn_.size(); ++tile) {
    MemoryTarget::TileStart& start = starts_[tile];
    if (drawn_[tile] == 0 || steady_[tile].at <= start.from) continue;
    start.keep = steady_[tile].at;
    kept_[tile] = steady_[tile].signature;
  }
  // A tile left as it was keeps its chain from the frame that drew it.
  for (std::size_t tile = 0; tile < drawn_.size(); ++tile) {
    if (drawn_[tile] != 0) previous_chains_[tile].swap(chains_[tile]);
  }
}

bool FrameDamage::Hides(const Batch& batch, const Vertex& corner, const Vertex& opposite) const {
  if (batch.blend != Blend::Normal || corner.color.a != 255) return false;
  return batch.page == kNoPage || (reads_only_opaque_ && reads_only_opaque_(batch.page, corner.uv, opposite.uv));
}

void FrameDamage::Merge(int width, int height) {
  // Runs of changed tiles along each row, joined with the same run of the row above.
  std::vector<std::size_t> above;
  std::vector<std::size_t> here;
  for (int row = 0; row < rows_; ++row) {
    here.clear();
    const std::size_t first = static_cast<std::size_t>(row) * columns_;
    for (int column = 0; column < columns_;) {
      if (drawn_[first + column] == 0) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < columns_ && drawn_[first + column] != 0) ++column;
      const PixelRect run{start * kTile, row * kTile, std::min(column * kTile, width) - start * kTile,
                          std::min((row + 1) * kTile, height) - row * kTile};
      const auto same = std::ranges::find_if(
          above, [&](std::size_t area) { return areas_[area].x == run.x && areas_[area].width == run.width; });
      if (same != above.end()) {
        areas_[*same].height += run.height;
        here.push_back(*same);
      } else {
        here.push_back(areas_.size());
        areas_.push_back(run);
      }
    }
    above.swap(here);
  }
}

}  // namespace tormalune

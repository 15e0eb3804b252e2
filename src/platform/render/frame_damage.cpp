#include "platform/render/frame_damage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>

namespace tormalune {
namespace {

static_assert(sizeof(Vertex) == 20);

constexpr std::uint64_t kHidden =
    0x5D588B656C078965;  // What a tile's signature starts from under a quad that hides it.
// Each channel of a colour in steps of two levels: a tile left as it was is then never more than a level from what
// drawing it would make, which no one sees beside a tile drawn anew, where a larger step shows along their edge.
constexpr std::uint32_t kCoarse = 0xFEFEFEFE;
// Marks, in a tile's list of the triangles that touch it, a quad that hides it.
constexpr std::uint32_t kHides = 1;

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

// A pixel's column or row from a tile's first, within the tile.
std::uint8_t WithinTile(int at, int first) {
  return static_cast<std::uint8_t>(std::clamp(at - first, 0, FrameDamage::kTile));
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
    parts_.assign(tiles, {});
    previous_parts_.assign(tiles, {});
    recorded_.assign(tiles, 0);
  }
  columns_ = columns;
  rows_ = rows;
  if (whole_) kept_.assign(tiles, 0);
  Sign(frame, width, height);
  drawn_.assign(tiles, 0);
  within_.assign(tiles, 0);
  held_.resize(tiles);
  std::size_t drawn = 0;
  std::size_t in_colours = 0;
  if (!whole_) most_held = MostHeld(most_held);
  for (std::size_t tile = 0; !whole_ && tile < tiles; ++tile) {
    if (signatures_[tile] == previous_[tile]) continue;
    if (most_held > 0 && recorded_[tile] != 0 && forms_[tile] == previous_forms_[tile]) {
      within_[tile] = 1;
      ++in_colours;
      continue;
    }
    if (Holds(tile, most_held)) {
      ++held_[tile];
      continue;
    }
    drawn_[tile] = 1;
    ++drawn;
  }
  // A change in colours alone is weighed triangle by triangle against what drew the tile, which following tells.
  followed_.assign(tiles, 0);
  if (in_colours > 0) {
    for (std::size_t tile = 0; tile < tiles; ++tile) followed_[tile] = drawn_[tile] | within_[tile];
    // Those left as they were need no chains; one that is drawn after all is followed again, with its chain.
    SignFollowing(frame, false);
    for (std::size_t tile = 0; tile < tiles; ++tile) {
      if (within_[tile] == 0 || StaysWithinALevel(frame, tile, TileAt(tile, width, height))) continue;
      within_[tile] = 0;
      drawn_[tile] = 1;
      ++drawn;
      FollowTile(frame, tile, true);
    }
  }
  // Past nine tenths of the frame, one area draws and shows it faster than many.
  const bool whole = whole_ || 10 * drawn > 9 * tiles;
  if (whole) {
    whole_ = false;
    drawn = tiles;
    drawn_.assign(tiles, 1);
    within_.assign(tiles, 0);
  }
  // Signed again, following the tiles to be drawn, so that a frame in which nothing changed costs no more. Below a
  // sixty-fourth of the frame that costs more than beginning from what the tiles kept saves.
  const bool follow = 64 * drawn > tiles;
  if (follow && (in_colours == 0 || whole)) {
    followed_ = drawn_;
    SignFollowing(frame, true);
  }
  if (follow) {
    Keep();
  } else {
    starts_.assign(tiles, {});
  }
  boxes_.resize(tiles);
  previous_.resize(tiles);
  previous_shapes_.resize(tiles);
  previous_forms_.resize(tiles);
  for (std::size_t tile = 0; tile < tiles; ++tile) {
    if (drawn_[tile] == 0) continue;
    const PixelRect all = TileAt(tile, width, height);
    // A tile that keeps a copy of itself is drawn whole, so that all of the copy is what its first triangles drew.
    const bool part = !whole && follow && recorded_[tile] != 0 && starts_[tile].keep == MemoryTarget::kBeforeAll;
    boxes_[tile] = part ? Differs(tile, all) : all;
    recorded_[tile] = followed_[tile];
    held_[tile] = 0;
    previous_[tile] = signatures_[tile];
    previous_shapes_[tile] = shapes_[tile];
    previous_forms_[tile] = forms_[tile];
    // A tile left as it was keeps what it was followed by in the frame that drew it.
    if (followed_[tile] != 0) {
      previous_chains_[tile].swap(chains_[tile]);
      previous_parts_[tile].swap(parts_[tile]);
    }
  }
  areas_.clear();
  if (whole) {
    areas_.assign(1, PixelRect{0, 0, width, height});
  } else if (drawn > 0) {
    Merge();
  }
  return areas_;
}

int FrameDamage::MostHeld(int most_held) const {
  // A slight change of nearly all the frame is a fade of the screen, which the player follows; so is a change of
  // colour of a picture over nearly all of it, which many tiles of a glow's flicker are not.
  if (fading_) return 0;
  std::size_t slight = 0;
  for (std::size_t tile = 0; tile < signatures_.size(); ++tile) {
    slight += signatures_[tile] != previous_[tile] && shapes_[tile] == previous_shapes_[tile] ? 1 : 0;
  }
  return 4 * slight > 3 * signatures_.size() ? 0 : most_held;
}

bool FrameDamage::Repeat(int most_held) {
  if (whole_ || signatures_.empty()) return false;
  most_held = MostHeld(most_held);
  for (std::size_t tile = 0; tile < signatures_.size(); ++tile) {
    if (signatures_[tile] == previous_[tile] || (most_held > 0 && within_[tile] != 0)) continue;
    if (!Holds(tile, most_held)) return false;
  }
  for (std::size_t tile = 0; tile < signatures_.size(); ++tile) {
    if (signatures_[tile] != previous_[tile] && within_[tile] == 0) ++held_[tile];
  }
  areas_.clear();
  return true;
}

void FrameDamage::Sign(const DrawList& frame, int width, int height) {
  const std::uint64_t background = Fold(0, std::bit_cast<std::uint32_t>(frame.background));
  signatures_.assign(static_cast<std::size_t>(columns_) * rows_, background);
  shapes_.assign(signatures_.size(), Fold(0, std::bit_cast<std::uint32_t>(frame.background) & kCoarse));
  forms_.assign(signatures_.size(), background);
  signed_.clear();
  covers_.swap(previous_covers_);
  covers_.clear();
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
      std::uint64_t form = of_batch;
      bool one_color = true;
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
        form = Fold(Fold(form, uv), place);
        one_color = one_color && corner->color == corners[0]->color;
      }
      if (quad) {
        // And which way round the quad lies.
        const std::uint64_t way_round = Words(corners[1]->position.x > corners[0]->position.x ? 1 : 0,
                                              corners[2]->position.y > corners[0]->position.y ? 1 : 0);
        signature = Fold(signature, way_round);
        shape = Fold(shape, way_round);
        form = Fold(form, way_round);
        i += 3;
      }
      Signed& made = signed_.emplace_back();
      made.at = at;
      made.signature = signature;
      made.form = one_color ? form : signature;
      made.color = corners[0]->color;
      made.upright = quad;
      made.whole_numbers = on_whole_pixels;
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
          made.hidden = {first_column, first_row, end_column - first_column, end_row - first_row};
          for (int row = first_row; row < end_row; ++row) {
            for (int column = first_column; column < end_column; ++column) {
              const std::size_t tile = static_cast<std::size_t>(row) * columns_ + column;
              signatures_[tile] = kHidden;
              shapes_[tile] = kHidden;
              forms_[tile] = kHidden;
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
      made.reach = {first_column, first_row, end_column - first_column, end_row - first_row};
      if (4 * static_cast<std::int64_t>(made.reach.width) * made.reach.height >
          3 * static_cast<std::int64_t>(width) * height) {
        covers_.push_back({made.form, made.signature});
      }
      for (int row = first_row / kTile; row <= (end_row - 1) / kTile; ++row) {
        const std::size_t first = static_cast<std::size_t>(row) * columns_;
        for (int column = first_column / kTile; column <= (end_column - 1) / kTile; ++column) {
          signatures_[first + column] = Fold(signatures_[first + column], signature);
          shapes_[first + column] = Fold(shapes_[first + column], shape);
          forms_[first + column] = Fold(forms_[first + column], made.form);
        }
      }
    }
  }
  // Each where it was in the frame before, in drawing order: a fill of the background and a shade over it are alike
  // but for their colours.
  fading_ = false;
  for (std::size_t i = 0; i < covers_.size() && covers_.size() == previous_covers_.size(); ++i) {
    fading_ = fading_ ||
              (covers_[i].form == previous_covers_[i].form && covers_[i].signature != previous_covers_[i].signature);
  }
}

void FrameDamage::SignFollowing(const DrawList& frame, bool chained) {
  // The tiles followed alone, which come to the same signatures as they did; the others, and the shapes, are as they
  // were. What each triangle folds in, and where, is as the frame was signed. The triangles that touch each tile are
  // listed first, in drawing order, and then each tile is followed on its own, so that its chains and parts are read
  // and written in turn while they are in the cache: going from tile to tile at each triangle missed it at every step.
  const std::size_t tiles = followed_.size();
  touches_.resize(tiles);
  for (std::size_t tile = 0; tile < tiles; ++tile) {
    if (followed_[tile] != 0) touches_[tile].clear();
  }
  const auto touch = [&](std::size_t tile, std::uint32_t made) {
    if (followed_[tile] != 0) touches_[tile].push_back(made);
  };
  for (std::size_t shape = 0; shape < signed_.size(); ++shape) {
    const Signed& each = signed_[shape];
    const auto made = static_cast<std::uint32_t>(2 * shape);
    for (int row = each.hidden.y; row < each.hidden.y + each.hidden.height; ++row) {
      for (int column = each.hidden.x; column < each.hidden.x + each.hidden.width; ++column) {
        touch(static_cast<std::size_t>(row) * columns_ + column, made | kHides);
      }
    }
    const PixelRect& reach = each.reach;
    if (reach.width == 0) continue;
    for (int row = reach.y / kTile; row <= (reach.y + reach.height - 1) / kTile; ++row) {
      const std::size_t first = static_cast<std::size_t>(row) * columns_;
      for (int column = reach.x / kTile; column <= (reach.x + reach.width - 1) / kTile; ++column) {
        touch(first + column, made);
      }
    }
  }
  steady_.assign(tiles, {});
  starts_.assign(tiles, {});
  for (std::size_t tile = 0; tile < tiles; ++tile) {
    if (followed_[tile] != 0) FollowTile(frame, tile, chained || drawn_[tile] != 0);
  }
}

void FrameDamage::FollowTile(const DrawList& frame, std::size_t tile, bool chained) {
  const std::uint64_t background = Fold(0, std::bit_cast<std::uint32_t>(frame.background));
  signatures_[tile] = background;
  if (chained) chains_[tile].clear();
  std::vector<Part>& parts = parts_[tile];
  parts.assign(1, {background, background, {}, 0, 0, 0, 0, 0});
  const int x = static_cast<int>(tile % columns_) * kTile;
  const int y = static_cast<int>(tile / columns_) * kTile;
  for (const std::uint32_t made : touches_[tile]) {
    if ((made & kHides) != 0) {
      signatures_[tile] = kHidden;
      parts.push_back({kHidden, kHidden, {}, 0, 0, 0, 0, 0});
      continue;
    }
    const Signed& each = signed_[made / 2];
    signatures_[tile] = Fold(signatures_[tile], each.signature);
    if (chained) Follow(tile, each.at);
    // Where it may draw within the tile.
    const PixelRect& reach = each.reach;
    parts.push_back({each.signature, each.form, each.color, made / 2, WithinTile(reach.x, x), WithinTile(reach.y, y),
                     WithinTile(reach.x + reach.width, x), WithinTile(reach.y + reach.height, y)});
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
}

PixelRect FrameDamage::Differs(std::size_t tile, const PixelRect& whole) const {
  // From where each began afresh, which must be the same.
  const std::span<const Part> was = Begun(previous_parts_[tile]);
  const std::span<const Part> is = Begun(parts_[tile]);
  if (was[0].signature != is[0].signature) return whole;
  // Past what is the same at the front and at the back, the triangles that differ: at the same places in both where
  // as many lie between, else all that lie between. Each pixel outside them is then drawn by the same triangles, in
  // the same order, in both.
  std::size_t front = 1;
  while (front < was.size() && front < is.size() && was[front].signature == is[front].signature) ++front;
  std::size_t back = 0;
  while (back + front < was.size() && back + front < is.size() &&
         was[was.size() - 1 - back].signature == is[is.size() - 1 - back].signature) {
    ++back;
  }
  int left = kTile;
  int top = kTile;
  int right = 0;
  int bottom = 0;
  const auto cover = [&](const Part& part) {
    left = std::min<int>(left, part.left);
    top = std::min<int>(top, part.top);
    right = std::max<int>(right, part.right);
    bottom = std::max<int>(bottom, part.bottom);
  };
  const std::span<const Part> was_between = was.subspan(front, was.size() - back - front);
  const std::span<const Part> is_between = is.subspan(front, is.size() - back - front);
  const bool paired = was_between.size() == is_between.size();
  for (std::size_t i = 0; i < std::max(was_between.size(), is_between.size()); ++i) {
    if (paired && was_between[i].signature == is_between[i].signature) continue;
    if (i < was_between.size()) cover(was_between[i]);
    if (i < is_between.size()) cover(is_between[i]);
  }
  // Nothing differs but for a chance of one in 2^64.
  if (left >= right || top >= bottom) return whole;
  return {whole.x + left, whole.y + top, right - left, bottom - top};
}

std::span<const FrameDamage::Part> FrameDamage::Begun(const std::vector<Part>& parts) {
  std::size_t start = parts.size() - 1;
  while (parts[start].right != 0) --start;
  return std::span(parts).subspan(start);
}

PixelRect FrameDamage::TileAt(std::size_t tile, int width, int height) const {
  const int x = static_cast<int>(tile % columns_) * kTile;
  const int y = static_cast<int>(tile / columns_) * kTile;
  return {x, y, std::min(x + kTile, width) - x, std::min(y + kTile, height) - y};
}

bool FrameDamage::Hides(const Batch& batch, const Vertex& corner, const Vertex& opposite) const {
  if (batch.blend != Blend::Normal || corner.color.a != 255) return false;
  return batch.page == kNoPage || (reads_only_opaque_ && reads_only_opaque_(batch.page, corner.uv, opposite.uv));
}

void FrameDamage::Merge() {
  // Runs of drawn parts that meet along each row, joined with the same run of the row above where they meet.
  std::vector<std::size_t> above;
  std::vector<std::size_t> here;
  for (int row = 0; row < rows_; ++row) {
    here.clear();
    const std::size_t first = static_cast<std::size_t>(row) * columns_;
    for (int column = 0; column < columns_; ++column) {
      if (drawn_[first + column] == 0) continue;
      PixelRect run = boxes_[first + column];
      for (; column + 1 < columns_ && drawn_[first + column + 1] != 0; ++column) {
        const PixelRect& next = boxes_[first + column + 1];
        if (next.x != run.x + run.width || next.y != run.y || next.height != run.height) break;
        run.width += next.width;
      }
      const auto same = std::ranges::find_if(above, [&](std::size_t area) {
        return areas_[area].x == run.x && areas_[area].width == run.width &&
               areas_[area].y + areas_[area].height == run.y;
      });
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

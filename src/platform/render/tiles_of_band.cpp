/*
 * Prepares a band of the bitmap for drawing and then follows the triangles in order, telling for
 * each the spans to draw it in. The constructor fills or restores each tile's part and queues what
 * happens to it later as events. Before works through those events as the drawing advances, so it
 * must be called with positions that never go back, and Finish carries out the rest. The working
 * lists are shared by all objects on a thread, so one band must be done there before the next is
 * begun.
 */
#include "platform/render/tiles_of_band.h"

#include <algorithm>
#include <limits>

namespace tormalune {
namespace {

constexpr int kTile = MemoryTarget::kBandRows;

}  // namespace

TilesOfBand::TilesOfBand(const DrawList& frame, std::span<const PixelRect> areas, const MemoryTarget::Kept* kept,
                         const Canvas& bitmap)
    : kept_(kept), bitmap_(bitmap) {
  events_.clear();
  drawn_.clear();
  parts_.clear();
  int top = areas.front().y;
  int bottom = areas.front().y + areas.front().height;
  for (const PixelRect& area : areas) {
    top = std::min(top, area.y);
    bottom = std::max(bottom, area.y + area.height);
  }
  const int left = areas.front().x;
  band_ = {left, top, areas.back().x + areas.back().width - left, bottom - top};
  // With no events queued, Before goes on returning these same areas for every triangle.
  if (!kept) {
    spans_.assign(areas.begin(), areas.end());
    for (const PixelRect& area : areas) Fill(area, frame.background);
    return;
  }
  first_column_ = left / kTile;
  // The index of column 0 in this row of tiles, not of the band's first tile, since Kept adds the
  // full column number.
  first_tile_ = static_cast<std::size_t>(areas.front().y / kTile) * kept->columns;
  // Rounded up, to take in a tile that is only partly covered: if tiles were 64 wide, a band from
  // 70 to 200 would take columns 1 to 3, with 4 as the end.
  const int end_column = (band_.x + band_.width + kTile - 1) / kTile;
  parts_.assign(static_cast<std::size_t>(end_column - first_column_), {});
  drawn_.assign(parts_.size(), 0);
  for (const PixelRect& area : areas) {
    for (int column = area.x / kTile; column * kTile < area.x + area.width; ++column) {
      const int from = std::max(column * kTile, area.x);
      const int to = std::min((column + 1) * kTile, area.x + area.width);
      const PixelRect part{from, area.y, to - from, area.height};
      parts_[column - first_column_] = part;
      const MemoryTarget::TileStart& start = kept->starts[(area.y / kTile) * kept->columns + column];
      if (start.from == MemoryTarget::kBeforeAll) {
        Fill(part, frame.background);
        drawn_[column - first_column_] = 1;
      } else {
        Restore(column, part);
        events_.push_back({start.from, column, false});
      }
      if (start.keep != MemoryTarget::kBeforeAll) events_.push_back({start.keep, column, true});
    }
  }
  // Events at the same position may fall in either order: a keep copies pixels and a start only
  // sets a flag, and neither touches what the other uses.
  std::ranges::sort(events_, {}, &Event::at);
  Span();
}

const std::vector<PixelRect>& TilesOfBand::Before(std::int64_t at) {
  bool changed = false;
  // Strictly less, as an event takes effect after its own triangle: one at 5 waits until 6 is
  // asked for, when triangle 5 is already in the bitmap and 6 is not.
  for (; next_ < events_.size() && events_[next_].at < at; ++next_) {
    const Event& event = events_[next_];
    if (event.keep) {
      Keep(event.column, parts_[event.column - first_column_]);
    } else {
      drawn_[event.column - first_column_] = 1;
      changed = true;
    }
  }
  if (changed) Span();
  return spans_;
}

void TilesOfBand::Finish() { Before(std::numeric_limits<std::int64_t>::max()); }

void TilesOfBand::Fill(const PixelRect& area, Pixel color) {
  for (int row = area.y; row < area.y + area.height; ++row) std::fill_n(&bitmap_.At(area.x, row), area.width, color);
}

Pixel* TilesOfBand::Kept(int column, int x, int y) const {
  // Each tile has one line of `pixels` to itself, its rows end to end: with tiles 64 wide, the
  // pixel at (70, 3) would be at 3 * 64 + 6 = 198. A part never crosses its tile's side, so each
  // of its rows can be copied in one run.
  return &kept_->pixels->At((y % kTile) * kTile + x % kTile, static_cast<int>(first_tile_ + column));
}

void TilesOfBand::Restore(int column, const PixelRect& part) {
  for (int row = part.y; row < part.y + part.height; ++row) {
    std::copy_n(Kept(column, part.x, row), part.width, &bitmap_.At(part.x, row));
  }
}

void TilesOfBand::Keep(int column, const PixelRect& part) {
  for (int row = part.y; row < part.y + part.height; ++row) {
    std::copy_n(&bitmap_.At(part.x, row), part.width, Kept(column, part.x, row));
  }
}

void TilesOfBand::Span() {
  spans_.clear();
  for (std::size_t column = 0; column < drawn_.size(); ++column) {
    if (drawn_[column] == 0) continue;
    const PixelRect& part = parts_[column];
    PixelRect* last = spans_.empty() ? nullptr : &spans_.back();
    // Tiles join only where they touch and have the same rows, so that the span stays a rectangle;
    // an undrawn tile between two leaves a gap and starts a new one.
    if (last && last->x + last->width == part.x && last->y == part.y && last->height == part.height) {
      last->width += part.width;
    } else {
      spans_.push_back(part);
    }
  }
}

}  // namespace tormalune

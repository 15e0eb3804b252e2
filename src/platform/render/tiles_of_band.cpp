#include "platform/render/tiles_of_band.h"

#include <algorithm>
#include <limits>

namespace tormalune {
namespace {

constexpr int kTile = MemoryTarget::kBandRows;

}  // namespace

TilesOfBand::TilesOfBand(const DrawList& frame, const PixelRect& band, const MemoryTarget::Kept* kept, Bitmap& bitmap)
    : band_(band), kept_(kept), bitmap_(bitmap) {
  events_.clear();
  drawn_.clear();
  if (!kept) {
    spans_.assign(1, band);
    Fill(band, frame.background);
    return;
  }
  const int first_column = band.x / kTile;
  const int end_column = (band.x + band.width + kTile - 1) / kTile;
  drawn_.assign(static_cast<std::size_t>(end_column - first_column), 0);
  for (int column = first_column; column < end_column; ++column) {
    const MemoryTarget::TileStart& start = kept->starts[(band.y / kTile) * kept->columns + column];
    const PixelRect tile = TileAt(column);
    if (start.from == MemoryTarget::kBeforeAll) {
      Fill(tile, frame.background);
      drawn_[column - first_column] = 1;
    } else {
      Copy(*kept->pixels, bitmap_, tile);
      events_.push_back({start.from, column, false});
    }
    if (start.keep != MemoryTarget::kBeforeAll) events_.push_back({start.keep, column, true});
  }
  std::ranges::sort(events_, {}, &Event::at);
  Span();
}

const std::vector<PixelRect>& TilesOfBand::Before(std::int64_t at) {
  bool changed = false;
  for (; next_ < events_.size() && events_[next_].at < at; ++next_) {
    const Event& event = events_[next_];
    if (event.keep) {
      Copy(bitmap_, *kept_->pixels, TileAt(event.column));
    } else {
      drawn_[event.column - band_.x / kTile] = 1;
      changed = true;
    }
  }
  if (changed) Span();
  return spans_;
}

void TilesOfBand::Finish() { Before(std::numeric_limits<std::int64_t>::max()); }

PixelRect TilesOfBand::TileAt(int column) const {
  const int left = std::max(column * kTile, band_.x);
  const int right = std::min((column + 1) * kTile, band_.x + band_.width);
  return {left, band_.y, right - left, band_.height};
}

void TilesOfBand::Fill(const PixelRect& area, Pixel color) {
  for (int row = area.y; row < area.y + area.height; ++row) std::fill_n(&bitmap_.At(area.x, row), area.width, color);
}

void TilesOfBand::Copy(const Bitmap& from, Bitmap& to, const PixelRect& area) {
  for (int row = area.y; row < area.y + area.height; ++row) {
    std::copy_n(&from.At(area.x, row), area.width, &to.At(area.x, row));
  }
}

void TilesOfBand::Span() {
  spans_.clear();
  const int first_column = band_.x / kTile;
  for (std::size_t column = 0; column < drawn_.size();) {
    if (drawn_[column] == 0) {
      ++column;
      continue;
    }
    const std::size_t start = column;
    while (column < drawn_.size() && drawn_[column] != 0) ++column;
    const PixelRect left = TileAt(first_column + static_cast<int>(start));
    const PixelRect right = TileAt(first_column + static_cast<int>(column) - 1);
    spans_.push_back({left.x, band_.y, right.x + right.width - left.x, band_.height});
  }
}

}  // namespace tormalune

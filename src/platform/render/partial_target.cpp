#include "platform/render/partial_target.h"

namespace tormalune {

void PartialTarget::Resize(int width, int height) {
  memory_.Resize(width, height);
  kept_ = MemoryTarget::KeptTiles(width, height);
  damage_.Invalidate();
}

void PartialTarget::AddPage(int page, int width, int height) {
  memory_.AddPage(page, width, height);
  pages_changed_ = true;
}

void PartialTarget::Upload(int page, int x, int y, const Bitmap& bitmap) {
  memory_.Upload(page, x, y, bitmap);
  pages_changed_ = true;
}

void PartialTarget::CopyBetweenPages(int from, const PixelRect& area, int to, int x, int y) {
  memory_.CopyBetweenPages(from, area, to, x, y);
  pages_changed_ = true;
}

void PartialTarget::DropPage(int page) {
  memory_.DropPage(page);
  pages_changed_ = true;
}

void PartialTarget::DropPages() {
  memory_.DropPages();
  pages_changed_ = true;
}

void PartialTarget::Draw(const DrawList& frame) {
  if (pages_changed_.exchange(false)) {
    damage_.Invalidate();
    opaque_.clear();
    most_alpha_.clear();
  }
  const Bitmap& drawn = memory_.bitmap();
  changed_ = &damage_.Find(frame, drawn.width, drawn.height, most_held_);
  // A change that an opaque picture of several parts hides is drawn again the same, and then leaves the frame still.
  std::size_t pixels = 0;
  for (const PixelRect& area : *changed_) pixels += static_cast<std::size_t>(area.width) * area.height;
  // Nothing drawn shows nothing new, though slight changes may wait. Telling costs a tenth of drawing, and is worth it
  // only once the player has let the window be, and for small changes: a larger one, such as figures that breathe,
  // shows.
  still_ = changed_->empty();
  const MemoryTarget::Kept kept{.columns = damage_.columns(), .starts = damage_.starts(), .pixels = &kept_};
  if (still_ || most_held_ == 0 || 16 * pixels > drawn.pixels.size()) return memory_.Draw(frame, *changed_, kept);
  const auto rows = [&](auto each_row) {
    for (const PixelRect& area : *changed_) {
      for (int y = area.y; y < area.y + area.height; ++y) each_row(&drawn.At(area.x, y), area.width);
    }
  };
  before_.clear();
  rows([&](const Pixel* row, int width) { before_.insert(before_.end(), row, row + width); });
  memory_.Draw(frame, *changed_, kept);
  auto was = before_.begin();
  still_ = true;
  rows([&](const Pixel* row, int width) {
    still_ = still_ && std::equal(row, row + width, was);
    was += width;
  });
}

bool PartialTarget::Repeat() {
  if (pages_changed_ || !damage_.Repeat(most_held_)) return false;
  changed_ = &nothing_;
  still_ = true;
  return true;
}

std::size_t PartialTarget::HashTexels::operator()(const Texels& texels) const {
  const auto [page, x0, y0, x1, y1] = texels;
  std::size_t hash = std::hash<int>{}(page);
  for (const float corner : {x0, y0, x1, y1}) hash = hash * 1000003 ^ std::hash<float>{}(corner);
  return hash;
}

bool PartialTarget::ReadsOnlyOpaque(int page, Vec2 from, Vec2 to) {
  const auto [found, made] = opaque_.try_emplace({page, from.x, from.y, to.x, to.y}, false);
  if (made) found->second = memory_.ReadsOnlyOpaque(page, from, to);
  return found->second;
}

int PartialTarget::MostAlpha(int page, Vec2 from, Vec2 to) {
  const auto [found, made] = most_alpha_.try_emplace({page, from.x, from.y, to.x, to.y}, 0);
  if (made) found->second = memory_.MostAlpha(page, from, to);
  return found->second;
}

}  // namespace tormalune

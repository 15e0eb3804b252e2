#include "platform/render/partial_target.h"

#include <algorithm>

namespace tormalune {
namespace {

Pixel Traded(Pixel pixel) { return {pixel.b, pixel.g, pixel.r, pixel.a}; }

}  // namespace

void PartialTarget::Resize(int width, int height) {
  memory_.Resize(width, height);
  kept_ = MemoryTarget::KeptTiles(width, height);
  damage_.Invalidate();
}

void PartialTarget::DrawInto(const Canvas& canvas) {
  if (canvas.Size() != memory_.canvas().Size()) kept_ = MemoryTarget::KeptTiles(canvas.width, canvas.height);
  memory_.DrawInto(canvas);
  damage_.Invalidate();
}

void PartialTarget::AddPage(int page, int width, int height) {
  memory_.AddPage(page, width, height);
  pages_changed_ = true;
}

void PartialTarget::Upload(int page, int x, int y, const Bitmap& bitmap) {
  if (order_ == Order::BlueFirst) {
    Bitmap traded = bitmap;
    std::ranges::transform(traded.pixels, traded.pixels.begin(), Traded);
    memory_.Upload(page, x, y, traded);
  } else {
    memory_.Upload(page, x, y, bitmap);
  }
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

void PartialTarget::Draw(const DrawList& given) {
  // Of what a frame brings, only its colours differ blue first; the copy takes a small part of drawing the frame.
  if (order_ == Order::BlueFirst) {
    traded_.background = Traded(given.background);
    traded_.vertices.resize(given.vertices.size());
    std::ranges::transform(given.vertices, traded_.vertices.begin(), [](Vertex vertex) {
      vertex.color = Traded(vertex.color);
      return vertex;
    });
    traded_.indices.assign(given.indices.begin(), given.indices.end());
    traded_.batches.assign(given.batches.begin(), given.batches.end());
  }
  const DrawList& frame = order_ == Order::BlueFirst ? traded_ : given;
  if (pages_changed_.exchange(false)) {
    damage_.Invalidate();
    opaque_.clear();
    most_alpha_.clear();
  }
  const Canvas& drawn = memory_.canvas();
  changed_ = &damage_.Find(frame, drawn.width, drawn.height, most_held_);
  // A change that an opaque picture of several parts hides is drawn again the same, and then leaves the frame still.
  std::size_t pixels = 0;
  for (const PixelRect& area : *changed_) pixels += static_cast<std::size_t>(area.width) * area.height;
  // Nothing drawn shows nothing new, though slight changes may wait. Telling costs a tenth of drawing, and is worth it
  // only once the player has let the window be, and for small changes: a larger one, such as figures that breathe,
  // shows.
  still_ = changed_->empty();
  const MemoryTarget::Kept kept{.columns = damage_.columns(), .starts = damage_.starts(), .pixels = &kept_};
  if (still_ || most_held_ == 0 || 16 * pixels > static_cast<std::size_t>(drawn.width) * drawn.height)
    return memory_.Draw(frame, *changed_, kept);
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

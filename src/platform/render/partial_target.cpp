#include "platform/render/partial_target.h"

namespace tormalune {

void PartialTarget::Resize(int width, int height) {
  memory_.Resize(width, height);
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
  }
  const Bitmap& drawn = memory_.bitmap();
  changed_ = &damage_.Find(frame, drawn.width, drawn.height, most_held_);
  memory_.Draw(frame, *changed_);
}

bool PartialTarget::ReadsOnlyOpaque(int page, Vec2 from, Vec2 to) {
  const auto [found, made] = opaque_.try_emplace({page, from.x, from.y, to.x, to.y}, false);
  if (made) found->second = memory_.ReadsOnlyOpaque(page, from, to);
  return found->second;
}

}  // namespace tormalune

/*
 * Hands out room for pixel rows of pictures that come back frame after frame, all from one store
 * filled from front to back. Find looks a picture up in its band and, once it has been met in an
 * earlier frame, may claim room by advancing the shared `bytes_`. BeginFrame must come before any
 * Find, and not during one, as it makes the store, drops stale entries and has Close move pixels.
 */
#include "platform/render/kept_rows.h"

#include <algorithm>

namespace tormalune {

void KeptRows::BeginFrame(int bands) {
  if (!store_) store_ = std::make_unique_for_overwrite<std::byte[]>(most_bytes_);
  // The exchange comes first, so that a request to forget is used up even where the number of
  // bands changed too.
  if (forget_.exchange(false) || static_cast<int>(bands_.size()) != bands) {
    bands_.clear();
    bands_.resize(bands);
    bytes_ = 0;
  }
  ++frame_;
  bool forgotten = false;
  for (Band& band : bands_) {
    forgotten |= std::erase_if(band.kept, [&](const Seen& kept) { return frame_ - kept.frame > kForgetAfter; }) > 0;
    std::erase_if(band.seen, [&](const Seen& seen) { return frame_ - seen.frame > kForgetUnkeptAfter; });
  }
  // Entries only seen hold no pixels, so dropping them leaves no gap to close.
  if (forgotten) Close();
}

void KeptRows::Close() {
  thread_local std::vector<Rows*> held;
  held.clear();
  for (Band& band : bands_) {
    for (Seen& kept : band.kept) held.push_back(&*kept.rows);
  }
  // In order of address, no copy overwrites rows still waiting.
  std::ranges::sort(held, {}, [](const Rows* rows) { return rows->pixels_; });
  auto* next = reinterpret_cast<Pixel*>(store_.get());
  for (Rows* rows : held) {
    // Each moves towards the front, over none that is still to move.
    if (rows->pixels_ != next) std::copy(rows->pixels_, rows->pixels_ + rows->size_, next);
    rows->pixels_ = next;
    next += rows->size_;
  }
  bytes_ = static_cast<std::size_t>(next - reinterpret_cast<Pixel*>(store_.get())) * sizeof(Pixel);
}

KeptRows::Rows* KeptRows::Find(int band, const Picture& picture, Pixel upper, Pixel lower, int left, int width, int top,
                               int rows, std::size_t drawn) {
  Band& here = bands_[band];
  if (const auto kept = std::ranges::find(here.kept, picture, &Seen::picture); kept != here.kept.end()) {
    kept->frame = frame_;
    return &*kept->rows;
  }
  // Kept rows pay where most of them are blended again; a backdrop drawn again only behind what moves over it is not.
  const std::size_t pixels = static_cast<std::size_t>(width) * rows;
  // Of 100 by 8 pixels, at least 400 must be drawn.
  if (2 * drawn < pixels) return nullptr;
  const auto found = std::ranges::find(here.seen, picture, &Seen::picture);
  if (found == here.seen.end()) {
    here.seen.push_back({.picture = picture, .upper = upper, .lower = lower, .frame = frame_});
    return nullptr;
  }
  // Meeting it twice within one frame does not count.
  const bool again = found->frame < frame_;
  const bool tinted = found->upper != upper || found->lower != lower;
  found->frames += again ? 1 : 0;
  found->frame = frame_;
  found->upper = upper;
  found->lower = lower;
  if (!again) return nullptr;
  const std::size_t bytes = pixels * sizeof(Pixel);
  // A picture whose tint just changed may use the whole store, a steady one only the first half,
  // and only after enough frames.
  const std::size_t most = tinted ? most_bytes_ : found->frames >= 3 ? most_bytes_ / 2 : 0;
  // A failed exchange reloads `held`, so the limit is checked afresh against what other claims
  // took.
  for (std::size_t held = bytes_; held + bytes <= most;) {
    if (bytes_.compare_exchange_weak(held, held + bytes)) {
      Seen& kept = here.kept.emplace_back(std::move(*found));
      *found = std::move(here.seen.back());
      here.seen.pop_back();
      return &kept.rows.emplace(left, width, top, rows, reinterpret_cast<Pixel*>(store_.get() + held));
    }
  }
  return nullptr;
}

}  // namespace tormalune

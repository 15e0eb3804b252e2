#include "platform/render/kept_rows.h"

#include <algorithm>

namespace tormalune {

void KeptRows::BeginFrame(int bands) {
  if (forget_.exchange(false) || static_cast<int>(bands_.size()) != bands) {
    bands_.clear();
    bands_.resize(bands);
    bytes_ = 0;
  }
  ++frame_;
  for (std::vector<Seen>& band : bands_) {
    std::erase_if(band, [&](const Seen& seen) {
      if (frame_ - seen.frame <= kForgetAfter) return false;
      if (seen.rows) bytes_ -= seen.rows->Bytes();
      return true;
    });
  }
}

KeptRows::Rows* KeptRows::Find(int band, const Picture& picture, Pixel upper, Pixel lower, int left, int width,
                               int top, int rows, std::size_t drawn) {
  std::vector<Seen>& seen = bands_[band];
  const auto found = std::ranges::find(seen, picture, &Seen::picture);
  if (found == seen.end()) {
    seen.push_back({.picture = picture, .upper = upper, .lower = lower, .frame = frame_});
    return nullptr;
  }
  const bool again = found->frame < frame_;
  const bool tinted = found->upper != upper || found->lower != lower;
  found->frame = frame_;
  found->upper = upper;
  found->lower = lower;
  if (found->rows) return &*found->rows;
  // Kept rows pay where most of them are blended again; a backdrop drawn again only behind what moves over it is not.
  const std::size_t pixels = static_cast<std::size_t>(width) * rows;
  if (!again || 2 * drawn < pixels) return nullptr;
  const std::size_t bytes = pixels * sizeof(Pixel);
  const std::size_t most = tinted ? most_bytes_ : most_bytes_ / 2;
  for (std::size_t held = bytes_; held + bytes <= most;) {
    if (bytes_.compare_exchange_weak(held, held + bytes)) {
      return &found->rows.emplace(left, width, top, rows);
    }
  }
  return nullptr;
}

}  // namespace tormalune

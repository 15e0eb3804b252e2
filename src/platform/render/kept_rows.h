#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/render_target.h"

namespace tormalune {

/// What each pixel of a stretched picture's rows shows, filtered from its page but not yet tinted or blended, kept in
/// each band of a frame for the pictures that are drawn again where they were: a torch's halo, whose opacity alone
/// flickers, and what lies in front of it and is drawn again as it was. A row kept is then only blended. What a row
/// shows follows from the picture's page and its corners there and on the frame, so the picture is found by those; a
/// changed page or a frame of another size forgets all. Rows are kept only for a picture drawn over at least half of
/// what it covers of the band, in a later frame where its tint changed, or in a third unchanged; within a bound of
/// memory, of which the pictures whose tint has not changed may take only half.
///
/// Each band is used by one thread at a time, as a frame's bands are drawn; the bound is shared by them all.
class KeptRows {
 public:
  /// What decides a stretched picture's rows: its page, its batch's clip, and its corners on the frame and on the page.
  struct Picture {
    Vec2 corner;  // First, as what tells most pictures apart.
    Vec2 opposite;
    Vec2 corner_uv;
    Vec2 opposite_uv;
    PixelRect clip;
    int page;
    bool operator==(const Picture&) const = default;
  };

  /// The rows of a picture from `top` to `top + rows` of the frame, each from column `left` for `width` pixels, held
  /// at `pixels`, a place in the kept rows' own store.
  class Rows {
   public:
    Rows(int left, int width, int top, int rows, Pixel* pixels)
        : left_(left), width_(width), top_(top), size_(static_cast<std::size_t>(width) * rows), pixels_(pixels) {}
    int left() const { return left_; }
    int width() const { return width_; }
    /// The row's pixels, or null where it has not been filled.
    const Pixel* Row(int row) const { return (filled_ >> (row - top_) & 1) != 0 ? pixels_ + Offset(row) : nullptr; }
    /// Where to write the row, which is kept from then on.
    Pixel* Fill(int row) {
      filled_ |= std::uint32_t{1} << (row - top_);
      return pixels_ + Offset(row);
    }
    std::size_t Bytes() const { return size_ * sizeof(Pixel); }

   private:
    friend class KeptRows;  // Which moves them within its store.
    std::size_t Offset(int row) const { return static_cast<std::size_t>(row - top_) * width_; }

    int left_;
    int width_;
    int top_;
    std::uint32_t filled_ = 0;  // A bit for each row: a band is 32 rows.
    std::size_t size_;
    Pixel* pixels_;
  };

  /// A few megabytes: at 1280 x 720 the halos of the title or of a map floor and more, at 2340 x 1080 about half of
  /// them.
  static constexpr std::size_t kMostBytes = std::size_t{4} << 20;
  /// A picture not drawn in a band for that many frames is forgotten there; sooner while its rows are not kept, since
  /// a picture that changes size, as a glow that swells, is a new one at each frame.
  static constexpr int kForgetAfter = 16;
  static constexpr int kForgetUnkeptAfter = 4;

  explicit KeptRows(std::size_t most_bytes = kMostBytes) : most_bytes_(most_bytes) {}

  /// Before each frame drawn in `bands` bands.
  void BeginFrame(int bands);
  /// Has the next frame begin with nothing kept: what a page holds, or the frame's size, has changed. From any thread,
  /// while no frame is drawn.
  void Forget() { forget_ = true; }
  /// Where `picture`'s rows `top` to `top + rows` of `band`, from column `left` for `width`, are kept, tinted so now
  /// and drawing `drawn` of their pixels this time; null where they are not. Called from the band's own thread.
  Rows* Find(int band, const Picture& picture, Pixel upper, Pixel lower, int left, int width, int top, int rows,
             std::size_t drawn);
  /// The memory that the rows kept take of their store, which is made with the first frame and holds no more than the
  /// bound, and which takes the system's memory as it is written.
  std::size_t bytes() const { return bytes_; }

 private:
  struct Seen {
    Picture picture;
    Pixel upper;
    Pixel lower;
    std::int64_t frame;        // The last in which it was drawn in the band.
    int frames = 1;            // In which it was drawn there, while not kept.
    std::optional<Rows> rows;  // While kept.
  };
  // Those whose rows are kept, which are looked for at every drawing, and the others, looked for only where keeping
  // their rows would pay.
  struct Band {
    std::vector<Seen> kept;
    std::vector<Seen> seen;
  };

  // Moves the rows kept to the front of the store, in the order they lie there, leaving no gap between them.
  void Close();

  std::size_t most_bytes_;
  // One block for all the rows kept, made once, of which each band's thread takes the next part: rows made on the
  // crew's threads and freed on this one would be left to each thread's own heap, which the system would not get
  // back, and a battle's pictures come and go. What lies below `bytes_` is taken.
  std::unique_ptr<std::byte[]> store_;
  std::atomic<std::size_t> bytes_ = 0;
  std::atomic<bool> forget_ = false;
  std::int64_t frame_ = 0;
  std::vector<Band> bands_;
};

}  // namespace tormalune

#pragma once

#include <atomic>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/frame_damage.h"
#include "platform/render/memory_target.h"

namespace tormalune {

/// Draws frames into memory as a MemoryTarget does, but only where each differs from the frame before; the rest of the
/// bitmap keeps what it held, which is what drawing it again would make. A frame in which nothing changed draws
/// nothing. A window without a graphics card draws so, and shows only what changed. Of each tile that changed only the
/// part that can differ is drawn, where the triangles that differ were and are, beginning from a copy of what lay
/// behind what changed in it where it kept one (see FrameDamage::starts), which takes a frame's worth of memory more.
class PartialTarget : public RenderTarget {
 public:
  /// The order in which the frame's pixels hold their colours: red first, as Pixel does, or blue first, as a window's
  /// own pixels mostly do. Every blend and filter treats red, green and blue alike, so a frame drawn blue first, from
  /// pages and colours given blue first, is the frame drawn red first with red and blue traded, to the bit.
  enum class Order { RedFirst, BlueFirst };

  explicit PartialTarget(MemoryTarget::Placement placement = MemoryTarget::Placement::Exact,
                         Order order = Order::RedFirst)
      : memory_(placement),
        order_(order),
        damage_(
            placement, [this](int page, Vec2 from, Vec2 to) { return ReadsOnlyOpaque(page, from, to); },
            [this](int page, Vec2 from, Vec2 to) { return MostAlpha(page, from, to); }) {}

  /// See MemoryTarget; either has the next frame drawn whole.
  void Resize(int width, int height);
  void DrawInto(const Canvas& canvas);
  const Bitmap& bitmap() const { return memory_.bitmap(); }
  const Canvas& canvas() const { return memory_.canvas(); }
  /// The areas that the last frame drew, which do not overlap; none when nothing changed.
  const std::vector<PixelRect>& changed() const { return *changed_; }
  /// Whether the last frame showed what the one before it did: it drew nothing, slight changes aside, or, while slight
  /// changes are held, what it drew came out the same.
  bool IsStill() const { return still_; }
  /// Has the next frame drawn whole.
  void Invalidate() { damage_.Invalidate(); }
  /// Lets the tiles whose changes are slight go undrawn for at most that many frames in a row (see FrameDamage), so
  /// that a glow's flicker is drawn at a fraction of the frame rate, and where a change of colours alone cannot move a
  /// pixel by more than a level from what was drawn, for as long as it cannot; what moves is drawn at once. 0, as at
  /// first, draws all.
  void HoldSlightChanges(int frames) { most_held_ = frames; }
  /// Whether stretched pictures' rows are kept as filtered (see KeptRows), as at first, and the memory that they take.
  void KeepRows(bool keep) { memory_.KeepRows(keep); }
  std::size_t KeptRowBytes() const { return memory_.KeptRowBytes(); }
  /// See MemoryTarget::AfterEachBand.
  void AfterEachBand(MemoryTarget::EachBand each) { memory_.AfterEachBand(std::move(each)); }

  void AddPage(int page, int width, int height) override;
  void Upload(int page, int x, int y, const Bitmap& bitmap) override;
  bool TakesUploadsFromAnyThread() const override { return true; }
  bool CopiesBetweenPages() const override { return true; }
  void CopyBetweenPages(int from, const PixelRect& area, int to, int x, int y) override;
  void DropPage(int page) override;
  void DropPages() override;
  void Draw(const DrawList& frame) override;
  /// True where the frame drawn last, drawn again, would draw nothing, slight changes held for a frame more aside.
  bool Repeat() override;

 private:
  bool ReadsOnlyOpaque(int page, Vec2 from, Vec2 to);
  int MostAlpha(int page, Vec2 from, Vec2 to);

  MemoryTarget memory_;
  Order order_;
  DrawList traded_;  // Blue first, the frame as it was given.
  FrameDamage damage_;
  Bitmap kept_;  // Each tile as its first triangles drew it.
  // A triangle that reads a page shows what the page holds now, which its signature does not tell.
  std::atomic<bool> pages_changed_ = true;
  const std::vector<PixelRect> nothing_;
  const std::vector<PixelRect>* changed_ = &nothing_;
  int most_held_ = 0;
  bool still_ = false;
  std::vector<Pixel> before_;  // What a small change drew over, to tell whether it came out the same.
  // What ReadsOnlyOpaque and MostAlpha found, until a page changes.
  using Texels = std::tuple<int, float, float, float, float>;  // A page and the corners of what is read of it.
  struct HashTexels {
    std::size_t operator()(const Texels& texels) const;
  };
  std::unordered_map<Texels, bool, HashTexels> opaque_;
  std::unordered_map<Texels, int, HashTexels> most_alpha_;
};

}  // namespace tormalune

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/render/memory_target.h"

namespace tormalune {

/// Finds where a frame may differ from the one drawn before it, from the frames alone: whatever moved, turned,
/// changed colour or text, appeared or went changes the triangles that cover those pixels, or their order. The frame is
/// cut into tiles, and each tile keeps a signature of every triangle that may touch it, in drawing order, with its
/// batch's picture page, blend and clip, from the last quad that hides all of it; a tile whose signature is unchanged
/// draws the same pixels. What a page holds is not in the signature, so a target tells when a page has changed. Where a
/// memory target puts corners on whole pixels, only the pixels that they go to are signed, so that what moves by a
/// fraction of a pixel changes nothing.
class FrameDamage {
 public:
  static constexpr int kTile = MemoryTarget::kBandRows;
  /// How many frames in a row what lies behind a change must have been the same for a tile to keep it.
  static constexpr int kSteadyFrames = 4;

  /// Whether every texel that an upright quad reads between two corners of a page is opaque.
  using ReadsOnlyOpaque = std::function<bool(int page, Vec2 from, Vec2 to)>;
  /// The most alpha, 0 to 255, of the texels that a picture between two corners of a page may read, filtering
  /// included.
  using MostAlpha = std::function<int(int page, Vec2 from, Vec2 to)>;

  /// For frames drawn so, where a corner's place within a pixel may not count. Where an opaque quad covers a tile,
  /// what lies under it does not count either; nor, while slight changes are held, a change of colours whose pixels
  /// `most_alpha` tells stay within a level. Without it every texel may be opaque.
  FrameDamage(MemoryTarget::Placement placement, ReadsOnlyOpaque reads_only_opaque, MostAlpha most_alpha = nullptr)
      : placement_(placement), reads_only_opaque_(std::move(reads_only_opaque)), most_alpha_(std::move(most_alpha)) {}

  /// The areas of `frame`, `width` by `height`, that may differ from what was drawn, as few rectangles that do not
  /// overlap, from the top down; none when nothing changed. Within a tile that changed, that is the part that the
  /// triangles which differ from those of the frame that last drew it cover, where they were and where they are. The
  /// first frame, one of another size and one after Invalidate are changed everywhere. A tile whose change is slight,
  /// in colours alone and each within the same step of two levels as it was drawn (the flicker of a glow, say), may be
  /// left as it was for up to `most_held` frames in a row; one where anything moved, appeared, went or changed more is
  /// drawn at once, and so is a slight change of nearly all the frame, such as a fade. While `most_held` is not 0, a
  /// tile whose triangles are those that last drew it but for their colours, each of one colour, is left as it was for
  /// as long as no pixel of it can be more than a level from what drawing it would make (see StaysWithinALevel).
  const std::vector<PixelRect>& Find(const DrawList& frame, int width, int height, int most_held = 0);
  /// Takes the frame of the last Find as found again, unchanged, where that draws nothing: each tile left as it was
  /// counts a frame more, as in Find, and the answer is true. False, changing nothing, where such a frame would draw
  /// (a tile left as it was long enough, the first frame, one after Invalidate).
  bool Repeat(int most_held = 0);
  /// Where each tile that the last Find drew begins, row by row (see MemoryTarget::TileStart): on the copy of what the
  /// first of its triangles drew, where they are those that it kept, and kept after the last triangle that has been
  /// the same for kSteadyFrames. What lies behind what moves is then drawn once, not again at every frame.
  const std::vector<MemoryTarget::TileStart>& starts() const { return starts_; }
  int columns() const { return columns_; }
  /// Has the next frame changed everywhere: the pages, or what is shown of the last frame, have changed. What the
  /// tiles kept is forgotten.
  void Invalidate() { whole_ = true; }

 private:
  /// Whether a tile whose signature changed is left as it was in this frame, where that many may be.
  bool Holds(std::size_t tile, int most_held) const {
    return shapes_[tile] == previous_shapes_[tile] && held_[tile] < most_held;
  }
  /// Of a frame in which so many tiles of the frame changed slightly, how many frames a tile may be left.
  int MostHeld(int most_held) const;
  void Sign(const DrawList& frame, int width, int height);
  // Again, only the tiles in `followed_`, following each triangle by triangle, from what Sign found of each triangle;
  // with the chains of all of them where `chained`, else of those drawn alone.
  void SignFollowing(const DrawList& frame, bool chained);
  // One tile of those, from the triangles listed for it.
  void FollowTile(const DrawList& frame, std::size_t tile, bool chained);
  // Whether a tile followed now and when it was drawn, whose triangles differ from those in colours alone, is still
  // within a level of what drawing it would make.
  bool StaysWithinALevel(const DrawList& frame, std::size_t tile, const PixelRect& whole) const;
  // Follows a tile's signature after the triangle at `at` was folded into it.
  void Follow(std::size_t tile, std::int64_t at);
  void Keep();
  // The part of a tile that its last drawing and this frame may draw differently, within `whole`, the tile.
  PixelRect Differs(std::size_t tile, const PixelRect& whole) const;
  PixelRect TileAt(std::size_t tile, int width, int height) const;
  void Merge();

  // Whether an upright quad on whole pixels hides all that lies under it.
  bool Hides(const Batch& batch, const Vertex& corner, const Vertex& opposite) const;

  MemoryTarget::Placement placement_;
  ReadsOnlyOpaque reads_only_opaque_;
  MostAlpha most_alpha_;
  int columns_ = 0;
  int rows_ = 0;
  bool whole_ = true;
  std::vector<std::uint64_t> signatures_;
  std::vector<std::uint64_t> previous_;  // As each tile was last drawn.
  // The same with colours in steps of two levels.
  std::vector<std::uint64_t> shapes_;
  std::vector<std::uint64_t> previous_shapes_;
  // The same without the colours of triangles of one colour, which then differ in colours alone.
  std::vector<std::uint64_t> forms_;
  std::vector<std::uint64_t> previous_forms_;
  std::vector<int> held_;  // Frames for which each tile has been left as it was.
  std::vector<char> drawn_;
  std::vector<char> within_;    // Left as it was, within a level of what drawing it would make.
  std::vector<char> followed_;  // Those whose parts this frame were found.
  std::vector<PixelRect> areas_;
  // Each tile's signature after each of its triangles, this frame and as it was last drawn, and for how many frames in
  // a row it has been the same, up to kSteadyFrames.
  struct Link {
    std::uint64_t signature;
    int frames;
  };
  std::vector<std::vector<Link>> chains_;
  std::vector<std::vector<Link>> previous_chains_;
  // The signature of what each tile keeps; 0, which none is, but for a chance of one in 2^64, while it keeps nothing.
  std::vector<std::uint64_t> kept_;
  struct Steady {
    std::uint64_t signature = 0;
    std::int64_t at = MemoryTarget::kBeforeAll;
  };
  std::vector<Steady> steady_;  // After the last triangle that was the same in the frame before.
  std::vector<MemoryTarget::TileStart> starts_;
  // Each triangle that may touch a tile, and the part of the tile that it may draw, from where the tile last began
  // afresh: on the background or under a quad that hides it, marked by a part that covers nothing. This frame, and as
  // the tile was last drawn, where `recorded_` tells that it was followed then.
  struct Part {
    std::uint64_t signature;
    std::uint64_t form;  // Its signature without its colour, where it is of one colour.
    Pixel color;
    std::uint32_t shape;                    // Its place in `signed_`, this frame.
    std::uint8_t left, top, right, bottom;  // Within the tile.
  };
  // From where the tile last began afresh.
  static std::span<const Part> Begun(const std::vector<Part>& parts);
  std::vector<std::vector<Part>> parts_;
  std::vector<std::vector<Part>> previous_parts_;
  std::vector<char> recorded_;
  // While following, each followed tile's triangles in drawing order: twice their places in `signed_`, and one more
  // for a quad that hides it.
  std::vector<std::vector<std::uint32_t>> touches_;
  std::vector<PixelRect> boxes_;  // What is drawn of each tile drawn.
  // What Sign found of each triangle, in drawing order: what it folds into the tiles that it may touch, the pixels
  // that it may reach, and the tiles that it hides, in columns and rows of tiles.
  struct Signed {
    std::int64_t at;
    std::uint64_t signature;
    std::uint64_t form;
    PixelRect reach;
    PixelRect hidden;
    Pixel color;
    bool upright;        // A quad, whose sides are upright on the target and on its page.
    bool whole_numbers;  // Drawn on whole pixels, and blended in whole numbers.
  };
  // The most alpha that the picture of a triangle of `frame` may show within `part`.
  int MostAlphaWithin(const DrawList& frame, const Signed& made, const PixelRect& part) const;
  std::vector<Signed> signed_;
  // The triangles that reach over nearly all of the frame, this frame and the one before, and whether one of them
  // changed its colours alone from the one in its place before, as a fade of the screen does.
  struct Cover {
    std::uint64_t form;
    std::uint64_t signature;
  };
  std::vector<Cover> covers_;
  std::vector<Cover> previous_covers_;
  bool fading_ = false;
  // For each change of a tint's alpha, from and to, at what texel alpha the blend's moves by a step and by two, once
  // worked out; 0 before.
  mutable std::vector<std::array<std::uint16_t, 2>> first_steps_;
};

}  // namespace tormalune

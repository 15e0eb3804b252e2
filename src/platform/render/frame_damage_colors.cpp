// How far a change of colours alone can move a tile's pixels from what drew them, apart from the rest of FrameDamage.
#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "platform/render/frame_damage.h"

namespace tormalune {
namespace {

// The most levels that a channel of a pixel can move by where a triangle's colour changes from `was` to `is` over
// texels of at most `alpha`. The blend's alpha, a whole number, moves by at most the tint's alpha's change times the
// texels', rounded up, and a level of it moves a channel by at most a level; where the tint's colour changes too, its
// own part, so weighed, comes on top, and the alpha's may then come twice, in what is added and in what is kept. A
// pixel a level off moves what is blended over it by at most a level, and so on up to the front.
int Levels(Pixel was, Pixel is, int alpha) {
  const auto up = [alpha](int change) { return (alpha * std::abs(change) + 254) / 255; };
  const int of_alpha = up(is.a - was.a);
  const int of_color = std::max({up(is.r - was.r), up(is.g - was.g), up(is.b - was.b)});
  return of_color == 0 ? of_alpha : 2 * of_alpha + of_color;
}

}  // namespace

bool FrameDamage::StaysWithinALevel(std::size_t tile, const PixelRect& whole) const {
  const std::span<const Part> was = Begun(previous_parts_[tile]);
  const std::span<const Part> is = Begun(parts_[tile]);
  if (was.size() != is.size() || was[0].signature != is[0].signature) return false;
  // Pictures whose colours changed over the same pixel add up, and those over other pixels are not told apart.
  int levels = 0;
  for (std::size_t i = 1; i < is.size(); ++i) {
    if (was[i].signature == is[i].signature) continue;
    if (was[i].form != is[i].form) return false;
    const PixelRect part{whole.x + is[i].left, whole.y + is[i].top, is[i].right - is[i].left,
                         is[i].bottom - is[i].top};
    levels += Levels(was[i].color, is[i].color, MostAlphaWithin(signed_[is[i].shape], part));
    if (levels > 1) return false;
  }
  return true;
}

int FrameDamage::MostAlphaWithin(const Signed& made, const PixelRect& part) const {
  if (made.page == kNoPage || !most_alpha_) return 255;
  Vec2 from = made.from_uv;
  Vec2 to = made.to_uv;
  if (made.upright) {
    // Along each side of a quad, the texels under the part, as far as the quad reaches.
    const auto along = [](int first, int end, float at_from, float at_to, float uv_from, float uv_to) {
      if (!(at_to != at_from)) return std::pair{uv_from, uv_to};
      const auto [least, most] = std::minmax(at_from, at_to);
      const auto uv = [&](int at) {
        const float within = std::clamp(static_cast<float>(at), least, most);
        return uv_from + (within - at_from) / (at_to - at_from) * (uv_to - uv_from);
      };
      return std::pair{uv(first), uv(end)};
    };
    std::tie(from.x, to.x) = along(part.x, part.x + part.width, made.from.x, made.to.x, from.x, to.x);
    std::tie(from.y, to.y) = along(part.y, part.y + part.height, made.from.y, made.to.y, from.y, to.y);
  }
  return most_alpha_(made.page, from, to);
}

}  // namespace tormalune

// How far a change of colours alone can move a tile's pixels from what drew them, apart from the rest of FrameDamage.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "platform/render/frame_damage.h"

namespace tormalune {
namespace {

// Where the tint's alpha goes from `was` to `is`, the least texel alpha at which the blend's alpha, the texel's times
// the tint's over 255 in whole numbers (cut short, or rounded), moves by one step and by two, or 256 where none does.
std::array<std::uint16_t, 2> FirstSteps(int was, int is) {
  std::array<std::uint16_t, 2> first{256, 256};
  for (int alpha = 255; alpha > 0; --alpha) {
    const int steps = std::max(std::abs(alpha * is / 255 - alpha * was / 255),
                               std::abs((alpha * is + 127) / 255 - (alpha * was + 127) / 255));
    for (int step = 0; step < std::min(steps, 2); ++step) first[step] = static_cast<std::uint16_t>(alpha);
  }
  return first;
}

// The most levels that a channel of a pixel can move by where a triangle's colour changes from `was` to `is` over
// texels of at most `alpha`. A step of the blend's alpha moves a channel by at most a level, as what is added and what
// is kept move apart; where the tint's colour changes too, its own part, weighed so, comes on top, and the alpha's
// may then come twice. A pixel a level off moves what is blended over it by at most a level, and so on to the front.
// `alpha_steps`, how many steps the blend's alpha may move by in whole numbers (FirstSteps); otherwise the change of
// the tint's alpha times the texels', rounded up.
int Levels(Pixel was, Pixel is, int alpha, const std::array<std::uint16_t, 2>* alpha_steps) {
  // A picture tinted white at full opacity is copied, or blended in rounded numbers, rather than cut short: a change
  // into or out of that tint may move a pixel by more.
  constexpr Pixel kAsItIs{255, 255, 255, 255};
  if (alpha > 0 && (was == kAsItIs) != (is == kAsItIs)) return 2;
  const auto up = [alpha](int change) { return (alpha * std::abs(change) + 254) / 255; };
  const int of_alpha = alpha_steps ? (alpha >= (*alpha_steps)[1]   ? 2
                                      : alpha >= (*alpha_steps)[0] ? 1
                                                                   : 0)
                                   : up(is.a - was.a);
  const int of_color = std::max({up(is.r - was.r), up(is.g - was.g), up(is.b - was.b)});
  return of_color == 0 ? of_alpha : 2 * of_alpha + of_color;
}

}  // namespace

bool FrameDamage::StaysWithinALevel(const DrawList& frame, std::size_t tile, const PixelRect& whole) const {
  const std::span<const Part> was = Begun(previous_parts_[tile]);
  const std::span<const Part> is = Begun(parts_[tile]);
  if (was.size() != is.size() || was[0].signature != is[0].signature) return false;
  // Pictures whose colours changed over the same pixel add up, and those over other pixels are not told apart.
  int levels = 0;
  for (std::size_t i = 1; i < is.size(); ++i) {
    if (was[i].signature == is[i].signature) continue;
    if (was[i].form != is[i].form) return false;
    const PixelRect part{whole.x + is[i].left, whole.y + is[i].top, is[i].right - is[i].left, is[i].bottom - is[i].top};
    const Signed& made = signed_[is[i].shape];
    const std::array<std::uint16_t, 2>* alpha_steps = nullptr;
    if (made.whole_numbers) {
      // Worked out once for each change of alpha met.
      if (first_steps_.empty()) first_steps_.assign(256 * 256, {0, 0});
      std::array<std::uint16_t, 2>& first = first_steps_[was[i].color.a * 256 + is[i].color.a];
      if (first[0] == 0) first = FirstSteps(was[i].color.a, is[i].color.a);
      alpha_steps = &first;
    }
    levels += Levels(was[i].color, is[i].color, MostAlphaWithin(frame, made, part), alpha_steps);
    if (levels > 1) return false;
  }
  return true;
}

int FrameDamage::MostAlphaWithin(const DrawList& frame, const Signed& made, const PixelRect& part) const {
  const Batch& batch = frame.batches[static_cast<std::size_t>(made.at >> 32)];
  if (batch.page == kNoPage || !most_alpha_) return 255;
  const Vertex* vertices = &frame.vertices[batch.first_vertex];
  const int* indices = &frame.indices[batch.first_index + static_cast<int>(made.at & 0xFFFFFFFF)];
  if (made.upright) {
    // Along each side of a quad, from one corner to the opposite one, the texels under the part, as far as the quad
    // reaches.
    const Vertex& corner = vertices[indices[0]];
    const Vertex& opposite = vertices[indices[2]];
    const auto along = [](int first, int end, float at_from, float at_to, float uv_from, float uv_to) {
      if (!(at_to != at_from)) return std::pair{uv_from, uv_to};
      const auto [least, most] = std::minmax(at_from, at_to);
      const auto uv = [&](int at) {
        const float within = std::clamp(static_cast<float>(at), least, most);
        return uv_from + (within - at_from) / (at_to - at_from) * (uv_to - uv_from);
      };
      return std::pair{uv(first), uv(end)};
    };
    Vec2 from;
    Vec2 to;
    std::tie(from.x, to.x) =
        along(part.x, part.x + part.width, corner.position.x, opposite.position.x, corner.uv.x, opposite.uv.x);
    std::tie(from.y, to.y) =
        along(part.y, part.y + part.height, corner.position.y, opposite.position.y, corner.uv.y, opposite.uv.y);
    return most_alpha_(batch.page, from, to);
  }
  // A triangle: all the texels between its corners.
  Vec2 from = vertices[indices[0]].uv;
  Vec2 to = from;
  for (int corner = 1; corner < 3; ++corner) {
    const Vec2 uv = vertices[indices[corner]].uv;
    from = {std::min(from.x, uv.x), std::min(from.y, uv.y)};
    to = {std::max(to.x, uv.x), std::max(to.y, uv.y)};
  }
  return most_alpha_(batch.page, from, to);
}

}  // namespace tormalune

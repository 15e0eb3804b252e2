#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene.h"
#include "platform/widgets.h"
#include "shell/ui/theme.h"

/// Every builder adds one named object to a parent and returns it. `at` is the object's centre, in pixels from the
/// parent's centre with y up. `key` is a language key; `text` is shown as it stands.
namespace tormalune::ui {

/// A root for one layer of a scene. A higher `offset` lies over other canvases of the same layer.
Node& AddCanvas(Scene& scene, std::string name, Layer layer, int offset = 0);

struct GroupSpec {
  Vec2 at;
  Vec2 size;
  Vec2 anchor;
};
Node& AddGroup(Node& parent, std::string name, const GroupSpec& spec = {});

enum class PanelStyle {
  Framed,  ///< With gold corners; it blocks taps.
  Card,    ///< A raised tile on a panel.
  Inset,   ///< A dark well.
  Slot,    ///< A dark well with a rim.
  Pill,    ///< The same, fully round.
};
struct PanelSpec {
  Vec2 at;
  Vec2 size;
  PanelStyle style = PanelStyle::Framed;
  Vec2 anchor;
};
Image& AddPanel(Node& parent, std::string name, const PanelSpec& spec);
/// A panel that answers taps: a row of a list, a product, a skill.
Button& AddPanelButton(Node& parent, std::string name, const PanelSpec& spec, Action on_tap = {});

struct TextSpec {
  Vec2 at;    ///< The middle of the box's left edge for Align::Left, of its right edge for Align::Right.
  Vec2 size;  ///< The text wraps and shrinks to fit. A side of 0 sets no limit.
  std::string_view key;
  std::string_view text;
  TextStyle style = kBody;
  Align align = Align::Centre;
  VerticalAlign vertical_align = VerticalAlign::Middle;
  std::optional<Color> color;
  float font_size = 0;  ///< 0 keeps the style's.
  Vec2 anchor;
};
Text& AddText(Node& parent, std::string name, const TextSpec& spec);

struct ImageSpec {
  Vec2 at;
  Vec2 size;  ///< Left empty, the picture's own.
  std::string_view sprite;
  Color color;
  Fit fit = Fit::Contain;
  Vec2 anchor;
};
Image& AddImage(Node& parent, std::string name, const ImageSpec& spec);

/// A soft pool of light, as wide and as high as `size`.
Image& AddGlow(Node& parent, std::string name, Vec2 at, Vec2 size, Color color);
/// A button without a picture.
Button& AddTapArea(Node& parent, std::string name, const GroupSpec& spec, Action on_tap = {});
/// Darkens the whole window and blocks the taps on what lies below.
Node& AddShade(Node& parent, float darkness = 0.72f);
/// A hidden ring just outside a node's box; show it to mark the node as selected.
Image& AddSelectionRing(Node& node);
/// Makes a node's box the whole window, whatever its shape.
void FillWindow(Node& node);
/// Scales the ends of a sliced picture with its height, so that a pill or a bar of any height keeps its shape.
void KeepEndsRound(Image& image);
/// Narrows the letters of a one-line text without a box, keeping their height, until it fits. Returns its width.
float Condense(Text& text, float room);
/// Shows a name that a player typed. A word of it too wide for the box even at the least size is not split: the name
/// then keeps to one line, its letters narrowed to the box's width.
void ShowTypedName(Text& text, std::string_view name);
/// The text of `key`, or `text` when there is no key.
std::string_view TextOf(const Actor& actor, std::string_view key, std::string_view text = {});

/// The places of equal cells, row by row. `step.y` is the distance down to the next row.
struct Grid {
  Vec2 first;
  Vec2 step;
  int columns = 1;

  constexpr Vec2 At(int index) const {
    return first + Vec2{step.x * static_cast<float>(index % columns), -step.y * static_cast<float>(index / columns)};
  }
};

/// The offset of one of `count` things in a centred row.
constexpr float Spaced(int index, int count, float step) {
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * step;
}

/// "284,650", as the actor's language groups digits: for the scores of the games service's windows. The game's own
/// counts and prices are plain digits.
std::string Grouped(const Actor& actor, long long number);

/// Springs a node up to its full size and opacity. Like all motion of the kit, it runs while the game is paused.
void PopIn(Node& node);

}  // namespace tormalune::ui

/*
 * These builders turn a spec into a widget under a parent: they add the node, set its looks, and
 * let Place write its position, size and anchor. Panels share one template, so that plain ones and
 * buttons look alike. The helpers further down adjust finished nodes, and several of them read the
 * node's size, so they must run after it has been set.
 */
#include "shell/ui/basics.h"

#include <algorithm>

#include "content/lang_manager.h"
#include "platform/translations.h"
#include "platform/tween.h"

namespace tormalune::ui {
namespace {

std::string_view PanelSprite(PanelStyle style) {
  switch (style) {
    case PanelStyle::Framed: return "Sprite/UI/Kit/Panel";
    case PanelStyle::Card: return "Sprite/UI/Kit/Card";
    case PanelStyle::Inset: return "Sprite/UI/Kit/Inset";
    case PanelStyle::Slot: return "Sprite/UI/Kit/Slot";
    case PanelStyle::Pill: return "Sprite/UI/Kit/Pill";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so that a compiler
  // can warn about a new style without a sprite.
  return {};
}

template <typename T>
T& Place(T& node, const GroupSpec& spec) {
  node.position = spec.at;
  node.size = spec.size;
  node.anchor = spec.anchor;
  return node;
}

template <typename T>
T& AddPanelOf(Node& parent, std::string name, const PanelSpec& spec) {
  T& panel = Place(parent.Add<T>(std::move(name), PanelSprite(spec.style)), {spec.at, spec.size, spec.anchor});
  panel.fit = Fit::Stretch;
  if (spec.style == PanelStyle::Framed) panel.blocks_taps = true;
  // Must follow Place, since it works from the panel's final height.
  if (spec.style == PanelStyle::Pill) KeepEndsRound(panel);
  return panel;
}

}  // namespace

Node& AddCanvas(Scene& scene, std::string name, Layer layer, int offset) {
  Node& canvas = scene.canvas().Add(std::move(name));
  // An offset has to stay below the distance to the next layer's value, or the canvas would rise
  // into that layer.
  canvas.sorting_order = static_cast<int>(layer) + offset;
  return canvas;
}

Node& AddGroup(Node& parent, std::string name, const GroupSpec& spec) {
  return Place(parent.Add(std::move(name)), spec);
}

Image& AddPanel(Node& parent, std::string name, const PanelSpec& spec) {
  return AddPanelOf<Image>(parent, std::move(name), spec);
}

Button& AddPanelButton(Node& parent, std::string name, const PanelSpec& spec, Action on_tap) {
  Button& button = AddPanelOf<Button>(parent, std::move(name), spec);
  button.on_tap = std::move(on_tap);
  return button;
}

Text& AddText(Node& parent, std::string name, const TextSpec& spec) {
  TextStyle style = spec.style;
  style.align = spec.align;
  style.vertical_align = spec.vertical_align;
  style.color = spec.color.value_or(style.color);
  if (spec.font_size > 0) style.size = spec.font_size;
  Text& text = parent.Add<Text>(std::move(name), TextOf(parent, spec.key, spec.text), style);
  if (spec.align != Align::Centre) text.pivot.x = spec.align == Align::Left ? 0 : 1;
  return Place(text, {spec.at, spec.size, spec.anchor});
}

Image& AddImage(Node& parent, std::string name, const ImageSpec& spec) {
  Image& image = parent.Add<Image>(std::move(name), spec.sprite);
  image.color = spec.color;
  image.fit = spec.fit;
  // Only a size with both sides 0 means the picture's own; with a single side 0 it is used as it
  // stands.
  return Place(image, {spec.at, spec.size == Vec2{} ? image.NativeSize() : spec.size, spec.anchor});
}

Image& AddGlow(Node& parent, std::string name, Vec2 at, Vec2 size, Color color) {
  return AddImage(parent, std::move(name),
                  {.at = at, .size = size, .sprite = art::kGlow, .color = color, .fit = Fit::Stretch});
}

Button& AddTapArea(Node& parent, std::string name, const GroupSpec& spec, Action on_tap) {
  Button& area = Place(parent.Add<Button>(std::move(name)), spec);
  area.shows_press = false;
  area.on_tap = std::move(on_tap);
  return area;
}

Node& AddShade(Node& parent, float darkness) {
  Node& shade = parent.Add<ColorFill>("Shade", Color::Hex(0x0B0716, darkness));
  FillWindow(shade);
  shade.blocks_taps = true;
  return shade;
}

// The ring is 5 pixels wider than the node on each side. Its size is taken once, so the node needs
// its final size before this call.
Image& AddSelectionRing(Node& node) {
  Image& ring = AddImage(node, "Img_Selected", {.size = node.size + Vec2{10, 10}, .sprite = art::kRing});
  ring.Hide();
  return ring;
}

void FillWindow(Node& node) {
  node.size = kCanvasSize;
  node.stretch = {1, 1};
}

void KeepEndsRound(Image& image) {
  image.pixels_per_unit = 1;
  // A picture 80 high shown at 40 gets 2 pixels per unit, which halves its ends. A height of 0
  // keeps 1 and avoids the division.
  if (image.size.y > 0 && image.NativeSize().y > 0) image.pixels_per_unit = image.NativeSize().y / image.size.y;
}

// With room for 240, a width of 300 gives a scale of 0.8 and returns 240. A width of 200 sets the
// scale back to 1, so the call can be repeated when the text changes.
float Condense(Text& text, float room) {
  const float width = text.Measure().x;
  text.scale.x = width > room ? room / width : 1;
  return width * text.scale.x;
}

void ShowTypedName(Text& text, std::string_view name) {
  // The width of the box on screen, which an earlier name's narrowing has kept.
  const float width = text.size.x * text.scale.x;
  // The full box is restored first, so that the checks for clipping and broken words judge the new
  // name in it. After a box of 200 was widened to 250 at scale 0.8, this gives 200 again.
  text.size.x = width;
  text.scale.x = 1;
  text.SetPlainText(name);
  if (width <= 0 || (!text.IsClipped() && !text.BreaksWord())) return;
  // Without a width limit the name is measured as one line.
  text.size.x = 0;
  // A pixel more than the line's extent, so that laying it out again in that box cannot wrap it.
  const float line = text.Measure().x + 1;
  // The box never becomes narrower than it was, so the scale stays at 1 or less and a short name
  // is not stretched.
  text.size.x = std::max(line, width);
  text.scale.x = width / text.size.x;
}

// A key wins over `text`. The result is a view, and for `text` it refers to the caller's own
// characters.
std::string_view TextOf(const Actor& actor, std::string_view key, std::string_view text) {
  return key.empty() ? text : actor.services().translations.Get(key);
}

std::string Grouped(const Actor& actor, long long number) {
  return GroupedText(number, Lang_Manager_Cntr(actor.services().translations).Numbers());
}

// Earlier tweens are stopped first, so that a second call during the spring starts afresh instead
// of competing with it. The scale overshoots 1 and settles there, so a node with another scale of
// its own loses it.
void PopIn(Node& node) {
  tween::Kill(node);
  node.scale = {0.86f, 0.86f};
  node.opacity = 0.2f;
  tween::ScaleTo(node, 1, 0.22f).SetEase(Ease::OutBack).RealTime();
  tween::OpacityTo(node, 1, 0.12f).RealTime();
}

}  // namespace tormalune::ui

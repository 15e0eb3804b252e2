/*
 * Finds nodes by path, taps them where the hit test says a finger would land, and steps the game's
 * clock. Both the throwing and the trying calls rest on ReachablePoint, which scrolls to a node
 * and probes points of its box. A tap is only a press and a release, so whatever needs time to
 * follow from it needs a Step or Wait, and each step also feeds the tally. Lookups take in the
 * world first and then the canvas.
 */
#include "playtest/playtest.h"

#include <cmath>

#include "platform/diagnostics.h"
#include "platform/format.h"
#include "platform/pointer.h"
#include "platform/render/memory_target.h"
#include "platform/render/renderer.h"
#include "platform/render/viewport.h"
#include "platform/widgets.h"

namespace tormalune {
namespace {

bool IsWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->parent();
  // Null means that the walk ran past the root. A node counts as within itself.
  return node != nullptr;
}

// Naming a button's label, or the group around a button, taps the button.
bool Reaches(const Node* hit, const Node& wanted) {
  if (hit == &wanted) return true;
  // The wanted node must not be tappable itself, or a tap that lands on a button around it would
  // pass for a tap on it.
  return hit && hit->IsTappable() && !wanted.IsTappable() && (IsWithin(hit, wanted) || IsWithin(&wanted, *hit));
}

bool IsSwitchedOff(const Node& node) {
  const auto* button = dynamic_cast<const Button*>(&node);
  return button && !button->interactable();
}

void CollectShown(Node& node, std::string_view path, std::vector<Node*>& matches) {
  // A hidden node hides all below it, so the search stops here. Parents are listed before their
  // children, which decides what TryTap by path tries first.
  if (!node.visible()) return;
  if (PathEndsWith(node, path)) matches.push_back(&node);
  for (const auto& child : node.children()) CollectShown(*child, path, matches);
}

void ScrollIntoView(Node& node) {
  // Scroll areas can be nested, so the walk goes on up to the root.
  for (Node* above = node.parent(); above; above = above->parent()) {
    if (auto* area = dynamic_cast<ScrollArea*>(above)) area->Reveal(node);
  }
}

const Text* FirstText(const Node& node) {
  if (const auto* text = dynamic_cast<const Text*>(&node)) return text;
  for (const auto& child : node.children()) {
    // Hidden children are passed over with everything in them.
    if (const Text* text = child->visible() ? FirstText(*child) : nullptr) return text;
  }
  return nullptr;
}

}  // namespace

struct Playtest::Eye {
  explicit Eye(Fonts& fonts) : renderer(target, fonts) {}

  // Declared before the renderer, which is constructed from it.
  MemoryTarget target;
  Renderer renderer;
};

// The header declares host_ before game_, so the host exists when the game receives it and
// outlives the game.
Playtest::Playtest(EngineOptions options) : game_(std::move(options), host_) {}

// Defined here because deleting the Eye needs its complete type, which the header only declares.
Playtest::~Playtest() = default;

void Playtest::Step(int steps) {
  for (int i = 0; i < steps; ++i) {
    engine().Step();
    // The scene is asked for anew, since the step may have replaced it.
    tally_.Watch(scene());
  }
}

void Playtest::Wait(float seconds) { Step(RoundToNearest(seconds * kStepsPerSecond)); }

void Playtest::Tap(std::string_view path) { Tap(Shown(path)); }

void Playtest::Tap(Node& node) {
  if (TryTap(node)) return;
  if (!node.IsShown()) throw PlaytestFailure(node.Path() + " is hidden");
  if (IsSwitchedOff(node)) throw PlaytestFailure(node.Path() + " is switched off");
  // The failed try has already scrolled to the node, so the centre is taken where it now lies.
  const Vec2 centre = scene().ToCanvas(node).Apply(node.Box().Centre());
  const Node* cover = HitTest(Screen(), centre, engine().viewport().ThumbReach());
  throw PlaytestFailure(node.Path() + (cover ? " is covered by " + cover->Path() : " takes no taps or is off screen"));
}

bool Playtest::TryTap(std::string_view path) {
  // Stops at the first node that takes the tap, so namesakes are never tapped together.
  return std::ranges::any_of(AllShown(path), [this](Node* node) { return TryTap(*node); });
}

bool Playtest::TryTap(Node& node) {
  const std::optional<Vec2> point = ReachablePoint(node);
  if (point) TapAt(*point);
  return point.has_value();
}

bool Playtest::CanTap(std::string_view path) {
  return std::ranges::any_of(AllShown(path), [this](Node* node) { return ReachablePoint(*node).has_value(); });
}

std::optional<Vec2> Playtest::ReachablePoint(Node& node) {
  if (!node.IsShown() || IsSwitchedOff(node)) return std::nullopt;
  // Has to come before the screen and the transform are read, as scrolling moves the node.
  ScrollIntoView(node);
  const std::vector<PlacedNode>& screen = Screen();
  const Affine to_canvas = scene().ToCanvas(node);
  const Rect box = node.Box();
  const Viewport& viewport = engine().viewport();
  // The middle first; a backdrop is reached at its edge.
  for (const float down : {0.5f, 0.25f, 0.75f, 0.02f, 0.98f}) {
    // In a box of 200 x 100 the first points are (100, 50), (50, 50), (150, 50), (4, 50) and (196,
    // 50); then come the other rows.
    for (const float across : {0.5f, 0.25f, 0.75f, 0.02f, 0.98f}) {
      const Vec2 point = to_canvas.Apply(box.Min() + box.Size() * Vec2{across, down});
      // The hit test works on the canvas, a tap in window pixels, hence the conversion on the way
      // out.
      if (Reaches(HitTest(screen, point, viewport.ThumbReach()), node)) return viewport.CanvasToWindow().Apply(point);
    }
  }
  return std::nullopt;
}

void Playtest::TapAt(Vec2 point) {
  engine().Press(point);
  engine().Release(point);
}

void Playtest::Type(std::string_view text) {
  if (!engine().Edit([text](TextField& field) { field.Insert(text); }))
    throw PlaytestFailure("no text field has the keyboard");
}

std::vector<Node*> Playtest::AllShown(std::string_view path) {
  std::vector<Node*> matches;
  CollectShown(scene().world(), path, matches);
  CollectShown(scene().canvas(), path, matches);
  return matches;
}

Node& Playtest::Shown(std::string_view path) {
  std::vector<Node*> matches = AllShown(path);
  if (matches.empty()) throw PlaytestFailure(Format(scene().Find(path) ? "{0} is hidden" : "there is no {0}", path));
  if (matches.size() == 1) return *matches.front();
  // Of namesakes on screens that lie over each other, the one that a finger can reach is meant.
  const std::string doubt = Format("{0} is ambiguous: {1} or {2}", path, matches[0]->Path(), matches[1]->Path());
  // The message is put together before this, while both namesakes are still in the list. The check
  // also scrolls to each candidate.
  std::erase_if(matches, [this](Node* node) { return !ReachablePoint(*node); });
  if (matches.size() != 1) throw PlaytestFailure(doubt);
  return *matches.front();
}

std::string Playtest::TextOf(std::string_view path) {
  const Text* text = FirstText(Shown(path));
  if (!text) throw PlaytestFailure(Format("{0} has no text", path));
  return StripMarkup(text->text());
}

const std::vector<PlacedNode>& Playtest::Screen() { return order_.Collect(scene(), DrawOrder::Presses::Ignored); }

Rect Playtest::WindowRect(const PlacedNode& placed) {
  return (engine().viewport().CanvasToWindow() * placed.to_canvas).Bounds(placed.node->Box());
}

void Playtest::NoteClippedTexts() {
  for (const PlacedNode& placed : Screen()) {
    const auto* text = dynamic_cast<const Text*>(placed.node);
    if (!text) continue;
    if (text->IsClipped()) diagnostics().ClippedText(text->Path() + ": " + StripMarkup(text->text()));
    if (text->BreaksWord()) diagnostics().BrokenWord(text->Path() + ": " + StripMarkup(text->text()));
  }
}

void Playtest::NoteSmallButtons() {
  const std::vector<PlacedNode>& screen = Screen();
  for (const PlacedNode& placed : screen) {
    const Node& node = *placed.node;
    if (!node.IsTappable() && !dynamic_cast<const Button*>(&node)) continue;
    // At rest: a popup that is still popping in is measured as it will stand.
    const Vec2 drawn = node.Box().Size() * placed.rest_scale * kNarrowWindowScale;
    // The 0.01 absorbs rounding, so that a button of exactly a thumb's size passes.
    if (drawn.x >= kThumbPixels - 0.01f && drawn.y >= kThumbPixels - 0.01f) continue;
    const Vec2 centre = placed.to_canvas.Bounds(node.Box()).Centre();
    // Leaves out buttons whose centre is scrolled out of view or covered. With no reach allowed,
    // the centre itself has to hit.
    if (!placed.clip.Contains(centre) || !Reaches(HitTest(screen, centre, 0), node)) continue;
    // The size is part of the entry, so a button seen at two sizes is listed twice, and a repeat
    // is stored once.
    small_buttons_.insert(Format("{0} {1} x {2}", node.Path(), RoundToNearest(drawn.x), RoundToNearest(drawn.y)));
  }
}

const Bitmap& Playtest::Draw() {
  // Built on the first drawing and then reused, so the next call draws over the bitmap returned by
  // this one.
  if (!eye_) eye_ = std::make_unique<Eye>(services().fonts);
  const Viewport& viewport = engine().viewport();
  eye_->target.Resize(static_cast<int>(viewport.pixels.x), static_cast<int>(viewport.pixels.y));
  eye_->renderer.Draw(scene(), viewport);
  return eye_->target.bitmap();
}

void Playtest::Shot(const std::string& png_file) { SavePng(Draw(), png_file); }

}  // namespace tormalune

#include "shell/ui/frames.h"

#include <algorithm>
#include <typeinfo>

#include "platform/tween.h"
#include "shell/ui/backdrop.h"

namespace tormalune::ui {
namespace {

constexpr float kSlideDistance = 36;
constexpr float kRibbonEnds = 150;
constexpr float kShortestRibbon = 300;
constexpr Color kScreenWallTint = Color::Hex(0xB8B2C0);
/// Where a screen's panels lie, between the top bar and the foot of the canvas.
constexpr float kBodyTop = kCanvasSize.y / 2 - kTopBarHeight;
constexpr float kBodyBottom = -kCanvasSize.y / 2;
constexpr float kBodyHeight = kBodyTop - kBodyBottom;

/// A panel of the kit's framed style, plain or a button, and no widget that merely looks like one.
bool IsFrame(const Node& node) {
  if (node.Get<GrowsAsFrame>()) return true;
  const auto* image = dynamic_cast<const Image*>(&node);
  return image && (typeid(node) == typeid(Image) || typeid(node) == typeid(Button)) &&
         image->sprite() == "Sprite/UI/Kit/Panel";
}

void Place(Node& part, float from_middle) {
  part.anchor.y = 2 * from_middle / kBodyHeight;
  part.stretch.y = IsFrame(part) ? part.size.y / kBodyHeight : 0;
}

/// Spreads a part of the body as if the body were taller: its distance from its parent's middle grows with the
/// window's margin, a frame grows with it, and what is in a frame or a group spreads in turn. A widget drawn on a
/// frame of its own, such as a weapon card, has its frame grow and its parts spread, but what they hold it keeps as
/// it lays it out. Pictures, texts, buttons and lists keep their size and their insides.
void Spread(Node& part, float from_middle) {
  // What fills the window already, such as a shade, follows its height as it stands.
  if (part.stretch == Vec2{1, 1}) return;
  const bool frame = IsFrame(part);
  if (part.Get<KeepsLayout>() && !frame) return;
  Place(part, from_middle);
  if (frame && part.Get<KeepsLayout>()) {
    for (const auto& child : part.children()) {
      child->anchor.y = part.stretch.y;
      child->stretch.y = 0;
    }
    return;
  }
  const bool widget = typeid(part) != typeid(Node) && !IsFrame(part);
  const bool framed_widget = widget && part.ChildCount() > 0 && IsFrame(part.Child(0));
  if ((widget && !framed_widget) || part.clips_children) return;
  for (const auto& child : part.children()) {
    if (framed_widget) {
      Place(*child, child->position.y);
    } else {
      Spread(*child, child->position.y);
    }
  }
}

}  // namespace

Image& AddTopBar(Node& parent, std::string name) {
  // The picture's last 8 pixels are its shadow, which hangs below the bar. It is the same all across, so it is tiled:
  // stretched, it would be made as tall as it is wide.
  constexpr float kHeightWithShadow = kTopBarHeight + 8;
  Image& bar = AddImage(parent, std::move(name),
                        {.at = {0, (kCanvasSize.y - kTopBarHeight) / 2},
                         .size = {kCanvasSize.x + 2 * kSlideDistance, kHeightWithShadow},
                         .sprite = "Sprite/UI/Kit/TopBar",
                         .fit = Fit::Tile,
                         .anchor = kTop});
  bar.pivot.y = 1 - kTopBarHeight / 2 / kHeightWithShadow;
  bar.stretch.x = 1;
  bar.blocks_taps = true;
  return bar;
}

ScreenFrame::ScreenFrame(Scene& scene, std::string name, const ScreenSpec& spec) : Node(scene, std::move(name)) {
  Hide();
  Image& wall = AddWall(*this);
  wall.size.x += 2 * kSlideDistance;
  wall.color = kScreenWallTint;
  wall.blocks_taps = true;
  wall_ = &wall;
  top_bar_ = &AddTopBar(*this, "TopBar");
  back_ = &AddButton(*top_bar_, "Btn_Close", {.at = {-590, 0}, .size = {78, 58}, .icon = art::kBack, .anchor = kLeft});
  back_->on_tap = spec.on_back ? spec.on_back : [this] { Hide(); };
  title_ = &AddText(
      *top_bar_, "Txt_Title",
      {.at = {-536, 1}, .size = {440, 44}, .key = spec.key, .style = kTitle, .align = Align::Left, .anchor = kLeft});
}

// A window taller than 16:9 shows more above and below the canvas: the panels fill it rather than leave bands of bare
// wall. Laid out afresh at each showing, since a screen may have moved its panels while it was hidden.
void ScreenFrame::FillHeight() {
  for (const auto& child : children()) {
    if (child.get() != wall_ && child.get() != top_bar_)
      Spread(*child, child->position.y - (kBodyTop + kBodyBottom) / 2);
  }
}

void ScreenFrame::OnShownChanged(bool shown) {
  if (shown) FillHeight();
  tween::Kill(*this);
  position.x = shown ? kSlideDistance : 0;
  opacity = shown ? 0.3f : 1;
  if (!shown) return;
  tween::LocalMoveX(*this, 0, 0.18f).SetEase(Ease::OutCubic).RealTime();
  tween::OpacityTo(*this, 1, 0.12f).RealTime();
}

ScreenFrame& AddScreen(Node& parent, std::string name, const ScreenSpec& spec) {
  return parent.Add<ScreenFrame>(std::move(name), spec);
}

Window::Window(Scene& scene, std::string name, const WindowSpec& spec)
    : Image(scene, std::move(name)),
      shade_(AddShade(*this)),
      frame_(AddPanel(*this, "Frame", {})),
      ribbon_(AddImage(*this, "Ribbon", {.sprite = "Sprite/UI/Kit/Ribbon"})),
      title_(AddText(*this, "Txt_Title", {.style = kOnArt, .font_size = 26})) {
  Hide();
  position = spec.at;
  // The shade must still cover everything when the window is off centre or pops in small.
  shade_.scale = {3, 3};
  frame_.blocks_taps = false;
  if (spec.on_close) {
    close_ = &AddButton(*this, "Btn_Close",
                        {.size = {58, 58}, .style = ButtonStyle::Danger, .icon = art::kClose, .on_tap = spec.on_close});
  }
  Resize(spec.size);
  SetTitle(TextOf(*this, spec.key));
}

void Window::SetTitle(std::string_view title) {
  ribbon_.SetVisible(!title.empty());
  title_.SetVisible(!title.empty());
  title_.SetText(title);
  title_.size = {};
  const float longest = size.x - (close_ ? 90.0f : 20.0f);
  ribbon_.size.x = std::min(std::max(title_.Measure().x + kRibbonEnds, kShortestRibbon), longest);
  title_.size = {ribbon_.size.x - 76, 46};
}

void Window::Resize(Vec2 panel_size) {
  size = frame_.size = panel_size;
  title_.position.y = size.y / 2;
  ribbon_.position.y = size.y / 2 - 6;
  if (close_) close_->position = size / 2 - Vec2{20, 20};
}

void Window::OnShownChanged(bool shown) {
  if (shown) PopIn(*this);
}

Window& AddWindow(Node& parent, std::string name, const WindowSpec& spec) {
  return parent.Add<Window>(std::move(name), spec);
}

}  // namespace tormalune::ui

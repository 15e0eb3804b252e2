/*
 * Turns touches and typing into values and moves the child nodes that show them. The slider, the
 * scroll area and the text field change their value through one method (SetValue, ScrollTo,
 * SetText) that clamps or filters it first, so code and player meet the same limits. Dragging a
 * scroll area also builds up a velocity, which a routine spends after the release. The scene keeps
 * the keyboard focus, and the field asks it rather than storing a flag.
 */
#include "platform/widgets.h"

#include <cmath>

#include "platform/render/painter.h"
#include "platform/tween.h"
#include "platform/utf8.h"

namespace tormalune {
namespace {

constexpr std::string_view kGlide = "Glide";
constexpr float kFieldPadding = 16;

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

TextStyle OnOneLine(TextStyle style) {
  style.wrap = false;
  return style;
}

}  // namespace

Button::Button(Scene& scene, std::string name, std::string_view sprite) : Image(scene, std::move(name), sprite) {
  blocks_taps = true;
}

void Button::OnPress(Vec2 /*point*/) { pressed_ = interactable_ && shows_press ? 1 : 0; }

void Button::OnRelease(bool tapped) {
  pressed_ = 0;
  if (!tapped || !interactable_) return;
  if (scene().on_button_tap) scene().on_button_tap(*this);
  // A copy, because the action may replace itself.
  if (const Action action = on_tap) action();
}

Slider::Slider(Scene& scene, std::string name, float min, float max)
    : Node(scene, std::move(name)), min_(min), max_(max), value_(min) {
  blocks_taps = true;
}

void Slider::SetParts(Image* filled, Node* handle) {
  filled_ = filled;
  handle_ = handle;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  // A value that is not a number fails value == value and counts as the minimum. At either end the
  // limit itself is stored: from 0 to 10, 12 gives a share of 1 and is kept as 10.
  const float share = value == value ? std::clamp((value - min_) / (max_ - min_), 0.0f, 1.0f) : 0;
  value_ = share > 0 && share < 1 ? value : share == 0 ? min_ : max_;
  if (filled_) filled_->fill = share;
  if (handle_) handle_->position.x = Box().x + Box().width * share;
}

// Drags land here too; for a point beyond the box, SetValue brings the value back to the nearer
// end.
void Slider::OnPress(Vec2 point) {
  SetValue(Lerp(min_, max_, (point.x - Box().x) / Box().width));
  if (on_change) on_change(value_);
}

void Slider::OnDrag(Vec2 point, Vec2 /*moved*/) { OnPress(point); }

ScrollArea::ScrollArea(Scene& scene, std::string name, Vec2 view_size)
    : Node(scene, std::move(name)), content_(Add("Content")) {
  size = view_size;
  blocks_taps = true;
  clips_children = true;
  content_.pivot = {0, 1};
  ScrollTo({});
}

Vec2 ScrollArea::MaxOffset() const {
  const Vec2 excess = content_.size - Box().Size();
  return {std::max(excess.x, 0.0f), std::max(excess.y, 0.0f)};
}

void ScrollArea::ScrollTo(Vec2 offset) {
  offset_ = {std::clamp(offset.x, 0.0f, MaxOffset().x), std::clamp(offset.y, 0.0f, MaxOffset().y)};
  content_.position = {Box().x - offset_.x, Box().Max().y + offset_.y};
}

void ScrollArea::Reveal(const Node& node) {
  Stop(kGlide);
  // In the content's space y falls downwards. The outer min favours the left and top edges of a
  // node larger than the view. With a view 300 high at offset 0, a node from -400 down to -500
  // scrolls it to 200.
  const Rect area = (content_.WorldTransform().Inverse() * node.WorldTransform()).Bounds(node.Box());
  ScrollTo({std::min(std::max(offset_.x, area.Max().x - Box().width), area.x),
            std::min(std::max(offset_.y, -area.y - Box().height), -area.Max().y)});
}

void ScrollArea::OnDrag(Vec2 /*point*/, Vec2 moved) {
  Stop(kGlide);
  const Vec2 step{-moved.x, moved.y};
  const double now = clock().RealSeconds();
  // Floored at one step, as two drags at the same moment would otherwise divide by zero.
  const float seconds = std::max(static_cast<float>(now - std::exchange(last_drag_, now)), kStepSeconds);
  velocity_ = Lerp(velocity_, step / seconds, 0.5f);
  ScrollTo(offset_ + step);
}

void ScrollArea::OnRelease(bool /*tapped*/) {
  constexpr double kLongestFlick = 0.1;
  // A finger that rested before lifting throws nothing.
  if (clock().RealSeconds() - last_drag_ > kLongestFlick) velocity_ = {};
  Restart(kGlide, Glide());
}

Routine ScrollArea::Glide() {
  constexpr float kFriction = 0.93f;
  // From 1000 units a second, it takes 64 rounds to fall below 10.
  for (; velocity_.Length() > 10; velocity_ *= kFriction) {
    co_await WaitRealTime(0);
    ScrollTo(offset_ + velocity_ * kStepSeconds);
  }
}

// A thin bar along the right edge says that there is more, and how much.
void ScrollArea::Draw(Painter& painter) const {
  constexpr float kWidth = 4;
  if (MaxOffset().y <= 0) return;
  const Rect box = Box();
  // A view of 300 on content of 900 gets a bar of 100. The offset's share is capped below, since
  // the content may have shrunk after the last scroll.
  const float length = box.height * box.height / content_.size.y;
  const float bottom = box.y + (box.height - length) * (1 - std::min(offset_.y / MaxOffset().y, 1.0f));
  painter.Fill({box.Max().x - kWidth, box.y, kWidth, box.height}, kBlack.WithAlpha(0.25f));
  painter.Fill({box.Max().x - kWidth, bottom, kWidth, length}, kWhite.WithAlpha(0.45f));
}

TextField::TextField(Scene& scene, std::string name, std::string_view sprite, const TextStyle& style)
    : Button(scene, std::move(name), sprite),
      label_(Add<Text>("Text", "", OnOneLine(style))),
      caret_(Add<ColorFill>("Caret", style.color)) {
  shows_press = false;
  on_tap = [this] { Focus(); };
  // Wide enough to stay a whole pixel or more in the smallest window.
  caret_.size = {3, style.size * 1.1f};
  caret_.Hide();
}

void TextField::SetText(std::string_view text) {
  std::u32string kept = DecodeUtf8(text);
  // Filtering comes before the cut, so dropped characters do not use up the limit.
  std::erase_if(kept, [this](char32_t c) { return IsControl(c) || (accepts && !accepts(c)); });
  was_cut_ = max_length > 0 && kept.size() > static_cast<std::size_t>(max_length);
  if (was_cut_) kept.resize(static_cast<std::size_t>(max_length));
  text_ = EncodeUtf8(kept);
  composition_.clear();
  Refresh();
  if (on_change) on_change();
}

void TextField::Focus() {
  scene().SetFocus(this);
  Refresh();
}

void TextField::Insert(std::string_view typed) { SetText(text_ + std::string(typed)); }

void TextField::Backspace() {
  const std::u32string characters = DecodeUtf8(text_);
  // Removes a whole character, not a byte, and leaves the text alone while something is being
  // composed.
  if (composition_.empty() && !characters.empty()) SetText(EncodeUtf8(characters.substr(0, characters.size() - 1)));
}

void TextField::SetComposition(std::string_view composition) {
  composition_ = composition;
  Refresh();
}

void TextField::OnShownChanged(bool shown) {
  if (shown || scene().focus() != this) return;
  scene().SetFocus(nullptr);
  SetComposition("");
}

void TextField::Refresh() {
  label_.size = {std::max(size.x - 2 * kFieldPadding, 0.0f), size.y};
  label_.position = Box().Centre();
  label_.SetPlainText(text_ + composition_);

  const float width = label_.Measure().x;
  // An alignment of 1 puts half the spare width before the text: 60 for a text of 80 in a label of
  // 200.
  const float start = label_.Box().x + (label_.size.x - width) * static_cast<float>(label_.style().align) / 2;
  caret_.position = label_.position + Vec2{start + width + 2, 0};
  caret_.SetVisible(scene().focus() == this);
  // Each refresh starts the blink anew. Without the kill, blinks would pile up on the caret;
  // without the reset, the new one would start from a half-faded opacity.
  tween::Kill(caret_);
  caret_.opacity = 1;
  if (caret_.visible())
    tween::OpacityTo(caret_, 0.2f, 0.5f).SetEase(Ease::InExpo).SetLoops(kLoopForever, LoopMode::Yoyo).RealTime();
}

}  // namespace tormalune

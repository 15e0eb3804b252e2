/*
 * Builds the tappable controls of the kit and hangs each under a parent node. A push button splits
 * its upkeep in two: Paint picks the colours from style and interactability, Arrange places the
 * icon, label and price, and the setters rerun whichever their change touches. Tab rows and pagers
 * are made of push buttons whose taps they take over and pass on to a handler of their own, as an
 * index or a step.
 */
#include "shell/ui/controls.h"

#include <algorithm>
#include <array>

#include "platform/format.h"

namespace tormalune::ui {
namespace {

struct ButtonLook {
  std::string_view sprite;
  Color label_outline;
};

// In the order of ButtonStyle.
constexpr std::array<ButtonLook, 5> kButtonLooks = {{
    {"Sprite/UI/Kit/Button_Gold", Color::Hex(0x7A3C10)},
    {"Sprite/UI/Kit/Button_Blue", Color::Hex(0x22458F)},
    {"Sprite/UI/Kit/Button_Red", Color::Hex(0x8C2040)},
    {"Sprite/UI/Kit/Button_Green", Color::Hex(0x1C6B44)},
    {"Sprite/UI/Kit/Button_Plum", Color::Hex(0x33285A)},
}};
constexpr ButtonLook kDisabledLook = {"Sprite/UI/Kit/Button_Grey", Color::Hex(0x2C283E)};
constexpr Color kDisabledLabel = Color::Hex(0xA59FBA);
constexpr Color kPriceColor = Color::Hex(0xFFF3B0);

// The lip takes the bottom of a button, so the middle of its face lies a little above its centre.
constexpr float kFaceY = 3;
constexpr float kPadding = 9;
// A label shrinks this far, below the usual least size of a text, before it splits a word across two lines.
constexpr float kLeastLabelSize = 14;
constexpr float kGap = 7;
constexpr float kCurrencySize = 26;
constexpr float kTabGap = 5;
constexpr Vec2 kPagerButton{62, 58};

// Changes a copy of the current style, so the line height and least size given in the button's
// constructor outlive each repaint.
void Restyle(Text& text, Color color, Color outline) {
  TextStyle style = text.style();
  style.color = color;
  style.outline_color = outline;
  text.SetStyle(style);
}

// Empties the text's box before measuring and leaves it empty. Arrange gives the label a new box
// afterwards; the price goes without one.
float NaturalWidth(Text& text) {
  text.size = {};
  return text.Measure().x;
}

}  // namespace

PushButton::PushButton(Scene& scene, std::string name, const ButtonSpec& spec)
    : Button(scene, std::move(name)),
      style_(spec.style),
      icon_(Add<Image>("Img", spec.icon)),
      label_(AddText(*this, "Txt", {.key = spec.key, .text = spec.text, .style = kTag, .font_size = spec.font_size})) {
  position = spec.at;
  size = spec.size;
  anchor = spec.anchor;
  fit = Fit::Stretch;
  on_tap = spec.on_tap;
  TextStyle style = label_.style();
  style.line_height = 1;
  style.min_size = kLeastLabelSize;
  label_.SetStyle(style);
  Paint();
  Arrange();
}

// On a grey button the new style is kept, and shows once the button is interactable again.
void PushButton::SetStyle(ButtonStyle style) {
  style_ = style;
  Paint();
}

void PushButton::SetLabel(std::string_view text) {
  label_.SetText(text);
  Arrange();
}

void PushButton::SetIcon(std::string_view sprite) {
  icon_.SetSprite(sprite);
  Arrange();
}

// Picture and number are made together on the first call, so a non-null price_ vouches for
// currency_ too. Taking the price away empties both but keeps the nodes.
void PushButton::SetPrice(std::string_view currency, long long amount) {
  if (!price_) {
    currency_ = &AddImage(*this, "Img_Price", {.size = {kCurrencySize, kCurrencySize}});
    price_ = &AddText(*this, "Txt_Price", {.style = kTag, .font_size = 20});
  }
  currency_->SetSprite(currency);
  price_->SetText(currency.empty() ? "" : NumberText(amount));
  Paint();
  Arrange();
}

void PushButton::SetSelected(bool selected) {
  if (!ring_) ring_ = &AddSelectionRing(*this);
  ring_->SetVisible(selected);
}

void PushButton::SetInteractable(bool interactable) {
  // Must come first: Paint reads the new state back through interactable().
  Button::SetInteractable(interactable);
  Paint();
}

void PushButton::Paint() {
  const bool lit = interactable();
  const ButtonLook& look = lit ? kButtonLooks[static_cast<std::size_t>(style_)] : kDisabledLook;
  SetSprite(look.sprite);
  icon_.opacity = lit ? 1 : 0.45f;
  Restyle(label_, lit ? kWhite : kDisabledLabel, look.label_outline);
  if (price_) Restyle(*price_, lit ? kPriceColor : kDisabledLabel, look.label_outline);
}

// Centres the icon, the label and the price as one row, in which only the label gives way.
void PushButton::Arrange() {
  const bool has_label = !label_.text().empty();
  const bool has_price = price_ && !price_->text().empty();
  const float side = std::min(size.x, size.y) * 0.6f;
  const float gap = has_label ? kGap : 0;
  const float before = icon_.sprite().empty() ? 0 : side + gap;
  const float after = has_price ? gap + kCurrencySize + 3 + NaturalWidth(*price_) : 0;

  // The label gets what the others leave, or less if it is short. Take a 180 by 58 button with an
  // icon and a label 80 wide: side 34.8, before 41.8, room 120.2, width 84. The row then starts at
  // -62.9, with the icon at -45.5 and the label at -20.9.
  float width = size.x - 2 * kPadding - before - after;
  // A label on its own keeps the full width. Without a label the width is 0, which puts a lone
  // icon at x 0.
  if (before + after > 0) width = has_label ? std::min(width, NaturalWidth(label_) + 4) : 0;
  const float left = -(before + width + after) / 2;

  icon_.size = {side, side};
  icon_.position = {left + side / 2, kFaceY};
  label_.size = {width, size.y - 6};
  label_.position = {left + before + width / 2, kFaceY};
  if (!has_price) return;
  currency_->position = {left + before + width + gap + kCurrencySize / 2, kFaceY};
  price_->position = {-left - price_->Measure().x / 2, kFaceY};
}

PushButton& AddButton(Node& parent, std::string name, const ButtonSpec& spec) {
  return parent.Add<PushButton>(std::move(name), spec);
}

TabRow::TabRow(Scene& scene, std::string name, const TabsSpec& spec)
    : Node(scene, std::move(name)), on_select(spec.on_select) {
  position = spec.at;
  size = spec.size;
  const int count = static_cast<int>(spec.tabs.size());
  // The last button has no gap after it, so one is added before dividing: three tabs in 400 give a
  // step of 135 and buttons 130 wide. The floor of 1 keeps an empty row from dividing by zero.
  const float step = (size.x + kTabGap) / static_cast<float>(std::max(count, 1));
  for (const Tab& tab : spec.tabs) {
    const int index = static_cast<int>(buttons_.size());
    PushButton& button = AddButton(*this, tab.name,
                                   {.at = {Spaced(index, count, step), 0},
                                    .size = {step - kTabGap, size.y},
                                    .key = tab.key,
                                    .icon = tab.icon,
                                    .font_size = spec.font_size});
    // Selects first, so that the handler already finds the new index in selected(). A tap on the
    // lit tab calls the handler again.
    button.on_tap = [this, index] {
      Select(index);
      if (on_select) on_select(index);
    };
    buttons_.push_back(&button);
  }
  Select(0);
}

// Does not call on_select. An index with no button is stored all the same and leaves every tab
// unlit.
void TabRow::Select(int index) {
  selected_ = index;
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    button(i).SetStyle(i == index ? ButtonStyle::Primary : ButtonStyle::Neutral);
  }
}

TabRow& AddTabs(Node& parent, std::string name, const TabsSpec& spec) {
  return parent.Add<TabRow>(std::move(name), spec);
}

Pager::Pager(Scene& scene, std::string name, const PagerSpec& spec)
    : Node(scene, std::move(name)),
      on_turn(spec.on_turn),
      label_(AddText(*this, "Txt_Page", {.size = {spec.width - 2 * kPagerButton.x, 36}, .style = kValue})),
      prev_(AddButton(*this, "Btn_Prev", {.size = kPagerButton, .icon = art::kPrev})),
      next_(AddButton(*this, "Btn_Next", {.size = kPagerButton, .icon = art::kNext})) {
  position = spec.at;
  size = {spec.width, kPagerButton.y};
  // Runs from the middle of one button to the middle of the other. The initialiser list has
  // already made the label and buttons, so this panel must be moved ahead of them.
  AddPanel(*this, "Img_Back", {.size = {spec.width - kPagerButton.x, 36}, .style = PanelStyle::Slot})
      .SetSiblingIndex(0);
  for (const int step : {-1, 1}) {
    PushButton& button = step < 0 ? prev_ : next_;
    // With a width of 250 the buttons stand at -94 and 94, so their outer edges meet the pager's
    // ends at -125 and 125.
    button.position.x = static_cast<float>(step) * (spec.width - kPagerButton.x) / 2;
    button.on_tap = [this, step] {
      if (on_turn) on_turn(step);
    };
  }
}

void Pager::SetPage(int page, int page_count) { label_.SetText(Format("{0} / {1}", page, page_count)); }

Pager& AddPager(Node& parent, std::string name, const PagerSpec& spec) {
  return parent.Add<Pager>(std::move(name), spec);
}

Slider& AddSlider(Node& parent, std::string name, const SliderSpec& spec) {
  Slider& slider = parent.Add<Slider>(std::move(name), spec.min, spec.max);
  slider.position = spec.at;
  slider.size = {spec.width, 58};
  KeepEndsRound(AddImage(slider, "Track", {.size = {spec.width + 5, 21}, .sprite = "Sprite/UI/Kit/BarTrack"}));
  Image& filled = AddImage(slider, "Fill", {.size = {spec.width, 16}, .sprite = "Sprite/UI/Kit/Bar_Gold"});
  KeepEndsRound(filled);
  slider.SetParts(&filled, &AddImage(slider, "Handle", {.size = {44, 44}, .sprite = "Sprite/UI/Kit/Knob"}));
  // Set before on_change is attached, so the starting value cannot reach the handler as a change.
  slider.SetValue(spec.value);
  slider.on_change = spec.on_change;
  return slider;
}

}  // namespace tormalune::ui

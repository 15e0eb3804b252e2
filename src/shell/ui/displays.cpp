/*
 * Builds the parts that show state: bars, item frames, stars, counters and captioned rows. Each
 * type makes its child nodes in its constructor and its setters change them in place, though a
 * bar's label and an item's ring wait for their first use. Sections and value rows have no type of
 * their own: they are groups laid out once, when added.
 */
#include "shell/ui/displays.h"

#include <algorithm>

#include "content/vocabulary.h"
#include "platform/tween.h"
#include "shell/ui/controls.h"

namespace tormalune::ui {
namespace {

// In the order of BarColor.
constexpr std::array<std::string_view, 6> kBarSprites = {
    "Sprite/UI/Kit/Bar_Green",  "Sprite/UI/Kit/Bar_Red",  "Sprite/UI/Kit/Bar_Gold",
    "Sprite/UI/Kit/Bar_Violet", "Sprite/UI/Kit/Bar_Blue", "Sprite/UI/Kit/Bar_Teal",
};
constexpr Vec2 kBarRim{4, 4};
constexpr float kCounterHeight = 36;

// Also the number of stars in a StarRow, which SetGrade counts on: this grade lights them all, and
// higher ones start again from one.
constexpr int kGoldStarGrade = 5;
constexpr std::string_view kStarOff = "Sprite/UI/Icon/Star_Off_Png";

struct StarLook {
  std::string_view sprite;
  Color number;
};

StarLook StarLookOf(int grade) {
  if (grade < kGoldStarGrade) return {"Sprite/UI/Icon/Star_Silver_On_Png", Color::Bytes(165, 165, 165)};
  if (grade == kGoldStarGrade) return {"Sprite/UI/Icon/Star_Gold_On_Png", Color::Bytes(255, 188, 35)};
  return {"Sprite/UI/Icon/Star_Purple_On_Png", Color::Bytes(255, 75, 255)};
}

// Runs in the bar's initialiser list before the fill is made, so the trail precedes it among the
// children. Null means a bar without a trail.
Image* AddTrail(Node& bar, const BarSpec& spec) {
  if (!spec.trail) return nullptr;
  Image& trail = AddImage(bar, "Trail", {.size = spec.size - kBarRim, .sprite = "Sprite/UI/Kit/Bar_Trail"});
  KeepEndsRound(trail);
  trail.fill = 0;
  return &trail;
}

}  // namespace

ProgressBar::ProgressBar(Scene& scene, std::string name, const BarSpec& spec)
    : Image(scene, std::move(name), "Sprite/UI/Kit/BarTrack"),
      trail_(AddTrail(*this, spec)),
      filled_(AddImage(*this, "Fill", {.size = spec.size - kBarRim})) {
  position = spec.at;
  size = spec.size;
  KeepEndsRound(*this);
  SetColor(spec.color);
}

// The fill jumps at once and the trail follows a loss: from 0.8 to 0.5 it waits 0.25 s at 0.8,
// then shrinks for 0.35 s. A second loss meanwhile starts the wait again from where the trail
// stands.
void ProgressBar::SetValue(float share) {
  // Written so that NaN, which fails the comparison, becomes 0 as well.
  share = share > 0 ? std::min(share, 1.0f) : 0;
  if (trail_ && share >= trail_->fill) {
    tween::Kill(*trail_);
    trail_->fill = share;
  } else if (trail_ && share != filled_.fill) {
    // Reached only if the share has changed, so repeating a value does not restart the wait. The
    // fill is set last because that test needs its old value.
    tween::Kill(*trail_);
    tween::FillTo(*trail_, share, 0.35f).SetDelay(0.25f);
  }
  filled_.fill = share;
}

void ProgressBar::SetColor(BarColor bar_color) {
  filled_.SetSprite(kBarSprites[static_cast<std::size_t>(bar_color)]);
  KeepEndsRound(filled_);
}

void ProgressBar::SetLabel(std::string_view text) {
  if (!label_) label_ = &AddText(*this, "Txt", {.style = kTag});
  label_->SetText(text);
}

ProgressBar& AddBar(Node& parent, std::string name, const BarSpec& spec) {
  return parent.Add<ProgressBar>(std::move(name), spec);
}

ItemFrame::ItemFrame(Scene& scene, std::string name, const ItemFrameSpec& spec)
    : Button(scene, std::move(name)),
      picture_(AddImage(*this, "Img", {.size = Vec2{spec.size, spec.size} * 0.8f})),
      corner_(AddText(*this, "Txt",
                      {.at = {spec.size / 2 - 6, 16 - spec.size / 2}, .style = kTag, .align = Align::Right})) {
  position = spec.at;
  size = {spec.size, spec.size};
  on_tap = spec.on_tap;
  SetEmpty();
}

// A grade outside the range takes the nearest frame, so 0 shows frame 1. The corner text stays as
// it was until SetCorner or SetEmpty.
void ItemFrame::SetItem(std::string_view sprite, int grade) {
  SetSprite("Sprite/UI/Border/item_frame_" + std::to_string(std::clamp(grade, 1, kMaxItemGrade)));
  picture_.SetSprite(sprite);
}

// Clears the corner text too, but leaves the selection ring alone.
void ItemFrame::SetEmpty() {
  SetSprite("Sprite/UI/Kit/FrameEmpty");
  picture_.SetSprite({});
  SetCorner({});
}

void ItemFrame::SetCorner(std::string_view text) { corner_.SetText(text); }

void ItemFrame::SetSelected(bool selected) {
  if (!ring_) ring_ = &AddSelectionRing(*this);
  ring_->SetVisible(selected);
}

ItemFrame& AddItemFrame(Node& parent, std::string name, const ItemFrameSpec& spec) {
  return parent.Add<ItemFrame>(std::move(name), spec);
}

StarRow::StarRow(Scene& scene, std::string name, const StarsSpec& spec) : Node(scene, std::move(name)) {
  position = spec.at;
  const int count = static_cast<int>(stars_.size());
  int index = 0;
  for (Image*& star : stars_) {
    // The index counts from 0 here and from 1 in the name below, so the star at place 0 is
    // Img_Star_1.
    const Vec2 at{Spaced(index++, count, spec.size), 0};
    star = &AddImage(*this, "Img_Star_" + std::to_string(index),
                     {.at = at, .size = {spec.size, spec.size}, .sprite = kStarOff});
  }
}

void StarRow::SetGrade(int grade) {
  // Above gold the count starts afresh: grade 3 shows three silver stars, grade 7 two purple and
  // three unlit, grade 10 five purple. A negative grade lights none.
  int lit = grade > kGoldStarGrade ? grade - kGoldStarGrade : std::max(grade, 0);
  for (Image* star : stars_) star->SetSprite(lit-- > 0 ? StarLookOf(grade).sprite : kStarOff);
}

StarRow& AddStars(Node& parent, std::string name, const StarsSpec& spec) {
  return parent.Add<StarRow>(std::move(name), spec);
}

TierStar::TierStar(Scene& scene, std::string name, const StarsSpec& spec)
    : Image(scene, std::move(name)),
      number_(AddText(*this, "Txt_Star",
                      {.at = {spec.size * 0.45f, 0},
                       .style = kTag,
                       .align = Align::Left,
                       .font_size = std::max(kTag.size, spec.size * 0.75f)})) {
  position = spec.at;
  size = {spec.size, spec.size};
  Hide();
}

void TierStar::SetTier(int tier) {
  SetVisible(tier > 0);
  SetSprite(StarLookOf(tier).sprite);
  number_.SetText(std::to_string(tier));
  number_.color = StarLookOf(tier).number;
}

TierStar& AddTierStar(Node& parent, std::string name, const StarsSpec& spec) {
  return parent.Add<TierStar>(std::move(name), spec);
}

Counter::Counter(Scene& scene, std::string name, const CounterSpec& spec)
    : Image(scene, std::move(name), "Sprite/UI/Kit/Pill"),
      icon_(AddImage(*this, "Img", {.at = {16 - spec.width / 2, 0}, .size = {40, 40}, .sprite = spec.icon})),
      label_(AddText(*this, "Txt", {.text = "0", .style = kValue, .align = Align::Right})) {
  position = spec.at;
  size = {spec.width, kCounterHeight};
  anchor = spec.anchor;
  // Leaves room for the plus button. At width 170 the number ends at x 37 with it and at 71
  // without; its box begins at -49 either way, the icon's right edge.
  const float right_margin = spec.on_plus ? 48 : 14;
  label_.position.x = spec.width / 2 - right_margin;
  label_.size = {spec.width - right_margin - 36, kCounterHeight};
  if (!spec.on_plus) return;
  AddButton(*this, "Btn_Plus",
            {.at = {spec.width / 2 - 19, -1},
             .size = {40, 42},
             .style = ButtonStyle::Add,
             .icon = art::kPlus,
             .on_tap = spec.on_plus});
}

Counter& AddCounter(Node& parent, std::string name, const CounterSpec& spec) {
  return parent.Add<Counter>(std::move(name), spec);
}

Node& AddSection(Node& parent, std::string name, const RowSpec& spec) {
  Node& section = AddGroup(parent, std::move(name), {.at = spec.at});
  const Text& caption =
      AddText(section, "Txt", {.at = {-spec.width / 2, 0}, .key = spec.key, .style = kCaption, .align = Align::Left});
  Node& rule = section.Add<ColorFill>("Rule", kLine);
  // Pivoted at its right end, the rule stays on the row's edge whatever its length. In a row of
  // 300 a caption of 100 leaves it 188, after a gap of 12. The caption is measured only here.
  rule.pivot.x = 1;
  rule.position.x = spec.width / 2;
  rule.size = {std::max(0.0f, spec.width - caption.Measure().x - 12), 2};
  return section;
}

Text& AddValueRow(Node& parent, std::string name, const RowSpec& spec) {
  Node& row = AddGroup(parent, std::move(name), {.at = spec.at});
  float left = -spec.width / 2;
  if (!spec.icon.empty()) {
    AddImage(row, "Img", {.at = {left + 13, 0}, .size = {26, 26}, .sprite = spec.icon});
    left += 34;
  }
  // With or without an icon, the label's box ends a quarter of the width right of the middle: in a
  // row of 300 it is 191 or 225 wide and ends at x 75.
  const Vec2 label_size{spec.width * 0.25f - left, 30};
  AddText(row, "Txt", {.at = {left, 0}, .size = label_size, .key = spec.key, .align = Align::Left, .color = kDim});
  return AddText(row, "Txt_Value", {.at = {spec.width / 2, 0}, .style = kValue, .align = Align::Right});
}

}  // namespace tormalune::ui

#include "shell/dialogs/popups.h"

#include <algorithm>
#include <array>
#include <utility>

#include "content/lang_manager.h"
#include "platform/tween.h"
#include "platform/utf8.h"
#include "shell/behaviours.h"
#include "shell/option_layout.h"

namespace tormalune {
namespace {

using ui::ButtonStyle;
using ui::PanelStyle;

constexpr float kDialogWidth = 700;
constexpr float kDialogTextWidth = 620;
constexpr float kTallestDialog = 650;
// The skill comparison: two wells of text with the skill's picture between them. It is narrower than the event screen
// under it, so that it reads as a window of its own over that screen.
constexpr float kWellWidth = 380;
constexpr float kColumnTextWidth = kWellWidth - 36;
constexpr float kColumnX = 72 + kWellWidth / 2;
constexpr float kComparisonWidth = 2 * (kColumnX + kWellWidth / 2 + 24);
constexpr float kTallestComparison = 580;
constexpr float kPictureSide = 200;
constexpr float kAnswerRowHeight = 84;
constexpr float kHintRowHeight = 30;

constexpr float kBandWidth = 1500;
constexpr float kBandTextWidth = 960;
constexpr float kHeadlinePopScale = 0.86f;
constexpr float kHeadlinePopSeconds = 0.22f;

struct GlossaryEntry {
  std::string_view icon;
  std::string_view term_key;
  std::string_view text_key;
};

constexpr auto kGlossary = std::to_array<GlossaryEntry>({
    {"Sprite/UI/Status/Stun", "System_Manager_37", "System_Manager_38"},
    {"Sprite/UI/Status/Freezing", "System_Manager_41", "System_Manager_42"},
    {"Sprite/UI/Status/Bleeding", "System_Manager_29", "System_Manager_30"},
    {"Sprite/UI/Status/Poison", "System_Manager_33", "System_Manager_34"},
    {"Sprite/UI/Status/Fire", "System_Manager_43", "System_Manager_44"},
    {"Sprite/UI/Status/Elec", "System_Manager_51", "System_Manager_52"},
    {"Sprite/UI/Status/Push", "Glossary_Push", "Glossary_PushText"},
    {"Sprite/UI/Status/Tired", "Glossary_Tired", "Glossary_TiredText"},
});

/// Returns the two buttons.
std::vector<Node*> AddAnswerButtons(Node& window, float y, const AnswerHandler& on_answer, std::string_view yes_key,
                                    std::string_view no_key) {
  constexpr Vec2 kSize{220, 58};
  Button& no = ui::AddButton(window, "Btn_No", {.at = {-124, y}, .size = kSize, .key = no_key, .font_size = 24});
  Button& yes =
      ui::AddButton(window, "Btn_Yes",
                    {.at = {124, y}, .size = kSize, .style = ButtonStyle::Primary, .key = yes_key, .font_size = 24});
  no.on_tap = [on_answer] { on_answer(false); };
  yes.on_tap = [on_answer] { on_answer(true); };
  return {&no, &yes};
}

Text& AddTapHint(Node& parent) {
  return ui::AddText(parent, "Txt_Hint", {.key = "Shell_TapToContinue", .style = ui::kTag, .color = ui::kDim});
}

/// A picture before slowly turning rays.
Image& AddRadiantPicture(Node& parent, Vec2 at, float side, Color light) {
  ui::AddGlow(parent, "Glow", at, Vec2{side, side} * 1.6f, light.WithAlpha(0.5f));
  ui::AddImage(parent, "Rays",
               {.at = at, .size = Vec2{side, side} * 1.5f, .sprite = ui::art::kRays, .color = light.WithAlpha(0.45f)})
      .Attach<Rotation_Cntr>(24.0f);
  return ui::AddImage(parent, "Img_Picture", {.at = at, .size = {side, side}});
}

/// Gives a text the height that it needs at that width, within limits.
float FitHeight(Text& text, float width, float least, float most) {
  text.size = {width, 0};
  text.size.y = std::clamp(text.Measure().y + 4, least, most);
  return text.size.y;
}

}  // namespace

DialogWindow::DialogWindow(Scene& scene, std::string name, AnswerHandler on_answer)
    : Window(scene, std::move(name), {.size = {kDialogWidth, 0}}),
      showpiece_(ui::AddGroup(*this, "Showpiece")),
      message_(ui::AddText(*this, "Txt_Message", {.style = ui::kHeading})),

      footer_height_(on_answer ? kAnswerRowHeight : kHintRowHeight) {
  showpiece_.SetSiblingIndex(2);  // Its rays pass behind the title.
  if (on_answer) {
    footer_ = AddAnswerButtons(*this, 0, on_answer, "Shell_Yes", "Shell_No");
    yes_ = dynamic_cast<ui::PushButton*>(footer_.back());
    return;
  }
  footer_ = {&AddTapHint(*this)};
  // A message leaves the taps to the touch lock.
  shade().blocks_taps = false;
}

void DialogWindow::Open(std::string_view message, bool twinkle, Price price) {
  showpiece_.Hide();
  ShowPrice(price);
  Arrange(message, twinkle);
}

// The window covers the button that showed the price, so the answer that pays shows it again.
void DialogWindow::ShowPrice(Price price) {
  if (yes_) yes_->SetPrice(price.currency, price.amount);
}

void DialogWindow::Open(const PictureDialog& dialog) {
  if (!picture_) {
    picture_ = &AddRadiantPicture(showpiece_, {}, kPictureSide, ui::kGold);
    star_ = &ui::AddTierStar(showpiece_, "Star", {.at = {92, -76}, .size = 44});
  }
  picture_->SetSprite(dialog.sprite);
  star_->SetTier(dialog.star_count);
  showpiece_.Show();
  ShowPrice(dialog.price);
  SetTitle(dialog.title);
  Arrange(dialog.message, dialog.twinkle);
}

void DialogWindow::Arrange(std::string_view message, bool twinkle) {
  constexpr float kMargin = 36;
  message_.SetText(message);
  SetTwinkleGold(message_, twinkle);

  const float above = showpiece_.visible() ? kPictureSide + 62 : kMargin;
  // The footer has its own row inside the window, so that the hint to tap never covers what lies behind.
  const bool footer_shown = footer_.front()->visible();
  const float below = footer_shown ? footer_height_ + 22 : kMargin;
  const float text =
      FitHeight(message_, kDialogTextWidth, showpiece_.visible() ? 44 : 90, kTallestDialog - above - below);
  const float top = (above + text + below) / 2;
  Resize({kDialogWidth, 2 * top});
  showpiece_.position.y = top - 48 - kPictureSide / 2;
  message_.position.y = top - above - text / 2;
  for (Node* piece : footer_) piece->position.y = -top + 14 + footer_height_ / 2;
  Show();
}

TitleBand::TitleBand(Scene& scene, std::string name)
    : Node(scene, std::move(name)),
      band_(ui::AddImage(*this, "Band", {.sprite = "Sprite/UI/Kit/Banner", .fit = Fit::Stretch})),
      top_rule_(ui::AddImage(*this, "Rule", {.size = {1200, 3}, .sprite = "Sprite/UI/Kit/Rule", .fit = Fit::Stretch})),
      bottom_rule_(
          ui::AddImage(*this, "Rule", {.size = {1200, 3}, .sprite = "Sprite/UI/Kit/Rule", .fit = Fit::Stretch})),
      title_(ui::AddText(*this, "Txt_Title",
                         {.size = {kBandTextWidth, 84}, .style = ui::kDisplay, .color = ui::kGold, .font_size = 56})),
      message_(ui::AddText(*this, "Txt_Message", {.style = ui::kOnArt, .font_size = 26})),
      hint_(AddTapHint(*this)) {
  band_.stretch.x = 1;
  Hide();
}

void TitleBand::Open(std::string_view title, std::string_view message, bool tap_hint) {
  constexpr float kMargin = 22;
  // The hint to tap has a row of its own at the foot of the band: below it, it would lie on the busy map.
  constexpr float kHintRow = 30;
  title_.SetText(title);
  message_.SetText(message);
  const float text = message.empty() ? 0 : FitHeight(message_, kBandTextWidth, 40, 360);
  const float hint_row = tap_hint ? kHintRow : 0;
  const float top = (title_.size.y + text + hint_row) / 2 + kMargin;
  band_.size = {kBandWidth, 2 * top};
  top_rule_.position.y = top;
  bottom_rule_.position.y = -top;
  title_.position.y = top - kMargin - title_.size.y / 2 + (message.empty() ? 0 : 6);
  message_.position.y = -top + kMargin + hint_row + text / 2;
  hint_.position.y = -top + (kMargin + hint_row) / 2;
  hint_.SetVisible(tap_hint);
  Show();
  // The headline pops by its size alone: faded in as windows are, it would be lost on the band for a moment.
  tween::Kill(title_);
  title_.scale = {kHeadlinePopScale, kHeadlinePopScale};
  tween::ScaleTo(title_, 1, kHeadlinePopSeconds).SetEase(Ease::OutBack).RealTime();
}

// It stands high, clear of a phone's keyboard.
InputWindow::InputWindow(Scene& scene, std::string name, const AnswerHandler& on_answer)
    : Window(scene, std::move(name), {.at = {0, 110}, .size = {kDialogWidth, 350}}),
      prompt_(
          ui::AddText(*this, "Txt_Message", {.at = {0, 100}, .size = {kDialogTextWidth, 100}, .style = ui::kValue})),
      field_(Add<TextField>("InputField", "Sprite/UI/Kit/Slot", ui::kHeading)),
      length_(
          ui::AddText(*this, "Txt_Length", {.at = {0, -60}, .size = {kDialogTextWidth, 30}, .style = ui::kCaption})) {
  field_.position.y = -6;
  field_.size = {kDialogTextWidth - 40, 60};
  field_.on_submit = [on_answer] { on_answer(true); };
  field_.on_change = [this] { ShowLength(true); };
  AddAnswerButtons(*this, -118, on_answer, "Shell_Ok", "Shell_Cancel");
}

void InputWindow::ShowLength(bool edited) {
  const int most = field_.max_length;
  length_.SetVisible(counts_letters_ && most > 0);
  bool cut = field_.was_cut();
  // A name that the limit cut as it opened is kept whole while it is left as it is: only the first edit leaves the
  // rest out, and says so.
  if (opened_cut_) cut = field_.text() != opened_with_ && std::exchange(opened_cut_, false);
  if (cut) {
    length_.SetText(Lang_Manager_Cntr(services().translations).Format("Shell_NameCut", most));
    length_.color = ui::kGold;
    return;
  }
  length_.SetText(Format("{0}/{1}", DecodeUtf8(field_.text()).size(), most));
  // A full field that refuses what is typed answers in gold, so that the refusal is seen.
  length_.color = edited && field_.was_cut() ? ui::kGold : ui::kDim;
}

void InputWindow::Open(std::string_view prompt, bool counts_letters) {
  counts_letters_ = counts_letters;
  opened_with_ = field_.text();
  opened_cut_ = field_.was_cut();
  ShowLength(false);
  prompt_.SetText(prompt);
  Show();
  field_.Focus();
}

TipWindow::TipWindow(Scene& scene, std::string name, Action on_close)
    : Window(scene, std::move(name), {.size = {920, 420}}) {
  Node& well = ui::AddPanel(*this, "Well", {.at = {-298, 22}, .size = {256, 256}, .style = PanelStyle::Slot});
  picture_ = &AddRadiantPicture(well, {}, 164, ui::kTeal);
  message_ = &ui::AddText(*this, "Txt_Message",
                          {.at = {-140, 22}, .size = {564, 256}, .style = ui::kHeading, .align = Align::Left});
  number_ = &ui::AddText(*this, "Txt_Page", {.at = {-298, -152}, .style = ui::kCaption});
  ui::AddButton(*this, "Btn_Ok",
                {.at = {306, -154},
                 .size = {240, 58},
                 .style = ButtonStyle::Primary,
                 .key = "Shell_GotIt",
                 .font_size = 24,
                 .on_tap = std::move(on_close)});
}

void TipWindow::Open(TipTopic topic, const TipPage& page) {
  const Lang_Manager_Cntr lang(services().translations);
  const std::span<const TipPage> pages = TipPages(topic);
  SetTitle(lang.getText(page.heading_key));
  picture_->SetSprite(page.picture);
  message_->SetText(page.Message(lang));
  number_->SetText(lang.Format("Shell_Tip", &page - pages.data() + 1, pages.size()));
  Show();
}

// It opens from the options and covers them.
GlossaryWindow::GlossaryWindow(Scene& scene, std::string name)
    : Window(
          scene, std::move(name),
          {.at = kOptionWindowAt, .size = kOptionWindowSize, .key = "Glossary_Title", .on_close = [this] { Hide(); }}) {
  constexpr ui::Grid kRows{.first = {-262, 176}, .step = {524, 126}, .columns = 2};
  int index = 0;
  for (const GlossaryEntry& entry : kGlossary) {
    const Vec2 at = kRows.At(index++);
    Node& row = ui::AddPanel(*this, "Term_" + std::to_string(index),
                             {.at = at, .size = {512, 116}, .style = PanelStyle::Inset});
    ui::AddImage(row, "Img", {.at = {-202, 0}, .size = {76, 76}, .sprite = entry.icon});
    ui::AddText(
        row, "Txt_Term",
        {.at = {-148, 32}, .key = entry.term_key, .style = ui::kValue, .align = Align::Left, .color = ui::kGold});
    ui::AddText(row, "Txt_Desc",
                {.at = {-148, -18},
                 .size = {392, 66},
                 .key = entry.text_key,
                 .align = Align::Left,
                 .vertical_align = VerticalAlign::Top});
  }
}

ComparisonWindow::ComparisonWindow(Scene& scene, std::string name)
    // Level with the middle of the event screen's panel, over which it opens.
    : Window(scene, std::move(name), {.at = {0, -54}, .size = {kComparisonWidth, 0}, .on_close = [this] { Hide(); }}),
      left_(AddColumn("Left", -kColumnX)),
      right_(AddColumn("Right", kColumnX)),
      picture_(ui::AddImage(*this, "Img_Picture", {.size = {120, 120}})),
      arrow_(ui::AddImage(*this, "Img_Arrow", {.size = {52, 52}, .sprite = ui::art::kNext, .color = ui::kGood})) {}

ComparisonWindow::Column ComparisonWindow::AddColumn(std::string name, float x) {
  Image& well =
      ui::AddPanel(*this, std::move(name), {.at = {x, 0}, .size = {kWellWidth, 0}, .style = PanelStyle::Inset});
  return {
      &well,
      &ui::AddImage(well, "Rule", {.size = {kWellWidth - 32, 2}, .sprite = "Sprite/UI/Kit/Rule", .fit = Fit::Stretch}),
      &ui::AddText(well, "Txt_Heading", {.size = {kColumnTextWidth, 40}, .style = ui::kHeading}),
      &ui::AddText(well, "Txt_Desc", {.style = ui::kValue, .vertical_align = VerticalAlign::Top})};
}

void ComparisonWindow::Open(std::string_view title, const ComparisonColumn& left, const ComparisonColumn& right,
                            std::string_view sprite) {
  SetTitle(title);
  left_.title->SetText(left.Title);
  left_.description->SetText(left.Desc);
  right_.title->SetText(right.Title);
  right_.description->SetText(right.Desc);
  picture_.SetSprite(sprite);
  Arrange();
  Show();
}

void ComparisonWindow::Arrange() {
  // Above the well: the title's room; in it, the heading and its rule over the text.
  constexpr float kAbove = 52;
  constexpr float kBelow = 28;
  constexpr float kHeadingRoom = 70;
  constexpr float kTextMargin = 22;
  // The picture and the arrow between the wells need this much.
  constexpr float kLeastWell = 260;
  constexpr float kTallestText = kTallestComparison - kAbove - kBelow - kHeadingRoom - kTextMargin;

  float text = 0;
  for (const Column& column : {left_, right_}) {
    text = std::max(text, FitHeight(*column.description, kColumnTextWidth, 0, kTallestText));
  }
  const float well = std::max(kHeadingRoom + text + kTextMargin, kLeastWell);
  Resize({kComparisonWidth, kAbove + well + kBelow});
  const float well_y = (kBelow - kAbove) / 2;
  for (const Column& column : {left_, right_}) {
    column.well->size.y = well;
    column.well->position.y = well_y;
    column.title->position.y = well / 2 - 32;
    column.rule->position.y = well / 2 - 58;
    column.description->size.y = text;
    column.description->position.y = well / 2 - kHeadingRoom - text / 2;
  }
  picture_.position.y = well_y + 44;
  arrow_.position.y = well_y - 62;
}

}  // namespace tormalune

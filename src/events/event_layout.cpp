/*
 * Builds the event screen once, with all its alternative panels, and returns pointers to the parts
 * that are filled in later. `BuildEventScreen` adds the backdrop, portrait, descriptions, choice
 * panels and foot buttons in turn. The screen, the descriptions, the choice panels and the renew
 * button start hidden. Taps come back through the callbacks in `EventScreenTaps` with a number,
 * which counts from 1 for choices, cards and pictures. After some entries of a panel are hidden,
 * `CloseRanks` moves the others together.
 */
#include "events/event_layout.h"

#include <algorithm>

#include "shell/ui/backdrop.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

using ui::PanelStyle;
using NumberedTap = std::function<void(int)>;

// The rows of the screen are laid out to this width, and `CloseRanks` recognises a column of
// choices by it.
constexpr float kContentWidth = 1076;
constexpr float kStoryRowY = 86;
constexpr float kPortraitSide = 272;
// As tall as the portrait beside it. The widths 272 and 790 leave 14 of the 1076 as a gap between
// them.
constexpr Vec2 kDescriptionSize{790, kPortraitSide};
// The middle of the two panels of stacked choices; the three card panels use `kCardsY`.
constexpr float kChoicesY = -196;
constexpr float kCardsY = -163;
constexpr float kCardHeight = 198;
constexpr float kFootY = -302;
constexpr float kGap = 12;

// The callback and the number are copied into the action, so it does not depend on the caller's
// `EventScreenTaps` staying alive.
Action Numbered(const NumberedTap& tap, int number) {
  return [tap, number] { tap(number); };
}

std::string SelectName(int number) { return "Btn_Select_" + std::to_string(number); }

/// Dims all below the status bar, so that the coins can be read, and leaves only the cog at its end to be tapped.
void AddBackdrop(Node& screen) {
  constexpr float kCogWidth = 66;
  auto& shade = screen.Add<ColorFill>("Shade", ui::kEdge.WithAlpha(0.66f));
  // Moved down by half the bar's height and shortened by all of it, so the shade keeps the
  // canvas's lower edge and ends where the bar begins.
  shade.position.y = -ui::kTopBarHeight / 2;
  shade.size = kCanvasSize - Vec2{0, ui::kTopBarHeight};
  shade.stretch = {1, 1};
  shade.blocks_taps = true;

  // Takes the taps meant for the bar without drawing over it. It is 66 narrower than the canvas
  // and shifted left by 33, so it starts at the left edge and stops 66 short of the right one.
  Node& bar_cover = ui::AddGroup(screen, "Bar_Cover",
                                 {.at = {-kCogWidth / 2, (kCanvasSize.y - ui::kTopBarHeight) / 2},
                                  .size = {kCanvasSize.x - kCogWidth, ui::kTopBarHeight},
                                  .anchor = ui::kTop});
  bar_cover.stretch.x = 1;
  bar_cover.blocks_taps = true;

  // Leaves 22 on each side of the content. It reaches from 244 down to -352, which takes in the
  // story row, whose top is at 222, and the foot buttons.
  ui::AddPanel(screen, "Panel", {.at = {0, -54}, .size = {kContentWidth + 44, 596}});
}

void AddPortrait(Node& screen, EventScreenLayout& layout) {
  constexpr Vec2 kFrameSize{kPortraitSide, kPortraitSide};
  constexpr Vec2 kWindowSize = kFrameSize - Vec2{8, 8};
  // Flush with the left edge of the content: the centre is at -402 and half the side is 136, which
  // makes -538, half of 1076.
  Node& frame = ui::AddGroup(screen, "Img_Left", {.at = {(kPortraitSide - kContentWidth) / 2, kStoryRowY}});
  Node& mask = ui::AddGroup(frame, "Mask", {.size = kWindowSize});
  // The glow is 1.4 times the frame and would spill over the rim if the mask did not clip it.
  mask.clips_children = true;
  ui::AddWall(mask, {.size = kWindowSize});
  ui::AddGlow(mask, "Light", {0, 10}, kFrameSize * 1.4f, ui::kTorch.WithAlpha(0.6f));
  layout.portrait = &ui::AddImage(mask, "Img", {.size = kWindowSize});
  // Hangs from the frame and not from the mask, since it is larger than the window and would lose
  // its edges there.
  ui::AddImage(frame, "Rim", {.size = kFrameSize + Vec2{8, 8}, .sprite = "Sprite/UI/Icon/Event/Frame"});
  layout.portrait_frame = &frame;
}

/// The artifacts of a trade in a row: "a + b > c".
std::vector<Image*> AddTradePictures(Node& panel, int count, const NumberedTap& tap) {
  constexpr float kPitch = 150;
  constexpr float kRowY = -82;
  std::vector<Image*> pictures;
  for (int index = 0; index < count; ++index) {
    const Vec2 at{ui::Spaced(index, count, kPitch), kRowY};
    // The last picture is the result, so the arrow goes before it and a plus before the ones
    // between. With three pictures the signs are none, plus, arrow; with two there is only the
    // arrow.
    const bool is_result = index == count - 1;
    if (index > 0) {
      // Half a pitch back from its tile, which is the middle between two neighbours.
      ui::AddImage(panel, "Sign",
                   {.at = at - Vec2{kPitch / 2, 0},
                    .size = {32, 32},
                    .sprite = is_result ? ui::art::kNext : ui::art::kPlus,
                    .color = ui::kGold});
    }
    if (is_result) ui::AddGlow(panel, "Glow", at, {190, 150}, ui::kGold.WithAlpha(0.55f));
    ui::AddPanel(panel, "Tile", {.at = at, .size = {88, 88}, .style = PanelStyle::Card});
    Button& picture = ui::AddTapArea(panel, "Img_" + std::to_string(index + 1), {.at = at, .size = {80, 80}},
                                     Numbered(tap, index + 1));
    pictures.push_back(&picture);
  }
  return pictures;
}

EventDescription AddDescription(Node& screen, int type, const NumberedTap& tap) {
  constexpr float kMargin = 26;
  // From 2 on, `type` is also the number of pictures in the row; type 1 is text alone.
  const bool pictured = type > 1;
  Node& panel = ui::AddPanel(screen, "Desc_Type_" + std::to_string(type),
                             {.at = {(kContentWidth - kDescriptionSize.x) / 2, kStoryRowY},
                              .size = kDescriptionSize,
                              .style = PanelStyle::Inset});
  panel.Hide();
  TextStyle style = ui::kHeading;
  style.line_height = 1.4f;
  // With pictures the text is raised and cut to 158, so it spans 126 to -32. The tiles below it
  // start at -38, so the two stay 6 apart.
  Text& story = ui::AddText(panel, "Txt",
                            {.at = {kMargin - kDescriptionSize.x / 2, pictured ? 47.0f : 0.0f},
                             .size = {kDescriptionSize.x - 2 * kMargin, pictured ? 158.0f : 244.0f},
                             .style = style,
                             .align = Align::Left});
  return {&panel, &story, pictured ? AddTradePictures(panel, type, tap) : std::vector<Image*>()};
}

std::vector<EventChoiceButton> AddChoices(Node& panel, int count, float height, const NumberedTap& tap) {
  std::vector<EventChoiceButton> choices;
  for (int index = 0; index < count; ++index) {
    // The sign is turned because y grows upwards and choice 1 belongs on top. Three rows of 78
    // with two gaps of 12 take 258, and four of 56 with three gaps take 260, so both panels fill
    // the same space.
    Button& button = ui::AddPanelButton(panel, SelectName(index + 1),
                                        {.at = {0, -ui::Spaced(index, count, height + kGap)},
                                         .size = {kContentWidth, height},
                                         .style = PanelStyle::Card},
                                        Numbered(tap, index + 1));
    ui::AddImage(button, "Mark",
                 {.at = {40 - kContentWidth / 2, 0}, .size = {30, 30}, .sprite = ui::art::kNext, .color = ui::kGold});
    Text& caption = ui::AddText(button, "Txt_Desc",
                                {.at = {74 - kContentWidth / 2, 0},
                                 .size = {kContentWidth - 100, height - 8},
                                 .style = ui::kOnArt,
                                 .align = Align::Left,
                                 .font_size = 24});
    choices.push_back({&button, &caption});
  }
  return choices;
}

/// One of `count` cards that share the panel's width.
ui::PanelSpec CardSpec(int index, int count) {
  // One gap is added to the width because the last card has none after it. Four cards get a pitch
  // of 272 and a width of 260, and 4 times 260 plus three gaps of 12 is 1076 again.
  const float pitch = (kContentWidth + kGap) / static_cast<float>(count);
  return {.at = {ui::Spaced(index, count, pitch), 0}, .size = {pitch - kGap, kCardHeight}, .style = PanelStyle::Card};
}

// The button's width is taken from the card, so the card must have its size before this is called.
ui::PushButton& AddCardButton(Node& card, std::string_view icon, Action on_tap) {
  return ui::AddButton(card, "Btn",
                       {.at = {0, -64},
                        .size = {card.size.x - 20, 58},
                        .style = ui::ButtonStyle::Primary,
                        .icon = icon,
                        .on_tap = std::move(on_tap)});
}

EventGoodsSlot AddGoodsSlot(Node& panel, int index, const EventScreenTaps& taps) {
  ui::PanelSpec spec = CardSpec(index, kGoodsSlotCount);
  // The shelf is the card's neighbour and not its child, so an empty place is still to be seen
  // when the card is hidden.
  ui::AddPanel(panel, "Shelf", {.at = spec.at, .size = spec.size, .style = PanelStyle::Inset});
  Node& card = ui::AddPanel(panel, SelectName(index + 1), spec);
  return {
      .card = &card,
      .picture = &ui::AddItemFrame(card, "Img_Weapon",
                                   {.at = {0, 29}, .size = 118, .on_tap = Numbered(taps.inspect, index + 1)}),
      .star = &ui::AddTierStar(card, "Img_Star", {.at = {-50, 74}, .size = 38}),
      .price = &AddCardButton(card, ui::art::kDungeonCoin, Numbered(taps.choose, index + 1)),
  };
}

Image& AddBadge(Node& parent, std::string name, Vec2 at, float width = 68) {
  return ui::AddPanel(parent, std::move(name), {.at = at, .size = {width, 28}, .style = PanelStyle::Pill});
}

/// The mark that a tap on the card explains the skill: a round button of its own look, as the card is one.
void AddInfoMark(Node& parent, Vec2 at) {
  constexpr float kSide = 36;
  Image& disc = ui::AddPanel(parent, "Img_Info", {.at = at, .size = {kSide, kSide}, .style = PanelStyle::Pill});
  ui::AddImage(disc, "Img", {.size = {22, 22}, .sprite = ui::art::kInfo, .color = ui::kCream});
}

/// A long skill name shrinks, and takes two lines between the picture and the button where one is not enough.
constexpr TextStyle kSkillNameStyle{
    .size = ui::kBody.size, .color = ui::kBody.color, .min_size = 15, .line_height = 1.1f};

EventSkillCard AddSkillCard(Node& panel, int index, const EventScreenTaps& taps) {
  // A tap on the card itself inspects the skill and the button on it chooses, both with the same
  // number.
  Node& card = ui::AddPanelButton(panel, SelectName(index + 1), CardSpec(index, kSkillSlotCount),
                                  Numbered(taps.inspect, index + 1));
  // The picture keeps clear of the card's top edge; the level and the mark stand beside it, the uses below the mark.
  Node& mask = ui::AddGroup(card, "Mask", {.at = {0, 40}});
  Image& picture = ui::AddImage(mask, "Img", {.size = {80, 80}});
  AddInfoMark(mask, {72, 22});
  Image& uses = AddBadge(mask, "Img_SkillCount", {70, -24}, 58);
  Image& level = AddBadge(mask, "BG_LV", {-68, 22}, 56);
  return {
      .card = &card,
      .picture = &picture,
      .uses_badge = &uses,
      .uses = &ui::AddText(uses, "Txt_Value", {.style = ui::kTag}),
      .level = &ui::AddText(level, "Txt", {.style = ui::kTag, .color = ui::kGold}),
      .name =
          &ui::AddText(card, "Txt_Name", {.at = {0, -19}, .size = {card.size.x - 16, 32}, .style = kSkillNameStyle}),
      .choose = &AddCardButton(card, {}, Numbered(taps.choose, index + 1)),
  };
}

EventUnitCard AddUnitCard(Node& panel, int index, const NumberedTap& tap) {
  // This card has no button of its own: the whole of it is one tap area, for which `AddPanels`
  // passes `taps.inspect`.
  Node& card = ui::AddPanelButton(panel, SelectName(index + 1), CardSpec(index, kPartySize), Numbered(tap, index + 1));
  Node& mask = ui::AddGroup(card, "Mask");
  constexpr Vec2 kPortraitAt{-88, 0};
  constexpr float kColumnX = 82;
  ui::AddPanel(mask, "Well", {.at = kPortraitAt, .size = {154, 154}, .style = PanelStyle::Slot});
  ui::AddGlow(mask, "Light", kPortraitAt, {150, 150}, ui::kTeal.WithAlpha(0.45f));
  // Made ahead of the returned value because its label and its number are both hung from it.
  ui::ProgressBar& stress =
      ui::AddBar(mask, "Slider_Stress", {.at = {kColumnX, -50}, .size = {162, 28}, .color = ui::BarColor::Violet});
  ui::AddText(stress, "Txt_Name", {.at = {-72, 0}, .key = "Menu_Manager_104", .style = ui::kTag, .align = Align::Left});
  return {
      .card = &card,
      .portrait = &ui::AddImage(mask, "Img", {.at = kPortraitAt, .size = {146, 146}}),
      .hp = &ui::AddBar(mask, "Slider_HP", {.at = {kColumnX, -16}, .size = {162, 28}}),
      .stress = &stress,
      .stress_value = &ui::AddText(stress, "Txt_Value", {.at = {72, 0}, .style = ui::kTag, .align = Align::Right}),
      .name = &ui::AddText(card, "Txt_Name", {.at = {kColumnX, 44}, .size = {166, 76}, .style = ui::kValue}),
  };
}

void AddPanels(Node& screen, const EventScreenTaps& taps, EventScreenLayout& layout) {
  for (int type = 1; Node * &panel : layout.panels) {
    // Must be read before the next line, which counts `type` up while it builds the name.
    const float y = type <= 2 ? kChoicesY : kCardsY;
    panel = &ui::AddGroup(screen, "Event_Type_" + std::to_string(type++), {.at = {0, y}});
    panel->Hide();
  }
  // The order of `panels` gives each its meaning, and the binding needs exactly five of them: one
  // more or less does not compile until this line is changed.
  auto& [three, four, goods, skills, units] = layout.panels;
  layout.three_choices = AddChoices(*three, 3, 78, taps.choose);
  layout.four_choices = AddChoices(*four, 4, 56, taps.choose);
  for (int index = 0; auto& slot : layout.goods) slot = AddGoodsSlot(*goods, index++, taps);
  for (int index = 0; auto& card : layout.skills) card = AddSkillCard(*skills, index++, taps);
  for (int index = 0; auto& card : layout.units) card = AddUnitCard(*units, index++, taps.inspect);
}

}  // namespace

EventScreenLayout BuildEventScreen(Scene& scene, const EventScreenTaps& taps) {
  // Starts with null pointers that the calls below fill in. They point at nodes owned by the
  // scene's tree, so the layout must not be used after those nodes are destroyed.
  EventScreenLayout layout{};
  Node& screen = ui::AddCanvas(scene, "Canvas_Event", ui::Layer::Screen).Add("Screen_Event");
  layout.screen = &screen;
  screen.Hide();
  // Comes first so that all that follows stands over the shade and the panel.
  AddBackdrop(screen);
  AddPortrait(screen, layout);
  for (int type = 1; auto& description : layout.descriptions)
    description = AddDescription(screen, type++, taps.picture);
  AddPanels(screen, taps, layout);

  // Its right edge meets that of the content, at 538. The renew button starts at the left edge and
  // ends at -6, so the two never overlap.
  layout.leave = &ui::AddButton(screen, "Btn",
                                {.at = {kContentWidth / 2 - 176, kFootY},
                                 .size = {352, 58},
                                 .key = "Shell_Close",
                                 .on_tap = Numbered(taps.choose, kLeaveButton)});
  layout.renew = &ui::AddButton(screen, "Btn_2",
                                {.at = {266 - kContentWidth / 2, kFootY},
                                 .size = {532, 58},
                                 .style = ui::ButtonStyle::Action,
                                 .icon = "Sprite/UI/Icon/btn_icon_refresh",
                                 .on_tap = Numbered(taps.choose, kRenewButton)});
  layout.renew->Hide();
  return layout;
}

// The panel needs at least one child, and all its children must be entries of one size, as the
// first one's size sets the pitch. The goods panel does not fit this, since its shelves are
// children as well and would be counted as entries.
void CloseRanks(Node& panel) {
  const Vec2 size = panel.Child(0).size;
  // An exact comparison is enough, because choices are given `kContentWidth` itself.
  const bool is_column = size.x == kContentWidth;
  const Vec2 pitch = is_column ? Vec2{0, -size.y - kGap} : Vec2{size.x + kGap, 0};
  const auto shown = std::ranges::count_if(panel.children(), [](const auto& child) { return child->visible(); });
  for (int index = 0; const auto& child : panel.children()) {
    // Only visible children use up an index. With the second of three choices hidden, the first
    // and third get 0 and 1 of 2 and end up 78 + 12 = 90 apart. The whole position is replaced, so
    // an offset set elsewhere is lost.
    if (child->visible()) child->position = pitch * ui::Spaced(index++, static_cast<int>(shown), 1);
  }
}

}  // namespace tormalune

/*
 * Builds the status canvas and hands back pointers to the nodes that change later. The top bar
 * carries the counters over their pills, the artifact slots in wings to the left and right, and
 * the view and option buttons; the aim hint is a separate plate on the canvas. FitArtifactShelves
 * later resizes the panels behind the wings from the number of slots held, using the same start
 * and pitch by which the slots were placed.
 */
#include "stage/status_layout.h"

#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr float kCounterHeight = 58;
constexpr float kPillHeight = 36;
constexpr float kIconSize = 42;
constexpr float kKeyWidth = 80;

constexpr float kSlotSize = ui::kThumbSide;
constexpr float kSlotPitch = kSlotSize + 2;
/// A damaged profile may hold counts of ten digits, which shrink to one line of their box rather than wrap.
constexpr TextStyle kCountStyle = ui::OneLine(ui::kOnArt, 6);

/// The artifacts hang in two wings, which leave the middle to the floor's flag and the battle clock.
constexpr int kSlotsPerWing = 9;
/// How far a wing's shelf reaches round its slots.
constexpr float kShelfMargin = 8;

/// A stretch of the bar, from the left edge of the canvas.
struct BarSpan {
  float left;
  float width;
  Vec2 anchor;

  // Positions count from the middle of the canvas, so half its width is taken off: the coin span
  // of 18 and 150 has its centre 93 from the left edge.
  Vec2 Centre() const { return {left + width / 2 - kCanvasSize.x / 2, 0}; }
};

// Neighbouring spans are 20 apart: the coins end at 168 and the steps begin at 188, the keys run
// from 438 to 938 and the bag starts at 958. Widening one means moving those after it.
constexpr BarSpan kCoinSpan{18, 150, ui::kLeft};
constexpr BarSpan kWalkSpan{188, 230, ui::kLeft};
constexpr BarSpan kKeysSpan{438, 500, {}};
constexpr BarSpan kBagSpan{958, 160, ui::kRight};

void AddPill(Node& bar, BarSpan span) {
  ui::AddPanel(
      bar, "Pill",
      {.at = span.Centre(), .size = {span.width, kPillHeight}, .style = ui::PanelStyle::Pill, .anchor = span.anchor});
}

StatusCounter AddCounter(Node& bar, std::string name, BarSpan span, std::string_view sprite, IconPulse pulse) {
  Button& button = ui::AddTapArea(bar, std::move(name),
                                  {.at = span.Centre(), .size = {span.width, kCounterHeight}, .anchor = span.anchor});
  // The box is enlarged so that the icon measures 42 at rest. For the coins 42 / 0.7 gives 60, the
  // size at the peak of 1; for the other counters 42 / 0.6 gives 70, which swells to 63.
  const float icon_box = kIconSize / pulse.rest;
  Image& icon =
      ui::AddImage(button, "Img", {.at = {17 - span.width / 2, 0}, .size = {icon_box, icon_box}, .sprite = sprite});
  icon.scale = {pulse.rest, pulse.rest};
  Text& amount =
      ui::AddText(button, "Txt", {.at = {14, 0}, .size = {span.width - 40, kPillHeight}, .style = kCountStyle});
  return {&button, &icon, &amount};
}

void AddCounters(Node& bar, StatusLayout& layout) {
  for (const BarSpan span : {kCoinSpan, kWalkSpan, kKeysSpan, kBagSpan}) AddPill(bar, span);
  layout.walk_bar = &ui::AddBar(
      bar, "Walk_Bar", {.at = kWalkSpan.Centre(), .size = {kWalkSpan.width - 4, 32}, .color = ui::BarColor::Teal});
  layout.walk_bar->anchor = kWalkSpan.anchor;

  layout.coins = AddCounter(bar, "DungeonCoin", kCoinSpan, ui::art::kDungeonCoin, kCoinPulse);
  layout.walk = AddCounter(bar, "Walk", kWalkSpan, ui::art::kStep, kCounterPulse);
  // Six keys of 80 fit behind the margin of 12, as 12 + 480 stays within 500.
  BarSpan span{kKeysSpan.left + 12, kKeyWidth, kKeysSpan.anchor};
  // KeyCounter looks a key up at its value less one, so the keys have to come in order, starting
  // from the value 1.
  for (auto counter = layout.keys.begin(); const BoxKeyType key : AllOf<BoxKeyType>()) {
    *counter++ = AddCounter(bar, ToString(key), span, BoxKeyIconPath(key), kCounterPulse);
    span.left += kKeyWidth;
  }
  layout.bag = AddCounter(bar, "Artifact", kBagSpan, kArtifactBagIcon, kCounterPulse);
}

bool IsLeftWing(int wing) { return wing % 2 == 0; }

/// Where the first slot of a wing stands.
Vec2 WingStart(int wing) {
  // Wings 0 and 1 share the top row; 2 and 3 stand one pitch lower.
  return {IsLeftWing(wing) ? -608.0f : 128.0f, -60 - kSlotPitch * static_cast<float>(wing / 2)};
}

void AddArtifactBar(Node& bar, StatusLayout& layout) {
  Node& frames = bar.Add("Arti_Frames");
  Node& icons = bar.Add("Arti");
  constexpr int kWings = (Data_Manager_Cntr::Artifact_Max_Count + kSlotsPerWing - 1) / kSlotsPerWing;
  for (int wing = 0; wing < kWings; ++wing) {
    layout.shelves.push_back(&ui::AddPanel(frames, "Shelf_" + std::to_string(wing + 1),
                                           {.at = WingStart(wing),
                                            .size = {kSlotSize, kSlotSize + kShelfMargin},
                                            .style = ui::PanelStyle::Inset,
                                            .anchor = IsLeftWing(wing) ? ui::kLeft : ui::kRight}));
  }
  for (int index = 0; ArtifactBarSlot & slot : layout.artifacts) {
    // Index 10 is the second slot of wing 1. The index is raised only after the place is worked
    // out, so that slot is numbered 11.
    const int wing = index / kSlotsPerWing;
    const Vec2 at = WingStart(wing) + Vec2{kSlotPitch * static_cast<float>(index % kSlotsPerWing), 0};
    const Vec2 anchor = IsLeftWing(wing) ? ui::kLeft : ui::kRight;
    const std::string number = std::to_string(++index);

    slot.frame = &ui::AddImage(
        frames, "Frame_" + number,
        {.at = at, .size = {kSlotSize, kSlotSize}, .sprite = "Sprite/Map/Floor/ArtifactSlot", .anchor = anchor});
    const float box = kSlotSize / kArtifactPulse.rest;
    slot.icon = &ui::AddTapArea(icons, "Arti_" + number, {.at = at, .size = {box, box}, .anchor = anchor});
    slot.icon->scale = {kArtifactPulse.rest, kArtifactPulse.rest};
    slot.uses =
        &ui::AddText(*slot.icon, "Txt", {.at = {34, -20}, .style = ui::kTag, .align = Align::Right, .font_size = 25});
  }
}

AimHint AddAimHint(Node& canvas) {
  Image& plate = ui::AddPanel(
      canvas, "Aim_Hint", {.at = {0, -300}, .size = {680, 80}, .style = ui::PanelStyle::Slot, .anchor = ui::kBottom});
  plate.Hide();
  ui::AddText(plate, "Txt", {.at = {36, 14}, .size = {570, 34}, .key = "Stage_AimHint", .style = ui::kHeading});
  ui::AddText(plate, "Txt_Cancel",
              {.at = {36, -18}, .size = {570, 28}, .key = "Stage_AimCancel", .style = ui::kCaption});
  return {&plate, &ui::AddImage(plate, "Img", {.at = {-294, 0}, .size = {68, 68}})};
}

}  // namespace

StatusLayout BuildStatusScreen(Scene& scene) {
  StatusLayout layout{};
  Node& canvas = ui::AddCanvas(scene, "Canvas_Status", ui::Layer::Bar);
  layout.aim_hint = AddAimHint(canvas);
  Node& bar = ui::AddTopBar(canvas, "Screen_Status");
  layout.screen = &bar;
  AddCounters(bar, layout);
  AddArtifactBar(bar, layout);

  layout.view_button = &ui::AddButton(
      bar, "Btn_Screen", {.at = {530, 0}, .size = {72, 58}, .style = ui::ButtonStyle::Action, .anchor = ui::kRight});
  layout.view_icon =
      &ui::AddImage(*layout.view_button, "Img", {.at = {0, 3}, .size = {38, 38}, .sprite = kPartyViewIcon});
  layout.option_button = &ui::AddButton(
      bar, "Btn_Option", {.at = {604, 0}, .size = {60, 58}, .icon = ui::art::kCog, .anchor = ui::kRight});
  return layout;
}

void FitArtifactShelves(const StatusLayout& layout, int held) {
  for (int wing = 0; Image * shelf : layout.shelves) {
    // With 12 held, wing 0 gets 9 slots, wing 1 gets 3, and for wing 2 the -6 is raised to 0,
    // which hides the shelf.
    const int slots = std::clamp(held - wing * kSlotsPerWing, 0, kSlotsPerWing);
    shelf->SetVisible(slots > 0);
    const float width = kSlotPitch * static_cast<float>(slots - 1) + kSlotSize + kShelfMargin;
    shelf->size.x = width;
    // The shelf is placed by its centre, so it moves right by half of what it gained in width and
    // its left edge stays put. For 3 slots that is one pitch, the middle of the second slot.
    shelf->position.x = WingStart(wing).x + (width - kSlotSize - kShelfMargin) / 2;
    ++wing;
  }
}

}  // namespace tormalune

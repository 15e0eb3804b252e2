/*
 * Builds the gauge as a small tree of images and a text under one root, and repaints it from a
 * fighter's action points. Build has to come first, as Show writes through the pointers that it
 * fills in. Show keeps no state of its own: each call derives fill, colours and blinking from the
 * fighter's current numbers.
 */
#include "battle/view/action_point_gauge.h"

#include "battle/rules/fighter.h"
#include "platform/format.h"
#include "shell/behaviours.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr Color kRingColor = Color::Hex(0x4CC4FF);
constexpr Color kBoltColor = Color::Hex(0xC4F3FF);
constexpr Color kFillingBacking = Color::Bytes(100, 100, 100);
constexpr Color kFullBacking = Color::Bytes(255, 0, 0);

}  // namespace

ActionPointGauge ActionPointGauge::Build(Node& parent, float diameter, float text_size) {
  const Vec2 size{diameter, diameter};
  ActionPointGauge gauge;
  gauge.root = &ui::AddImage(parent, "Slider_Behavior", {.size = size, .sprite = "Sprite/Battle/GaugeDisc"});
  gauge.backing = &ui::AddImage(*gauge.root, "Img_BG", {.size = size * 0.6f, .sprite = ui::art::kDisc});
  // Kept apart from the colour, which Show replaces at each call.
  gauge.backing->opacity = 0.6f;
  gauge.ring = &ui::AddImage(*gauge.root, "Img_In", {.size = size, .sprite = "Sprite/Battle/GaugeRing"});
  gauge.ring->fill_mode = FillMode::Clockwise;
  gauge.bolt = &ui::AddImage(*gauge.root, "Img_Top", {.size = size, .sprite = "Sprite/Battle/GaugeBolt"});
  gauge.value = &ui::AddText(*gauge.root, "Txt_Value",
                             {.at = {diameter / 2 + 4, 0},
                              .style = ui::kOnArt,
                              .align = Align::Left,
                              .color = ui::kSky,
                              .font_size = text_size});
  return gauge;
}

void ActionPointGauge::Show(const Fighter& unit) const {
  const bool full = unit.Behavior >= unit.Max_Behavior;
  // The cap is set at size 20 whatever text_size is: 3 of 6 points read as a normal 3/ and a 6 of
  // size 20.
  value->SetText(Format("{0}/<size=20>{1}</size>", unit.Behavior, unit.Max_Behavior));
  // A unit at the cap has its ST emptied, so the ring is filled by hand there. Below the cap, ST
  // can overshoot kFullGauge by part of a tick's growth, hence the clamp.
  ring->fill = full ? 1 : std::clamp(unit.ST / kFullGauge, 0.0f, 1.0f);
  ring->color = full ? ui::kGold : kRingColor;
  backing->color = full ? kFullBacking : kFillingBacking;
  // Carries over the alpha that the bolt has now, so that a redraw changes its hue alone and does
  // not disturb a blink under way.
  bolt->color = (full ? ui::kGold : kBoltColor).WithAlpha(bolt->color.a);
  SetTwinkle(*bolt, full);
}

}  // namespace tormalune

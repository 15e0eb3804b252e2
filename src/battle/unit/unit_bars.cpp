/*
 * Draws a unit's bars, marks and intent, and sends its floating numbers and texts on their way.
 * Both update methods end in Draw, which refreshes HP, stress and action points together and
 * differs only in how its callers round HP. Numbers go straight to the battle's damage values,
 * while texts pass through a stack owned by this object. The unit is read anew at each call, so a
 * change to it shows only after the next update.
 */
#include "battle/unit/unit_bars.h"

#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "content/artifacts.h"
#include "content/lang_manager.h"
#include "core/data_manager.h"
#include "shell/behaviours.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr float kDropScale = 0.7f;
/// The HP bar holds this many digits; a longer text is drawn narrower.
constexpr float kHpDigits = 12;

ui::BarColor HpColor(const Fighter& unit) {
  // Leadership is tested before the side, so a leader gets gold whichever side it fights on.
  if (unit.Leader_YN) return ui::BarColor::Gold;
  return unit.IsPlayer() ? ui::BarColor::Green : ui::BarColor::Red;
}

}  // namespace

UnitBars::UnitBars(Unit_Cntr& unit)
    : unit_(unit), view_(UnitBarsLayout::Build(unit, unit.TeamNo)), texts_(unit.battle().damage_values()) {
  // The handler captures this object's address, so the object must stay in place for as long as
  // the touch area can be tapped.
  view_.touch_area->on_tap = [this] { unit_.UnitClick(); };
}

void UnitBars::UpdateUIFirst() {
  unit_.HP = std::min(unit_.HP, unit_.Max_HP);
  UIOnOff(true);
  view_.hp->SetColor(HpColor(unit_));
  // The first drawing rounds down and later ones round up, so 99.5 HP reads 99 here and 100 after
  // UpdateUI.
  Draw(FloorToInt(unit_.HP), FloorToInt(unit_.Max_HP));
}

// Rounding up keeps a unit with a fraction of HP left from reading 0: 0.4 shows as 1.
void UnitBars::UpdateUI() { Draw(CeilToInt(unit_.HP), CeilToInt(unit_.Max_HP)); }

void UnitBars::Draw(int hp, int max_hp) {
  // The bar takes the exact values; just the text uses the rounded ones.
  view_.hp->SetValue(unit_.HP, unit_.Max_HP);
  view_.hp_text->SetText(Format("{0}/{1}", hp, max_hp));
  // Twelve characters or fewer keep full width, and sixteen are squeezed to 12 / 16 = 0.75. The
  // slash counts too, and it keeps the length from being zero.
  view_.hp_text->scale.x = std::min(kHpDigits / static_cast<float>(view_.hp_text->text().size()), 1.0f);
  view_.stress->SetValue(unit_.Stress, Data_Manager_Cntr::Max_Stress);
  view_.action_points.Show(unit_);
}

void UnitBars::UIOnOff(bool on) { view_.canvas->SetVisible(on); }

void UnitBars::BlinkHp(bool on) { SetTwinkleBlack(view_.hp->filled(), on); }

void UnitBars::BlinkStress(bool on) { SetTwinkleBlack(view_.stress->filled(), on); }

bool UnitBars::IsTargetMarked() const { return view_.target_mark->visible(); }

void UnitBars::ShowTargetMark(bool shown) {
  view_.target_mark->SetVisible(shown);
  view_.target_ring->SetVisible(shown);
}

void UnitBars::ShowCursor(bool shown) { view_.cursor->SetVisible(shown); }

void UnitBars::ShowIntent(SkillCode code) {
  // The new code is stored and the old one compared in one step. An enemy's mind calls this on
  // each tick that it weighs a skill, and without the early return the icon would pop in again
  // each time.
  if (std::exchange(intent_, code) == code) return;
  view_.intent->SetVisible(code != SkillCode::None);
  // Hiding ends here, so no icon is looked up for None.
  if (code == SkillCode::None) return;
  view_.intent_icon->SetSprite(SkillIconPath(code));
  ui::PopIn(*view_.intent);
}

void UnitBars::ShowNumber(float value, ColorKind color, float scale) {
  ShowValue(DamageValueType::Number, value, color, scale);
}

void UnitBars::ShowDrop(float value, ColorKind color) { ShowValue(DamageValueType::Drop, value, color, kDropScale); }

void UnitBars::ShowValue(DamageValueType kind, float value, ColorKind color, float scale) {
  unit_.battle().damage_values().CallDamageValue({.kind = kind,
                                                  .value = value,
                                                  .position = unit_.look.BodyPoint(),
                                                  .scale = scale,
                                                  .parent = view_.numbers,
                                                  .color = Common::getDamageValueColor(color)});
}

void UnitBars::ShowText(std::string_view text_key, ColorKind color) {
  StackText(Lang_Manager_Cntr(unit_.services().translations).getText(text_key), color);
}

void UnitBars::ArtifactDamageValue(ArtifactCode code) {
  // Only artifact names are held back for a dead unit; ShowText has no such check.
  if (unit_.Die_Status) return;
  StackText("[" + ArtifactName(Lang_Manager_Cntr(unit_.services().translations), code) + "]", ColorKind::Artifact);
}

void UnitBars::StackText(std::string text, ColorKind color) {
  // Language texts and artifact names share this one stack, so they make room for each other.
  texts_.CallTextDamageValue(std::move(text), Common::getDamageValueColor(color), *view_.numbers,
                             unit_.look.NeckPoint());
}

}  // namespace tormalune

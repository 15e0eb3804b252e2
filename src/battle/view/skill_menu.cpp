#include "battle/view/skill_menu.h"

#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "content/lang_manager.h"
#include "core/rules.h"
#include "platform/tween.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr std::string_view kSlide = "Slide";
constexpr float kSlideSeconds = 0.1f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kCooldownAlpha = 0.6f;
constexpr float kCooldownFadeSeconds = 0.15f;
constexpr float kExperienceSeconds = 1;
constexpr float kBackgroundAlpha = 0.5f;
constexpr float kCostBesideBolt = 7;

constexpr Color kHurtColor = Color::Bytes(255, 0, 0);
constexpr Color kUsesLeftColor = Color::Bytes(135, 255, 0);
constexpr Color kUsedUpColor = Color::Bytes(42, 79, 0);

/// The first of these that the unit suffers from tints its portrait.
constexpr std::pair<UnitStatus, ColorKind> kPortraitTints[] = {
    {UnitStatus::Freezing, ColorKind::Freezing}, {UnitStatus::Stun, ColorKind::Stun},
    {UnitStatus::Poison, ColorKind::Poison},     {UnitStatus::Bleeding, ColorKind::Bleeding},
    {UnitStatus::Elec, ColorKind::Elec},         {UnitStatus::Fire, ColorKind::Fire}};

void SlideTo(Node& screen, float y) {
  tween::Kill(screen);
  tween::LocalMoveY(screen, y, kSlideSeconds).SetEase(Ease::OutExpo);
}

void FillButton(const SkillButtonLayout& view, const SkillSlot& slot) {
  view.content->SetVisible(slot.Code != SkillCode::None);
  const bool active = slot.APType == SkillKind::Active;
  view.dim_icon->SetSprite(SkillIconPath(slot.Code));
  view.icon->SetSprite(SkillIconPath(slot.Code));
  view.icon->SetVisible(active);
  view.cost->SetText(active ? NumberText(slot.NeedBehavior) : "P");
  view.cost_bolt->SetVisible(active);
  view.cost->position.x = active ? kCostBesideBolt : 0;
  view.cost_bar->filled().SetVisible(active);
  view.period->SetVisible(active);
  view.period_text->SetText(Format("{0:0.#}", slot.CoolTime));
  view.uses->SetVisible(active && slot.Count != kUnlimitedUses);
  view.uses_text->SetText(Format("{0}/<Size=15>{1}</size>", slot.Count, slot.MaxCount));
  view.uses_backing->color = slot.Count == 0 ? kUsedUpColor : kUsesLeftColor;
}

void ShowReadiness(const SkillButtonLayout& view, const SkillSlot& slot, const Unit_Cntr& unit) {
  const bool cooling = slot.FillAmount < 1;
  if (cooling == view.cooldown_text->text().empty()) {
    tween::Kill(*view.cooldown);
    tween::FadeTo(*view.cooldown, cooling ? kCooldownAlpha : 0, kCooldownFadeSeconds);
  }
  view.cooldown_text->SetText(cooling ? Format("{0:0.#}", slot.CoolTime - slot.CoolTime * slot.FillAmount) : "");
  const float cost = static_cast<float>(slot.NeedBehavior);
  view.cost_bar->SetValue(cost > 0 ? static_cast<float>(unit.Behavior) / cost : 1);
  view.ready_rim->SetVisible(slot.APType == SkillKind::Active && unit.skills.CanUse(slot));
}

}  // namespace

SkillMenu::SkillMenu(Battle_Manager_Cntr& battle)
    : Actor(battle.scene()),
      battle_(battle),
      view_(SkillMenuLayout::Build(ui::AddCanvas(scene(), "Canvas_UnitSkill", ui::Layer::Base, -1))),
      desc_screen_(battle) {
  for (int slot_no = 1; const SkillButtonLayout& skill : view_.skills) {
    skill.button->on_tap = [this, slot_no] { SkillButtonClick(slot_no); };
    ++slot_no;
  }
  view_.cancel->on_tap = [this] { CancelButtonClick(); };
  view_.describe->on_tap = [this] {
    if (unit_) desc_screen_.OpenSkillDescScreen(*unit_);
  };
}

Unit_Cntr* SkillMenu::SkillMenuUnit() const { return unit_.get(); }

void SkillMenu::OpenSkilMenu(Unit_Cntr& unit) {
  unit_ = unit;
  Restart(kSlide, IE_OpenSkilMenu());
}

void SkillMenu::CloseSkilMenu() {
  Restart(kSlide, IE_CloseSkilMenu());
  for (Unit_Cntr* member : battle_.party().Units()) member->bars.ShowCursor(false);
}

void SkillMenu::Forget(const Unit_Cntr& unit) {
  if (unit_.get() != &unit) return;
  unit_ = nullptr;
  battle_.TargetMarkOff();
  CloseSkilMenu();
}

Routine SkillMenu::IE_OpenSkilMenu() {
  co_await IE_CloseSkilMenu();
  for (Unit_Cntr* member : battle_.party().Units()) member->bars.ShowCursor(member == unit_.get());
  view_.screen->Show();
  SkillMenuUpdate();
  SlideTo(*view_.screen, SkillMenuLayout::kShownY);
  if (unit_) UnitPortraitColorReset(*unit_);
}

Routine SkillMenu::IE_CloseSkilMenu() {
  if (!view_.screen->visible()) co_return;
  SlideTo(*view_.screen, SkillMenuLayout::kHiddenY);
  co_await Wait(kSlideSeconds);
  view_.screen->Hide();
}

void SkillMenu::SkillMenuUpdate() {
  if (!unit_) return;
  const Unit_Cntr& unit = *unit_;
  view_.portrait->SetSprite("Sprite/Portrait/" + ToString(unit.SkinType));
  view_.class_icon->SetSprite("Sprite/UI/Icon/Class/" + ToString(unit.Class));
  view_.level->SetText(NumberText(unit.LV));
  view_.name->SetPlainText(unit.unitClass.Name);
  FillExperience(unit, false);
  for (std::size_t i = 0; i < view_.skills.size(); ++i) FillButton(view_.skills[i], unit.skills.slots[i]);
  SkillCoolUpdate();
}

void SkillMenu::SkillCoolUpdate() {
  if (!unit_ || !view_.screen->visible()) return;
  view_.action_points.Show(*unit_);
  for (std::size_t i = 0; i < view_.skills.size(); ++i) ShowReadiness(view_.skills[i], unit_->skills.slots[i], *unit_);
}

void SkillMenu::FillExperience(const Unit_Cntr& unit, bool animate) {
  const Lang_Manager_Cntr lang(services().translations);
  ui::ProgressBar& bar = *view_.experience_bar;
  tween::Kill(bar);
  if (unit.LV >= LevelCap(store())) {
    view_.experience->SetText(lang.getText("Battle_Manager_1"));
    bar.SetValue(0);
    return;
  }
  const int level_start = Common::GetMaxEXPValue(unit.LV);
  const int needed = Common::GetMaxEXPValue(unit.LV + 1) - level_start;
  const float gained = unit.EXP - static_cast<float>(level_start);
  view_.experience->SetText(Format("{0} : {1:0.#} / {2}", lang.getText("Exp"), gained, needed));
  const float share = gained / static_cast<float>(needed);
  if (animate) {
    tween::Value(
        bar, [&bar] { return bar.value(); }, [&bar](float value) { bar.SetValue(value); }, share, kExperienceSeconds);
  } else {
    bar.SetValue(share);
  }
}

void SkillMenu::ShowExperienceGain(const Unit_Cntr& unit) {
  if (unit_.get() == &unit) FillExperience(unit, true);
}

void SkillMenu::ShowCancelButton(bool shown) { view_.cancel->SetVisible(shown); }

void SkillMenu::StopAiming() {
  battle_.TargetMarkOff();
  if (battle_.run().IsArtifactAimed()) battle_.run().CancelAimedArtifact();
}

void SkillMenu::SkillButtonClick(int slot_no) {
  StopAiming();
  if (!unit_) return;
  const SkillSlot& slot = unit_->skills.Slot(slot_no);
  if (slot.APType == SkillKind::Passive) {
    unit_->look.Say("Battle_Manager_2");
  } else if (slot.Code != SkillCode::None) {
    unit_->skills.Skill(slot_no);
  }
}

void SkillMenu::CancelButtonClick() {
  StopAiming();
  if (!unit_) return;
  unit_->skills.ResetSkill();
  unit_->look.ResetBattleMotion();
}

void SkillMenu::ShakeUnitPortrait(const Unit_Cntr& unit) {
  if (unit_.get() != &unit) return;
  tween::Kill(*view_.portrait_frame);
  view_.portrait_frame->position = SkillMenuLayout::kPortraitHome;
  tween::Shake(*view_.portrait_frame, {5, 5}, kFlashSeconds);
}

void SkillMenu::ChangeUnitPortraitColorRed(const Unit_Cntr& unit) {
  if (unit_.get() != &unit) return;
  tween::Kill(*view_.portrait);
  tween::Kill(*view_.background);
  tween::ColorTo(*view_.background, kHurtColor.WithAlpha(kBackgroundAlpha), kFlashSeconds);
  tween::ColorTo(*view_.portrait, kHurtColor, kFlashSeconds).OnComplete([this] {
    if (unit_) UnitPortraitColorReset(*unit_);
  });
}

void SkillMenu::UnitPortraitColorReset(const Unit_Cntr& unit) {
  if (unit_.get() != &unit) return;
  const auto* tint = std::ranges::find_if(kPortraitTints, [&](auto row) { return unit.HasBuff(row.first); });
  const bool ailing = tint != std::end(kPortraitTints);
  view_.portrait->color = ailing ? Common::getColor(tint->second) : kWhite;
  view_.background->color = (ailing ? view_.portrait->color : kBlack).WithAlpha(kBackgroundAlpha);
}

}  // namespace tormalune

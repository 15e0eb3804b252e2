/*
 * Runs the panel of the chosen unit: its slides, its contents and its taps. SkillMenuLayout builds
 * the nodes, and the constructor ties the buttons to methods here. The methods share unit_, which
 * may be empty, so they test it or compare it with the unit they are given before they touch the
 * panel. Both slides run as routines under one key, so that a new slide takes the place of a
 * running one. SkillMenuUpdate refills everything and ends in SkillCoolUpdate, the lighter redraw.
 */
#include "battle/view/skill_menu.h"

#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "battle/view/battle_colors.h"
#include "battle/view/skill_card.h"
#include "content/lang_manager.h"
#include "core/rules.h"
#include "platform/translations.h"
#include "platform/tween.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr std::string_view kSlide = "Slide";
constexpr std::string_view kChooseFighter = "Battle_ChooseFighter";
constexpr std::string_view kChooseTarget = "Battle_ChooseTarget";
constexpr float kSlideSeconds = 0.1f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kExperienceSeconds = 1;
constexpr float kBackgroundAlpha = 0.5f;

constexpr Color kHurtColor = Color::Bytes(255, 0, 0);

/// The first of these that the unit suffers from tints its portrait.
constexpr std::pair<UnitStatus, ColorKind> kPortraitTints[] = {
    {UnitStatus::Freezing, ColorKind::Freezing}, {UnitStatus::Stun, ColorKind::Stun},
    {UnitStatus::Poison, ColorKind::Poison},     {UnitStatus::Bleeding, ColorKind::Bleeding},
    {UnitStatus::Elec, ColorKind::Elec},         {UnitStatus::Fire, ColorKind::Fire}};

void SlideTo(Node& screen, float y) {
  // Ends a slide still under way, or two tweens would pull the same height in different
  // directions.
  tween::Kill(screen);
  tween::LocalMoveY(screen, y, kSlideSeconds).SetEase(Ease::OutExpo);
}

}  // namespace

SkillMenu::SkillMenu(Battle_Manager_Cntr& battle)
    : Actor(battle.scene()),
      battle_(battle),
      view_(SkillMenuLayout::Build(ui::AddCanvas(scene(), "Canvas_UnitSkill", ui::Layer::Base, -1))),
      desc_screen_(battle) {
  // Slots count from 1 for a tap and from 0 in the arrays. The handler captures the number by
  // value, so each card keeps its own while the loop goes on counting.
  for (int slot_no = 1; SkillCard * card : view_.skills) {
    card->on_tap = [this, slot_no] { SkillButtonClick(slot_no); };
    ++slot_no;
  }
  view_.cancel->on_tap = [this] { ResetSkill(); };
  view_.describe->on_tap = [this] {
    if (unit_) desc_screen_.OpenSkillDescScreen(*unit_);
  };
}

Unit_Cntr* SkillMenu::SkillMenuUnit() const { return unit_.get(); }

void SkillMenu::OpenSkilMenu(Unit_Cntr& unit) {
  // Set at once rather than after the slide, so SkillMenuUnit and the buttons refer to the new
  // unit while the panel is still going down.
  unit_ = unit;
  Restart(kSlide, IE_OpenSkilMenu());
}

void SkillMenu::SlideOut() {
  Restart(kSlide, IE_CloseSkilMenu());
  ShowCursorOn(nullptr);
}

void SkillMenu::CloseSkilMenu() {
  // The routine has to stop as well as the tween, since it could otherwise go on to show the panel
  // again. Putting the height back lets the next opening start from below.
  Stop(kSlide);
  tween::Kill(*view_.screen);
  view_.screen->position.y = SkillMenuLayout::kHiddenY;
  view_.screen->Hide();
  ShowCursorOn(nullptr);
}

void SkillMenu::ShowCursorOn(const Unit_Cntr* unit) {
  // Goes through the whole party, so marking one unit clears the others, and nullptr clears them
  // all.
  for (Unit_Cntr* member : battle_.party().Units()) member->bars.ShowCursor(member == unit);
}

void SkillMenu::Forget(const Unit_Cntr& unit) {
  if (unit_.get() != &unit) return;
  // Cleared before the slide, so that a tap while the panel goes down finds no unit to act on.
  unit_ = nullptr;
  battle_.TargetMarkOff();
  SlideOut();
}

Routine SkillMenu::IE_OpenSkilMenu() {
  // Returns without a wait if the panel is already hidden; otherwise the old contents go down
  // before the new ones are filled in.
  co_await IE_CloseSkilMenu();
  ShowCursorOn(unit_.get());
  // Has to come before the update, because SkillCoolUpdate skips the points and cards while the
  // screen is hidden.
  view_.screen->Show();
  SkillMenuUpdate();
  SlideTo(*view_.screen, SkillMenuLayout::kShownY);
  if (unit_) UnitPortraitColorReset(*unit_);
}

Routine SkillMenu::IE_CloseSkilMenu() {
  if (!view_.screen->visible()) co_return;
  SlideTo(*view_.screen, SkillMenuLayout::kHiddenY);
  // As long as the slide itself, so the panel is hidden only once it has arrived.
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
  for (std::size_t i = 0; i < view_.skills.size(); ++i) view_.skills[i]->Fill(unit.skills.slots[i]);
  SkillCoolUpdate();
}

void SkillMenu::SkillCoolUpdate() {
  // Comes before the return below, because the hint is for the very time when the panel is hidden.
  UpdateHint();
  if (!unit_ || !view_.screen->visible()) return;
  view_.action_points.Show(*unit_);
  for (std::size_t i = 0; i < view_.skills.size(); ++i) view_.skills[i]->ShowReadiness(unit_->skills.slots[i], *unit_);
}

void SkillMenu::FillExperience(const Unit_Cntr& unit, bool animate) {
  const Lang_Manager_Cntr lang(services().translations);
  ui::ProgressBar& bar = *view_.experience_bar;
  // An experience run still under way would overwrite the value set below.
  tween::Kill(bar);
  if (unit.LV >= LevelCap(store())) {
    view_.experience->SetText(lang.getText("Battle_Manager_1"));
    bar.SetValue(0);
    return;
  }
  // Experience is counted in total, so the level's start is taken off both numbers. If this level
  // starts at 100 and the next at 250, a total of 160 shows as 60 / 150 and fills 0.4 of the bar.
  const int level_start = Common::GetMaxEXPValue(unit.LV);
  const int needed = Common::GetMaxEXPValue(unit.LV + 1) - level_start;
  const float gained = unit.EXP - static_cast<float>(level_start);
  view_.experience->SetText(Format("{0} : {1} / {2}", lang.getText("Exp"), lang.Decimal(gained, 1), needed));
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

void SkillMenu::ShowAiming(bool aiming) {
  view_.aiming->SetVisible(aiming);
  if (aiming) view_.aiming_text->SetText(services().translations.Get(kChooseTarget));
  // UpdateHint reads the visibility of the aiming panel, so it has to follow the change above.
  UpdateHint();
}

void SkillMenu::UpdateHint() {
  const bool aiming = view_.aiming->visible();
  // While aiming, the hint shows whether or not the battle is being fought, and its text asks for
  // a target rather than a fighter.
  const bool shown = !view_.screen->visible() && (aiming || battle_.IsFighting());
  if (shown) view_.hint_text->SetText(services().translations.Get(aiming ? kChooseTarget : kChooseFighter));
  view_.hint->SetVisible(shown);
}

void SkillMenu::SkillButtonClick(int slot_no) {
  // Any tap on a card drops the current target marks first, even if the slot then turns out to be
  // empty or passive.
  battle_.TargetMarkOff();
  if (!unit_) return;
  const SkillSlot& slot = unit_->skills.Slot(slot_no);
  if (slot.APType == SkillKind::Passive) {
    unit_->look.Say("Battle_Manager_2");
  } else if (slot.Code != SkillCode::None) {
    unit_->skills.Skill(slot_no);
  }
}

void SkillMenu::ResetSkill() {
  battle_.TargetMarkOff();
  if (!unit_) return;
  unit_->skills.ResetSkill();
  unit_->look.ResetBattleMotion();
}

void SkillMenu::ShakeUnitPortrait(const Unit_Cntr& unit) {
  if (unit_.get() != &unit) return;
  tween::Kill(*view_.portrait_frame);
  // A shake cut short leaves the frame off its place, and the next one would start from there and
  // drift.
  UnitPortraitPositionReset();
  tween::Shake(*view_.portrait_frame, {5, 5}, kFlashSeconds).OnComplete([this] { UnitPortraitPositionReset(); });
}

void SkillMenu::UnitPortraitPositionReset() { view_.portrait_frame->position = SkillMenuLayout::kPortraitHome; }

void SkillMenu::ChangeUnitPortraitColorRed(const Unit_Cntr& unit) {
  if (unit_.get() != &unit) return;
  tween::Kill(*view_.portrait);
  tween::Kill(*view_.background);
  tween::ColorTo(*view_.background, kHurtColor.WithAlpha(kBackgroundAlpha), kFlashSeconds);
  // Only this tween restores the colours, for portrait and background together, as both last
  // equally long. unit_ is read again at the end, since another unit may have been chosen or none
  // be left by then.
  tween::ColorTo(*view_.portrait, Wash(kHurtColor), kFlashSeconds).OnComplete([this] {
    if (unit_) UnitPortraitColorReset(*unit_);
  });
}

void SkillMenu::UnitPortraitColorReset(const Unit_Cntr& unit) {
  if (unit_.get() != &unit) return;
  // The order of the table decides between ailments: a unit that is both stunned and on fire takes
  // the tint for Stun. With none, the portrait is white over a half-clear black.
  const auto* tint = std::ranges::find_if(kPortraitTints, [&](auto row) { return unit.HasBuff(row.first); });
  const bool ailing = tint != std::end(kPortraitTints);
  const Color color = ailing ? Common::getColor(tint->second) : kBlack;
  view_.portrait->color = ailing ? Wash(color) : kWhite;
  view_.background->color = color.WithAlpha(kBackgroundAlpha);
}

}  // namespace tormalune

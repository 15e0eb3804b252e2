/*
 * Keeps the run's counters, artifact icons and view button in step with the stored profile and the
 * stage. The store is written first; an icon then flashes, and the redraw reads the store afresh
 * once the flash is over, so a number on the screen can trail the stored one by 0.4 seconds. The
 * nodes come from BuildStatusScreen, and taps on them are passed on to the artifact use, the
 * views, the options or a describing message.
 */
#include "stage/status_bars.h"

#include "content/colors.h"
#include "core/artifact_checks.h"
#include "core/keys.h"
#include "platform/tween.h"
#include "shell/ui/displays.h"
#include "stage/artifact_bag.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr std::string_view kArtifactRedraw = "UpdateArtifactStatus";
constexpr Color kFlashGrey = Color::Bytes(128, 128, 128);
constexpr float kSlideDistance = 300;
constexpr float kSlideSeconds = 0.25f;

// Swells to the peak while turning grey, then returns, in two halves of 0.2 seconds. It ends on
// the fixed rest scale rather than on the scale it began with, so a flash that cuts another short
// does not leave the icon too large.
void Flash(Node& icon, IconPulse pulse) {
  constexpr float kHalf = kIconFlashSeconds / 2;
  tween::Kill(icon);
  tween::Sequence(icon)
      .Append(tween::ScaleTo(icon, pulse.peak, kHalf))
      .Join(tween::ColorTo(icon, kFlashGrey, kHalf))
      .Append(tween::ScaleTo(icon, pulse.rest, kHalf))
      .Join(tween::ColorTo(icon, kWhite, kHalf));
}

}  // namespace

// rest_y_ is read from the bar that layout_ has just built, so layout_ must stay declared before
// it.
StatusBars::StatusBars(Stage_Manager_Cntr& stage)
    : StageConcern(stage), layout_(BuildStatusScreen(scene())), rest_y_(layout_.screen->position.y) {
  BindTaps();
}

void StatusBars::BindTaps() {
  const auto describe = [this](const StatusCounter& counter, const char* title_key, const char* message_key) {
    // Copies the counter's pointers and the keys, since the parameters are gone when the tap
    // comes. The texts are looked up at each tap.
    counter.button->on_tap = [=, this] {
      ClickStatusIcon(getText(title_key), getText(message_key), counter.icon->sprite());
    };
  };
  describe(layout_.coins, "DungeonCoin", "Stage_Manager_56");
  describe(layout_.walk, "Screen_Detail_7", "Stage_Manager_57");
  describe(layout_.bag, "Stage_Manager_58", "Stage_Manager_59");
  for (const BoxKeyType key : AllOf<BoxKeyType>()) {
    layout_.KeyCounter(key).button->on_tap = [this, key] { ClickKeyIcon(key); };
  }
  for (int slot = 1; const ArtifactBarSlot& shown : layout_.artifacts) {
    shown.icon->on_tap = [this, slot] { stage_.artifact_use.ClickArtifactIcon(slot); };
    ++slot;
  }
  layout_.view_button->on_tap = [this] { stage_.views.ButtonClick_ChangeStageScreen(); };
  layout_.option_button->on_tap = [this] { stage_.shell.options.OpenOptionScreen(); };
}

// A run that has ended resets its keys at once, but its last message is read over the bars: they keep the run's counts
// until the scene leaves.
void StatusBars::UpdateStageStatus() {
  if (stage_.Stage_End_YN) return;
  layout_.coins.amount->SetText(NumberText(keys::DungeonCoin().Get(store())));
  layout_.walk.amount->SetText(Format("{0}/{1}", stage_.Walk_Count, stage_.Max_Walk_Count));
  layout_.walk_bar->SetValue(static_cast<float>(stage_.Walk_Count), static_cast<float>(stage_.Max_Walk_Count));
  layout_.bag.amount->SetText(Format("{0}/{1}", ArtifactBag(store()).SlotCount(), Common::GetMaxArtiCount(store())));
  for (const BoxKeyType key : AllOf<BoxKeyType>()) {
    layout_.KeyCounter(key).amount->SetText(NumberText(BoxKeyCount(key).Get(store())));
  }
}

void StatusBars::UpdateArtifactStatus() {
  if (stage_.Stage_End_YN) return;
  const ArtifactBag bag(store());
  FitArtifactShelves(layout_, bag.SlotCount());
  for (int slot = 0; const ArtifactBarSlot& shown : layout_.artifacts) {
    // Raised before the read, so the first icon shows slot 1 and UsesAt below asks for the same
    // slot.
    const ArtifactCode code = bag.CodeAt(++slot);
    shown.frame->SetVisible(code != ArtifactCode::None);
    shown.icon->SetVisible(code != ArtifactCode::None);
    if (code == ArtifactCode::None) continue;
    shown.icon->SetSprite(ArtifactIconPath(code));
    const int uses = bag.UsesAt(slot);
    shown.uses->SetText(uses > 1 ? NumberText(uses) : "");
  }
}

void StatusBars::UpdateArtifactStatusIn(float seconds) {
  // Drops the redraw that a flash has set under the same name, which would come too early.
  Stop(kArtifactRedraw);
  After(kArtifactRedraw, seconds, [this] { UpdateArtifactStatus(); });
}

void StatusBars::DungeonCoinChange(int CoinCount) {
  keys::DungeonCoin().Add(store(), CoinCount);
  DungeonCoinTwinkle();
}

void StatusBars::KeyChange(BoxKeyType KeyType, int Count) {
  BoxKeyCount(KeyType).Add(store(), Count);
  KeyTwinkle(KeyType);
}

void StatusBars::KeyTwinkle(BoxKeyType KeyType) { CounterTwinkle(layout_.KeyCounter(KeyType), kCounterPulse); }

void StatusBars::DungeonCoinTwinkle() { CounterTwinkle(layout_.coins, kCoinPulse); }

void StatusBars::WalkTwinkle() { CounterTwinkle(layout_.walk, kCounterPulse); }

void StatusBars::CounterTwinkle(const StatusCounter& counter, IconPulse pulse) {
  if (InSafeMode()) return UpdateStageStatus();
  Flash(*counter.icon, pulse);
  // Unnamed, so flashes of several counters each bring a redraw; all of them read the current
  // counts.
  After(kIconFlashSeconds, [this] { UpdateStageStatus(); });
}

void StatusBars::ArtifactTwinkle(ArtifactCode ArtiCode) {
  if (InSafeMode()) return UpdateArtifactStatus();
  if (!Holds(ArtiCode)) return;
  const auto slot = ArtifactBag(store()).FirstSlotOf(ArtiCode);
  // Of an artifact held twice only the first slot flashes. A slot beyond the end of the bar has no
  // icon, but the redraw still follows.
  if (slot && *slot <= Data_Manager_Cntr::Artifact_Max_Count) {
    Flash(*layout_.artifacts[static_cast<std::size_t>(*slot - 1)].icon, kArtifactPulse);
  }
  After(kArtifactRedraw, kIconFlashSeconds, [this] { UpdateArtifactStatus(); });
}

void StatusBars::ScreenStatusUpOrDown(bool up) {
  tween::Kill(*layout_.screen);
  // Aims at a fixed height, so sliding up twice goes no further and a slide cut short still comes
  // back to rest.
  tween::LocalMoveY(*layout_.screen, up ? rest_y_ + kSlideDistance : rest_y_, kSlideSeconds);
}

void StatusBars::SetViewIcon(bool map_is_shown) {
  layout_.view_icon->SetSprite(map_is_shown ? kPartyViewIcon : kMapViewIcon);
}

void StatusBars::ShowAimHint(ArtifactCode code) {
  layout_.aim_hint.plate->SetVisible(code != ArtifactCode::None);
  if (code != ArtifactCode::None) layout_.aim_hint.icon->SetSprite(ArtifactIconPath(code));
}

void StatusBars::ClickStatusIcon(std::string title, std::string message, std::string_view sprite) {
  if (stage_.views.IsBattleUnderWay()) return;
  system().OpenSystemImgMessage(
      {.title = std::move(title), .message = std::move(message), .sprite = std::string(sprite), .twinkle = false});
}

void StatusBars::ClickKeyIcon(BoxKeyType key) {
  const int grade = BoxKeyGrade(key);
  // This key is named after artifacts instead of a grade; its colour still comes from the grade.
  const std::string kind = key == BoxKeyType::ArtifactKey_1 ? getText("Artifact") : Common::GetGradeName(lang(), grade);
  ClickStatusIcon(lang().Format("Stage_Manager_60", kind),
                  lang().Format("Stage_Manager_61", Common::TextColorTag(kind, Common::GetColorCode(grade))),
                  BoxKeyIconPath(key));
}

bool StatusBars::InSafeMode() const { return keys::SafeMode().Get(store()) > 0; }

}  // namespace tormalune

/*
 * Opens, closes and runs the option screen on top of OptionLayout. The screen is built at its
 * first opening, and Connect must have been called by then, since Build looks at the two ports
 * once to choose the buttons. Each opening loads the controls from the store, and a changed
 * setting goes straight back to it with no step to confirm. Actions that need a text open an input
 * popup in their Step_1, and the answer comes back through system_ to the matching Step_2.
 */
#include "shell/option_manager.h"

#include <algorithm>

#include "core/keys.h"
#include "platform/camera.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "shell/option_layout.h"
#include "shell/ports.h"
#include "shell/sound_manager.h"
#include "shell/system_manager.h"

namespace tormalune {
namespace {

using ui::ButtonStyle;

// The battle camera's size at the two ends of the zoom slider.
constexpr float kWidestView = 11;
// An orthographic size is the extent that the camera takes in, so the smaller one looks closer.
constexpr float kClosestView = 8.5f;
constexpr int kStrictestSafeMode = 2;
constexpr std::string_view kResetWord = "delete";
constexpr std::string_view kSampleSound = "SampleSound";

}  // namespace

Option_Manager_Cntr::Option_Manager_Cntr(Scene& scene, System_Manager_Cntr& system, Sound_Manager_Cntr& sound)
    : Actor(scene), system_(system), sound_(sound) {}

// Defined here, where OptionLayout is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
Option_Manager_Cntr::~Option_Manager_Cntr() = default;

void Option_Manager_Cntr::Connect(AccountPort& account) { account_ = &account; }

void Option_Manager_Cntr::Connect(ShellRunPort& run) { run_ = &run; }

void Option_Manager_Cntr::OpenOptionScreen() {
  if (!layout_) Build();
  layout_->music->SetValue(keys::MusicVolume().Get(store()));
  layout_->effects->SetValue(keys::EffectVolume().Get(store()));
  // Undoes the Lerp of the zoom slider: a stored view of 9.75 gives 1.25 / 2.5 = 0.5.
  layout_->zoom->SetValue((kWidestView - keys::ZoomVolume().Get(store())) / (kWidestView - kClosestView));
  layout_->key_mode->Select(keys::KeyMode().Get(store()) == 0 ? 0 : 1);
  layout_->id->SetPlainText(keys::SERVER_ID().Get(store()));
  ShowSafeMode();
  layout_->window.Show();
  if (run_ && run_->IsInBattle()) system_.PauseClock();
}

void Option_Manager_Cntr::CloseOptionScreen() {
  // Without this, a call while the screen is closed could start a clock that something else has
  // stopped.
  if (!IsOpen()) return;
  if (clock().time_scale() == 0) system_.ResumeClock();
  // The popup is shown and hidden by itself, so left open it would be there again at the next
  // opening.
  CloseLangSelect();
  layout_->window.Hide();
}

bool Option_Manager_Cntr::IsOpen() const { return layout_ && layout_->window.visible(); }

void Option_Manager_Cntr::OpenLangSelect() {
  // The popup lies inside the option window, and opening that also builds layout_ if need be.
  if (!IsOpen()) OpenOptionScreen();
  layout_->languages.Show();
}

void Option_Manager_Cntr::CloseLangSelect() {
  if (layout_) layout_->languages.Hide();
}

// Every scene switches to the stored language as it starts.
void Option_Manager_Cntr::ChangeLang(std::string_view LangType) {
  keys::Lang().Set(store(), std::string(LangType));
  scene().LoadScene("Title");
}

void Option_Manager_Cntr::Build() {
  const Action close = [this] { CloseOptionScreen(); };
  const Action close_languages = [this] { CloseLangSelect(); };
  layout_ = std::make_unique<OptionLayout>(scene(), close, close_languages);
  system_.OnBack(BackOrder::Options, layout_->window, close);
  system_.OnBack(BackOrder::LanguagePopup, layout_->languages, close_languages);

  layout_->copy_id->on_tap = [this] { CopyServerID(); };
  layout_->glossary->on_tap = [this] { system_.OpenGlossary(); };
  // This button and the language button share one place, and run_ decides which of them shows. The
  // tap may use run_ unchecked because the button is hidden without a run.
  layout_->give_up->SetVisible(run_ != nullptr);
  layout_->give_up->on_tap = [this] { run_->GiveUp_Step_1(); };
  layout_->language->SetVisible(run_ == nullptr);
  layout_->language->on_tap = [this] { OpenLangSelect(); };
  for (std::size_t i = 0; i < kGameLanguages.size(); ++i) {
    const std::string_view code = kGameLanguages[i].code;
    layout_->language_buttons[i]->on_tap = [this, code] { ChangeLang(code); };
    if (code == LangCodeOf(services().translations.Language()))
      layout_->language_buttons[i]->SetStyle(ButtonStyle::Primary);
  }
  BindSettings();
  if (account_) BindAccount();
  if (!run_) BindOtherGame();
  // Has to come last, as it counts the buttons added above.
  layout_->SpreadActions();
}

void Option_Manager_Cntr::BindSettings() {
  layout_->music->on_change = [this](float volume) {
    keys::MusicVolume().Set(store(), volume);
    sound_.ApplyMusicVolume();
  };
  layout_->effects->on_change = [this](float volume) {
    keys::EffectVolume().Set(store(), volume);
    if (!IsRunning(kSampleSound)) Start(kSampleSound, PlaySample());
  };
  layout_->zoom->on_change = [this](float closeness) {
    const float view = Lerp(kWidestView, kClosestView, closeness);
    // Stores the camera's size, not the slider's position. Outside a run only the store changes
    // and the camera is left alone.
    keys::ZoomVolume().Set(store(), view);
    if (run_) scene().camera().orthographic_size = view;
  };
  layout_->key_mode->on_select = [this](int mode) { keys::KeyMode().Set(store(), mode); };
  layout_->safe_mode->on_select = [this](int mode) {
    keys::SafeMode().Set(store(), mode);
    ShowSafeMode();
  };
}

void Option_Manager_Cntr::BindAccount() {
  system_.OnInput(InputType::Coupon, [this](const std::string& code) { Coupon_Step_2(code); });
  system_.OnInput(InputType::BugFix, [this](const std::string& code) { BugFix_Step_2(code); });
  system_.OnInput(InputType::DataReset, [this](const std::string& code) { DataReset_Step_2(code); });

  OptionLayout& layout = *layout_;
  // A run gets three buttons, few enough for SpreadActions to give each a row. Outside a run there
  // are eight, or nine with the other game's, which stay two to a row. They appear in the order of
  // these calls.
  if (!run_) {
    layout.AddAction("Btn_Save", "Options_Save", ButtonStyle::Action, [this] { account_->SaveToCloud_Step_1(); });
    layout.AddAction("Btn_Load", "Options_Load", ButtonStyle::Action, [this] { account_->LoadFromCloud_Step_1(); });
    layout.AddAction("Btn_LeaderBoard", "Options_Leaderboard", ButtonStyle::Neutral,
                     [this] { account_->ShowLeaderBoard(); });
    layout.AddAction("Btn_Achievement", "Options_Achievements", ButtonStyle::Neutral,
                     [this] { account_->ShowAchievement(); });
  }
  layout.AddAction("Btn_Coupon", "Options_Coupon", ButtonStyle::Neutral, [this] { Coupon_Step_1(); });
  layout.AddAction("Btn_BugFix", "Options_BugFix", ButtonStyle::Neutral, [this] { BugFix_Step_1(); });
  layout.AddAction("Btn_Support", "Options_Support", ButtonStyle::Neutral, [this] { Support(); });
  if (!run_) layout.AddAction("Btn_DataReset", "Options_Reset", ButtonStyle::Danger, [this] { DataReset_Step_1(); });
}

void Option_Manager_Cntr::BindOtherGame() {
  const Settings& settings = services().settings;
  const std::string& page = settings.free_edition ? settings.other_game_free_page : settings.other_game_paid_page;
  if (page.empty()) return;
  // The callback holds a reference to the string in the settings, not a copy, so the settings have
  // to outlive the button.
  layout_->AddAction("Btn_OrvelLink", "Options_OtherGame", ButtonStyle::Add,
                     [this, &page] { services().host.OpenUrl(page); });
}

// One sample at a time, however fast the slider is dragged.
Routine Option_Manager_Cntr::PlaySample() {
  // The wait is in real time because a battle's clock stands still while the screen is open. At
  // 0.2 seconds a sample, a drag plays at most five a second.
  sound_.CallClipByName("Coin");
  co_await WaitRealTime(0.2f);
}

void Option_Manager_Cntr::ShowSafeMode() {
  // A stored value out of range must still find a tab and a hint: 5 becomes 2 and -1 becomes 0.
  // The store itself is not corrected.
  const int mode = std::clamp(keys::SafeMode().Get(store()), 0, kStrictestSafeMode);
  layout_->safe_mode->Select(mode);
  layout_->safe_mode_hint->SetText(ui::TextOf(*this, "Options_SafeModeHint_" + std::to_string(mode)));
}

void Option_Manager_Cntr::CopyServerID() {
  services().host.CopyToClipboard(keys::SERVER_ID().Get(store()));
  system_.ShowMessage("Options_Copied");
}

void Option_Manager_Cntr::Coupon_Step_1() { system_.OpenPopupInput(InputType::Coupon); }

void Option_Manager_Cntr::Coupon_Step_2(const std::string& Code) {
  if (AcceptCode(Code)) account_->UseCoupon(Code);
}

void Option_Manager_Cntr::BugFix_Step_1() { system_.OpenPopupInput(InputType::BugFix); }

void Option_Manager_Cntr::BugFix_Step_2(const std::string& Code) {
  if (AcceptCode(Code)) account_->UseBugFix(Code);
}

void Option_Manager_Cntr::Support() { account_->LoginByPlatformAccount(); }

void Option_Manager_Cntr::DataReset_Step_1() {
  if (!account_->CheckLogin()) return account_->LogIn();
  system_.OpenPopupInput(InputType::DataReset);
}

void Option_Manager_Cntr::DataReset_Step_2(const std::string& Code) {
  // Asked again, since the login may have ended while the popup was open. After LogIn the reset
  // does not go on by itself; the player has to ask for it anew.
  if (!account_->CheckLogin()) return account_->LogIn();
  // The comparison is exact, so a capital letter or an extra space fails it.
  if (Code != kResetWord) return system_.ShowMessage("Option_Manager_7");
  account_->DeleteToCloud_Step_2();
}

bool Option_Manager_Cntr::AcceptCode(const std::string& Code) {
  // Only an empty code is stopped here; a text of spaces still goes on to account_.
  if (Code.empty()) system_.ShowMessage("Option_Manager_6");
  return !Code.empty();
}

}  // namespace tormalune

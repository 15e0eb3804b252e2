/*
 * Shows a scene's messages, questions, text input and tips, and owns the touch lock, the screen
 * fade and the back key. Callers register answers by type and then open a popup by that type;
 * closing it looks the answer up and runs it. Messages that wait for a tap go through AwaitTap,
 * which puts the lock over the screen, and ScreenTouchOff is the one way out: it clears the
 * messages, lifts the lock and runs what was waiting for that. Parts holds the state that all of
 * this shares.
 */
#include "shell/system_manager.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/keys.h"
#include "core/rules.h"
#include "core/unit_keys.h"
#include "platform/utf8.h"
#include "shell/dialogs/popups.h"
#include "shell/dialogs/screen_fade.h"
#include "shell/sound_manager.h"
#include "shell/speech_bubble.h"

namespace tormalune {
namespace {

// Names the timer, so that closing or replacing a message can stop it.
constexpr std::string_view kAutoClose = "CloseSystemMessage";
// Serves both as the wait before a refused retry is announced as lost and as the length of the
// fade into a granted one.
constexpr float kRetryDelay = 2;
constexpr float kNoticePollSeconds = 0.5f;

struct InputRule {
  std::string_view prompt_key;
  std::string_view second_prompt_key;
  int max_length = 0;
  bool is_name = false;
};

// The last case fills the fields by position: two prompts and a longest length of 6.
InputRule RuleOf(InputType type) {
  switch (type) {
    case InputType::TeamName2: return {.prompt_key = "Add_11", .max_length = 15, .is_name = true};
    case InputType::UnitName: return {.prompt_key = "Shell_UnitNamePrompt", .max_length = 15, .is_name = true};
    case InputType::BugFix: return {.prompt_key = "System_Manager_3"};
    case InputType::Coupon: return {.prompt_key = "System_Manager_4"};
    case InputType::DataReset: return {"System_Manager_5", "System_Manager_6", 6};
  }
  return {};
}

// These two separate the entries of the cloud save, which holds the names.
bool FitsInName(char32_t character) { return character != U'#' && character != U'*'; }

// Decoded first, so that the wide spaces are compared as whole characters. An empty text counts as
// blank too.
bool IsBlank(std::string_view text) {
  return DecodeUtf8(text).find_first_not_of(U" \u00A0\u3000") == std::u32string::npos;
}

/// A popup that is built when it is first needed.
template <typename T>
class LazyPopup {
 public:
  // The arguments are kept as copies because the popup is built later, while the canvas is held by
  // reference and must outlive this object.
  template <typename... Args>
  LazyPopup(Node& canvas, std::string name, Args... args)
      : build_([&canvas, name = std::move(name), args...] { return &canvas.Add<T>(name, args...); }) {}

  // Each call also brings the popup above the others on its canvas.
  T& Get() {
    if (!popup_) popup_ = build_();
    popup_->BringToFront();
    return *popup_;
  }
  bool IsOpen() const { return popup_ && popup_->visible(); }
  /// Whether it was open.
  bool Close() {
    // The result lets a caller act once: a second tap on a closing popup finds it closed and gives
    // no second answer.
    if (!IsOpen()) return false;
    popup_->Hide();
    return true;
  }

 private:
  std::function<T*()> build_;
  T* popup_ = nullptr;
};

struct Answers {
  Action yes;
  Action no;
};

// Waits for the next ScreenTouchOff, which lowers the fade and runs the call after `duration`.
struct AfterCloseAction {
  FadeKind fade;
  float duration;
  AfterCloseCall call;
};

struct BackCase {
  BackOrder order;
  Ref<Node> screen;
  Action close;
};

// By value: a handler may replace its own registration.
void Run(Action action) {
  if (action) action();
}

}  // namespace

// The two canvases are declared before the popups that take them by reference, so they are built
// first. The callbacks keep a reference to the manager, which owns this object.
struct System_Manager_Cntr::Parts {
  explicit Parts(System_Manager_Cntr& system)
      : messages(ui::AddCanvas(system.scene(), "Canvas_Message", ui::Layer::Message)),
        questions(ui::AddCanvas(system.scene(), "Canvas_Popup", ui::Layer::Question)),
        message(messages, "Popup_Message"),
        picture_message(messages, "Popup_ImgMessage"),
        title_message(messages, "Popup_TitleMessage"),
        confirm(questions, "Popup_Confirm", [&system](bool yes) { system.ConfirmPopupConfirm(yes); }),
        picture_confirm(questions, "Popup_ImgConfirm", [&system](bool yes) { system.ConfirmPopupImgConfirm(yes); }),
        input(questions, "Popup_Input", [&system](bool yes) { system.ConfirmPopupInput(yes); }),
        glossary(questions, "Popup_Glossary"),
        comparison(questions, "Popup_SkillUpgrade"),
        tip(ui::AddCanvas(system.scene(), "Canvas_Tutorial", ui::Layer::Tip), "Popup_Tip",
            [&system] { system.CloseTipScreen(); }),
        lock(ui::AddTapArea(ui::AddCanvas(system.scene(), "Canvas_TouchLock", ui::Layer::TouchLock), "Btn_TouchLock",
                            {}, [&system] { system.TapTouchLock(); })),
        fade(ui::AddCanvas(system.scene(), "Canvas_Fade", ui::Layer::Fade).Add<ScreenFade>("Black")) {
    ui::FillWindow(lock);
    lock.Hide();
  }

  // Leaves the touch lock as it is; the caller releases it or puts it to a new use.
  void HideMessages() {
    message.Close();
    picture_message.Close();
    title_message.Close();
    message_awaits_tap = false;
  }

  void EndRemark() {
    if (remark) remark->Say_End();
    remark = nullptr;
  }

  // The type is emptied before the action runs, so an action that opens a new question keeps the
  // type it sets. A type without registered answers does nothing.
  void Answer(std::string& type, bool yes) {
    const auto found = answers.find(std::exchange(type, {}));
    if (found != answers.end()) Run(yes ? found->second.yes : found->second.no);
  }

  Node& messages;
  Node& questions;
  LazyPopup<DialogWindow> message;
  LazyPopup<DialogWindow> picture_message;
  LazyPopup<TitleBand> title_message;
  LazyPopup<DialogWindow> confirm;
  LazyPopup<DialogWindow> picture_confirm;
  LazyPopup<InputWindow> input;
  LazyPopup<GlossaryWindow> glossary;
  LazyPopup<ComparisonWindow> comparison;
  LazyPopup<TipWindow> tip;
  Button& lock;
  ScreenFade& fade;

  TouchStatus touch_status = TouchStatus::None;
  // True while an open message holds the touch lock. It tells ScreenTouchOff to hide the messages
  // and AfterMessageTap to wait.
  bool message_awaits_tap = false;
  Ref<SpeechBubble> remark;
  std::optional<AfterCloseAction> after_close;
  Action after_message_tap;
  std::string confirm_type;
  std::string picture_confirm_type;
  InputType input_type = InputType::Coupon;
  std::optional<TextKey> name_key;        // Where the name being typed is kept.
  std::optional<TextKey> typed_name_key;  // Where a fighter's name is marked as the player's own.
  std::string opened_with;                // The field's text as it opened.

  // Registrations stay after use, so one OnConfirm serves every opening of its type.
  std::unordered_map<std::string, Answers> answers;
  std::unordered_map<InputType, std::function<void(const std::string&)>> input_handlers;
  std::unordered_map<AfterCloseCall, Action> after_close_calls;
  std::function<bool()> next_chat_line;
  std::vector<BackCase> back_cases;  // In their order.
  Action back_with_nothing_open;
};

System_Manager_Cntr::System_Manager_Cntr(Scene& scene, Sound_Manager_Cntr& sound)
    : Actor(scene), sound_(sound), parts_(std::make_unique<Parts>(*this)) {
  // Both are defaults that a later registration replaces.
  OnConfirm("Exit", [this] { services().host.Quit(); });
  OnBackWithNothingOpen([this] { OpenConfirm("Exit", ui::TextOf(*this, "Shell_Quit"), false); });
  Every("ReportStoreNotice", kNoticePollSeconds, kNoticePollSeconds, [this] { ReportStoreNotice(); });
}

System_Manager_Cntr::~System_Manager_Cntr() = default;

void System_Manager_Cntr::OpenSystemMessage(std::string_view Message, const MessageOptions& options) {
  // One message that follows another only changes the text, without popping in again.
  if (!parts_->message.IsOpen()) CloseAllSystemMessage();
  // Needed when the message was already open: the timer of the earlier text would close the new
  // one too soon.
  Stop(kAutoClose);
  DialogWindow& window = parts_->message.Get();
  window.ShowTapHint(options.touch_lock);
  window.Open(Message, options.twinkle);
  if (options.touch_lock) AwaitTap(TouchStatus::SystemMessage);
  if (options.auto_close_after > 0) After(kAutoClose, options.auto_close_after, [this] { CloseSystemMessage(); });
}

void System_Manager_Cntr::ShowMessage(std::string_view key) { OpenSystemMessage(ui::TextOf(*this, key)); }

void System_Manager_Cntr::CloseSystemMessage() {
  Stop(kAutoClose);
  parts_->message.Close();
  ScreenTouchOff();
}

void System_Manager_Cntr::OpenSystemTitleMessage(std::string_view Title, std::string_view Message, bool touch_lock) {
  CloseAllSystemMessage();
  parts_->title_message.Get().Open(Title, Message, touch_lock);
  if (touch_lock) {
    AwaitTap(TouchStatus::SystemTitleMessage);
  } else {
    // Releases a lock that an earlier message left behind. The title just opened stays, because
    // CloseAllSystemMessage has cleared the flag that would have it hidden here.
    ScreenTouchOff();
  }
}

void System_Manager_Cntr::CloseSystemTitleMessage() {
  parts_->title_message.Close();
  ScreenTouchOff();
}

void System_Manager_Cntr::OpenSystemImgMessage(const PictureDialog& dialog) {
  CloseAllSystemMessage();
  parts_->picture_message.Get().Open(dialog);
  AwaitTap(TouchStatus::SystemImgMessage);
}

// Closes the messages and the remark but neither lifts the touch lock nor runs the actions that
// wait for it; ScreenTouchOff does that.
void System_Manager_Cntr::CloseAllSystemMessage() {
  Stop(kAutoClose);
  parts_->HideMessages();
  parts_->EndRemark();
}

// There is room for one waiting action, so a later one replaces it. With no message waiting for a
// tap, the action runs at once.
void System_Manager_Cntr::AfterMessageTap(Action action) {
  if (parts_->message_awaits_tap) {
    parts_->after_message_tap = std::move(action);
  } else {
    Run(std::move(action));
  }
}

// The old remark is ended before the new one starts, since both may come from the same bubble.
// ScreenTouchOn is enough here: no message window is open, and ScreenTouchOff ends the remark on
// the tap.
void System_Manager_Cntr::Remark(SpeechBubble& bubble, std::string_view text) {
  CloseAllSystemMessage();
  bubble.Say(text);
  parts_->remark = bubble;
  ScreenTouchOn(TouchStatus::MapDollSay);
}

void System_Manager_Cntr::OnConfirm(std::string Type, Action yes, Action no) {
  parts_->answers[std::move(Type)] = {std::move(yes), std::move(no)};
}

void System_Manager_Cntr::OpenConfirm(std::string Type, std::string_view Message, bool Twinkle_YN, Price price) {
  parts_->confirm_type = std::move(Type);
  parts_->confirm.Get().Open(Message, Twinkle_YN, price);
  sound_.CallClipByName("Popup");
}

void System_Manager_Cntr::OpenImageConfirm(std::string Type, const PictureDialog& dialog) {
  parts_->picture_confirm_type = std::move(Type);
  parts_->picture_confirm.Get().Open(dialog);
  sound_.CallClipByName("Popup");
}

// The window closes before the answer runs, so the answer may open another question in it.
void System_Manager_Cntr::ConfirmPopupConfirm(bool yes) {
  if (parts_->confirm.Close()) parts_->Answer(parts_->confirm_type, yes);
}

void System_Manager_Cntr::ConfirmPopupImgConfirm(bool yes) {
  if (parts_->picture_confirm.Close()) parts_->Answer(parts_->picture_confirm_type, yes);
}

const std::string& System_Manager_Cntr::ConfirmPopupType() const {
  return parts_->confirm.IsOpen() ? parts_->confirm_type : parts_->picture_confirm_type;
}

// Declining and being unable to pay end the same way, in `leader_die`.
void System_Manager_Cntr::OnRetryRefused(Action leader_die) {
  OnConfirm(
      "ReTry", [this, leader_die] { AnswerRetry(leader_die); }, leader_die);
}

void System_Manager_Cntr::AnswerRetry(const Action& leader_die) {
  // Read once, so the amount checked is the amount taken. At a cost of 30, a player with 29
  // diamonds is refused and one with 30 goes on.
  const int cost = Common::GetReTryDiamondCount(store());
  if (keys::Diamond().Get(store()) < cost) {
    // The run is lost already: nothing may be tapped until that is announced.
    OpenSystemMessage(ui::TextOf(*this, "System_Manager_9"), {.touch_lock = false});
    ScreenTouchOn();
    After(kRetryDelay, leader_die);
    return;
  }
  keys::RunEventCode().Set(store(), "");
  Common::DiamondChange(store(), -cost);
  keys::ReTryCount().Add(store(), 1);
  keys::ReTry_YN().Set(store(), true);
  FadeToScene("Stage", kRetryDelay);
}

void System_Manager_Cntr::OnInput(InputType Type, std::function<void(const std::string&)> entered) {
  parts_->input_handlers[Type] = std::move(entered);
}

void System_Manager_Cntr::OpenPopupInput(InputType Type, int unit_no) {
  const InputRule rule = RuleOf(Type);
  parts_->input_type = Type;
  // Keys left from an earlier opening would have a coupon code stored as a name.
  parts_->name_key.reset();
  parts_->typed_name_key.reset();
  if (rule.is_name) parts_->name_key = Type == InputType::UnitName ? UnitKeys(unit_no).Name() : keys::Team_Name();
  if (Type == InputType::UnitName) parts_->typed_name_key = UnitKeys(unit_no).TypedName();

  InputWindow& window = parts_->input.Get();
  // The limits are set before the text, so they already hold when the stored name goes in.
  window.field().max_length = rule.max_length;
  window.field().accepts = rule.is_name ? FitsInName : nullptr;
  window.field().SetText(parts_->name_key ? parts_->name_key->Get(store()) : "");
  // Read back from the field rather than from the store, because ConfirmPopupInput compares it
  // with the field's text to see whether the player changed anything.
  parts_->opened_with = window.field().text();
  std::string prompt(ui::TextOf(*this, rule.prompt_key));
  if (!rule.second_prompt_key.empty()) prompt.append("\n").append(ui::TextOf(*this, rule.second_prompt_key));
  window.Open(prompt, rule.is_name);
  sound_.CallClipByName("Popup");
}

void System_Manager_Cntr::ConfirmPopupInput(bool yes) {
  if (!parts_->input.IsOpen()) return;
  std::string text = parts_->input.Get().field().text();
  parts_->input.Close();
  if (!yes) return;
  if (parts_->name_key) {
    // The window is closed by now, nothing is stored and the handler is not called.
    if (IsBlank(text)) return ShowMessage("System_Manager_10");
    // A name confirmed as it opened stays whole, though the game may give one longer than a player may type, and it was
    // not typed: one that the game gave goes on following the language.
    if (text == parts_->opened_with) {
      // The handler gets the whole stored name, not the field's version of it.
      text = parts_->name_key->Get(store());
    } else {
      parts_->name_key->Set(store(), text);
      if (parts_->typed_name_key) parts_->typed_name_key->Set(store(), text);
    }
    if (parts_->input_type == InputType::UnitName) ShowMessage("Add_101");
  }
  // The handler is copied, so it may register another in its own place while it runs. A type
  // without one is passed over.
  if (const auto entered = parts_->input_handlers[parts_->input_type]) entered(text);
}

void System_Manager_Cntr::OpenTipScreen(TipTopic Type) {
  // With no tip due, the clock is left running.
  const TipPage* page = TakeDueTip(store(), Type);
  if (!page) return;
  parts_->tip.Get().Open(Type, *page);
  sound_.CallClipByName("Popup");
  PauseClock();
}

void System_Manager_Cntr::CloseTipScreen() {
  // Only a tip that was open starts the clock, so a stray call does not end a pause made for
  // another reason.
  if (parts_->tip.Close()) clock().SetTimeScale(1);
}

bool System_Manager_Cntr::IsTipOpen() const { return parts_->tip.IsOpen(); }

void System_Manager_Cntr::OpenGlossary() { parts_->glossary.Get().Show(); }

void System_Manager_Cntr::OpenSkillUpgradeDesc(std::string_view Title, const ComparisonColumn& left,
                                               const ComparisonColumn& right, std::string_view sprite) {
  parts_->comparison.Get().Open(Title, left, right, sprite);
}

void System_Manager_Cntr::ScreenTouchOn(TouchStatus status) {
  parts_->touch_status = status;
  // In these two states the lock covers the screen but takes no tap, so it stays until code calls
  // ScreenTouchOff.
  parts_->lock.SetInteractable(status != TouchStatus::None && status != TouchStatus::NextFloor);
  parts_->lock.Show();
}

void System_Manager_Cntr::AwaitTap(TouchStatus status) {
  parts_->message_awaits_tap = true;
  ScreenTouchOn(status);
}

// Hides what waited for the tap, frees the screen, and only then starts what was to follow. Both
// waiting slots are emptied as they are read, so each request runs once.
void System_Manager_Cntr::ScreenTouchOff() {
  // Only the lock can take the tap that these wait for.
  if (parts_->message_awaits_tap) parts_->HideMessages();
  parts_->EndRemark();
  parts_->lock.Hide();
  parts_->touch_status = TouchStatus::None;
  if (const auto action = std::exchange(parts_->after_close, std::nullopt)) {
    parts_->fade.Lower(action->fade == FadeKind::White ? kWhite : kBlack, action->duration);
    // The action is looked up when the time is over, so one registered during the fade still
    // counts.
    After(action->duration, [this, call = action->call] { Run(parts_->after_close_calls[call]); });
  }
  // Runs last, with the lock already gone, so that the action can open a message with a lock of
  // its own.
  Run(std::exchange(parts_->after_message_tap, nullptr));
}

bool System_Manager_Cntr::IsTouchLocked() const { return parts_->lock.visible(); }

TouchStatus System_Manager_Cntr::touch_status() const { return parts_->touch_status; }

void System_Manager_Cntr::TapTouchLock() {
  // The back key comes here directly, without a tap on the button, so the state is checked again.
  if (!parts_->lock.interactable()) return;
  // While the story has another line, `next_chat_line` returns true and the lock stays for the
  // next tap.
  const bool story_goes_on = touch_status() == TouchStatus::Chat && parts_->next_chat_line && parts_->next_chat_line();
  if (story_goes_on) return;
  Stop(kAutoClose);
  ScreenTouchOff();
}

void System_Manager_Cntr::OnAfterClose(AfterCloseCall Call, Action action) {
  parts_->after_close_calls[Call] = std::move(action);
}

// Must be set before the message is closed. A second call replaces the first.
void System_Manager_Cntr::SetAfterMessageClose(FadeKind Type, float Duration, AfterCloseCall Call) {
  parts_->after_close = {Type, Duration, Call};
}

void System_Manager_Cntr::OnChatTap(std::function<bool()> next_line) { parts_->next_chat_line = std::move(next_line); }

void System_Manager_Cntr::BlackOnOff(bool on, float Time) {
  if (on) {
    parts_->fade.Lower(kBlack, Time);
  } else {
    parts_->fade.Lift(kBlack, Time);
  }
}

void System_Manager_Cntr::FadeToScene(std::string scene_name, float Time) {
  BlackOnOff(true, Time);
  sound_.BGMOnOff(false, Time);
  // Counted in real time, so a paused clock does not hold the scene change back.
  AfterRealTime(Time, [this, scene_name = std::move(scene_name)] { scene().LoadScene(scene_name); });
}

void System_Manager_Cntr::PauseClock() {
  // A resume still under way would set the clock going again after this pause.
  Stop("IE_Resume");
  clock().SetTimeScale(0);
}

void System_Manager_Cntr::ResumeClock() { Restart("IE_Resume", IE_Resume()); }

Routine System_Manager_Cntr::IE_Resume() {
  // Puts the resume off, which gives a PauseClock called in the meantime the chance to stop it.
  co_await WaitRealTime(0);
  // Covers a tip that was already open when the resume was asked for; CloseTipScreen starts the
  // clock then.
  if (!IsTipOpen()) clock().SetTimeScale(1);
}

void System_Manager_Cntr::OnBack(BackOrder order, Node& screen, Action close) {
  std::vector<BackCase>& cases = parts_->back_cases;
  // Registering a screen again replaces its earlier entry, and entries of screens that are gone
  // are dropped on the way.
  std::erase_if(cases, [&screen](const BackCase& known) { return !known.screen || known.screen.get() == &screen; });
  // An entry goes behind those of equal order, so among equals the one registered first is tried
  // first.
  cases.insert(std::ranges::upper_bound(cases, order, {}, &BackCase::order), {order, screen, std::move(close)});
}

void System_Manager_Cntr::OnBackWithNothingOpen(Action action) { parts_->back_with_nothing_open = std::move(action); }

// One press does one thing: a lowered fade swallows it, then come the popups, then the first
// registered screen that is shown, and last the fallback.
void System_Manager_Cntr::PressBack() {
  if (parts_->fade.IsLowered() || CloseTopPopup()) return;
  for (const BackCase& back_case : parts_->back_cases) {
    if (!back_case.screen || !back_case.screen->IsShown()) continue;
    sound_.CallClipByName("Back");
    return Run(back_case.close);
  }
  Run(parts_->back_with_nothing_open);
}

// Returns whether the press was used up. Questions and the text input are closed as answered with
// no.
bool System_Manager_Cntr::CloseTopPopup() {
  // A tutorial page covers the other popups, so they must not be answered unseen.
  if (IsTipOpen()) {
    CloseTipScreen();
  } else if (parts_->input.IsOpen()) {
    ConfirmPopupInput(false);
  } else if (parts_->confirm.IsOpen()) {
    ConfirmPopupConfirm(false);
  } else if (parts_->picture_confirm.IsOpen()) {
    ConfirmPopupImgConfirm(false);
  } else if (parts_->glossary.Close() || parts_->comparison.Close()) {
    return true;
  } else if (IsTouchLocked()) {
    // The press counts as used even when the lock takes no tap, so it does not reach the screens
    // beneath.
    TapTouchLock();
  } else {
    return parts_->message.Close();
  }
  return true;
}

void System_Manager_Cntr::ReportStoreNotice() {
  // Checked before the notice is taken, so one that cannot be shown now is left in the store for a
  // later poll.
  if (IsTouchLocked() || parts_->fade.visible() || parts_->title_message.IsOpen()) return;
  switch (store().TakeNotice()) {
    case StoreNotice::RestoredBackup: return ShowMessage("Shell_RestoredBackup");
    case StoreNotice::StoreMissing: return ShowMessage("Shell_StoreMissing");
    case StoreNotice::WrittenAnew: return ShowMessage("Shell_WrittenAnew");
    case StoreNotice::GoneWrittenAnew: return ShowMessage("Shell_GoneWrittenAnew");
    case StoreNotice::WriteFailed: return ShowMessage("Shell_WriteFailed");
    case StoreNotice::OnlineSetAside: return ShowMessage("Shell_OnlineSetAside");
    case StoreNotice::None: return;
  }
}

}  // namespace tormalune

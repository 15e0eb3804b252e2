#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/actor.h"
#include "shell/dialogs/requests.h"
#include "shell/tips.h"

namespace tormalune {

class Sound_Manager_Cntr;
class SpeechBubble;

/// A scene's popups, touch lock, fades and back key. It knows no other part of the game: the owners of
/// confirmations, after-close actions and screens register what is to happen. A new registration replaces the old.
class System_Manager_Cntr : public Actor {
 public:
  System_Manager_Cntr(Scene& scene, Sound_Manager_Cntr& sound);
  ~System_Manager_Cntr() override;

  // Messages. Each closes the others first.
  void OpenSystemMessage(std::string_view Message, const MessageOptions& options = {});
  /// The usual message, by its language key.
  void ShowMessage(std::string_view key);
  void CloseSystemMessage();
  /// Without `touch_lock` the lock is released at once, and the message stays until it is closed or replaced.
  void OpenSystemTitleMessage(std::string_view Title, std::string_view Message, bool touch_lock = true);
  void CloseSystemTitleMessage();
  void OpenSystemImgMessage(const PictureDialog& dialog);
  /// Hides the messages and ends the remark, but leaves the touch lock as it is.
  void CloseAllSystemMessage();
  /// Runs `action` when the message that waits for a tap has gone and the lock is off; at once when none waits.
  void AfterMessageTap(Action action);
  /// Makes a figure speak until the next tap.
  void Remark(SpeechBubble& bubble, std::string_view text);

  // Questions. They block all else, and have closed by the time their answer is acted on.
  /// For both kinds of confirmation.
  void OnConfirm(std::string Type, Action yes, Action no = {});
  void OpenConfirm(std::string Type, std::string_view Message, bool Twinkle_YN = true, Price price = {});
  void OpenImageConfirm(std::string Type, const PictureDialog& dialog);
  void ConfirmPopupConfirm(bool yes);
  void ConfirmPopupImgConfirm(bool yes);
  /// Answers the confirmation "ReTry": pays and reloads the run, or else calls `leader_die`.
  void OnRetryRefused(Action leader_die);
  /// A name has been checked and stored before `entered` hears of it.
  void OnInput(InputType Type, std::function<void(const std::string&)> entered);
  /// `unit_no` is for InputType::UnitName.
  void OpenPopupInput(InputType Type, int unit_no = 0);
  void ConfirmPopupInput(bool yes);
  /// The type of the confirmation that is open; empty when there is none.
  const std::string& ConfirmPopupType() const;

  // Pages to read.
  /// Shows the tutorial page that is due, if any, and stops the clock until it is closed.
  void OpenTipScreen(TipTopic Type);
  void CloseTipScreen();
  bool IsTipOpen() const;
  void OpenGlossary();
  void OpenSkillUpgradeDesc(std::string_view Title, const ComparisonColumn& left, const ComparisonColumn& right,
                            std::string_view sprite);

  // The touch lock.
  void ScreenTouchOn(TouchStatus status = TouchStatus::None);
  /// Also starts the pending after-close action.
  void ScreenTouchOff();
  bool IsTouchLocked() const;
  TouchStatus touch_status() const;
  void OnAfterClose(AfterCloseCall Call, Action action);
  /// When the lock is next released: fade out over `Duration`, then run what is registered for `Call`.
  void SetAfterMessageClose(FadeKind Type, float Duration, AfterCloseCall Call);
  /// Gets the taps of the status Chat; it answers false when no story is running.
  void OnChatTap(std::function<bool()> next_line);

  // Fades and the clock.
  /// From clear to black, or from black to clear. A darkening or dark screen takes no taps.
  void BlackOnOff(bool on, float Time);
  /// Fades the screen and the music out, then loads the scene.
  void FadeToScene(std::string scene_name, float Time = 2);
  void PauseClock();
  /// Restarts the clock one real-time step from now.
  void ResumeClock();

  // The back key.
  /// The back key calls `close` while `screen` is shown.
  void OnBack(BackOrder order, Node& screen, Action close);
  /// What it does with nothing to close; at first it asks whether to quit.
  void OnBackWithNothingOpen(Action action);
  void PressBack();

 private:
  struct Parts;

  void AwaitTap(TouchStatus status);
  void TapTouchLock();
  Routine IE_Resume();
  void AnswerRetry(const Action& leader_die);
  bool CloseTopPopup();
  void ReportStoreNotice();

  Sound_Manager_Cntr& sound_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tormalune

/*
 * Picks the story's lines when constructed, then tells them in a StoryBox one tap at a time.
 * ChatStart opens the box and turns the chat's screen touch on; NextChat moves on until untold_ is
 * empty, then hides the box and turns it off. With or without lines, the story finishes in End,
 * which calls on_end.
 */
#include "shell/chat_manager.h"

#include "core/keys.h"
#include "core/story_keys.h"
#include "shell/ports.h"
#include "shell/sound_manager.h"
#include "shell/story.h"
#include "shell/system_manager.h"

namespace tormalune {
namespace {

bool IsLobby(const Scene& scene) { return scene.name() == "Home"; }

bool WasToldToday(const Scene& scene, const Store& store) {
  // A saved map counts as told in any scene; without one, only the lobby remembers the day.
  const bool run_under_way = !keys::StageData_MapDetail().Get(store).empty();
  return run_under_way || (IsLobby(scene) && keys::Story_Home_Day().Get(store) == keys::Day().Get(store));
}

}  // namespace

Chat_Manager_Cntr::Chat_Manager_Cntr(Scene& scene, System_Manager_Cntr& system, Sound_Manager_Cntr& sound)
    : Actor(scene), system_(system), sound_(sound) {
  if (!WasToldToday(scene, store())) untold_ = StoryLines(scene.name(), keys::Day().Get(store()));
  system_.OnChatTap([this] {
    if (status_ != ChatStatus::Running) return false;
    NextChat();
    return true;
  });
}

void Chat_Manager_Cntr::ChatStart() {
  if (status_ != ChatStatus::None) return;
  // Here on_end runs inside this call, so it must be set before ChatStart.
  if (untold_.empty()) return End();
  // A message that waits for its tap goes first.
  if (system_.IsTouchLocked()) return After(0.25f, [this] { ChatStart(); });

  status_ = ChatStatus::Running;
  box_ = &ui::AddCanvas(scene(), "Canvas_Chat", ui::Layer::Message, -1).Add<StoryBox>("Story", [this] { NextChat(); });
  system_.ScreenTouchOn(TouchStatus::Chat);
  if (run_) run_->ScreenStatusUpOrDown(true);
  NextChat();
}

void Chat_Manager_Cntr::NextChat() {
  if (status_ != ChatStatus::Running) return;
  if (!untold_.empty()) {
    sound_.TextSFXOn();
    box_->Tell(untold_.front(), [this] { sound_.TextSFXOff(); });
    untold_ = untold_.subspan(1);
    return;
  }
  sound_.TextSFXOff();
  // The day is saved only after the last line, so a lobby story left halfway is told again from
  // its first line.
  if (IsLobby(scene())) keys::Story_Home_Day().Set(store(), keys::Day().Get(store()));
  box_->Hide();
  system_.ScreenTouchOff();
  if (run_) run_->ScreenStatusUpOrDown(false);
  End();
}

void Chat_Manager_Cntr::End() {
  status_ = ChatStatus::End;
  if (on_end) on_end();
}

}  // namespace tormalune

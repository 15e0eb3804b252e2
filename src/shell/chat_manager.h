#pragma once

#include <span>

#include "platform/actor.h"

namespace tormalune {

class ShellRunPort;
class Sound_Manager_Cntr;
class StoryBox;
class System_Manager_Cntr;
struct StoryLine;

/// Tells the lines of the story that belong to this scene and day, one for each tap.
class Chat_Manager_Cntr : public Actor {
 public:
  Chat_Manager_Cntr(Scene& scene, System_Manager_Cntr& system, Sound_Manager_Cntr& sound);

  Action on_end;

  void Connect(ShellRunPort& run) { run_ = &run; }
  /// With no lines to tell, the story has ended at once.
  void ChatStart();
  void NextChat();
  bool HasEnded() const { return status_ == ChatStatus::End; }

 private:
  enum class ChatStatus { None, Running, End };

  void End();

  System_Manager_Cntr& system_;
  Sound_Manager_Cntr& sound_;
  ShellRunPort* run_ = nullptr;
  ChatStatus status_ = ChatStatus::None;
  std::span<const StoryLine> untold_;
  StoryBox* box_ = nullptr;
};

}  // namespace tormalune

#pragma once

#include <string>

#include "content/lang_manager.h"
#include "core/data_manager.h"
#include "platform/scene.h"
#include "shell/chat_manager.h"
#include "shell/option_manager.h"
#include "shell/ports.h"
#include "shell/sound_manager.h"
#include "shell/system_manager.h"

namespace tormalune {

/// The managers that every scene has. Making it writes the store's missing defaults, so it is made first.
struct Shell {
  explicit Shell(Scene& scene);

  void Connect(AccountPort& account) { options.Connect(account); }
  void Connect(ShellRunPort& run);

  /// The shell's share of the lobby's start: the fade, the music and, between runs, the day's story and a tip.
  void StartLobby();

  Lang_Manager_Cntr lang;
  Data_Manager_Cntr data;
  Sound_Manager_Cntr sound;
  System_Manager_Cntr system;
  Chat_Manager_Cntr chat;
  Option_Manager_Cntr options;
};

/// A scene with a shell, which takes its back key.
class ShellScene : public Scene {
 public:
  ShellScene(const Services& services, std::string name) : Scene(services, std::move(name)), shell_(*this) {}

  Shell& shell() { return shell_; }
  void OnBackKey() override { shell_.system.PressBack(); }

 private:
  Shell shell_;
};

}  // namespace tormalune

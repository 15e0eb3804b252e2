/*
 * Builds the managers a scene shares and wires them together. Button taps go to the sound manager,
 * and the lobby's story leads on to a tip when no run is saved.
 */
#include "shell/shell.h"

#include "core/keys.h"
#include "platform/settings.h"
#include "platform/translations.h"

namespace tormalune {
namespace {

constexpr float kLobbyFadeSeconds = 1;
constexpr float kLobbyMusicSeconds = 2;

// Runs Start while `data` is still being initialised, so the managers built after it find the data
// started.
Data_Manager_Cntr StartedData(const Services& services, Lang_Manager_Cntr& lang) {
  Data_Manager_Cntr data(services.store, services.random, lang);
  data.Start(SystemLanguage(), services.settings.game_version);
  return data;
}

}  // namespace

Shell::Shell(Scene& scene)
    : lang(scene.services().translations),
      data(StartedData(scene.services(), lang)),
      sound(scene),
      system(scene, sound),
      chat(scene, system, sound),
      options(scene, system, sound) {
  scene.services().clock.SetTimeScale(1);
  scene.on_button_tap = [this](Button& /*button*/) { sound.CallClipByName("Button"); };
}

void Shell::Connect(ShellRunPort& run) {
  chat.Connect(run);
  options.Connect(run);
  // Takes the place of the quit question that System_Manager_Cntr registers for itself.
  system.OnBackWithNothingOpen([this] { options.OpenOptionScreen(); });
}

void Shell::StartLobby() {
  system.BlackOnOff(false, kLobbyFadeSeconds);
  sound.PlayMusic("Home", kLobbyMusicSeconds);
  // A saved run is offered at once, and nothing may cover that question.
  if (keys::StageData_MapDetail().Get(system.store()).empty()) {
    chat.on_end = [this] { system.OpenTipScreen(TipTopic::Home); };
  }
  // Last, so that `on_end` is in place before the story can finish.
  chat.ChatStart();
}

}  // namespace tormalune

#pragma once

#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/services.h"

namespace tormalune {

class Engine;

/// The real window, with the device's input, clipboard and links.
class Window : public Host {
 public:
  /// Throws std::runtime_error, with one line for the player, when there is no display.
  Window(const std::string& title, Vec2 size);
  ~Window() override;

  /// Steps and draws the game in real time until it quits, the window is closed or the process is told to end.
  void Run(Engine& engine);
  /// Tells a player who started the game from no terminal why it cannot go on.
  void ShowFailure(const std::string& message);

  void CopyToClipboard(std::string_view text) override;
  void OpenUrl(std::string_view url) override;
  void Quit() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tormalune

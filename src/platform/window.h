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
  /// The window opens in Run, so that a game can be made before it. Throws std::runtime_error, with one line for the
  /// player, when there is plainly no display.
  Window(std::string title, Vec2 size);
  ~Window() override;

  /// Opens the window, then steps and draws the game in real time until it quits, the window is closed or the process
  /// is told to end. Throws std::runtime_error, with one line for the player, when there is no display.
  void Run(Engine& engine);
  /// Connects to the display, the longest part of opening the window, unless it has been: for a moment when this
  /// thread would only wait. Throws as Run.
  void OpenDisplay();
  /// Tells a player who started the game from no terminal why it cannot go on.
  void ShowFailure(const std::string& message);

  void CopyToClipboard(std::string_view text) override;
  void OpenUrl(std::string_view url) override;
  void Quit() override;

 private:
  struct State;

  std::string title_;
  Vec2 size_;
  bool quitting_ = false;
  std::unique_ptr<State> state_;  ///< While it is open.
};

}  // namespace tormalune

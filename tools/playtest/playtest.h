#pragma once

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "platform/render/draw_order.h"
#include "playtest/tally.h"

namespace tormalune {

struct Bitmap;

/// The canvas's scale in a 1024 x 768 window, the narrowest for which the screens are laid out.
inline constexpr float kNarrowWindowScale = 0.8f;

/// A command could not be carried out; the text says why.
class PlaytestFailure : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Remembers what the game asked of the device.
struct RecordingHost : Host {
  std::string clipboard;
  std::vector<std::string> opened_urls;
  bool quit = false;

  void CopyToClipboard(std::string_view text) override { clipboard = text; }
  void OpenUrl(std::string_view url) override { opened_urls.emplace_back(url); }
  void Quit() override { quit = true; }
};

/// The whole game with no window and a stepped clock, played as a finger would. It begins on a bare scene.
/// A path is an object's name or the end of its path. Failures are thrown as PlaytestFailure.
class Playtest {
 public:
  explicit Playtest(EngineOptions options = {});
  virtual ~Playtest();

  Game& game() { return game_; }
  Engine& engine() { return game_.engine(); }
  Scene& scene() { return engine().scene(); }
  const Services& services() const { return game_.services(); }
  Store& store() const { return services().store; }
  Random& random() const { return services().random; }
  Clock& clock() const { return services().clock; }
  Audio& audio() const { return services().audio; }
  Diagnostics& diagnostics() const { return services().diagnostics; }
  const RecordingHost& host() const { return host_; }
  const Tally& tally() const { return tally_; }

  void LoadScene(std::string_view name) { engine().LoadScene(name); }
  /// Loads a scene of the caller's own, made from the services and `args`.
  template <typename SceneType, typename... Args>
  SceneType& Load(Args&&... args) {
    engine().LoadScene([&] { return std::make_unique<SceneType>(services(), std::forward<Args>(args)...); });
    return SceneAs<SceneType>();
  }
  template <typename SceneType>
  SceneType& SceneAs() {
    return dynamic_cast<SceneType&>(scene());
  }

  void Step(int steps = 1);
  /// Steps through that many seconds of real time.
  void Wait(float seconds);

  /// Taps through the real hit-testing, after scrolling to the object if need be. No time passes.
  void Tap(std::string_view path);
  void Tap(Node& node);
  /// Taps if a finger could; false when it is hidden, covered or switched off.
  bool TryTap(std::string_view path);
  bool TryTap(Node& node);
  /// At a pixel of the window.
  void TapAt(Vec2 point);
  void Back() { engine().Back(); }
  void Type(std::string_view text);

  /// The one shown object at that path.
  Node& Shown(std::string_view path);
  std::vector<Node*> AllShown(std::string_view path);
  bool IsShown(std::string_view path) { return !AllShown(path).empty(); }
  bool CanTap(std::string_view path);
  /// The object's text as it reads, or that of the first text in it.
  std::string TextOf(std::string_view path);
  /// The shown objects from the back to the front; the answer holds until the next look at the screen.
  const std::vector<PlacedNode>& Screen();
  /// An object's box in the window's pixels.
  Rect WindowRect(const PlacedNode& placed);

  /// Notes every shown text that overflows its box, or splits a word across lines, in the diagnostics.
  void NoteClippedTexts();
  /// Notes every button that a finger can reach but that would be drawn under a thumb's print, on either side, in a
  /// 1024 x 768 window, as "PATH W x H" in that window's pixels.
  void NoteSmallButtons();
  const std::set<std::string, std::less<>>& small_buttons() const { return small_buttons_; }
  const Bitmap& Draw();
  void Shot(const std::string& png_file);

 private:
  struct Eye;

  /// A pixel of the window at which a finger reaches the node.
  std::optional<Vec2> ReachablePoint(Node& node);

  RecordingHost host_;
  Game game_;
  Tally tally_;
  DrawOrder order_;
  std::unique_ptr<Eye> eye_;
  std::set<std::string, std::less<>> small_buttons_;
};

}  // namespace tormalune

#pragma once

#include <string>
#include <string_view>

namespace tormalune {

class Assets;
class Audio;
class Clock;
class Diagnostics;
class Fonts;
class Random;
class Store;
class Translations;
struct Settings;

/// What the game asks of the device that it runs on.
class Host {
 public:
  virtual ~Host() = default;

  virtual void CopyToClipboard(std::string_view text) = 0;
  /// Opens a web or mail link.
  virtual void OpenUrl(std::string_view url) = 0;
  virtual void Quit() = 0;
};

/// Everything that outlives a scene. One engine has one of each, so several games can share a process.
struct Services {
  Store& store;
  Clock& clock;
  Random& random;        ///< All chance in the rules.
  Random& decor_random;  ///< Mere decoration, so that looks never change how a seed plays.
  Audio& audio;
  Translations& translations;
  Assets& assets;
  Fonts& fonts;
  const Settings& settings;
  Host& host;
  Diagnostics& diagnostics;
};

}  // namespace tormalune

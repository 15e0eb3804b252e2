#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tormalune {

class Diagnostics;

/// Names one playing of a clip. It stays harmless after the sound has ended.
enum class SoundId : std::uint32_t { None };

struct SoundOptions {
  float volume = 1;  ///< 0 to 1.
  bool loop = false;
  bool optional = false;  ///< The clip may well not exist (a spoken line), so its absence is not reported.
};

/// One call of Audio::Play, as remembered for tests and bug reports.
struct PlayedSound {
  std::string path;
  float volume = 1;
};

/// `DeviceLater` opens the device at OpenDevice, so that starting the audio costs the launch nothing; what is asked for
/// before is heard then.
enum class AudioOutput { Device, DeviceLater, Silent };

/// Sound effects and music by resource path ("Sound/Effect/Coin", "Sound/BGM/Dungeon"). No call waits for the device
/// or for a sound to be made. Without a device everything behaves the same, but nothing is heard.
class Audio {
 public:
  /// Throws std::runtime_error with a line that names a broken sound table.
  Audio(std::string assets_root, Diagnostics& diagnostics, AudioOutput output);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// Opens the device of `DeviceLater`, on the main thread; otherwise does nothing.
  void OpenDevice();

  /// Starts a clip. A missing one is reported, plays nothing and gives SoundId::None.
  SoundId Play(std::string_view path, SoundOptions options = {});
  void Stop(SoundId sound);
  void SetVolume(SoundId sound, float volume);
  /// Stops every clip, loops included, but not the music: for the end of a scene.
  void StopSounds();

  bool HasClip(std::string_view path) const;
  /// In seconds; 0 for a missing clip.
  float ClipLength(std::string_view path) const;

  /// Replaces the music, from its start, at the current music volume. A missing track is reported and is silence.
  void PlayMusic(std::string_view path, bool loop = true);
  void StopMusic();
  /// 0 to 1. Cheap enough to call at every step of a fade.
  void SetMusicVolume(float volume);
  float MusicVolume() const;
  /// The path of the current track; empty when there is none.
  const std::string& Music() const;

  /// The latest calls of Play (a few hundred at most), oldest first, those for missing clips included.
  const std::vector<PlayedSound>& History() const;
  /// How often History() holds that path.
  int TimesPlayed(std::string_view path) const;
  void ClearHistory();
  /// Whether a loop of that clip has been started and not stopped.
  bool IsLooping(std::string_view path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tormalune

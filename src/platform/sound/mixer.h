#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>

#include "platform/audio.h"
#include "platform/sound/limiter.h"
#include "platform/sound/music_synth.h"
#include "platform/sound/sound_library.h"

struct Mix_Chunk;

namespace tormalune {

/// The open audio device. Its calls may take many milliseconds, so they are made on the thread of MixerThread.
class Mixer {
 public:
  /// Throws std::runtime_error when there is no device. The music follows `music_volume`, which must outlive this.
  explicit Mixer(const std::atomic<float>& music_volume);
  ~Mixer();

  void Play(SoundId sound, const SoundLibrary::Clip& clip, SoundOptions options);
  void Stop(SoundId sound);
  void SetVolume(SoundId sound, float volume);
  void StopSounds();
  /// Throws std::runtime_error when the sound font is missing.
  void PlayMusic(Score score, bool loop);

 private:
  static constexpr int kChannels = 32;

  struct Channel {
    SoundId sound = SoundId::None;
    const SoundLibrary::Clip* clip = nullptr;
    std::uint64_t started_ms = 0;
    bool loops = false;
  };

  struct LoadedClip {
    std::vector<float> stereo;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
  };

  Mix_Chunk* ChunkOf(const SoundLibrary::Clip& clip);
  int FreeChannel() const;
  /// Runs on the device's own thread.
  void RenderMusic(std::span<float> stereo);

  std::array<Channel, kChannels> channels_;
  std::unordered_map<const SoundLibrary::Clip*, LoadedClip> loaded_;
  Limiter limiter_;

  const std::atomic<float>& music_volume_;
  float heard_music_volume_ = 0;
  std::mutex music_mutex_;
  std::unique_ptr<MusicSynth> music_;
};

}  // namespace tormalune

#include "platform/sound/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

#include "platform/shared_library.h"
#include "platform/sound/clip_synth.h"
#include "platform/sound/sound_table.h"

namespace tormalune {
namespace {

// The mixer, with the decoders that it brings, is loaded when the device opens, on the mixer's thread.
#define TORMALUNE_MIX_FUNCTIONS(X) \
  X(Mix_AllocateChannels)          \
  X(Mix_CloseAudio)                \
  X(Mix_FadeInChannel)             \
  X(Mix_FadeOutChannel)            \
  X(Mix_FreeChunk)                 \
  X(Mix_HaltChannel)               \
  X(Mix_HookMusic)                 \
  X(Mix_LoadWAV)                   \
  X(Mix_OpenAudioDevice)           \
  X(Mix_PlayChannel)               \
  X(Mix_Playing)                   \
  X(Mix_QuickLoad_RAW)             \
  X(Mix_SetPostMix)                \
  X(Mix_Volume)

struct MixerLibrary {
  SharedLibrary library{"libSDL2_mixer-2.0.so.0", "the sound mixer"};
  TORMALUNE_MIX_FUNCTIONS(TORMALUNE_LIBRARY_FUNCTION)
};

const MixerLibrary& Mix() { return Loaded<MixerLibrary>(); }

constexpr int kBufferFrames = 1024;
constexpr int kStopFadeMs = 40;
/// A loop begins where its own tail rings over its head, which would click without a fade.
constexpr int kLoopFadeInMs = 15;
/// Copies of a clip that start closer together than this add up to one loud sound, so only the first is played.
constexpr std::uint64_t kSameStartMs = 25;
/// The share of a volume change that the music follows at each sample; a sudden change would click.
constexpr float kVolumeGlide = 0.001f;
constexpr int kAllChannels = -1;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

std::span<float> SamplesOf(Uint8* stream, int bytes) {
  return {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)};
}

}  // namespace

Mixer::Mixer(const std::atomic<float>& music_volume) : music_volume_(music_volume) {
  // Floats all the way, so that a loud sum reaches the limiter unclipped.
  if (Mix().Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    throw std::runtime_error(Mix_GetError());
  }
  Mix().Mix_AllocateChannels(kChannels);
  Mix().Mix_HookMusic(
      [](void* self, Uint8* stream, int bytes) { static_cast<Mixer*>(self)->RenderMusic(SamplesOf(stream, bytes)); },
      this);
  Mix().Mix_SetPostMix([](void* limiter, Uint8* stream,
                          int bytes) { static_cast<Limiter*>(limiter)->Process(SamplesOf(stream, bytes)); },
                       &limiter_);
}

Mixer::~Mixer() {
  Mix().Mix_HookMusic(nullptr, nullptr);
  Mix().Mix_SetPostMix(nullptr, nullptr);
  loaded_.clear();
  Mix().Mix_CloseAudio();
}

void Mixer::Play(SoundId sound, const SoundLibrary::Clip& clip, SoundOptions options) {
  Mix_Chunk* chunk = ChunkOf(clip);
  const std::uint64_t now = SDL_GetTicks64();
  const auto just_started = [&](const Channel& other) {
    return other.clip == &clip && now - other.started_ms < kSameStartMs;
  };
  if (!chunk || (!options.loop && std::ranges::any_of(channels_, just_started))) return;

  const int channel = FreeChannel();
  channels_[channel] = {sound, &clip, now, options.loop};
  Mix().Mix_HaltChannel(channel);
  Mix().Mix_Volume(channel, MixerVolume(options.volume));
  if (options.loop) {
    Mix().Mix_FadeInChannel(channel, chunk, -1, kLoopFadeInMs);
  } else {
    Mix().Mix_PlayChannel(channel, chunk, 0);
  }
}

void Mixer::Stop(SoundId sound) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channels_[channel].sound != sound) continue;
    channels_[channel] = {};
    // A channel at volume 0 refuses to fade.
    if (Mix().Mix_FadeOutChannel(channel, kStopFadeMs) == 0) Mix().Mix_HaltChannel(channel);
  }
}

void Mixer::SetVolume(SoundId sound, float volume) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (channels_[channel].sound == sound) Mix().Mix_Volume(channel, MixerVolume(volume));
  }
}

void Mixer::StopSounds() {
  Mix().Mix_HaltChannel(kAllChannels);
  channels_ = {};
}

void Mixer::PlayMusic(Score score, bool loop) {
  std::unique_ptr<MusicSynth> first_synth = music_ ? nullptr : std::make_unique<MusicSynth>();
  const std::lock_guard lock(music_mutex_);
  if (first_synth) music_ = std::move(first_synth);
  music_->Start(std::move(score), loop);
}

Mix_Chunk* Mixer::ChunkOf(const SoundLibrary::Clip& clip) {
  const auto [entry, added] = loaded_.try_emplace(&clip, LoadedClip{{}, {nullptr, Mix().Mix_FreeChunk}});
  auto& [stereo, chunk] = entry->second;
  if (added && !clip.wav_file.empty()) {
    chunk.reset(Mix().Mix_LoadWAV(clip.wav_file.c_str()));
  } else if (added) {
    for (float sample : SynthesiseClip(clip.recipe)) stereo.insert(stereo.end(), 2, sample);
    chunk.reset(
        Mix().Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stereo.data()), Uint32(stereo.size() * sizeof(float))));
  }
  return chunk.get();
}

/// An idle channel, or else the one whose one-shot began first.
int Mixer::FreeChannel() const {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!Mix().Mix_Playing(channel)) return channel;
  }
  const auto age = [](const Channel& channel) { return std::pair(channel.loops, channel.started_ms); };
  return static_cast<int>(std::ranges::min_element(channels_, {}, age) - channels_.begin());
}

void Mixer::RenderMusic(std::span<float> stereo) {
  const std::lock_guard lock(music_mutex_);
  if (!music_) return;
  music_->Render(stereo);
  const float volume = music_volume_;
  if (std::abs(volume - heard_music_volume_) < kVolumeGlide) heard_music_volume_ = volume;
  for (float& sample : stereo) {
    heard_music_volume_ += (volume - heard_music_volume_) * kVolumeGlide;
    sample *= heard_music_volume_;
  }
}

}  // namespace tormalune

/*
 * Keeps the record of what was asked for on the caller's side and posts the playing itself to a
 * mixer as small requests. Calls that start or stop something first update the loops, the history
 * or the track name in the shared state, so questions such as IsLooping and Music are answered
 * from there without asking the mixer. The music volume takes a shorter way, through an atomic.
 */
#include "platform/audio.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/diagnostics.h"
#include "platform/sound/mixer.h"
#include "platform/sound/mixer_thread.h"
#include "platform/sound/sound_library.h"

namespace tormalune {
namespace {

constexpr std::size_t kHistoryLimit = 512;

/// Also turns a NaN into silence.
float ClampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0; }

}  // namespace

struct Audio::State {
  State(const std::string& assets_root, Diagnostics& reports) : library(assets_root), diagnostics(reports) {}

  // With silent output there is no mixer and the request is dropped, while the caller's
  // bookkeeping stands.
  template <typename Request>
  void Post(Request request) {
    if (mixer) mixer->Post(std::move(request));
  }

  void Remember(std::string_view path, float volume) {
    // Dropping half at once makes the costly shift rare: at 512 entries the oldest 256 go, and the
    // new one makes 257.
    if (history.size() == kHistoryLimit) history.erase(history.begin(), history.begin() + kHistoryLimit / 2);
    history.push_back({std::string(path), volume});
  }

  const SoundLibrary library;
  Diagnostics& diagnostics;
  std::uint32_t sounds_started = 0;
  // Holds looping clips only, until Stop or StopSounds takes them out.
  std::unordered_map<SoundId, std::string> loops;
  std::vector<PlayedSound> history;
  std::string music;
  std::atomic<float> music_volume = 1;
  /// Last, so that its thread has ended before anything that it reads is destroyed.
  std::optional<MixerThread> mixer;
};

Audio::Audio(std::string assets_root, Diagnostics& diagnostics, AudioOutput output)
    : state_(std::make_unique<State>(assets_root, diagnostics)) {
  if (output != AudioOutput::Silent) state_->mixer.emplace(state_->music_volume);
  if (output == AudioOutput::Device) OpenDevice();
}

void Audio::OpenDevice() {
  if (state_->mixer) state_->mixer->Open();
}

Audio::~Audio() = default;

SoundId Audio::Play(std::string_view path, SoundOptions options) {
  options.volume = ClampVolume(options.volume);
  // Remembered after clamping but before the lookup: a volume of 1.5 is kept as 1, even for a
  // missing clip.
  state_->Remember(path, options.volume);
  const SoundLibrary::Clip* clip = state_->library.FindClip(path);
  if (!clip) {
    if (!options.optional) state_->diagnostics.MissingAsset(path);
    return SoundId::None;
  }
  // Counting up before use makes the first id 1, since 0 is SoundId::None.
  const SoundId sound{++state_->sounds_started};
  if (options.loop) state_->loops.emplace(sound, path);
  // The request copies the pointer to the clip, not the clip, so it relies on the library
  // outliving the mixer.
  state_->Post([=](Mixer& mixer) { mixer.Play(sound, *clip, options); });
  return sound;
}

void Audio::Stop(SoundId sound) {
  if (sound == SoundId::None) return;
  state_->loops.erase(sound);
  state_->Post([=](Mixer& mixer) { mixer.Stop(sound); });
}

void Audio::SetVolume(SoundId sound, float volume) {
  if (sound == SoundId::None) return;
  state_->Post([=](Mixer& mixer) { mixer.SetVolume(sound, ClampVolume(volume)); });
}

void Audio::StopSounds() {
  state_->loops.clear();
  state_->Post([](Mixer& mixer) { mixer.StopSounds(); });
}

bool Audio::HasClip(std::string_view path) const { return state_->library.FindClip(path) != nullptr; }

float Audio::ClipLength(std::string_view path) const {
  const SoundLibrary::Clip* clip = state_->library.FindClip(path);
  return clip ? clip->seconds : 0;
}

void Audio::PlayMusic(std::string_view path, bool loop) {
  if (!state_->library.HasTrack(path)) {
    state_->diagnostics.MissingAsset(path);
    StopMusic();
    return;
  }
  state_->music = path;
  // The track's name is copied because the member may change before the request runs. Reading the
  // track inside the request spares the caller that work.
  state_->Post([&library = state_->library, track = state_->music, loop](Mixer& mixer) {
    mixer.PlayMusic(library.ReadTrack(track), loop);
  });
}

void Audio::StopMusic() {
  state_->music.clear();
  state_->Post([](Mixer& mixer) { mixer.PlayMusic({}, false); });
}

void Audio::SetMusicVolume(float volume) { state_->music_volume = ClampVolume(volume); }

float Audio::MusicVolume() const { return state_->music_volume; }

const std::string& Audio::Music() const { return state_->music; }

const std::vector<PlayedSound>& Audio::History() const { return state_->history; }

int Audio::TimesPlayed(std::string_view path) const {
  return static_cast<int>(std::ranges::count(state_->history, path, &PlayedSound::path));
}

void Audio::ClearHistory() { state_->history.clear(); }

bool Audio::IsLooping(std::string_view path) const {
  // Loops are keyed by id, so a clip started twice counts as looping until both are stopped.
  return std::ranges::any_of(state_->loops, [&](const auto& loop) { return loop.second == path; });
}

}  // namespace tormalune

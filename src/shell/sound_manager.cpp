/*
 * Plays effects at the stored effect volume and keeps the music at the product of two factors, the
 * stored music volume and `music_level_`. Fades move only `music_level_`, and each step of a fade
 * passes through ApplyMusicVolume, so a changed setting and a running fade do not overwrite each
 * other.
 */
#include "shell/sound_manager.h"

#include <algorithm>

#include "core/keys.h"

namespace tormalune {
namespace {

constexpr std::string_view kBgmChange = "IE_MainBgmChange";

std::string ClipPath(std::string_view name) { return "Sound/Effect/" + std::string(name); }
std::string TrackPath(std::string_view name) { return "Sound/BGM/" + std::string(name); }
float EffectVolume(const Store& store) { return std::clamp(keys::EffectVolume().Get(store), 0.0f, 1.0f); }

}  // namespace

void Sound_Manager_Cntr::CallClipByName(std::string_view Clip_Name) { CallClip(Clip_Name, EffectVolume(store())); }

void Sound_Manager_Cntr::CallClip(std::string_view Clip_Name, float volume) {
  services().audio.Play(ClipPath(Clip_Name), {.volume = volume});
}

SoundId Sound_Manager_Cntr::CallVoice(std::string_view Clip_Name) {
  return services().audio.Play(ClipPath(Clip_Name), {.volume = EffectVolume(store()), .optional = true});
}

void Sound_Manager_Cntr::PlayMusic(std::string_view BgmName, float Time) {
  // Comes before the new track, which so starts at silence rather than at the old level.
  BGMOnOff(true, Time);
  services().audio.PlayMusic(TrackPath(BgmName));
}

void Sound_Manager_Cntr::BGMOnOff(bool on, float Time) {
  // A change still waiting would otherwise start its own track later, over this request.
  Stop(kBgmChange);
  SetMusicLevel(on ? 0 : 1);
  FadeMusic(on ? 1 : 0, Time);
}

void Sound_Manager_Cntr::MainBgmChange(std::string_view BgmName, float Time, bool Loop_YN) {
  // The name is copied into a string because the routine still needs it after the wait.
  Restart(kBgmChange, IE_MainBgmChange(std::string(BgmName), Time, Loop_YN));
}

void Sound_Manager_Cntr::ApplyMusicVolume() {
  // With a level of 0.5 and a stored volume of 0.8 the music plays at 0.4.
  services().audio.SetMusicVolume(music_level_ * std::clamp(keys::MusicVolume().Get(store()), 0.0f, 1.0f));
}

// The music goes on while the game is paused, so its fades keep real time.
Routine Sound_Manager_Cntr::IE_MainBgmChange(std::string BgmName, float Time, bool Loop_YN) {
  FadeMusic(0, Time);
  co_await WaitRealTime(Time);
  services().audio.PlayMusic(TrackPath(BgmName), Loop_YN);
  FadeMusic(1, Time);
}

void Sound_Manager_Cntr::FadeMusic(float to, float seconds) {
  // Two fades at once would both write the level.
  music_fade_.Kill();
  music_fade_ = tween::Value(
      *this, [this] { return music_level_; }, [this](float level) { SetMusicLevel(level); }, to, seconds);
  music_fade_.RealTime();
}

void Sound_Manager_Cntr::SetMusicLevel(float level) {
  music_level_ = level;
  ApplyMusicVolume();
}

void Sound_Manager_Cntr::StartLoop(SoundId& loop, std::string_view clip) {
  // Stopping first keeps a repeated call from losing the id of a loop that still plays.
  StopLoop(loop);
  loop = services().audio.Play(ClipPath(clip), {.volume = EffectVolume(store()), .loop = true});
}

void Sound_Manager_Cntr::StopLoop(SoundId& loop) { services().audio.Stop(std::exchange(loop, SoundId::None)); }

}  // namespace tormalune

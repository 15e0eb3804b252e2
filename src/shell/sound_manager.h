#pragma once

#include <string>
#include <string_view>

#include "platform/actor.h"
#include "platform/audio.h"
#include "platform/tween.h"

namespace tormalune {

/// Plays a scene's sounds and music at the player's volumes. Clips are named from "Sound/Effect/" on, tracks from
/// "Sound/BGM/" on. A missing one plays nothing.
class Sound_Manager_Cntr : public Actor {
 public:
  explicit Sound_Manager_Cntr(Scene& scene) : Actor(scene) {}

  void CallClipByName(std::string_view Clip_Name);
  /// At a volume of its own, in place of the stored one.
  void CallClip(std::string_view Clip_Name, float volume);
  /// A spoken line, which need not exist.
  SoundId CallVoice(std::string_view Clip_Name);

  void DrumSFXOn() { StartLoop(drum_, "Drum"); }
  void DrumSFXOff() { StopLoop(drum_); }
  void TextSFXOn() { StartLoop(typing_, "Text"); }
  void TextSFXOff() { StopLoop(typing_); }

  /// Replaces the music at once, fading it in over `Time`.
  void PlayMusic(std::string_view BgmName, float Time);
  /// Fades the music up from silence, or down from the stored volume.
  void BGMOnOff(bool on, float Time);
  /// Fades the music out over `Time`, then the new track in. A later request replaces one that still waits.
  void MainBgmChange(std::string_view BgmName, float Time, bool Loop_YN);
  /// Follows a change of the stored music volume.
  void ApplyMusicVolume();

 private:
  Routine IE_MainBgmChange(std::string BgmName, float Time, bool Loop_YN);
  void FadeMusic(float to, float seconds);
  void SetMusicLevel(float level);
  void StartLoop(SoundId& loop, std::string_view clip);
  void StopLoop(SoundId& loop);

  float music_level_ = 1;  // The share of the stored volume that the fades let through.
  Tween music_fade_;
  SoundId drum_ = SoundId::None;
  SoundId typing_ = SoundId::None;
};

}  // namespace tormalune

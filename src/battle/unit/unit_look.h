#pragma once

#include <string_view>

#include "content/colors.h"
#include "platform/audio.h"
#include "platform/geometry.h"
#include "platform/routine.h"

namespace tormalune {

class Figure;
class Node;
class SpeechBubble;
class Unit_Cntr;
struct EffectRequest;

/// How an effect is pinned to a bone: the place and scale of its inner part.
struct BonePin {
  std::string_view bone;
  Vec2 offset;
  Vec2 scale{1, 1};
};

/// A unit's figure in motion: its resting pose, tint, effects, speech and voice.
class UnitLook {
 public:
  explicit UnitLook(Unit_Cntr& unit);

  Figure& figure() const { return figure_; }
  /// 1 for the party, which faces right, and -1 for enemies.
  float facing() const;
  Vec2 BodyPoint() const;
  Vec2 NeckPoint() const;
  Vec2 FootPoint() const;
  Vec2 BonePoint(std::string_view bone) const;

  /// Takes up the resting pose at once, out of step with the other figures.
  void StandReady();
  /// Returns to the resting pose, after letting a flinch or a parry play for a moment.
  void ResetBattleMotion();
  /// Keeps a return to the resting pose from cutting into the animation that comes next.
  void StopBattleMotion();
  /// Flashes a tint, unless it is white, and then settles on that of the unit's ailment.
  void ColorEffect(ColorKind kind);

  /// Plays an effect with the unit as its parent; null when nothing plays.
  Node* PlayEffect(EffectRequest request);
  Node* PlayPinnedEffect(const EffectRequest& request, const BonePin& pin);
  bool HasEffect(std::string_view name) const;
  /// Gives back every effect of that name that the unit wears.
  void TakeBackEffect(std::string_view name);
  /// Shows the bubble of a protect shield, unless it wears one.
  Node* ShowProtectShield();

  /// Says the text of a language key in a bubble, for two seconds.
  void Say(std::string_view text_key);
  /// Ends the remark at once, as the end of a battle does.
  void Say_End();
  /// A unit speaks one line at a time.
  void UnitVoice_Play(std::string_view clip);
  void UnitVoice_Stop();
  void PlayDeathVoice();

 private:
  Routine IE_ResetBattleMotion();
  Routine IE_ColorEffect(ColorKind kind);
  std::string_view RestingPose() const;
  SoundId PlayVoice(std::string_view clip);

  Unit_Cntr& unit_;
  Figure& figure_;
  SpeechBubble* bubble_ = nullptr;
  SoundId voice_ = SoundId::None;
};

}  // namespace tormalune

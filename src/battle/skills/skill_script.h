#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "effects/effect_request.h"

namespace tormalune {

class SkillScript;

/// A script or a second stage. It takes its context by value and may change its own copy.
using SkillRoutine = Routine (*)(SkillScript);

/// What of an effect is turned round when an enemy uses the skill.
enum class Mirror { All, KeepRotation, OffsetOnly, None };

/// An effect as the party's side sees it.
struct SkillEffect {
  std::string_view name;
  /// The point that the offset counts from. Left out, it is the Body point of the unit that the effect is played on.
  std::optional<Vec2> at;
  Vec2 offset;
  Vec2 scale{0.5f, 0.5f};
  float rotation = 0;
  Color tint = kWhite;
  /// Takes the colour of the user's weapon instead.
  bool weapon_tint = false;
  /// Where a bullet flies to.
  Vec2 target;
  Mirror mirror = Mirror::All;
};

/// An arrow or a bullet. Its pictures turn along its flight, so no scale is mirrored.
struct Projectile {
  std::string_view bullet;
  /// Where it starts, from the user's Body point.
  Vec2 muzzle;
  float scale = 1;
  /// The effect on whoever it strikes, if it has one.
  std::string_view impact;
  float impact_scale = 1.5f;
};

/// The first `count` slots of a side, from the front.
constexpr std::span<const FormationPosition> FirstSlots(int count) {
  return std::span(kFormationSlots).first(static_cast<std::size_t>(std::clamp(count, 0, kPartySize)));
}

/// All that a script works with. It knows its side, so a script is written once, for the party, and mirrored for
/// enemies. It keeps its own copy of the cast: a counter blow can reset the user in the middle of a step, and a second
/// stage outlives the skill. Whatever takes a unit by pointer does nothing for null.
class SkillScript {
 public:
  SkillScript(Unit_Cntr& user, const SkillCast& skill, Ref<Unit_Cntr> target);

  SkillCast cast;
  /// The user's damage when the skill began.
  float SkillDamage;
  /// Whether a sure critical has been spent on this skill. Only KeenHit passes it on.
  bool SkillCritical_YN = false;

  Unit_Cntr& user() const { return *user_; }
  /// The chosen target, while it lives.
  Unit_Cntr* target() const;
  Battle_Manager_Cntr& battle() const { return user_->battle(); }
  BattleSide& allies() const { return user_->allies(); }
  BattleSide& foes() const { return user_->foes(); }

  /// For what differs between the sides beyond the mirror.
  template <typename T>
  T BySide(T player, T enemy) const {
    return user_->IsPlayer() ? player : enemy;
  }
  Vec2 Mirrored(Vec2 vector) const { return {vector.x * user_->look.facing(), vector.y}; }
  Vec2 Bone(std::string_view bone) const { return user_->look.BonePoint(bone); }
  Vec2 Feet() const { return user_->look.FootPoint(); }
  /// The middle slot's point of the other side, where area effects are played.
  Vec2 FoeCentre() const { return foes().PointOf(FormationPosition::Middle); }
  Vec2 AllyCentre() const { return allies().PointOf(FormationPosition::Middle); }
  /// The Body point of the foe in that slot, or a point off the screen when it is empty.
  Vec2 AimPoint(FormationPosition slot) const;
  /// Null for an empty slot. It may have fallen.
  Unit_Cntr* FrontFoe() const { return foes().At(FormationPosition::Front); }

  /// 0 in the front slot, 2 in the back one.
  int SlotsFromFront() const { return static_cast<int>(user_->Position); }
  /// The foes' slots that lie at most three places ahead of the user.
  std::span<const FormationPosition> SlotsInReach() const { return FirstSlots(kPartySize - SlotsFromFront()); }

  /// Plays an animation once.
  void Animate(std::string_view animation, float speed, float start_time = 0) const;
  void TrackSpeed(float speed) const;
  void StepToFront() const;
  bool IsAtFront() const { return user_->Position == FormationPosition::Front; }
  void Sound(std::string_view clip) const { battle().PlaySound(clip); }
  /// The camera shake of a heavy blow.
  void Shake() const;

  /// Plays an effect that moves with the user. These all answer its node, or null when nothing plays.
  Node* Effect(const SkillEffect& effect) const { return EffectOn(user_, effect); }
  Node* EffectOn(Unit_Cntr* unit, const SkillEffect& effect) const;
  /// Plays an effect that stays where it is.
  Node* LooseEffect(const SkillEffect& effect) const;
  /// Plays an effect on a unit and pins it to a bone. The pin is not mirrored.
  Node* PinnedEffect(Unit_Cntr* unit, const SkillEffect& effect, const BonePin& pin) const;
  /// Shows a shot at a slot of the other side. Its hit is the caller's.
  void Shoot(const Projectile& shot, FormationPosition slot) const;

  /// `SkillDamage` x (base + per_level x the skill's level).
  float LevelDamage(float base, float per_level) const;
  /// The damage, raised when the user holds the passive `bonus` and the foe in that slot has the ailment it preys on.
  float DamageAgainst(FormationPosition slot, SkillCode bonus, float damage) const;
  /// Strikes with the cast's kind and ailments. It is critical by the roll, unless the options force it.
  void Hit(AttackType type, float damage, HitOptions options = {}) const;
  /// A hit that is also critical when a sure critical has been spent on the skill.
  void KeenHit(AttackType type, float damage) const { Hit(type, damage, {.critical = SkillCritical_YN}); }

  /// The skill's own buff, at its level and for its duration.
  BuffRequest OwnBuff(float amount = 0) const;
  void SelfBuff(float amount = 0) const { Buff(user_, amount); }
  void Buff(Unit_Cntr* unit, float amount = 0) const;
  void Debuff(Unit_Cntr* unit) const;
  /// Buffs the living of a side, and shows the effect at the "body" bone of each that does not wear it yet.
  void SideAura(const BattleSide& side, SkillEffect effect, float amount = 0) const;

  /// Starts a routine that runs on beside the script and after its end, with a copy of this context.
  void SecondStage(SkillRoutine stage) const;

 private:
  EffectRequest RequestFor(const SkillEffect& effect, const Unit_Cntr& anchor) const;

  Unit_Cntr* user_;
  Ref<Unit_Cntr> target_;
};

namespace Common {

/// A vertical scatter for a shot at that slot, which grows with the distance.
Vec2 RandomTargetPoint(Random& random, FormationPosition slot);

}  // namespace Common
}  // namespace tormalune

/*
 * Shows a unit's state through its figure, effects, speech and voice. Two restartable routines do
 * the timed work: one brings the figure back to its resting or stunned pose after a motion, the
 * other flashes a colour and settles on the tint of a lasting ailment. Both read the unit's buffs
 * as they run, so they show the state of that moment and not of the call. Effects from PlayEffect
 * become children of the unit, which is how they are later found and taken back by name.
 */
#include "battle/unit/unit_look.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "appearance/figure.h"
#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "battle/view/battle_colors.h"
#include "effects/ani_manager.h"
#include "platform/translations.h"
#include "shell/sound_manager.h"
#include "shell/speech_bubble.h"

namespace tormalune {
namespace {

// ResetBattleMotion and StopBattleMotion must use the same name, or a stop would miss the running
// routine.
constexpr std::string_view kResetMotion = "IE_ResetBattleMotion";
constexpr std::string_view kProtectShield = "Ani_ProtectShield";

constexpr Vec2 kBodyPoint{0, 3.5f};
/// Above the real neck, so that texts come to rest clear of the face.
constexpr Vec2 kNeckPoint{0, 5.4f};
/// Over the head, below the unit's own bars; a balloon that would reach any unit's bars hangs lower.
constexpr Vec2 kBubblePoint{0, 5.9f};
constexpr float kSaySeconds = 2;
constexpr float kFlashSeconds = 0.2f;

constexpr SkillCode kBattleStances[] = {SkillCode::Thief_BattleMotion,        SkillCode::Gunner_BattleMotion,
                                        SkillCode::Sworder_BattleMotion,      SkillCode::Archer_BattleMotion,
                                        SkillCode::Axer_BattleMotion,         SkillCode::Hammerer_BattleMotion,
                                        SkillCode::GreatSworder_BattleMotion, SkillCode::ShieldSworder_BattleMotion};

/// The ailments that leave a lasting tint, the strongest first.
constexpr std::pair<UnitStatus, ColorKind> kLastingTints[] = {{UnitStatus::Freezing, ColorKind::Freezing},
                                                              {UnitStatus::Poison, ColorKind::Poison},
                                                              {UnitStatus::Fire, ColorKind::Fire}};

/// A ShieldSworder's stance is shared with the party as an aura, but only its own class takes the pose.
bool HoldsOwnStance(const Fighter& unit) {
  // Matching from the start of the name keeps similar classes apart: "Sworder_" fits
  // Sworder_BattleMotion but not GreatSworder_BattleMotion.
  const std::string prefix = ToString(unit.Class) + "_";
  return std::ranges::any_of(kBattleStances,
                             [&](SkillCode code) { return EnumText(code).starts_with(prefix) && unit.HasBuff(code); });
}

}  // namespace

// Runs while Unit_Cntr is still being built. Node and Fighter are its bases, so Add and TeamNo
// already work, but the members declared after `look` do not exist yet.
UnitLook::UnitLook(Unit_Cntr& unit) : unit_(unit), figure_(unit.Add<Figure>("Figure")) { figure_.FaceAs(unit.TeamNo); }

// Multiplied into offsets and scales to mirror them: two units ahead is +2 for the party and -2
// for an enemy.
float UnitLook::facing() const { return unit_.IsPlayer() ? 1 : -1; }

Vec2 UnitLook::BodyPoint() const { return FootPoint() + kBodyPoint; }

Vec2 UnitLook::NeckPoint() const { return FootPoint() + kNeckPoint; }

Vec2 UnitLook::FootPoint() const { return unit_.WorldPosition(); }

Vec2 UnitLook::BonePoint(std::string_view bone) const { return figure_.GetSkeletonPosition(bone); }

std::string_view UnitLook::RestingPose() const {
  const bool leads_enemies = !unit_.IsPlayer() && unit_.Leader_YN;
  const bool poses_as_leader = unit_.Class == UnitClass::Sworder || unit_.Class == UnitClass::Archer;
  // An enemy leader of these two classes takes the stance pose even without the buff.
  return RestingAnimation(unit_.Class, (leads_enemies && poses_as_leader) || HoldsOwnStance(unit_));
}

void UnitLook::StandReady() { figure_.LoopOutOfStep(RestingPose()); }

void UnitLook::ResetBattleMotion() { unit_.Restart(kResetMotion, IE_ResetBattleMotion()); }

void UnitLook::StopBattleMotion() { unit_.Stop(kResetMotion); }

Routine UnitLook::IE_ResetBattleMotion() {
  // A frozen figure is left as it is. This is asked before the stun, so a unit with both does not
  // start to sway.
  if (unit_.Die_Status || unit_.HasBuff(UnitStatus::Freezing)) co_return;
  if (unit_.HasBuff(UnitStatus::Stun)) {
    figure_.PlayAnimation("hit");
    co_await Wait(0.15f);
    figure_.PlayAnimation("groggy", 1, true);
    co_return;
  }

  Skeleton& skeleton = figure_.skeleton();
  // A copy taken before the waits, because the figure may be playing something else by the time
  // they end.
  const std::string playing(skeleton.animation());
  // The waits let part of a motion be seen before the resting pose cuts in. A hit pose held at
  // speed 0 has nothing to show, so it is not waited for.
  if (playing == "hit" && skeleton.speed() != 0) {
    co_await Wait(0.15f);
  } else if (playing == "groggy") {
    figure_.PlayAnimation("stand", 2, true);
    co_await Wait(0.05f);
  } else if (playing == "defense_hit") {
    co_await Wait(0.1f);
  }
  // RestingPose is asked again after the waits, so a stance gained or lost meanwhile counts. A
  // figure that was already resting is not started over.
  if (playing != RestingPose()) figure_.PlayAnimation(RestingPose(), 1, true);
  // Needed even when the animation stays the same, as its speed may have been changed.
  skeleton.SetSpeed(1);
}

void UnitLook::ColorEffect(ColorKind kind) { unit_.Restart("IE_ColorEffect", IE_ColorEffect(kind)); }

Routine UnitLook::IE_ColorEffect(ColorKind kind) {
  // White means no flash: the figure goes straight to the tint its ailments call for, or to plain
  // white without one.
  if (kind != ColorKind::White) {
    figure_.skeleton().color = Wash(Common::getColor(kind));
    co_await Wait(kFlashSeconds);
  }
  // Looked up after the flash, so an ailment that began or ended meanwhile counts. The first match
  // wins: a unit with both Freezing and Fire takes the freezing tint.
  const auto* tint = std::ranges::find_if(kLastingTints, [this](auto row) { return unit_.HasBuff(row.first); });
  figure_.skeleton().color = tint == std::end(kLastingTints) ? kWhite : Wash(Common::getColor(tint->second));
}

Node* UnitLook::PlayEffect(EffectRequest request) {
  // The request is passed by value, so setting the parent does not change the caller's own.
  request.parent = &unit_;
  return unit_.battle().effects().CallAni(request);
}

Node* UnitLook::PlayPinnedEffect(const EffectRequest& request, const BonePin& pin) {
  Node* effect = PlayEffect(request);
  figure_.FollowerBone(effect, pin.bone, pin.offset, pin.scale);
  return effect;
}

bool UnitLook::HasEffect(std::string_view name) const { return unit_.Find(name) != nullptr; }

// Several effects of one name can hang on the unit, so the call is repeated until it finds no
// more.
void UnitLook::TakeBackEffect(std::string_view name) {
  while (unit_.battle().effects().UncallAniUnder(unit_, name)) continue;
}

// Null means that a bubble is already up, so callers must check the result before they pin it to a
// bone.
Node* UnitLook::ShowProtectShield() {
  if (HasEffect(kProtectShield)) return nullptr;
  return PlayEffect({.name = kProtectShield, .position = BonePoint("body") + Vec2{0, -1}, .scale = {1, 1.5f}});
}

void UnitLook::Say(std::string_view text_key) {
  if (!bubble_) {
    bubble_ = &unit_.Add<SpeechBubble>("ChatBubble");
    bubble_->position = kBubblePoint;
  }
  // Gathered anew for each line, from both sides, since units come and go between one line and the
  // next.
  std::vector<Ref<Node>> bars;
  for (const BattleSide* side : {&unit_.battle().party(), &unit_.battle().enemies()}) {
    for (const Unit_Cntr* unit : side->Units()) std::ranges::copy(unit->bars.Bars(), std::back_inserter(bars));
  }
  bubble_->KeepClearOf(std::move(bars));
  bubble_->Say(unit_.services().translations.Get(text_key), kSaySeconds);
}

void UnitLook::Say_End() {
  if (bubble_) bubble_->Say_End();
}

SoundId UnitLook::PlayVoice(std::string_view clip) {
  // The princess skin takes the place of the tribe in the path, so a princess has the same voice
  // whatever her tribe.
  const std::string speaker = unit_.SkinType.princess ? "Princess" : ToString(unit_.Tribe);
  return unit_.battle().sound().CallVoice(ToString(unit_.Class) + "/" + speaker + "/" + std::string(clip));
}

void UnitLook::UnitVoice_Play(std::string_view clip) {
  // The new clip starts before the old one is stopped, so a clip that gives None leaves the
  // current line playing.
  const SoundId line = PlayVoice(clip);
  if (line == SoundId::None) return;
  UnitVoice_Stop();
  voice_ = line;
}

// The exchange empties voice_, so that the same sound is not stopped a second time.
void UnitLook::UnitVoice_Stop() { unit_.services().audio.Stop(std::exchange(voice_, SoundId::None)); }

// The id is not kept in voice_, so UnitVoice_Stop does not cut the death cry short.
void UnitLook::PlayDeathVoice() { PlayVoice(ToString(unit_.Class) + "_Die"); }

}  // namespace tormalune

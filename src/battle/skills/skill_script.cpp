/*
 * Carries out the calls that scripts are written with. Effects come in as the party's side sees
 * them, and RequestFor turns them by the user's facing before they reach a unit or the battle's
 * effect manager. Damage is scaled from the figure taken at the start and handed to the user's
 * combat, and buffs are built from the context's own cast.
 */
#include "battle/skills/skill_script.h"

#include "appearance/figure.h"
#include "battle/skills/skill_runner.h"
#include "battle/view/camera_cntr.h"
#include "effects/ani_manager.h"
#include "platform/random.h"

namespace tormalune {

// The user is held by plain pointer, so it must outlive the copies of this context, those of
// second stages included.
SkillScript::SkillScript(Unit_Cntr& user, const SkillCast& skill, Ref<Unit_Cntr> target)
    : cast(skill), SkillDamage(user.Damage), user_(&user), target_(std::move(target)) {}

Unit_Cntr* SkillScript::target() const { return target_ && !target_->Die_Status ? target_.get() : nullptr; }

Vec2 SkillScript::AimPoint(FormationPosition slot) const {
  const Unit_Cntr* foe = foes().At(slot);
  // A fallen foe that still holds its slot is aimed at like a living one.
  return foe ? foe->look.BodyPoint() : foes().ShotTarget();
}

void SkillScript::Animate(std::string_view animation, float speed, float start_time) const {
  user_->look.figure().PlayAnimation(animation, speed, false, start_time);
}

void SkillScript::TrackSpeed(float speed) const { user_->look.figure().skeleton().SetSpeed(speed); }

void SkillScript::StepToFront() const {
  user_->Move(MoveDirection::Front);
  user_->Move(MoveDirection::Front);
}

void SkillScript::Shake() const { battle().camera().CameraAction(CameraActionType::GreatSword); }

EffectRequest SkillScript::RequestFor(const SkillEffect& effect, const Unit_Cntr& anchor) const {
  // With a facing of -1, an offset of {2, 0} becomes {-2, 0} in every mode but None. All and
  // KeepRotation also flip the x scale, and All alone turns the rotation.
  const bool mirrors_scale = effect.mirror == Mirror::All || effect.mirror == Mirror::KeepRotation;
  const Vec2 offset = effect.mirror == Mirror::None ? effect.offset : Mirrored(effect.offset);
  return {.name = effect.name,
          .position = effect.at.value_or(anchor.look.BodyPoint()) + offset,
          .scale = mirrors_scale ? Mirrored(effect.scale) : effect.scale,
          .rotation = effect.mirror == Mirror::All ? effect.rotation * user_->look.facing() : effect.rotation,
          .color = effect.weapon_tint ? user_->look.figure().WeaponTint() : effect.tint,
          .target = effect.target};
}

Node* SkillScript::EffectOn(Unit_Cntr* unit, const SkillEffect& effect) const {
  // The unit gives the position, while the facing and the weapon's colour are still the user's.
  return unit ? unit->look.PlayEffect(RequestFor(effect, *unit)) : nullptr;
}

Node* SkillScript::LooseEffect(const SkillEffect& effect) const {
  return battle().effects().CallAni(RequestFor(effect, *user_));
}

Node* SkillScript::PinnedEffect(Unit_Cntr* unit, const SkillEffect& effect, const BonePin& pin) const {
  return unit ? unit->look.PlayPinnedEffect(RequestFor(effect, *unit), pin) : nullptr;
}

void SkillScript::Shoot(const Projectile& shot, FormationPosition slot) const {
  // The scatter is drawn once, so that the bullet and its impact meet at the same point.
  const Vec2 aim = AimPoint(slot) + Common::RandomTargetPoint(user_->decor_random(), slot);
  LooseEffect({.name = shot.bullet,
               .offset = shot.muzzle,
               .scale = {shot.scale, shot.scale},
               .target = aim,
               .mirror = Mirror::OffsetOnly});
  if (shot.impact.empty()) return;
  EffectOn(foes().At(slot),
           {.name = shot.impact, .at = aim, .scale = {shot.impact_scale, shot.impact_scale}, .mirror = Mirror::None});
}

float SkillScript::LevelDamage(float base, float per_level) const {
  return SkillDamage * (base + per_level * static_cast<float>(cast.LV));
}

float SkillScript::DamageAgainst(FormationPosition slot, SkillCode bonus, float damage) const {
  return DamageCalculate(*user_, bonus, damage, foes().At(slot));
}

void SkillScript::Hit(AttackType type, float damage, HitOptions options) const {
  user_->combat.AttackByType2(type, damage, cast, options);
}

BuffRequest SkillScript::OwnBuff(float amount) const {
  return {.code = cast.Code, .level = cast.LV, .duration = cast.Duration, .amount = amount};
}

void SkillScript::Buff(Unit_Cntr* unit, float amount) const {
  if (unit) unit->buffs.AddBuff(OwnBuff(amount));
}

void SkillScript::Debuff(Unit_Cntr* unit) const {
  // It differs from the skill's buff in its colour and carries no amount.
  BuffRequest debuff = OwnBuff();
  debuff.color = BuffColor::Red;
  if (unit) unit->buffs.AddBuff(debuff);
}

void SkillScript::SideAura(const BattleSide& side, SkillEffect effect, float amount) const {
  for (Unit_Cntr* unit : side.Units()) {
    if (unit->Die_Status) continue;
    // The effect is this function's own copy, so its point can be overwritten for each unit. It
    // must be set before EffectOn reads it.
    effect.at = unit->look.BonePoint("body");
    // A unit that already wears the effect is still given the buff again; the picture alone is not
    // doubled.
    if (!unit->look.HasEffect(effect.name)) EffectOn(unit, effect);
    Buff(unit, amount);
  }
}

// The stage takes the context by value, so it gets a copy here and does not depend on this object
// once the script has ended.
void SkillScript::SecondStage(SkillRoutine stage) const { user_->Start(kSecondStageRoutine, stage(*this)); }

Vec2 Common::RandomTargetPoint(Random& random, FormationPosition slot) {
  if (slot == FormationPosition::Ready) return {};
  // The front slot, 0, scatters by up to 0.5 either way and the back slot, 2, by up to 1.5.
  const float scatter = 0.5f * static_cast<float>(static_cast<int>(slot) + 1);
  return {0, random.Range(-scatter, scatter)};
}

}  // namespace tormalune

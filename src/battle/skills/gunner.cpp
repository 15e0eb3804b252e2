/*
 * Plays the gunner's skills. Every bullet passes through WowShotHit, which counts it in a stacking
 * buff on the user and makes each tenth one a stronger critical hit; the count is kept between
 * skills, so a burst can finish what single shots began. The shooting scripts differ in rhythm, in
 * target slot and in what follows the hit. ReadyContinueShot gives back a use of the long burst,
 * and AllCriticalUp buffs the side.
 */
#include "battle/skills/common_scripts.h"
#include "battle/skills/skill_registry.h"
#include "battle/view/skill_menu.h"
#include "platform/random.h"

namespace tormalune {
namespace {

constexpr int kShotsPerWowShot = 10;
constexpr Vec2 kMuzzle{2, 0.9f};
constexpr Projectile kBullet{.bullet = "Ani_Bullet_12", .muzzle = kMuzzle, .impact = "Ani_Hit_12"};
/// In the wild spray the shots come from the gun in the far hand.
constexpr Projectile kSprayBullet{.bullet = "Ani_Bullet_12", .muzzle = {-2, 0.9f}, .impact = "Ani_Hit_12"};

/// Every bullet counts towards the wow shot, also one that hits nobody.
void WowShotHit(const SkillScript& s, FormationPosition slot, float damage) {
  constexpr SkillCode kWowShot = SkillCode::Gunner_WowShot;
  // The stack is added before the count is read, so the current bullet is included: with nine
  // stacks beforehand, this one is the tenth and becomes the wow shot.
  s.user().buffs.AddStack(kWowShot);
  const Buff* wow = s.user().FindBuff(kWowShot);
  // If no such buff is on the user even after AddStack, the bullet is an ordinary hit.
  if (!wow || wow->Count < kShotsPerWowShot) {
    s.Hit(AttackOn(slot), damage);
    return;
  }
  // The factor is 2 plus 0.1 for each level of the buff, so 2.5 at level 5. The buff is removed
  // only after its level has been read here, and the next bullet starts again at one.
  s.Hit(AttackOn(slot), damage * (2 + 0.1f * static_cast<float>(wow->LV)), {.critical = true});
  s.user().buffs.RemoveBuff(kWowShot);
}

// The damage is dealt in the same moment as the shot, without a wait for the bullet's flight.
void GunShot(const SkillScript& s, float damage, FormationPosition slot = FormationPosition::Front,
             const Projectile& bullet = kBullet) {
  s.Sound("Shot_1");
  s.Shoot(bullet, slot);
  WowShotHit(s, slot, damage);
}

Routine GunShot1(SkillScript s) {
  s.Animate("atk_gun", s.BySide(2.0f, 1.0f));
  co_await Wait(s.BySide(0.31f, 0.62f));
  GunShot(s, s.LevelDamage(1, 0.1f));
  co_await Wait(0.4f);
}

Routine GunShot3(SkillScript s) {
  for (int shot = 0; shot < 3; ++shot) {
    if (shot > 0) co_await Wait(0);
    s.Animate("atk_gun", s.BySide(2.0f, 1.0f), 0.3f);
    co_await Wait(s.BySide(0.2f, 0.4f));
    GunShot(s, s.LevelDamage(1, 0.1f));
    co_await Wait(0.1f);
  }
  co_await Wait(0.1f);
}

/// Any slot up to the rearmost living foe's, even an empty one.
FormationPosition SprayedSlot(const SkillScript& s) {
  // The last living foe in the list sets the depth, which relies on the list running from front to
  // rear. With living foes at positions 0 and 2 the depth is 3, so the slot between them can be
  // drawn as well. If nobody lives, the front slot is the only choice.
  int depth = 1;
  for (const Unit_Cntr* foe : s.foes().Units()) {
    if (!foe->Die_Status) depth = static_cast<int>(foe->Position) + 1;
  }
  return s.user().random().Pick(FirstSlots(depth));
}

/// The pause between two shots of a burst.
Routine Recoil() {
  co_await Wait(0.02f);
  co_await Wait(0);
}

Routine LowerGuns(SkillScript s) {
  s.Animate("atk_gun", 3.5f, 0.3f);
  co_await Wait(0.18f);
}

Routine GunShot10(SkillScript s) {
  for (int shot = 0; shot < 10; ++shot) {
    s.Animate("atk_gun", 3.5f, 0.3f);
    co_await Wait(0.08f);
    // A new slot is drawn for each shot, from the foes still alive at that moment, so the spray
    // draws in when the rear falls.
    GunShot(s, s.LevelDamage(0.5f, 0.05f), SprayedSlot(s), kSprayBullet);
    co_await Recoil();
  }
  co_await LowerGuns(s);
}

// The burst speeds up from shot to shot: the first plays at 0.545 and waits 0.34 seconds, the
// thirtieth at 1.85 and 0.05. The wait shrinks by 0.01 each time and would reach 0 at shot 35,
// which limits how far the loop can be lengthened as it stands.
Routine ContinueShot(SkillScript s) {
  for (int shot = 1; shot <= 30; ++shot) {
    const auto haste = static_cast<float>(shot);
    s.Animate("atk_gun", 0.5f + 0.045f * haste, 0.5f);
    co_await Wait(0.35f - 0.01f * haste);
    GunShot(s, s.LevelDamage(0.3f, 0.03f));
    co_await Recoil();
  }
  co_await LowerGuns(s);
}

Routine GasShot(SkillScript s, std::string_view bullet, std::string_view cloud, Color tint) {
  s.Animate("atk_gun", 1);
  co_await Wait(0.62f);
  s.Sound("BloodShot");
  s.Shoot({.bullet = bullet, .muzzle = kMuzzle}, FormationPosition::Front);
  WowShotHit(s, FormationPosition::Front, s.LevelDamage(1, 0.1f));
  // Checked after the hit, so a foe that the bullet kills gets neither cloud nor debuff.
  if (Unit_Cntr* foe = s.FrontFoe(); foe && !foe->Die_Status) {
    s.EffectOn(foe, {.name = cloud, .offset = {-2, 0}, .scale = {1, 1}, .tint = tint, .mirror = Mirror::OffsetOnly});
    s.Debuff(foe);
  }
  co_await Wait(0.4f);
}

Routine BloodGasShot(SkillScript s) { return GasShot(s, "Ani_Bullet_2", "Ani_BloodShot", Color::Bytes(255, 0, 0)); }

Routine IceGasShot(SkillScript s) { return GasShot(s, "Ani_Bullet_5", "Ani_IceShot", Color::Bytes(0, 174, 255)); }

void ShowReload(const SkillScript& s, std::string_view hand, float size) {
  s.PinnedEffect(&s.user(), {.name = "Ani_Energy5", .at = s.Bone(hand), .scale = {size, size}, .mirror = Mirror::None},
                 {.bone = hand, .scale = {size, size}});
}

Routine ReadyContinueShot(SkillScript s) {
  ShowReload(s, "handA", 3);
  ShowReload(s, "handB", 1);
  s.Sound("Sniper_Reload");
  auto& slots = s.user().skills.slots;
  // Searches from the back, so if several slots hold the burst, the last of them gets the use.
  const auto burst = std::ranges::find(slots.rbegin(), slots.rend(), SkillCode::Gunner_ContinueShot, &SkillSlot::Code);
  if (burst != slots.rend()) {
    // Adds one use but never goes above the maximum: 2 of 3 becomes 3, and 3 of 3 stays 3. The new
    // count is then saved; without a slot for the burst there is nothing to save.
    burst->Count = std::min(burst->Count + 1, burst->MaxCount);
    s.user().SaveUnitStageStatus(StageValue::SkillCounts);
  }
  s.battle().skill_menu().SkillMenuUpdate();
  co_await Wait(0.1f);
}

// The circle is drawn once, at the centre of the side, and the buff is then laid on each ally in
// turn.
Routine AllCriticalUp(SkillScript s) {
  co_await RaiseWeapon(s);
  s.LooseEffect({.name = "Ani_TargetFloor", .at = s.AllyCentre(), .scale = {1, 1}, .mirror = Mirror::None});
  s.Sound("ATKUp");
  for (Unit_Cntr* ally : s.allies().Units()) s.Buff(ally);
}

constexpr SkillScriptEntry kScripts[] = {
    {SkillCode::Gunner_GunShot1, GunShot1},
    {SkillCode::Gunner_GunShot3, GunShot3},
    {SkillCode::Gunner_GunShot10, GunShot10},
    {SkillCode::Gunner_BloodGasShot, BloodGasShot},
    {SkillCode::Gunner_IceGasShot, IceGasShot},
    {SkillCode::Gunner_ContinueShot, ContinueShot},
    {SkillCode::Gunner_ReadyContinueShot, ReadyContinueShot, ScriptOpening::AtOnce},
    {SkillCode::Gunner_AllCriticalUp, AllCriticalUp},
};

}  // namespace

std::span<const SkillScriptEntry> GunnerScripts() { return kScripts; }

}  // namespace tormalune

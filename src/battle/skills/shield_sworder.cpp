/*
 * Plays the shield skills: blows on the front foe, and auras that SideAura lays over the living of
 * a side. The aura skills wait for RaiseWeapon before they sound and buff. ProtectShield and
 * InvinShield cover the caster's own side, CrystalShield the party.
 */
#include "battle/skills/common_scripts.h"
#include "battle/skills/skill_registry.h"

namespace tormalune {
namespace {

Routine ShieldStun(SkillScript s) {
  s.Animate("atk_dagger1", 2);
  co_await Wait(0.2f);
  s.StepToFront();
  s.Effect({.name = "Ani_ShieldAttack", .offset = {3, -0.5f}, .scale = {3, 3}});
  s.Sound("DefenceByShield");
  // The sides differ in the base alone: at level 2 a player deals 1.8 times SkillDamage and an
  // enemy 1.3 times.
  s.Hit(AttackType::Front, s.LevelDamage(s.BySide(1.5f, 1.0f), 0.15f));
  co_await Wait(0.1f);
}

Routine RoateShield(SkillScript s) {
  s.Animate("atk_dagger2", 0.2f);
  // The runner returns the unit to rest when the script ends, so this wait is what holds the pose.
  co_await Wait(5.5f);
}

Routine ProtectShield(SkillScript s) {
  co_await RaiseWeapon(s);
  s.Sound(s.BySide<std::string_view>("ProtectShield", "ATKUp"));
  s.SideAura(s.allies(), {.name = "Ani_ProtectShield", .offset = {0, -1}, .scale = {1, 1.5f}, .mirror = Mirror::None},
             s.cast.Amount);
}

/// It covers the party, whoever casts it.
Routine CrystalShield(SkillScript s) {
  co_await RaiseWeapon(s);
  s.Sound("CrystalShield");
  s.SideAura(
      s.battle().party(),
      {.name = "Ani_CrystalShield", .offset = {1, -0.2f}, .scale = {1, 1}, .rotation = -90, .mirror = Mirror::None});
}

Routine InvinShield(SkillScript s) {
  co_await RaiseWeapon(s);
  s.Sound("ATKUp");
  s.SideAura(s.allies(),
             {.name = "Ani_InvinShield", .offset = {2, -0.7f}, .scale = {3, 3}, .mirror = Mirror::OffsetOnly});
}

Routine ShockWave(SkillScript s) {
  // Worked out before the first wait and before the step forward, which changes the slot it reads.
  // The skill opens at once for the same reason. At level 1 it comes to 2 + 1 + 0.2 = 3.2 times
  // SkillDamage from the back slot, but 2.2 times from the front.
  const float damage = s.LevelDamage(2 + 0.5f * static_cast<float>(s.SlotsFromFront()), 0.2f);
  co_await Wait(0);
  s.Animate("atk_dagger1", 0.5f);
  co_await Wait(0.5f);
  s.TrackSpeed(2);
  s.StepToFront();
  // It lies on its side, so its y scale is what turns it round.
  s.Effect({.name = "Ani_Crash",
            .offset = {3.5f, -0.5f},
            .scale = {-1, s.BySide(-2.5f, 2.5f)},
            .rotation = -90,
            .mirror = Mirror::OffsetOnly});
  s.Sound("widekockback");
  s.Hit(AttackType::Front, damage);
  co_await Wait(0.15f);
}

constexpr SkillScriptEntry kScripts[] = {
    {SkillCode::ShieldSworder_Slash, PlainSlash},
    {SkillCode::ShieldSworder_ShieldStun, ShieldStun},
    {SkillCode::ShieldSworder_RoateShield, RoateShield},
    {SkillCode::ShieldSworder_ProtectShield, ProtectShield},
    {SkillCode::ShieldSworder_CrystalShield, CrystalShield},
    {SkillCode::ShieldSworder_InvinShield, InvinShield},
    {SkillCode::ShieldSworder_ShockWave, ShockWave, ScriptOpening::AtOnce},
};

}  // namespace

std::span<const SkillScriptEntry> ShieldSworderScripts() { return kScripts; }

}  // namespace tormalune

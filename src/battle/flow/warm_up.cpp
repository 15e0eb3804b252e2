/*
 * Plays effects ahead of need at the battle's effect anchor, so that later calls find them ready.
 * Two tables hold the data: one ties skills to their effects, the other lists effects that belong
 * to no single skill. SkillWarmUpList turns a unit's record into skill numbers, those into skill
 * codes, and the codes into matching table rows, while FlatWarmUpList walks the whole skill table.
 * The three PreLoad functions pick a list and a weapon tint and pass them to Play, which alone
 * talks to the effects manager. A unit must have its record and weapons before its effects are
 * warmed up.
 */
#include "battle/flow/warm_up.h"

#include <span>

#include "appearance/figure.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/enemy_choice.h"
#include "battle/unit/unit_cntr.h"
#include "effects/ani_manager.h"

namespace tormalune {
namespace {

using enum SkillCode;
using enum WarmUpEffect::Kind;

// The effect is filled in field order, so a row that needs a kind must also write the rotation,
// often as 0. A row with just a name, such as the one for Thief_IceWeapon, gets a scale of 0.5 by
// 0.5, no rotation, the kind Timed and white.
struct SkillWarmUp {
  SkillCode skill;
  WarmUpEffect effect;
};

// A skill has a row for each of its effects. The Spearer's four big slashes share the rows of the first.
constexpr SkillWarmUp kSkillEffects[] = {
    {Sworder_Slash, {"Ani_Sprite_Slash_1", {4.5f, 7.5f}, 25}},
    {Sworder_NextCritical, {"Ani_Energy10", {2, 2}}},
    {Sworder_BloodSlash, {"Ani_Sprite_Slash_7", {3, 3}, 0, Timed, Color::Bytes(255, 0, 0)}},
    {Sworder_AirSlash, {"Ani_Sprite_Slash_1", {3, 5}, 25}},
    {Sworder_ComboSlash, {"Ani_Sprite_Slash_1", {3, 5}, 25}},
    {Sworder_ComboSlash, {"Ani_Sprite_Slash_7", {3, 3}}},
    {Sworder_SelfDEFUp, {"Ani_SkillDamage_Bounce", {2.5f, 2.5f}}},
    {Sworder_ComboSword, {"Ani_Sworder_ComboSword", {3, 3}}},
    {Sworder_WindBlade, {"Ani_WindBlade", {1, 1}, 0, Loose}},
    {Sworder_TripleElecSlash, {"Ani_Slash_Blue", {3, 3}, 0, Timed, Color::Bytes(255, 255, 255, 150)}},
    {Sworder_TripleSlash, {"Ani_Slash", {3, 3}, 0, Timed, Color::Bytes(255, 255, 255, 150)}},

    {GreatSworder_Slash, {"Ani_Sprite_Slash_7", {4, 4}}},
    {GreatSworder_SelfATKUp, {"Ani_Attack_Up_Red", {2, 2}}},
    {GreatSworder_SlashDown, {"Ani_Sprite_Slash_7", {4, 4}}},
    {GreatSworder_Cyclone, {"Ani_Cyclone", {2, 3}}},
    {GreatSworder_Combo, {"Ani_Sprite_Slash_1", {4.5f, 7.5f}, 25}},
    {GreatSworder_Combo, {"Ani_Sprite_Slash_7", {4, 4}}},
    {GreatSworder_ShieldBreak, {"Ani_Sprite_Slash_7", {4, 4}}},
    {GreatSworder_EarthQuake, {"Ani_Sprite_Slash_7", {4, 4}}},
    {GreatSworder_EarthQuake, {"Ani_EarthQuake", {3, 3}, 0, Loose}},
    {GreatSworder_OverPower, {"Ani_Energy11", {0.5f, 0.5f}, 0, Timed, Color::Bytes(255, 255, 255, 200)}},
    {GreatSworder_LastPower, {"Ani_Energy11", {0.5f, 0.5f}, 0, Timed, Color::Bytes(255, 0, 0, 200)}},

    {Hammerer_Slash, {"Ani_Sprite_Slash_4", {3, 3}, 15, WeaponTinted}},
    {Hammerer_Push, {"Ani_ShieldAttack", {2.5f, 2.5f}, 0, WeaponTinted}},
    {Hammerer_Combo, {"Ani_Sprite_Slash_4", {3, 3}, 15, WeaponTinted}},
    {Hammerer_ElecWeapon, {"Ani_ElecWeapon"}},
    {Hammerer_ElecWeapon, {"Ani_ElecAttack", {1, 1}}},
    {Hammerer_WeaponBreak, {"Ani_Sprite_Slash_4", {3, 3}, 15, WeaponTinted}},
    {Hammerer_WeaponBreak, {"Ani_WeaponBreak", {1, 1}}},
    {Hammerer_ElecAbsorption, {"Ani_ElecAbsorption", {1.8f, 1.8f}}},
    {Hammerer_LastAttack, {"Ani_Sprite_Slash_11", {5, 5}, 0, WeaponTinted}},

    {Axer_Slash, {"Ani_Sprite_Slash_4", {3, 3}}},
    {Axer_SlashDown, {"Ani_Sprite_Slash_7", {3.5f, 3.5f}}},
    {Axer_Immortality, {"Ani_Ground_Circle_2", {2.8f, 2.8f}}},
    {Axer_AngerToBlood, {"Ani_Transfer", {2, 2}, 0, Timed, Color::Bytes(255, 0, 0, 200)}},
    {Axer_ThunderBreak, {"Ani_Sprite_Slash_7", {3.5f, 3.5f}}},
    {Axer_ThunderBreak, {"Ani_Laser", {2, 2}, 0, Loose}},
    {Axer_ThunderBreak, {"Ani_Mine", {2, 2}, 0, Loose}},
    {Axer_EarthQuake, {"Ani_Sprite_Slash_7", {4, 4}}},
    {Axer_EarthQuake, {"Ani_EarthQuake", {3, 3}, 0, Loose}},
    {Axer_RageBomb, {"Ani_RageBomb", {3, 3}}},
    {Axer_AllRageBomb, {"Ani_RageBomb", {5, 5}}},

    {ShieldSworder_Slash, {"Ani_Sprite_Slash_1", {3, 5}, 25}},
    {ShieldSworder_ShieldStun, {"Ani_ShieldAttack", {3, 3}}},
    {ShieldSworder_ProtectShield, {"Ani_ProtectShield", {1, 1.5f}, 0, Lasting}},
    {ShieldSworder_ProtectShield, {"Ani_NanoShield", {1.2f, 1.2f}}},
    {ShieldSworder_CrystalShield, {"Ani_CrystalShield", {1, 1}, -90, Lasting}},
    {ShieldSworder_CrystalShield, {"Ani_NanoShield", {1.2f, 1.2f}}},
    {ShieldSworder_InvinShield, {"Ani_InvinShield", {3, 3}, 0, Lasting}},
    {ShieldSworder_InvinShield, {"Ani_NanoShield", {1.2f, 1.2f}}},
    {ShieldSworder_RandomProtectShield, {"Ani_ProtectShield", {1, 1.5f}, 0, Lasting}},
    {ShieldSworder_RandomProtectShield, {"Ani_NanoShield", {1.2f, 1.2f}}},
    {ShieldSworder_ReturnIce, {"Ani_IcePunch", {2.5f, 2.5f}}},
    {ShieldSworder_ShockWave, {"Ani_Crash", {-1, -2.5f}, -90}},

    {Gunner_GunShot1, {"Ani_Bullet_12", {1, 1}}},
    {Gunner_GunShot1, {"Ani_Hit_12", {1.5f, 1.5f}}},
    {Gunner_GunShot3, {"Ani_Bullet_12", {1, 1}}},
    {Gunner_GunShot3, {"Ani_Hit_12", {1.5f, 1.5f}}},
    {Gunner_GunShot10, {"Ani_Bullet_12", {1, 1}}},
    {Gunner_GunShot10, {"Ani_Hit_12", {1.5f, 1.5f}}},
    {Gunner_BloodGasShot, {"Ani_Bullet_2", {1, 1}}},
    {Gunner_BloodGasShot, {"Ani_BloodShot", {1, 1}, 0, Lasting, Color::Bytes(255, 0, 0)}},
    {Gunner_IceGasShot, {"Ani_Bullet_5", {1, 1}}},
    {Gunner_IceGasShot, {"Ani_IceShot", {1, 1}, 0, Lasting, Color::Bytes(0, 174, 255)}},
    {Gunner_ContinueShot, {"Ani_Bullet_5", {1, 1}}},
    {Gunner_ContinueShot, {"Ani_IceShot", {1, 1}, 0, Lasting, Color::Bytes(0, 174, 255)}},
    {Gunner_ReadyContinueShot, {"Ani_Energy5", {3, 3}}},
    {Gunner_AllCriticalUp, {"Ani_TargetFloor", {1, 1}, 0, Loose}},

    {WhiteMage_AngelContract, {"Ani_Contract", {1, 1}}},
    {WhiteMage_AngelContract, {"Ani_AngelWing", {1, 1}, 0, Lasting}},
    {WhiteMage_OneCleaning, {"Ani_Recovery", {1, 1}}},
    {WhiteMage_AllCleaning, {"Ani_Recovery", {1, 1}}},
    {WhiteMage_OneRegenEnergy, {"Ani_RegenEnergy", {2, 2}}},
    {WhiteMage_AllRegenEnergy, {"Ani_RegenEnergy", {2, 2}}},
    {WhiteMage_AllRegUp, {"Ani_AllRegUp", {3, 3}}},
    {WhiteMage_SacrificeHeal, {"Ani_Treatment", {1.8f, 1.8f}}},

    {BlackMage_DemonContract, {"Ani_Contract", {1.5f, 1.5f}, 0, Timed, Color::Bytes(0, 0, 0)}},
    {BlackMage_DemonContract, {"Ani_DemonWing", {1, 1}, 0, Lasting, Color::Bytes(0, 0, 0)}},
    {BlackMage_BloodBomb, {"Ani_BloodBomb", {1, 1}, 0, Loose}},
    {BlackMage_PoisonSpit, {"Ani_PoisonSpit", {1, 1}}},
    {BlackMage_ManyPoison, {"Ani_ManyPoison", {2.5f, 2.5f}}},
    {BlackMage_BloodSpear, {"Ani_BloodSpear", {1, 1}, 0, Loose}},
    {BlackMage_PoisonSnake, {"Ani_PoisonSnake", {3, 3}, 0, Loose}},
    {BlackMage_HeartBreak, {"Ani_ThreeSkull"}},

    {Spearer_Sting, {"Ani_Sprite_Slash_8", {3, 3}}},
    {Spearer_BleedingSting, {"Ani_Sprite_Slash_8", {3, 3}}},
    {Spearer_ScrewSting, {"Ani_ColdWind", {3, 3}, 90, Timed, Color::Bytes(255, 255, 255, 150)}},
    {Spearer_MagicSpear, {"Ani_MagicSpear", {2, 2}, 0, Timed, Color::Bytes(0, 150, 255)}},
    {Spearer_StingCombo, {"Ani_Sprite_Slash_8", {3, 3}}},
    {Spearer_DieSpear, {"Ani_DieSpear", {3, 3}}},
    {Spearer_BigSlash_Fire, {"Ani_Slash_2", {3, -6}, 100, Timed, Color::Bytes(255, 100, 0)}},

    {Thief_Sting, {"Ani_Sprite_Slash_8", {3, 3}, 0, WeaponTinted}},
    {Thief_BleedingSting, {"Ani_Sprite_Slash_8", {3, 3}, 0, WeaponTinted}},
    {Thief_StingCombo, {"Ani_Sprite_Slash_8", {3, 3}, 0, WeaponTinted}},
    {Thief_PoisonWeapon, {"Ani_PoisonWeapon"}},
    {Thief_IceWeapon, {"Ani_IceFrost"}},
    {Thief_FireWeapon, {"Ani_FireWeapon"}},
    {Thief_TargetDagger, {"Ani_Weakness_Analysis"}},

    {Archer_ShotArrow, {"Ani_ShotArrow", {0.5f, 0.5f}}},
    {Archer_ShotArrow, {"Ani_Bullet_12", {3, 3}}},
    {Archer_ShotArrow, {"Ani_Hit_12", {1.5f, 1.5f}}},
    {Archer_Shot5Arrow, {"Ani_ShotArrow", {0.5f, 0.5f}}},
    {Archer_Shot5Arrow, {"Ani_Bullet_12", {3, 3}}},
    {Archer_Shot5Arrow, {"Ani_Hit_12", {1.5f, 1.5f}}},
    {Archer_IceArrow, {"Ani_Flash_5", {5, 5}}},
    {Archer_IceArrow, {"Ani_Bullet_5", {3, 3}}},
    {Archer_IceArrow, {"Ani_Hit_5", {1.5f, 1.5f}}},
    {Archer_SelfSPDUp, {"Ani_Speed_Up", {2, 2}}},
    {Archer_TargetArrow, {"Ani_Weakness_Analysis"}},
    {Archer_BloodArrow, {"Ani_Flash_2", {5, 5}}},
    {Archer_BloodArrow, {"Ani_Bullet_2", {3, 3}}},
    {Archer_BloodArrow, {"Ani_Hit_2", {1.5f, 1.5f}}},
    {Archer_MultyArrow, {"Ani_Archer_MultyArrow", {1, 1}}},
    {Archer_FireArrow, {"Ani_Flash_4", {2, 2}}},
    {Archer_FireArrow, {"Ani_Bullet_4", {3, 3}}},
    {Archer_FireArrow, {"Ani_Hit_4", {1, 1}}},

    {Shaman_ElecBall, {"Ani_ElecBall", {5, 5}, 0, Loose}},
    {Shaman_Orbital, {"Ani_Orbital", {1, 1}, -55}},
    {Shaman_Flame, {"Ani_RedFlame", {3, 3}}},
    {Shaman_IceFlame, {"Ani_BlueFlame", {3, 3}}},
    {Shaman_FloorBuffRed, {"Ani_FloorBuffRed", {1.6f, 1.6f}, 0, Lasting}},
    {Shaman_FloorBuffBlue, {"Ani_FloorBuffBlue", {1.6f, 1.6f}, 0, Lasting}},
    {Shaman_FloorBuffGreen, {"Ani_FloorBuffGreen", {1.6f, 1.6f}, 0, Lasting}},
    {Shaman_BloodLust, {"Ani_BloodLust", {4, 4}, 0, Loose}},
};

// None of these rows is WeaponTinted, so the tint that PreLoadStatusEffects passes along has no
// influence. The two shield effects at the end also have rows under ShieldSworder skills; they are
// listed here so that they are warmed up without such a unit in the battle.
constexpr WarmUpEffect kStatusEffects[] = {
    {"Ani_Poison", {0.5f, 0.5f}, 0, Lasting},
    {"Ani_Bleeding2", {0.5f, 0.5f}, 0, Lasting, Color::Bytes(255, 255, 255, 200)},
    {"Ani_Elec", {0.5f, 0.5f}, 0, Lasting},
    {"Ani_Fire", {1, 1}, 0, Lasting},
    {"Ani_Confusion", {2, 2}, 0, Lasting},
    {"Ani_Stun", {2, 2}},
    {"Ani_Blood_1", {0.7f, 0.7f}, -20, Loose},
    {"Ani_DefenceByShield", {2, 2}},
    {"Ani_Suck_Blood", {2, 2}, 0, Timed, Color::Bytes(0, 170, 255)},
    {"Ani_Blood", {2, -2}, 90, Timed, Color::Bytes(255, 0, 0)},
    {"Ani_ProtectShield", {1, 1.5f}, 0, Lasting},
    {"Ani_NanoShield", {1.2f, 1.2f}},
};

// The numbers are positions in a class's skill list and mean nothing until SkillCodeOf combines
// them with tribe and class. Repeated numbers are kept, and the effects of a repeated skill are
// played once for each repeat; number 2 of the enemy Axer is such a case.
std::vector<int> WarmedSkillNumbers(const Unit& record, Side side) {
  // A player unit warms up what is in its skill slots, so a skill put into a slot later is not
  // covered by this list.
  if (side == Side::Player) return {record.SetSkill_No.begin(), record.SetSkill_No.end()};
  // An enemy Axer warms up more than it uses.
  if (record.Class == UnitClass::Axer) return {1, 2, 2, 4, 5, 7, 9};
  return EnemySkillNumbers(record.Class);
}

// The span does not own its elements. The callers pass either a static table or a temporary
// vector, which lives until the end of the full expression and so outlasts this call.
void Play(const Battle_Manager_Cntr& battle, std::span<const WarmUpEffect> effects, Color weapon_tint) {
  Node& anchor = battle.effect_anchor();
  for (const WarmUpEffect& effect : effects) {
    // Start and target are the same point, so an effect that flies has no distance to cover. A
    // Loose effect gets no parent but still starts at the anchor's position. The weapon tint
    // replaces the row's own colour for WeaponTinted rows, which is why those rows leave the
    // colour out.
    Node* shown = battle.effects().CallAni({.name = effect.name,
                                            .position = anchor.position,
                                            .scale = effect.scale,
                                            .rotation = effect.rotation,
                                            .parent = effect.kind == Loose ? nullptr : &anchor,
                                            .color = effect.kind == WeaponTinted ? weapon_tint : effect.color,
                                            .target = anchor.position});
    // The node returned by CallAni is needed to give back this very instance. Effects of the other
    // kinds are left to run, so several copies of one Timed effect in a list can be in play at the
    // same time.
    if (effect.kind == Lasting) battle.effects().UncallAni(effect.name, shown);
  }
}

}  // namespace

// The result follows the order of the skill numbers and, within a skill, the order of the table
// rows. Duplicates stay in: two skills that share an effect both contribute it.
std::vector<WarmUpEffect> SkillWarmUpList(const Unit& record, Side side) {
  std::vector<WarmUpEffect> effects;
  for (const int skill_no : WarmedSkillNumbers(record, side)) {
    // The princess flag of the skin takes part in the choice, so two units of the same tribe and
    // class can get different codes for one number.
    SkillCode skill = SkillCodeOf(record.Tribe, record.Class, skill_no, record.SkinType.princess);
    // The match is on the enumerator's text, so the big slashes must keep this common prefix.
    // Without the mapping, the ones other than Spearer_BigSlash_Fire would find no row and be left
    // out. Spearer_BigSlash_Fire itself matches as well and maps to itself.
    if (EnumText(skill).starts_with("Spearer_BigSlash")) skill = Spearer_BigSlash_Fire;
    // The scan goes on after a match because a skill may have several rows: Axer_ThunderBreak adds
    // a slash, a laser and a mine. A skill without a row, such as Axer_Rage, adds nothing, and
    // that is not an error.
    for (const SkillWarmUp& row : kSkillEffects) {
      if (row.skill == skill) effects.push_back(row.effect);
    }
  }
  return effects;
}

// Gives one effect for each row, in table order, so an effect shared between skills appears
// repeatedly; Ani_NanoShield comes four times. Status effects are not part of it.
std::vector<WarmUpEffect> FlatWarmUpList() {
  // Stands in for the row of GreatSworder_SelfATKUp. Since no other row uses Ani_Attack_Up_Red,
  // that effect is absent from the flat list, while SkillWarmUpList still returns it for a unit
  // with the skill.
  constexpr WarmUpEffect kInPlaceOfAttackUp{"Ani_Sprite_Slash_7", {4, 4}};
  std::vector<WarmUpEffect> effects;
  for (const SkillWarmUp& row : kSkillEffects) {
    effects.push_back(row.skill == GreatSworder_SelfATKUp ? kInPlaceOfAttackUp : row.effect);
  }
  return effects;
}

// Call this after the unit's record is filled and its figure dressed. The record decides which
// effects are played, TeamNo whether they come from the skill slots or from the enemy list, and
// the figure supplies the weapon tint.
void PreLoadSkillEffect(const Unit_Cntr& unit) {
  Play(unit.battle(), SkillWarmUpList(unit.unitClass, unit.TeamNo), unit.look.figure().WeaponTint());
}

// The unit supplies just the battle and the tint for WeaponTinted rows; its record and side are
// not read.
void PreLoadTest(const Unit_Cntr& unit) { Play(unit.battle(), FlatWarmUpList(), unit.look.figure().WeaponTint()); }

// Needs no unit, so it does not depend on any team having been made. White fills the tint argument
// that Play requires.
void PreLoadStatusEffects(const Battle_Manager_Cntr& battle) { Play(battle, kStatusEffects, kWhite); }

}  // namespace tormalune

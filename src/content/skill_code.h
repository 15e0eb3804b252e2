#pragma once

#include "content/named_enum.h"

namespace tormalune {

/// Every skill, class by class in the order of the skill numbers.
TORMALUNE_NAMED_ENUM(
    SkillCode, Sworder_Slash, Sworder_NextCritical, Sworder_BloodSlash, Sworder_AirSlash, Sworder_ComboSlash,
    Sworder_SelfDEFUp, Sworder_BulletDefence, Sworder_ComboSword, Sworder_TripleSlash, Sworder_TripleElecSlash,
    Sworder_WindBlade, Sworder_BattleMotion, GreatSworder_Slash, GreatSworder_SelfATKUp, GreatSworder_SlashDown,
    GreatSworder_Cyclone, GreatSworder_Combo, GreatSworder_ShieldBreak, GreatSworder_EarthQuake, GreatSworder_OverPower,
    GreatSworder_LastPower, GreatSworder_FindStun, GreatSworder_BattleMotion, Hammerer_Slash, Hammerer_Push,
    Hammerer_UpgradePush, Hammerer_Combo, Hammerer_WeaponDefence, Hammerer_ElecWeapon, Hammerer_WeaponBreak,
    Hammerer_ElecAbsorption, Hammerer_LastAttack, Hammerer_BattleMotion, Axer_Slash, Axer_SlashDown, Axer_Rage,
    Axer_Immortality, Axer_AngerToBlood, Axer_ThunderBreak, Axer_Berserker, Axer_EarthQuake, Axer_RageBomb,
    Axer_AllRageBomb, Axer_BattleMotion, ShieldSworder_Slash, ShieldSworder_ShieldStun, ShieldSworder_ReturnDamage,
    ShieldSworder_ProtectShield, ShieldSworder_CrystalShield, ShieldSworder_InvinShield,
    ShieldSworder_RandomProtectShield, ShieldSworder_ReturnIce, ShieldSworder_ShockWave, ShieldSworder_BattleMotion,
    ShieldSworder_HPUp, ShieldSworder_RoateShield, Gunner_GunShot1, Gunner_GunShot3, Gunner_GunShot10,
    Gunner_BloodGasShot, Gunner_IceGasShot, Gunner_WowShot, Gunner_ContinueShot, Gunner_ReadyContinueShot,
    Gunner_AllCriticalUp, Gunner_BattleMotion, WhiteMage_AngelContract, WhiteMage_AngelContractUp,
    WhiteMage_OneCleaning, WhiteMage_AllCleaning, WhiteMage_OneRegenEnergy, WhiteMage_AllRegenEnergy,
    WhiteMage_AllRegUp, WhiteMage_SacrificeHeal, WhiteMage_Slash, WhiteMage_AntiFreezing, BlackMage_DemonContract,
    BlackMage_DemonContractUp, BlackMage_BloodBomb, BlackMage_PoisonSpit, BlackMage_ManyPoison, BlackMage_BloodSpear,
    BlackMage_AntiBleeding, BlackMage_AntiPoison, BlackMage_PoisonSnake, BlackMage_HeartBreak, Spearer_Sting,
    Spearer_BleedingSting, Spearer_ScrewSting, Spearer_MagicSpear, Spearer_IceMagicSpear, Spearer_FireMagicSpear,
    Spearer_StingCombo, Spearer_AttackWound, Spearer_DieSpear, Spearer_BigSlash_Fire, Spearer_BigSlash_Bleeding,
    Spearer_BigSlash_Poison, Spearer_BigSlash_Freezing, Thief_Sting, Thief_BleedingSting, Thief_StingCombo,
    Thief_PoisonWeapon, Thief_IceWeapon, Thief_FireWeapon, Thief_TargetDagger, Thief_ElementalChange,
    Thief_AttackInstinct, Thief_BattleMotion, Archer_ShotArrow, Archer_Shot5Arrow, Archer_IceArrow, Archer_SelfSPDUp,
    Archer_BornSPD, Archer_TargetArrow, Archer_BloodArrow, Archer_MultyArrow, Archer_FireArrow, Archer_BattleMotion,
    Shaman_ElecBall, Shaman_Orbital, Shaman_Flame, Shaman_IceFlame, Shaman_FloorBuffRed, Shaman_FloorBuffBlue,
    Shaman_FloorBuffGreen, Shaman_FloorBuffUp, Shaman_BloodLust, Shaman_Slash)

}  // namespace tormalune

#pragma once

#include "content/named_enum.h"

namespace tormalune {

/// Every artifact, in the order of the artifact book: an enumerator's value is its number there.
TORMALUNE_NAMED_ENUM(ArtifactCode, NecroBook, NecroCup, Pick, GoldRing, AntiStunHelmet, AntiFreezingHelmet,
                     AntiPoisonPotion, EmptyWaterBag, FullWaterBag, PutridMeat, FreshMeat, PigBank, PassScroll,
                     DangerHPPotion, HPPotion, CopyRune, PortableGarden, Corn, Onion, Beet, Manure, SkillScroll,
                     AllSkillScroll, ArtiBox, RunePyramid, RuneTriangle, RuneBone, RuneCube, RuneCharm, BlueRuneStone,
                     RuneWood, RuneMetal, Pipe1, Pipe2, Feather1, Feather2, ThreepleFeather, BleedingWeaponBox,
                     BleedingGoldPocket, FreezingWeaponBox, FreezingGoldPocket, PoisonWeaponBox, PoisonGoldPocket,
                     ElecWeaponBox, ElecGoldPocket, Pill, SkillReFillGem1, SkillReFillGem2, DefenceKit, HornTrumpet,
                     InfectedEye, SoulRing, SoulGem, ArcherArrow, ArcherArrowBarrel, PlateArmor, WhitchHat, ShamanMask,
                     DungeonCoinJar, BehaviorBoots, PlateBoots, BatWing, WindCloak, HumanEye, UndeadEye, VampireEye,
                     DragonEye, DragonMolar, DragonHornNeck, DecoAxe, DecoHammer, DecoSword, DecoGun, DecoDagger,
                     DecoShield, NatureNeck, AnotherBullet, BackStepBoots, PoisonGloves, PoisonGloves_2, BleedingGloves,
                     ElecGloves, ElecLine, ElecGloves_2, FreezingUpgradeBook, HealUpgradeBook, ElecUpgradeBook,
                     FireUpgradeBook, PoisonUpgradeBook, BleedingUpgradeTrophy, FrontDefenceRing, FrontAttackRing,
                     FrontSpeedRing, MiddleDefenceRing, MiddleAttackRing, MiddleSpeedRing, BackDefenceRing,
                     BackAttackRing, BackSpeedRing, BlackMageRing, DiamondStone, EmptyRing, BleedingStone,
                     BleedingHealRing, PoisonStone, PoisonHealRing, FakeCoin, SkillLVSworder, SkillLVGreatSworder,
                     SkillLVHammerer, SkillLVAxer, SkillLVShieldSworder, SkillLVGunner, SkillLVWhiteMage,
                     SkillLVBlackMage, SkillLVThief, SkillLVArcher, SkillLVShaman, SpikeWristBrace, UndeadSkull,
                     IceCloak, IceBoots, FireGloves, FireShoulder, PoisonBracer, PoisonBoots, BleedingBoots,
                     BleedingShoulder, ElecBracer, ElecHand, ShockBracer, ShockGloves, DestroyerGloves,
                     DestroyerShoulder, BloodJar, CopyRock, UndeadNeck, UndeadRing, ThreeSkull, ManaShieldStone,
                     EmptyPendant, ManaShieldPendant, HPPendant, DamagePendant, DoublePendant, PrincessDefenceCrown,
                     PrincessHPCrown, MineHat, MineLantern, UndeadPendant, ExitUnderAttack1, ExitUnderAttack2, BloodBag,
                     MagicGlasses, UndeadLeaderHelmet, Bomb, BombTimer, WaterPowder, CrazeMushroom, FireCrazeMushroom,
                     ShadowArrow, DashBoots, AceKillerMask, BattleStartBehaviorRing, BattleEndBehaviorRing, FireSton,
                     OverLV, AnotherHeart, FireCloak, BehaviorStone, TombMasterKey, SandClock, UnlimitWalkBoots,
                     ComboRing, EatDeathRing, SkillLVAll, NoSkillCoolRing, BattleAdaptationStopwatch, TimeBomb)

}  // namespace tormalune

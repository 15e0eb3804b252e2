/*
 * Holds the balance numbers of the skills as one constant table, which `SkillTable` hands out as a
 * read-only view. Nothing is computed here: a row pairs a code with its number, its area, its cost
 * and the curves that its values follow by level, and a field left out keeps the default of
 * `SkillRow`. The rows stand in the order of the `SkillCode` enumerators, and a compile-time check
 * stops the build when a row is missing, added or out of place. That check compares codes alone,
 * so a wrong cost or curve passes it.
 */
#include "content/skill_table.h"

#include <algorithm>

namespace tormalune {
namespace {

using enum SkillCode;
// These short names are private to this file and keep the rows narrow. In the table, area and cost
// go together: a row gives both, as `Sworder_NextCritical` does, or neither, as
// `Sworder_SelfDEFUp` does. Keep that pairing when a row is added or changed, since the compiler
// accepts one without the other.
constexpr SkillArea Self = SkillArea::Self;
// One word apart from `Allies`, and the compiler takes either, so check which one a row means.
// Three rows use this one: `WhiteMage_OneCleaning`, `WhiteMage_OneRegenEnergy` and
// `WhiteMage_SacrificeHeal`.
constexpr SkillArea Ally = SkillArea::Ally;
// The wider area is paid for in the cost. `WhiteMage_OneRegenEnergy` and
// `WhiteMage_AllRegenEnergy` share the curve {2, 0.1f}, but the first costs 2 points with a
// cooldown of 5 and 20 uses, the second 5 points with a cooldown of 15 and 8 uses. Moving a row
// from one area to the other therefore calls for a new cost too.
constexpr SkillArea Allies = SkillArea::Allies;
// Every row priced with `kBasic` or `kHeavyBasic` has this area, though many dearer skills have it
// as well.
constexpr SkillArea Front = SkillArea::Front;
// Used by three rows. `Thief_TargetDagger` and `Archer_TargetArrow` carry the same cost, the same
// first curve and the same duration, each written out in full, so a change to one does not reach
// the other.
constexpr SkillArea Target = SkillArea::Target;
// The four `Spearer_BigSlash` rows have this area and repeat the same number, cost and first
// curve. They differ in code, and the freezing one also in its duration, {1, 0.2f} against {3,
// 0.3f}; a change to their common numbers has to be made four times.
constexpr SkillArea Enemies = SkillArea::Enemies;

// Sets the third member of the curve, which the plain braces in the rows leave at its default. The
// values are stored as given, with no rounding here, so a fractional step is fine: from `Whole(1,
// 0.25f)` four steps add up to 1, taking 1 to 2. Only `amount` curves use it, and not all of them:
// `Hammerer_UpgradePush` has the plain {1, 0.2f}. A step may also be negative, as in the cooldown
// {9, -1} of `Hammerer_ElecAbsorption`, where nine steps would reach 0 and `max_level` stops at 5.
// Check the level limit before making such a step steeper.
constexpr LevelCurve Whole(float base, float per_level) { return {base, per_level, true}; }

// One action point and a cooldown of 1 that has no step per level, so levels do not shorten it.
// The uses per run are left out and keep their default. Eight rows share this cost, and all of
// them have the first curve {100, 10}, so an edit here reprices the plain attack of several
// classes at once.
constexpr SkillCost kBasic = {1, {1}};
// The same single point with a cooldown of 2, shared by `GreatSworder_Slash`, `Axer_Slash` and
// `Spearer_Sting`, whose first curve is {150, 15} instead of {100, 10}. Other rows, such as
// `BlackMage_PoisonSpit` and `Thief_FireWeapon`, write {1, {2}} out themselves and do not follow a
// change made here.
constexpr SkillCost kHeavyBasic = {1, {2}};
/// A use that costs nothing is not counted, and switching a floor off waits for the cooldown.
constexpr SkillCost kFloorBuff = {1, {1}, 15};

// A cost is {action points, {cooldown}, uses per run}; a curve is {base, per level}.
// clang-format off
constexpr SkillRow kSkills[] = {
    {.code = Sworder_Slash, .no = 1, .area = Front, .cost = kBasic, .first = {100, 10}},
    {.code = Sworder_NextCritical, .no = 2, .area = Self, .cost = {1, {8}, 20}, .duration = {10, 1},
     .amount = Whole(1, 0.25f)},
    {.code = Sworder_BloodSlash, .no = 3, .area = Front, .cost = {2, {6}, 20}, .first = {100, 10}, .second = {10, 1}},
    {.code = Sworder_AirSlash, .no = 4, .area = Enemies, .cost = {2, {4}}, .first = {100, 10}},
    {.code = Sworder_ComboSlash, .no = 5, .area = Front, .cost = {2, {5}, 20}, .first = {0, 3}, .max_level = 5},
    {.code = Sworder_SelfDEFUp, .no = 6, .first = {0, 10}},
    {.code = Sworder_BulletDefence, .no = 7, .first = {10, 2}},
    {.code = Sworder_ComboSword, .no = 8, .area = Self, .cost = {3, {20}, 4}, .first = {50, 5}, .duration = {5}},
    {.code = Sworder_TripleSlash, .no = 9, .area = Enemies, .cost = {5, {12}, 5}, .first = {100, 10}},
    {.code = Sworder_TripleElecSlash, .no = 9, .area = Enemies, .cost = {5, {12}, 5}, .first = {50, 5},
     .duration = {3, 0.3f}},
    {.code = Sworder_WindBlade, .no = 9, .area = Enemies, .cost = {6, {12}, 5}, .first = {40, 4}},
    {.code = Sworder_BattleMotion, .no = 10, .first = {5, 1}},

    {.code = GreatSworder_Slash, .no = 1, .area = Front, .cost = kHeavyBasic, .first = {150, 15}},
    {.code = GreatSworder_SelfATKUp, .no = 2, .area = Self, .cost = {1, {8}, 20}, .first = {15, 1.5f},
     .duration = {15}},
    {.code = GreatSworder_SlashDown, .no = 3, .area = Front, .cost = {2, {5}, 20}, .first = {-1, 3}, .max_level = 5},
    {.code = GreatSworder_Cyclone, .no = 4, .area = Enemies, .cost = {5, {12}, 5}, .first = {30, 3}},
    {.code = GreatSworder_Combo, .no = 4, .area = Front, .cost = {3, {10}, 10}, .first = {0, 3}, .max_level = 5},
    {.code = GreatSworder_ShieldBreak, .no = 5, .area = Front, .cost = {2, {6}, 20}, .first = {100, 20},
     .second = {30, 3}, .duration = {8}},
    {.code = GreatSworder_EarthQuake, .no = 6, .area = Enemies, .cost = {5, {14}, 5}, .first = {150, 15},
     .duration = {1.5f, 0.15f}},
    {.code = GreatSworder_OverPower, .no = 7, .area = Self, .cost = {1, {20}, 10}, .first = {250, 25}, .duration = {7}},
    {.code = GreatSworder_LastPower, .no = 8, .area = Self, .cost = {0, {20}, 3}, .duration = {21, -1}},
    {.code = GreatSworder_FindStun, .no = 9, .first = {15, 1.5f}},
    {.code = GreatSworder_BattleMotion, .no = 10, .first = {15, 1.5f}},

    {.code = Hammerer_Slash, .no = 1, .area = Front, .cost = kBasic, .first = {100, 10}},
    {.code = Hammerer_Push, .no = 2, .area = Front, .cost = {2, {4}}, .first = {200, 20}},
    {.code = Hammerer_UpgradePush, .no = 3, .amount = {1, 0.2f}},
    {.code = Hammerer_Combo, .no = 4, .area = Front, .cost = {2, {5}, 20}, .first = {0, 2}, .max_level = 5},
    {.code = Hammerer_WeaponDefence, .no = 5, .amount = {0.5f, 0.15f}},
    {.code = Hammerer_ElecWeapon, .no = 6, .area = Self, .cost = {1, {8}, 20}, .duration = {10, 1},
     .amount = {3, 0.3f}},
    {.code = Hammerer_WeaponBreak, .no = 7, .area = Front, .cost = {2, {6}, 20}, .first = {200, 20}, .duration = {6}},
    {.code = Hammerer_ElecAbsorption, .no = 8, .area = Enemies, .cost = {1, {9, -1}, 15}, .amount = Whole(1, 0.5f),
     .max_level = 5},
    {.code = Hammerer_LastAttack, .no = 9, .area = Front, .cost = {5, {12}, 5}, .first = {500, 50},
     .amount = Whole(2, 0.4f)},
    {.code = Hammerer_BattleMotion, .no = 10, .amount = Whole(0, 1), .max_level = 3},

    {.code = Axer_Slash, .no = 1, .area = Front, .cost = kHeavyBasic, .first = {150, 15}},
    {.code = Axer_SlashDown, .no = 2, .area = Front, .cost = {2, {5}, 20}, .first = {-1, 3}, .max_level = 5},
    {.code = Axer_Rage, .no = 3, .first = {20, 3}, .amount = Whole(1, 0.2f)},
    {.code = Axer_Immortality, .no = 4, .area = Allies, .cost = {4, {15}, 4}, .duration = {3, 0.3f}},
    {.code = Axer_AngerToBlood, .no = 4, .area = Self, .cost = {2, {8}, 15}, .first = {0, 2}},
    {.code = Axer_ThunderBreak, .no = 5, .area = Front, .cost = {5, {10}, 5}, .first = {250, 25}, .second = {350, 25},
     .duration = {3, 0.3f}},
    {.code = Axer_Berserker, .no = 6, .first = {25, 2.5f}},
    {.code = Axer_EarthQuake, .no = 7, .area = Enemies, .cost = {5, {14}, 5}, .first = {100, 10},
     .duration = {1.5f, 0.15f}},
    {.code = Axer_RageBomb, .no = 8, .area = Self, .cost = {1, {8}, 15}, .duration = {8, 1.2f}},
    {.code = Axer_AllRageBomb, .no = 9, .area = Allies, .cost = {3, {15}, 5}, .duration = {6, 0.9f}},
    {.code = Axer_BattleMotion, .no = 10, .first = {5, 1}},

    {.code = ShieldSworder_Slash, .no = 1, .area = Front, .cost = kBasic, .first = {100, 10}},
    {.code = ShieldSworder_ShieldStun, .no = 2, .area = Front, .cost = {2, {6}, 20}, .first = {150, 15},
     .duration = {1.5f, 0.15f}},
    {.code = ShieldSworder_ReturnDamage, .no = 3, .first = {15, 1.5f}},
    {.code = ShieldSworder_ProtectShield, .no = 4, .area = Allies, .cost = {3, {8}, 15}, .duration = {5, 0.5f},
     .amount = Whole(1, 0.4f)},
    {.code = ShieldSworder_CrystalShield, .no = 5, .area = Allies, .cost = {2, {8}, 15}, .duration = {4, 0.6f}},
    {.code = ShieldSworder_InvinShield, .no = 6, .area = Allies, .cost = {6, {18}, 4}, .duration = {2, 0.3f}},
    {.code = ShieldSworder_RandomProtectShield, .no = 7, .first = {10, 2}},
    {.code = ShieldSworder_ReturnIce, .no = 8, .first = {25, 2.5f}, .amount = {1, 0.2f}},
    {.code = ShieldSworder_ShockWave, .no = 9, .area = Front, .cost = {2, {6}, 20}, .first = {200, 20},
     .second = {300, 20}},
    {.code = ShieldSworder_BattleMotion, .no = 10, .first = {10, 2}},
    {.code = ShieldSworder_HPUp, .no = 11, .first = {25, 2.5f}},
    {.code = ShieldSworder_RoateShield, .area = Self, .cost = {1, {8}}, .max_level = 1},

    {.code = Gunner_GunShot1, .no = 1, .area = Front, .cost = kBasic, .first = {100, 10}},
    {.code = Gunner_GunShot3, .no = 2, .area = Front, .cost = {2, {4}, 20}, .first = {100, 10}},
    {.code = Gunner_GunShot10, .no = 3, .area = Enemies, .cost = {4, {10}, 8}, .first = {50, 5}},
    {.code = Gunner_BloodGasShot, .no = 4, .area = Front, .cost = {4, {12}, 5}, .first = {100, 10}, .second = {40, 4},
     .duration = {8}},
    {.code = Gunner_IceGasShot, .no = 5, .area = Front, .cost = {4, {12}, 5}, .first = {100, 10}, .second = {40, 4},
     .duration = {8}},
    {.code = Gunner_WowShot, .no = 6, .first = {200, 10}},
    {.code = Gunner_ContinueShot, .no = 7, .area = Front, .cost = {5, {15}, 2}, .first = {30, 3}},
    {.code = Gunner_ReadyContinueShot, .no = 8, .area = Self, .cost = {3, {21, -1.5f}, 10}},
    {.code = Gunner_AllCriticalUp, .no = 9, .area = Allies, .cost = {2, {8}, 15}, .first = {15, 1.5f},
     .duration = {12}},
    {.code = Gunner_BattleMotion, .no = 10, .amount = Whole(0, 1), .max_level = 5},

    {.code = WhiteMage_AngelContract, .no = 1, .area = Allies, .cost = {2, {20}, 10}, .first = {15, 1.5f},
     .duration = {12}},
    {.code = WhiteMage_AngelContractUp, .no = 2, .first = {50, 5}},
    {.code = WhiteMage_OneCleaning, .no = 3, .area = Ally, .cost = {1, {2}}, .amount = Whole(0, 1), .max_level = 5},
    {.code = WhiteMage_AllCleaning, .no = 4, .area = Allies, .cost = {2, {8, -0.4f}, 20},
     .amount = Whole(1, 0.3f)},
    {.code = WhiteMage_OneRegenEnergy, .no = 5, .area = Ally, .cost = {2, {5}, 20}, .first = {2, 0.1f},
     .duration = {8}},
    {.code = WhiteMage_AllRegenEnergy, .no = 6, .area = Allies, .cost = {5, {15}, 8}, .first = {2, 0.1f},
     .duration = {10}},
    {.code = WhiteMage_AllRegUp, .no = 7, .area = Allies, .cost = {2, {8}, 15}, .first = {20, 2}, .duration = {15}},
    {.code = WhiteMage_SacrificeHeal, .no = 8, .area = Ally, .cost = {3, {6}, 15}, .first = {20, 1.5f}},
    {.code = WhiteMage_Slash, .no = 9, .area = Front, .cost = kBasic, .first = {100, 10}},
    {.code = WhiteMage_AntiFreezing, .no = 10, .first = {20, 2}},

    {.code = BlackMage_DemonContract, .no = 1, .area = Self, .cost = {1, {8}, 15}, .first = {25, 2.5f},
     .duration = {20}},
    {.code = BlackMage_DemonContractUp, .no = 2, .first = {10, 2}},
    {.code = BlackMage_BloodBomb, .no = 3, .area = Enemies, .cost = {3, {4}}, .first = {20, 2}},
    {.code = BlackMage_PoisonSpit, .no = 4, .area = Front, .cost = {1, {2}}, .duration = {3, 0.5f}},
    {.code = BlackMage_ManyPoison, .no = 5, .area = Enemies, .cost = {2, {6}, 20}, .duration = {3, 0.3f}},
    {.code = BlackMage_BloodSpear, .no = 6, .area = Enemies, .cost = {5, {12}, 5}, .first = {50, 5},
     .duration = {3, 0.3f}},
    {.code = BlackMage_AntiBleeding, .no = 7, .first = {20, 2}},
    {.code = BlackMage_AntiPoison, .no = 8, .first = {20, 2}},
    {.code = BlackMage_PoisonSnake, .no = 9, .area = Enemies, .cost = {3, {6}, 15}, .first = {50, 5}},
    {.code = BlackMage_HeartBreak, .no = 10, .area = Target, .cost = {7, {20}, 2}, .duration = {25, -1}},

    {.code = Spearer_Sting, .no = 1, .area = Front, .cost = kHeavyBasic, .first = {150, 15}},
    {.code = Spearer_BleedingSting, .no = 2, .area = Front, .cost = {2, {6}, 20}, .first = {200, 20},
     .duration = {3, 0.3f}},
    {.code = Spearer_ScrewSting, .no = 3, .area = Front, .cost = {3, {6}, 15}, .first = {60, 6}},
    {.code = Spearer_MagicSpear, .no = 4, .area = Enemies, .cost = {7, {15}, 4}, .first = {100, 10}},
    {.code = Spearer_IceMagicSpear, .no = 5, .amount = {1, 0.2f}},
    {.code = Spearer_FireMagicSpear, .no = 6, .amount = {3, 0.3f}},
    {.code = Spearer_StingCombo, .no = 7, .area = Front, .cost = {4, {10}, 8}, .first = {40, 4}, .second = {200, 20}},
    {.code = Spearer_AttackWound, .no = 8, .first = {15, 1.5f}},
    {.code = Spearer_DieSpear, .no = 9, .area = Enemies, .cost = {8, {18}, 3}, .first = {500, 50}},
    {.code = Spearer_BigSlash_Fire, .no = 10, .area = Enemies, .cost = {5, {12}, 5}, .first = {200, 20},
     .duration = {3, 0.3f}},
    {.code = Spearer_BigSlash_Bleeding, .no = 10, .area = Enemies, .cost = {5, {12}, 5}, .first = {200, 20},
     .duration = {3, 0.3f}},
    {.code = Spearer_BigSlash_Poison, .no = 10, .area = Enemies, .cost = {5, {12}, 5}, .first = {200, 20},
     .duration = {3, 0.3f}},
    {.code = Spearer_BigSlash_Freezing, .no = 10, .area = Enemies, .cost = {5, {12}, 5}, .first = {200, 20},
     .duration = {1, 0.2f}},

    {.code = Thief_Sting, .no = 1, .area = Front, .cost = kBasic, .first = {100, 10}},
    {.code = Thief_BleedingSting, .no = 2, .area = Front, .cost = {2, {4}, 20}, .first = {100, 10},
     .duration = {3, 0.3f}},
    {.code = Thief_StingCombo, .no = 3, .area = Front, .cost = {2, {5}, 20}, .first = {0, 2}, .max_level = 5},
    {.code = Thief_PoisonWeapon, .no = 4, .area = Self, .cost = {1, {2}}, .duration = {10, 1}, .amount = {2, 0.3f}},
    {.code = Thief_IceWeapon, .no = 5, .area = Self, .cost = {3, {8}, 10}, .duration = {10, 1}, .amount = {1, 0.1f}},
    {.code = Thief_FireWeapon, .no = 6, .area = Self, .cost = {1, {2}}, .duration = {10, 1}, .amount = {2, 0.3f}},
    {.code = Thief_TargetDagger, .no = 7, .area = Target, .cost = {2, {6}, 15}, .first = {20, 2}, .duration = {12}},
    {.code = Thief_ElementalChange, .no = 8, .first = {10, 1}, .second = {20, 2}},
    {.code = Thief_AttackInstinct, .no = 9, .first = {0, 1}, .amount = Whole(10, 4)},
    {.code = Thief_BattleMotion, .no = 10, .first = {30, 3}},

    {.code = Archer_ShotArrow, .no = 1, .area = Front, .cost = kBasic, .first = {100, 10}},
    {.code = Archer_Shot5Arrow, .no = 2, .area = Front, .cost = {2, {5}, 20}, .first = {60, 6}},
    {.code = Archer_IceArrow, .no = 3, .area = Front, .cost = {2, {6}, 15}, .first = {100, 10},
     .duration = {1.5f, 0.15f}},
    {.code = Archer_SelfSPDUp, .no = 4, .area = Self, .cost = {1, {15}, 5}, .first = {250, 25}, .duration = {5}},
    {.code = Archer_BornSPD, .no = 5, .first = {10, 2}},
    {.code = Archer_TargetArrow, .no = 6, .area = Target, .cost = {2, {6}, 15}, .first = {20, 2}, .duration = {12}},
    {.code = Archer_BloodArrow, .no = 7, .area = Front, .cost = {2, {6}, 15}, .first = {100, 10}, .second = {10, 1}},
    {.code = Archer_MultyArrow, .no = 8, .area = Self, .cost = {2, {8}, 15}, .duration = {8, 1.2f}},
    {.code = Archer_FireArrow, .no = 9, .area = Front, .cost = {2, {4}, 20}, .first = {100, 10}, .duration = {3, 0.3f}},
    {.code = Archer_BattleMotion, .no = 10, .first = {5, 1}},

    {.code = Shaman_ElecBall, .no = 1, .area = Enemies, .cost = {3, {4}}, .first = {15, 1.5f}, .duration = {2, 0.2f}},
    {.code = Shaman_Orbital, .no = 2, .area = Enemies, .cost = {8, {18}, 3}, .first = {50, 5}, .duration = {3, 0.3f}},
    {.code = Shaman_Flame, .no = 3, .area = Enemies, .cost = {4, {6}, 15}, .first = {40, 4}, .duration = {3, 0.3f}},
    {.code = Shaman_IceFlame, .no = 4, .area = Enemies, .cost = {5, {12}, 5}, .first = {30, 3}, .duration = {1, 0.2f}},
    {.code = Shaman_FloorBuffRed, .no = 5, .area = Allies, .cost = kFloorBuff, .first = {0, 10},
     .duration = {kEndlessDuration}},
    {.code = Shaman_FloorBuffBlue, .no = 6, .area = Allies, .cost = kFloorBuff, .first = {0, 10},
     .duration = {kEndlessDuration}},
    {.code = Shaman_FloorBuffGreen, .no = 7, .area = Allies, .cost = kFloorBuff, .first = {2, 0.1f},
     .duration = {kEndlessDuration}},
    // Its strength follows the level of each floor, so it has no levels of its own.
    {.code = Shaman_FloorBuffUp, .no = 8, .max_level = 1},
    {.code = Shaman_BloodLust, .no = 9, .area = Allies, .cost = {4, {15}, 5}, .first = {25, 2.5f}, .duration = {12},
     .amount = {3}},
    {.code = Shaman_Slash, .no = 10, .area = Front, .cost = kBasic, .first = {100, 10}},
};
// clang-format on

static_assert(std::ranges::equal(kSkills, AllOf<SkillCode>(), {}, &SkillRow::code), "One row for each code, in order");

}  // namespace

// The view points at a constant with static storage, so it stays valid for the whole run and can
// be kept without copying. `None` has no row and enumerators count from 1, so a code's row is at
// its value minus 1: `Sworder_NextCritical` has the value 2 and stands at index 1. Rule out `None`
// before indexing that way. The `no` field cannot serve as a key, because some skills share one:
// `Sworder_TripleSlash`, `Sworder_TripleElecSlash` and `Sworder_WindBlade` all have 9. A new code
// needs its row at the same position as in the enum, and it shifts the index of each row after it.
std::span<const SkillRow> SkillTable() { return kSkills; }

}  // namespace tormalune

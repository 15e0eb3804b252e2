#pragma once

#include <string>
#include <string_view>

#include "content/named_enum.h"

namespace tormalune {

/// Every map event. Those up to `EnemyTeamAttack` are resolved where the party stands; the rest open the event screen.
/// Four codes are not spelled like their enumerators: convert with ToString and ParseEventCode, never with EnumText.
// clang-format off
TORMALUNE_NAMED_ENUM(
    MapEventCode,
    Well, Tree, Gold, Ruin, Substance1, Substance2, Substance3, WeaponKey_1, WeaponKey_2, WeaponKey_3, WeaponKey_4,
    WeaponKey_5, ArtifactKey_1, DungeonCoin, SoulStone, Diamond, Meat2, Scroll1, TombStone1, PitCamp, SaintStatue,
    SurpriseAttack, EnemyTeamAttack,
    Scroll2, WanderingMerchant, RandomArtifactBuyer, PipeUpgrade, FeatherUpgrade, SkillReFillGemUpgrade, EXPMoreBuff,
    DamageMoreBuff, DefenceMoreBuff, STRegenMoreBuff, CriticalMoreBuff, OneVsOne, HungryDog, HungryZombie,
    ArtifactRandomChange, ManaThief_1, ManaThief_2, ManaThief_3, HPThief_1, HPThief_2, HPThief_3, DragonMolarUpgrade,
    DangerHPPotionUpgrade, Gambler_1, ElecGlovesUpgrade, BleedingRingUpgrade, PoisonRingUpgrade,
    ManaShieldPendantUpgrade, DoublePendantUpgrade, ExitUnderAttackUpgrade, KeyMerchant, RuneMerchant_1,
    UpgradeRockMerchant_1, AttackMerchant_1, DefenceMerchant_1, WalkMerchant_1, FloorMerchant_1, FloorMerchant_2,
    ArtifactMerchant_1, ArtifactMerchant_2, ArtifactBuyer, UnitMerchant_1, UnitLevelUp)
// clang-format on

/// The code as it is saved, such as "Well", "Pit-camp" or "1vs1"; "" for `None`.
std::string ToString(MapEventCode code);
/// `None` for any text that is not exactly a code.
MapEventCode ParseEventCode(std::string_view text);

constexpr bool OpensEventScreen(MapEventCode code) { return code > MapEventCode::EnemyTeamAttack; }
constexpr bool IsAmbush(MapEventCode code) {
  return code == MapEventCode::SurpriseAttack || code == MapEventCode::EnemyTeamAttack;
}

/// Event powers count from 1.
inline constexpr int kMaxEventPower = 5;

}  // namespace tormalune

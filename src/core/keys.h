#pragma once

#include "content/artifact_code.h"
#include "content/cosmetics.h"
#include "content/vocabulary.h"
#include "core/store_key.h"

/// The keys of the store, but for those of units (core/unit_keys.h) and weapons (core/weapon_slot.h).
/// Numbers in keys count from 1.
namespace tormalune::keys {

// Wallet and stocks.
inline IntKey Gold() { return IntKey("Gold"); }
inline IntKey Diamond() { return IntKey("Diamond"); }
inline IntKey SoulStone() { return IntKey("SoulStone"); }
inline IntKey OptionTicket() { return IntKey("OptionTicket"); }
inline IntKey Floor10Ticket() { return IntKey("Floor10Ticket"); }
inline IntKey Floor100Ticket() { return IntKey("Floor100Ticket"); }
/// Artifact slots bought in the shop.
inline IntKey Product_ArtifactPlus() { return IntKey("Product_ArtifactPlus"); }
inline IntKey UpgradeRockCount(int grade) { return IntKey(NumberedKey("Upgrade_Rock_Grade_", grade, "_Count")); }
inline IntKey RuneCount(int rune_no, int grade) {
  return IntKey(NumberedKey("Rune_", rune_no, NumberedKey("_Grade_", grade, "_Count")));
}
inline IntKey TempWeaponCount() { return IntKey("TempWeaponCount"); }
inline FlagKey CosmeticOwned(CosmeticKind kind, UnitSkinType skin_type, int no) {
  return FlagKey(NumberedKey(ToString(skin_type) + "_" + ToString(kind) + "_", no, "_YN"));
}

// Formation and progress.
/// The roster number in a formation position, 0 for none. Position 1 is the leader.
inline IntKey PositionUnitNo(int position) { return IntKey(NumberedKey("Position_", position, "_UnitNo")); }
inline IntKey Selected_Floor() { return IntKey("Selected_Floor"); }
/// The deepest floor ever reached.
inline IntKey Diamond_Floor() { return IntKey("Diamond_Floor"); }
inline IntKey Day() { return IntKey("Day"); }
inline IntKey Tuto_Home_No() { return IntKey("Tuto_Home_No"); }
inline IntKey Tuto_Dungeon_No() { return IntKey("Tuto_Dungeon_No"); }
inline IntKey Tuto_Battle_No() { return IntKey("Tuto_Battle_No"); }
inline FlagKey ArtifactBook(ArtifactCode code) { return FlagKey("ArtifactBook_" + ToString(code) + "_YN"); }

// Account and settings.
inline TextKey SERVER_ID() { return TextKey("SERVER_ID"); }
/// Set from a first start until the cloud copy has been read, or replaced at the player's wish.
inline FlagKey CloudUnread_YN() { return FlagKey("CloudUnread_YN"); }
inline TextKey Team_Name() { return TextKey("Team_Name"); }
inline TextKey UsedCouponCode() { return TextKey("UsedCouponCode"); }
inline TextKey FreeReward() { return TextKey("FreeReward"); }
inline TextKey Game_Version_Obs() { return TextKey("Game_Version_Obs"); }
inline TextKey Lang() { return TextKey("Lang"); }
/// The locale that the fighters' own names were last written in; unset when they may be in any.
inline TextKey UnitNames_Lang() { return TextKey("UnitNames_Lang"); }
inline TextKey InvenSortType() { return TextKey("InvenSortType"); }
inline FlagKey Review_YN() { return FlagKey("Review_YN"); }
inline FlagKey WeaponSellGrade(int grade) { return FlagKey(NumberedKey("WeaponSellGrade_", grade, "_YN")); }
inline FloatKey MusicVolume() { return FloatKey("MusicVolume"); }
inline FloatKey EffectVolume() { return FloatKey("EffectVolume"); }
/// The battle camera's orthographic size.
inline FloatKey ZoomVolume() { return FloatKey("ZoomVolume"); }
inline IntKey KeyMode() { return IntKey("KeyMode"); }
inline IntKey SafeMode() { return IntKey("SafeMode"); }

// The pre-rolled pools and their cursors.
inline IntKey RandomCharacter_No() { return IntKey("RandomCharacter_No"); }
inline StoreKey<UnitSkinType> RandomCharacterSkinType(int entry) {
  return StoreKey<UnitSkinType>(NumberedKey("RandomCharacter_", entry, "_SkinType"));
}
inline IntKey RandomCharacterGrade(int entry) { return IntKey(NumberedKey("RandomCharacter_", entry, "_Grade")); }
inline IntKey RandomOptionTribe_No() { return IntKey("RandomOptionTribe_No"); }
inline StoreKey<UnitTribe> RandomOptionTribe(int entry) {
  return StoreKey<UnitTribe>(NumberedKey("RandomOptionTribe_", entry));
}
inline IntKey RandomOption_No() { return IntKey("RandomOption_No"); }
inline StoreKey<Stat> RandomOption(int entry) { return StoreKey<Stat>(NumberedKey("RandomOption_", entry)); }

// The run.
/// Empty exactly while no run is in progress.
inline TextKey StageData_MapDetail() { return TextKey("StageData_MapDetail"); }
inline TextKey StageData_DollPosition() { return TextKey("StageData_DollPosition"); }
inline TextKey StageData_UnitBuff() { return TextKey("StageData_UnitBuff"); }
inline TextKey RunEventCode() { return TextKey("RunEventCode"); }
/// The artifact of an opened box, or of an event, while its offer waits for an answer.
inline StoreKey<ArtifactCode> StageData_ArtifactOffer() { return StoreKey<ArtifactCode>("StageData_ArtifactOffer"); }
/// The language key of the line that introduced that offer, or "" when nothing introduced it.
inline TextKey StageData_ArtifactOfferLine() { return TextKey("StageData_ArtifactOfferLine"); }
/// The stored place and code of a found weapon whose card waits for "take" or "sell", or "".
inline TextKey StageData_FoundWeapon() { return TextKey("StageData_FoundWeapon"); }
/// The stake or upgrade of an event's battle that is won or lost but not yet settled on the map.
inline TextKey StageData_EventBattle() { return TextKey("StageData_EventBattle"); }
inline IntKey Dungeon_Floor() { return IntKey("Dungeon_Floor"); }
/// The gold paid for entering the dungeon, from the tap until the new run's first save; 0 otherwise.
inline IntKey PendingEntryGold() { return IntKey("PendingEntryGold"); }
inline IntKey MapTypeNo() { return IntKey("MapTypeNo"); }
inline IntKey DungeonCoin() { return IntKey("DungeonCoin"); }
inline IntKey WalkCount() { return IntKey("WalkCount"); }
inline IntKey Max_Walk_Count() { return IntKey("Max_Walk_Count"); }
inline IntKey ReTryCount() { return IntKey("ReTryCount"); }
inline FlagKey ReTry_YN() { return FlagKey("ReTry_YN"); }
inline IntKey WeaponKeyCount(int grade) { return IntKey(NumberedKey("WeaponKey_", grade, "_Count")); }
inline IntKey ArtifactKey_1_Count() { return IntKey("ArtifactKey_1_Count"); }
/// "" until that thief has been met, then "Y" or "E".
inline TextKey ManaThief(int step) { return TextKey(NumberedKey("ManaThief_", step, "_YN")); }
inline TextKey HPThief(int step) { return TextKey(NumberedKey("HPThief_", step, "_YN")); }
inline IntKey ArtifactMerchant_2_Count() { return IntKey("ArtifactMerchant_2_Count"); }
inline IntKey FloorMerchant_2_Count() { return IntKey("FloorMerchant_2_Count"); }
inline IntKey Bleeding_KillCount() { return IntKey("Bleeding_KillCount"); }
inline IntKey Freezing_KillCount() { return IntKey("Freezing_KillCount"); }
inline IntKey Poison_KillCount() { return IntKey("Poison_KillCount"); }
inline IntKey Elec_KillCount() { return IntKey("Elec_KillCount"); }
inline IntKey BloodBag_KillCount() { return IntKey("BloodBag_KillCount"); }
inline IntKey Tomb_Count() { return IntKey("Tomb_Count"); }
inline IntKey Gunner_WowShot_Stack() { return IntKey("Gunner_WowShot_Stack"); }
inline IntKey Axer_Rage_Stack() { return IntKey("Axer_Rage_Stack"); }

// The run's artifact bag.
inline IntKey Artifact_Have_Count() { return IntKey("Artifact_Have_Count"); }
inline StoreKey<ArtifactCode> ArtifactSlotCode(int slot) {
  return StoreKey<ArtifactCode>(NumberedKey("Artifact_", slot, "_Code"));
}
/// Uses left.
inline IntKey ArtifactSlotCount(int slot) { return IntKey(NumberedKey("Artifact_", slot, "_Count")); }
inline FlagKey ArtifactHeld(ArtifactCode code) { return FlagKey("Artifact_" + ToString(code) + "_YN"); }
/// Set once the artifact has been bought as a supply.
inline FlagKey SupplyBought(ArtifactCode code) { return FlagKey("Supply_" + ToString(code) + "YN"); }
/// Set while a use of the artifact waits for its occasion.
inline FlagKey ArtifactUse(ArtifactCode code) { return FlagKey("Artifact_" + ToString(code) + "_Use"); }

}  // namespace tormalune::keys

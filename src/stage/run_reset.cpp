/*
 * Closes a run by rewriting store keys directly, without touching a unit or scene object. The
 * payout reads the artifacts and the floor number of the finished run, so it comes ahead of the
 * steps that wipe them. Counters, flags and saved texts then go back to their starting values.
 */
#include "stage/run_reset.h"

#include "core/artifact_checks.h"
#include "core/data_manager.h"
#include "core/keys.h"
#include "core/rules.h"
#include "core/unit_keys.h"
#include "stage/artifact_bag.h"

namespace tormalune {
namespace {

constexpr long long kPigBankGold = 1000;
constexpr long long kPigBankGoldPerFloor = 10;
constexpr int kThiefMeetings = 3;

void ResetSkillLevels(Store& store) {
  for (int position = 1; position <= kPartySize; ++position) {
    const int unit_no = keys::PositionUnitNo(position).Get(store);
    // Number 0 means that nobody holds the position, so there are no skill levels to reset.
    if (unit_no == 0) continue;
    for (int skill_no = 1; skill_no <= Data_Manager_Cntr::MaxSkillType; ++skill_no) {
      UnitKeys(unit_no).Skill_LV(skill_no).Set(store, 1);
    }
  }
}

}  // namespace

void ResetStageData(Store& store) {
  keys::Day().Add(store, 1);
  ResetSkillLevels(store);
  // Must run before the bag is emptied and Dungeon_Floor returns to 1. On floor 25 it pays 25 * 10
  // + 1000 = 1250 gold.
  if (Common::CheckArtifactHave(store, ArtifactCode::PigBank)) {
    Common::GoldChange(store, keys::Dungeon_Floor().Get(store) * kPigBankGoldPerFloor + kPigBankGold);
  }
  ArtifactBag(store).Clear();

  for (int grade = 1; grade <= kMaxItemGrade; ++grade) keys::WeaponKeyCount(grade).Set(store, 0);
  for (const IntKey& counter :
       {keys::DungeonCoin(), keys::ArtifactKey_1_Count(), keys::ReTryCount(), keys::MapTypeNo(),
        keys::ArtifactMerchant_2_Count(), keys::FloorMerchant_2_Count(), keys::Bleeding_KillCount(),
        keys::Freezing_KillCount(), keys::Poison_KillCount(), keys::Elec_KillCount(), keys::BloodBag_KillCount(),
        keys::Tomb_Count(), keys::Gunner_WowShot_Stack(), keys::Axer_Rage_Stack()}) {
    counter.Set(store, 0);
  }
  for (int meeting = 1; meeting <= kThiefMeetings; ++meeting) {
    keys::ManaThief(meeting).Set(store, "");
    keys::HPThief(meeting).Set(store, "");
  }
  keys::Dungeon_Floor().Set(store, 1);
  keys::PendingEntryGold().Set(store, 0);
  keys::ReTry_YN().Set(store, false);
  keys::ArtifactUse(ArtifactCode::PassScroll).Set(store, false);
  keys::StageData_ArtifactOffer().Set(store, ArtifactCode::None);
  // Emptying StageData_MapDetail matters most: RunStart takes any text left there as a run to
  // resume.
  for (const TextKey& text :
       {keys::RunEventCode(), keys::StageData_MapDetail(), keys::StageData_DollPosition(), keys::StageData_UnitBuff(),
        keys::StageData_EventBattle(), keys::StageData_ArtifactOfferLine(), keys::StageData_FoundWeapon()}) {
    text.Set(store, "");
  }
}

}  // namespace tormalune

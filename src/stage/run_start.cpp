#include "stage/run_start.h"

#include <algorithm>

#include "battle/flow/team_manager.h"
#include "battle/unit/unit_cntr.h"
#include "core/keys.h"
#include "platform/camera.h"
#include "stage/save_strings.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr float kFadeInSeconds = 2;
constexpr float kMusicFadeInSeconds = 3;
constexpr float kStoryDelay = 1;

constexpr int kHeadStartExpPerFloor = 10;
constexpr int kHeadStartFloorsPerCoin = 10;

constexpr float kLeftAmbushStress = 30;
constexpr float kLeftChallengeStress = 15;
/// Stands in "RunEventCode" while a retry is on offer.
constexpr std::string_view kRetryOffer = "ReTry";

}  // namespace

void RunStart::StageSetting() {
  scene().camera().drag_pans = false;
  system().BlackOnOff(false, kFadeInSeconds);
  stage_.shell.sound.PlayMusic("Dungeon", kMusicFadeInSeconds);
  stage_.shell.sound.TextSFXOff();
  keys::Dungeon_Floor().Set(store(), std::clamp(Floor(), 1, Data_Manager_Cntr::Max_Dungeon_Floor));

  const bool resumed = !keys::StageData_MapDetail().Get(store()).empty();
  stage_.battle.team_manager().BattleUnitSetting();
  stage_.battle.party().TeamClassCheck();
  if (resumed) stage_.saves.CheckStageBuff();
  stage_.battle.ResetSkillCoolTime();
  StageStatusFirstSetting(resumed);
  if (resumed) {
    ResumeRun();
  } else {
    BeginRun();
  }

  stage_.map.MapTileSetting();
  stage_.map.MapObjectSetting();
  stage_.doll.MakeUnitDoll(SavedCell());
  stage_.map.Screen_Map().Show();

  After(kStoryDelay, [this] {
    if (!stage_.Stage_End_YN) stage_.shell.chat.ChatStart();
  });
  system().OpenTipScreen(TipTopic::Dungeon);
}

void RunStart::StageStatusFirstSetting(bool resumed) {
  if (!resumed) keys::Max_Walk_Count().Set(store(), AverageWalkCount());
  stage_.artifacts.CheckArtifact();
  if (resumed) {
    stage_.Walk_Count = std::max(keys::WalkCount().Get(store()), 0);
  } else {
    stage_.Walk_Count = stage_.Max_Walk_Count;
    keys::WalkCount().Set(store(), stage_.Walk_Count);
    if (Floor() != 1) GrantHeadStart();
    stage_.rewards.CheckBattleReward();
  }
  stage_.bars.UpdateStageStatus();
  stage_.bars.UpdateArtifactStatus();
}

int RunStart::AverageWalkCount() const {
  const std::vector<Unit_Cntr*> party = Party();
  // Wide enough for damaged gear; the average of ints is an int again.
  long long sum = 0;
  for (const Unit_Cntr* unit : party) sum += unit->Walk_Count;
  return party.empty() ? 0 : static_cast<int>(sum / static_cast<long long>(party.size()));
}

void RunStart::BeginRun() {
  stage_.map.MapDetailInfoSetting();
  // Saved in the step that grants the head start too: a game closed before the later save would begin the run again and
  // grant its coins twice.
  stage_.saves.SaveStageData(StageData::MapDetail);
  // The entry's price is spent now that the run is saved; till then the hall pays it back.
  keys::PendingEntryGold().Set(store(), 0);
  Start(stage_.saves.IE_SaveStageData(StageData::MapDetail));
}

void RunStart::GrantHeadStart() {
  for (Unit_Cntr* unit : Party()) unit->vitals.GetEXP(Floor() * kHeadStartExpPerFloor);
  keys::DungeonCoin().Add(store(), Floor() / kHeadStartFloorsPerCoin);
}

void RunStart::ResumeRun() {
  stage_.saves.LoadStageData();
  PayForInterruption(keys::RunEventCode().Get(store()));
  keys::RunEventCode().Set(store(), "");
  if (stage_.Stage_End_YN) return;
  // What the game was left with after something had been paid for: a box's weapon or artifact, a battle's stake.
  stage_.weapon_card.OpenLeftWeapon();
  stage_.boxes.OfferLeftArtifact();
  stage_.rewards.ResumeEventBattle();
}

void RunStart::PayForInterruption(const std::string& run_event_code) {
  // The game may also have been closed in the moment between the leader's fall and the offer.
  const bool leader_fell = !stage_.battle.party().FindUnit(keys::PositionUnitNo(1).Get(store()));
  if (run_event_code == kRetryOffer || leader_fell) return stage_.passage.GiveUp_Step_2();

  using enum MapEventCode;
  switch (ParseEventCode(run_event_code)) {
    case ExitUnderAttackUpgrade: return stage_.artifacts.RemoveArtifact(ArtifactCode::ExitUnderAttack1, 0);
    case DangerHPPotionUpgrade: return stage_.artifacts.RemoveArtifact(ArtifactCode::DangerHPPotion, 0);
    case DragonMolarUpgrade: return stage_.artifacts.RemoveArtifact(ArtifactCode::DragonMolar, 0);
    case SurpriseAttack:
    case EnemyTeamAttack: return StressParty(kLeftAmbushStress);
    case HungryDog:
    case HungryZombie:
    case OneVsOne: return StressParty(kLeftChallengeStress);
    default: return;
  }
}

void RunStart::StressParty(float amount) {
  for (Unit_Cntr* unit : Party()) unit->vitals.Stressed(amount, true);
}

MapCell RunStart::SavedCell() const {
  // Damaged data could put the party in a wall or a closed room.
  const MapCell cell = ParseDollPosition(keys::StageData_DollPosition().Get(store()));
  return stage_.map.FindWay(cell, kStartCell).empty() ? kStartCell : cell;
}

}  // namespace tormalune

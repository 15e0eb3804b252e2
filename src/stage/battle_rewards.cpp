/*
 * Settles what a battle leaves for the party on the map. CheckBattleReward offers one due level-up
 * and returns, so it has to run again after each; once none is due, it pays out the event's stake
 * and clears both the live fields and the stored copy. KeepEventBattle writes that copy, and
 * ResumeEventBattle puts it back into the fields before running the same check.
 */
#include "stage/battle_rewards.h"

#include "battle/unit/unit_cntr.h"
#include "content/artifacts.h"
#include "content/colors.h"
#include "core/keys.h"
#include "core/rules.h"
#include "shell/ui/theme.h"
#include "stage/save_strings.h"
#include "stage/stage_manager.h"

namespace tormalune {

void BattleRewards::CheckBattleReward() {
  for (Unit_Cntr* unit : Party()) {
    if (IsLevelUpDue(*unit)) return stage_.events().OfferLevelUp(*unit);
  }
  SettleEventBattle();
  // Cleared only after settling, which reads these fields. A further call then finds None and pays
  // nothing twice.
  stage_.EventBattleCode = MapEventCode::None;
  stage_.EventBattleResult.reset();
  keys::StageData_EventBattle().Set(store(), "");
}

void BattleRewards::KeepEventBattle() {
  using enum MapEventCode;
  const MapEventCode code = stage_.EventBattleCode;
  std::string kept;
  // Only these four events have something to settle later. For any other code the stored text is
  // overwritten with nothing, so an older stake cannot linger.
  if (code == DragonMolarUpgrade || code == ExitUnderAttackUpgrade || code == DangerHPPotionUpgrade ||
      code == OneVsOne) {
    kept = EventBattleText({.Code = code,
                            .Result = stage_.EventBattleResult,
                            .Stake = stage_.events().DoingEventUnit_DungeonCoin,
                            .Artifact = stage_.Desc_Artifact_Code[0]});
  }
  keys::StageData_EventBattle().Set(store(), kept);
}

void BattleRewards::ResumeEventBattle() {
  const SavedEventBattle left = ParseEventBattle(keys::StageData_EventBattle().Get(store()));
  if (left.Code == MapEventCode::None) return;
  // All four fields must be back before the check below, since settling reads them from the stage
  // and not from the store.
  stage_.EventBattleCode = left.Code;
  stage_.EventBattleResult = left.Result;
  stage_.events().DoingEventUnit_DungeonCoin = left.Stake;
  stage_.Desc_Artifact_Code[0] = left.Artifact;
  CheckBattleReward();
}

bool BattleRewards::IsLevelUpDue(const Unit_Cntr& unit) const {
  const UnitKeys stored(unit.UnitNo);
  const int level = stored.LV().Get(store());
  // A unit stored at level 4 is due once its stored EXP reaches GetMaxEXPValue(5). At the level
  // cap it is never due, however much EXP it has, so the stake is not held up.
  return level < LevelCap(store()) &&
         stored.EXP().Get(store()) >= static_cast<float>(Common::GetMaxEXPValue(level + 1));
}

void BattleRewards::SettleEventBattle() {
  using enum MapEventCode;
  switch (stage_.EventBattleCode) {
    case DragonMolarUpgrade: return UpgradeArtifact(ArtifactCode::DragonMolar, ArtifactCode::DragonHornNeck);
    case ExitUnderAttackUpgrade: return UpgradeArtifact(ArtifactCode::ExitUnderAttack1, ArtifactCode::ExitUnderAttack2);
    // The artifact to be exchanged is the one the event described, which is why it is stored along
    // with the stake.
    case DangerHPPotionUpgrade: return UpgradeArtifact(stage_.Desc_Artifact_Code[0], ArtifactCode::HPPotion);
    case OneVsOne:
      // Without a result the duel moves no coins.
      if (stage_.EventBattleResult) SettleDuel(stage_.EventBattleResult == BattleResult::Win);
      return;
    case SurpriseAttack:
    case EnemyTeamAttack: stage_.events().DoingEventCode = None; return;
    default: return;
  }
}

void BattleRewards::UpgradeArtifact(ArtifactCode before, ArtifactCode after) {
  // If the old artifact could not be changed, for instance because it is gone, no gain is
  // announced.
  if (!stage_.artifacts.ChangeArtifact(before, after)) return;
  const std::string name = ArtifactName(lang(), after);
  const std::string message = lang().Format("Stage_Manager_4", ArtifactName(lang(), before), name) + "\n" +
                              Common::TextColorTag(lang().Format("Stage_ArtifactGained", name), "Green") + "\n" +
                              stage_.artifacts.ColoredDescription(after);
  system().OpenSystemImgMessage(
      {.title = getText("Stage_Manager_3"), .message = message, .sprite = ArtifactIconPath(after)});
}

void BattleRewards::SettleDuel(bool won) {
  const int stake = stage_.events().DoingEventUnit_DungeonCoin;
  // A stake of 30 adds 30 on a win and takes 30 on a loss; the message shows 30 both times.
  stage_.bars.DungeonCoinChange(won ? stake : -stake);
  const std::string outcome = lang().Format(won ? "Stage_Manager_7" : "Stage_Manager_8", stake);
  system().OpenSystemImgMessage({.title = getText(won ? "Stage_Manager_5" : "Stage_Manager_6"),
                                 .message = Common::TextColorTag(outcome, won ? "Green" : "Red"),
                                 .sprite = std::string(ui::art::kDungeonCoin)});
}

}  // namespace tormalune

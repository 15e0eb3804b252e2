/*
 * Settles a battle once the manager has stopped it: rewards for a win, a message for a lost duel,
 * and a retry offer or the end of the run for a fallen leader. The functions keep no state; they
 * read the battle, the store and the run port, and open messages through the system manager. Where
 * the scene changes next, the step that follows is set before the message opens, and closing the
 * message leads on. SettleEndOfRun is reached directly when no retries are left, or later through
 * the manager's LeaderDie.
 */
#include "battle/flow/battle_outcome.h"

#include "battle/flow/battle_artifacts.h"
#include "battle/flow/battle_manager.h"
#include "battle/unit/unit_cntr.h"
#include "content/lang_manager.h"
#include "core/data_manager.h"
#include "core/keys.h"
#include "core/rules.h"
#include "shell/sound_manager.h"
#include "shell/system_manager.h"
#include "shell/ui/theme.h"

namespace tormalune {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kJingleFadeSeconds = 0.25f;
constexpr int kExperiencePerPower = 10;
constexpr int kGoldChance = 50;
/// Enemies of more power than this leave two coins in place of one.
constexpr int kOneCoinPower = 15;

Lang_Manager_Cntr TextsOf(const Battle_Manager_Cntr& battle) {
  return Lang_Manager_Cntr(battle.services().translations);
}

// Gives either gold or dungeon coins, never both. The amount comes from the power counted in
// BattleSetting.
void GiveSpoils(Battle_Manager_Cntr& battle) {
  const Lang_Manager_Cntr lang = TextsOf(battle);
  const auto announce = [&](std::string_view key, int amount, std::string_view sprite) {
    battle.system().OpenSystemImgMessage({.title = lang.getText("Battle_Manager_3"),
                                          .message = lang.Format(key, amount),
                                          .sprite = std::string(sprite)});
  };
  if (RollPercent(battle.random()) <= kGoldChance) {
    const auto floor = static_cast<float>(keys::Dungeon_Floor().Get(battle.store()));
    // On floor 10 with an enemy power of 20 this is (0.5 + 20) * 2 = 41 gold. Power weighs far
    // more than the floor, which adds only 0.05 to the first factor for each level.
    const int gold = RoundToNearest((floor * 0.05f + 20) * (static_cast<float>(battle.ToTal_Enemy_Power) * 0.1f));
    announce("Battle_Manager_4", gold, ui::art::kCoinPile);
    Common::GoldChange(battle.store(), gold);
  } else {
    // A power of 15 still gives one coin, 16 gives two.
    const int coins = battle.ToTal_Enemy_Power <= kOneCoinPower ? 1 : 2;
    announce("Battle_Manager_5", coins, ui::art::kDungeonCoin);
    battle.run().DungeonCoinChange(coins);
  }
}

}  // namespace

void SettleVictory(Battle_Manager_Cntr& battle) {
  battle.system().SetAfterMessageClose(FadeKind::Black, kFadeSeconds, AfterCloseCall::GoMap);
  ApplyVictoryArtifacts(battle);
  // Whole-number division: a power of 20 shared by three living units gives 200 / 3 = 66 each, and
  // the remainder is lost. The lower bound of 1 prevents a division by zero.
  const int experience = battle.ToTal_Enemy_Power * kExperiencePerPower / std::max(battle.party().CheckAliveCount(), 1);
  for (Unit_Cntr* unit : battle.party().Units()) {
    unit->vitals.GetEXP(experience);
    unit->buffs.RemoveBattleBuffs();
    unit->skills.ResetSkillAndMotion();
  }
  battle.sound().MainBgmChange("Win", kJingleFadeSeconds, false);
  battle.run().SetEventBattleResult(BattleResult::Win);
  GiveSpoils(battle);
}

// Reached only while the leader lives, since BattleEnd tests for a fallen leader first. No
// experience or spoils are given.
void SettleLostDuel(Battle_Manager_Cntr& battle) {
  const Lang_Manager_Cntr lang = TextsOf(battle);
  battle.run().SetEventBattleResult(BattleResult::Loss);
  battle.system().SetAfterMessageClose(FadeKind::Black, kFadeSeconds, AfterCloseCall::GoMap);
  battle.system().OpenSystemTitleMessage(lang.getText("Battle_Manager_11"), lang.getText("Battle_Manager_12"));
}

void SettleFallenLeader(Battle_Manager_Cntr& battle) {
  Store& store = battle.store();
  battle.sound().MainBgmChange("Loss", kJingleFadeSeconds, false);
  const int retries_left = Data_Manager_Cntr::MaxReTryCount - keys::ReTryCount().Get(store);
  // Ends the run at once when the retries used have reached the maximum, without showing an offer.
  if (retries_left <= 0) return SettleEndOfRun(battle);

  const Lang_Manager_Cntr lang = TextsOf(battle);
  const std::string offer =
      Format("{0} ({1})\n{2} ({3})", lang.Format("Battle_Manager_7", Common::GetReTryDiamondCount(store)),
             lang.Format("Battle_Manager_8", keys::Diamond().Get(store)), lang.getText("Battle_Manager_9"),
             lang.Format("Battle_Manager_10", retries_left));
  // BattleEnd has just cleared this key, so the code is stored anew for as long as the offer is
  // open.
  keys::RunEventCode().Set(store, std::string(kRetryCode));
  battle.system().OpenImageConfirm(
      std::string(kRetryCode),
      {.title = lang.getText("Battle_Manager_6"), .message = offer, .sprite = "Sprite/UI/Icon/btn_icon_refresh"});
}

void SettleEndOfRun(Battle_Manager_Cntr& battle) {
  const Lang_Manager_Cntr lang = TextsOf(battle);
  const int floor = keys::Dungeon_Floor().Get(battle.store());
  battle.system().SetAfterMessageClose(FadeKind::Black, kFadeSeconds, AfterCloseCall::GoLobby);
  battle.system().OpenSystemTitleMessage(
      lang.getText("Battle_Manager_13"),
      lang.getText("Battle_Manager_14") + "\n" + lang.Format("Battle_Manager_15", floor));
  // Comes last because it resets the run's stored data, while the message above still needs the
  // floor reached.
  battle.run().EndRun();
}

}  // namespace tormalune

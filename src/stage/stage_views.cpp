/*
 * Moves the player between the map and the battle view. GoBattle and GoMap run when a system
 * message closes: the first uncovers the battle and counts down to its start, the second brings
 * back the map and asks for the rewards. Between battles the view button fades from one view to
 * the other. The map screen is laid over the battle, so showing or hiding it is what changes the
 * view.
 */
#include "stage/stage_views.h"

#include "battle/view/skill_menu.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr std::string_view kCountdownRoutine = "IE_GoBattle";
constexpr std::string_view kViewRoutine = "IE_ChangeStageScreen";
constexpr float kBattleFadeSeconds = 1;
constexpr float kCountdownBeatSeconds = 1;
constexpr float kViewFadeSeconds = 0.5f;
constexpr int kFloorsPerTrack = 10;

}  // namespace

std::string BattleMusicName(int floor, bool on_exit, bool event_battle) {
  if (event_battle) return "Battle_Event";
  if (on_exit && IsBossFloor(floor)) return "Battle_Princess";
  // Rounds up, so floors 1 to 10 make band 1 and floor 11 begins band 2. The remainder keeps the
  // number below the count of tracks, so they start over from 0 on deeper floors.
  const int band = (floor + kFloorsPerTrack - 1) / kFloorsPerTrack;
  return "Battle_" + std::to_string(band % Data_Manager_Cntr::Total_Battle_BGM_Count);
}

StageViews::StageViews(Stage_Manager_Cntr& stage) : StageConcern(stage) {
  system().OnAfterClose(AfterCloseCall::GoBattle, [this] { GoBattle(); });
  system().OnAfterClose(AfterCloseCall::GoMap, [this] { GoMap(); });
}

void StageViews::GoBattle() {
  if (stage_.Stage_End_YN) return stage_.passage.GoLobby();
  // A walk can run into a battle while an artifact waits for its target; the taps on the party are needed for skills.
  if (stage_.artifact_use.IsAiming()) StopAiming();
  stage_.map.FreezeEnemies(true);
  stage_.battle.UncoverBattle();
  Restart(kCountdownRoutine, IE_GoBattle());
}

Routine StageViews::IE_GoBattle() {
  system().BlackOnOff(false, kBattleFadeSeconds);
  stage_.map.Screen_Map().Hide();
  const bool event_battle = stage_.EventBattleCode != MapEventCode::None;
  stage_.shell.sound.MainBgmChange(BattleMusicName(Floor(), stage_.Doll_Position == kExitCell, event_battle),
                                   kBattleFadeSeconds, true);
  system().OpenSystemTitleMessage("1", getText("Stage_Manager_1"), false);
  co_await Wait(kCountdownBeatSeconds);

  system().OpenSystemTitleMessage(getText("Stage_Manager_2"), "", false);
  co_await Wait(kCountdownBeatSeconds);

  system().CloseSystemTitleMessage();
  system().OpenTipScreen(TipTopic::Battle);
  stage_.battle.BattleStart();
  // Read back instead of set to true, so that a start that brought no fight leaves the flag down.
  battle_started_ = stage_.battle.IsFighting();
}

void StageViews::CallOffBattle() {
  // Stopped first, or the countdown would go on to BattleStart after the battle was given up.
  Stop(kCountdownRoutine);
  stage_.battle.Abandon();
}

bool StageViews::IsBattleUnderWay() const {
  return battle_started_ || stage_.battle.Battle_Status != BattleStatus::None;
}

void StageViews::GoMap() {
  if (stage_.Stage_End_YN) return stage_.passage.GoLobby();
  battle_started_ = false;
  stage_.battle.RestoreTempUnit();
  system().BlackOnOff(false, kBattleFadeSeconds);
  stage_.map.Screen_Map().Show();
  stage_.map.FreezeEnemies(false);
  stage_.shell.sound.MainBgmChange("Dungeon", kBattleFadeSeconds, true);
  stage_.rewards.CheckBattleReward();
  stage_.battle.skill_menu().CloseSkilMenu();
}

void StageViews::ChangeStageScreen(StageView view) { Start(kViewRoutine, IE_ChangeStageScreen(view)); }

Routine StageViews::IE_ChangeStageScreen(StageView view) {
  system().ScreenTouchOn();
  system().BlackOnOff(true, kViewFadeSeconds);
  co_await Wait(kViewFadeSeconds);

  const bool to_map = view == StageView::Map;
  // Swapped while the screen is black, half a second into a change that takes one second in all.
  stage_.map.Screen_Map().SetVisible(to_map);
  stage_.bars.SetViewIcon(to_map);
  if (to_map) stage_.battle.skill_menu().CloseSkilMenu();
  system().BlackOnOff(false, kViewFadeSeconds);
  co_await Wait(kViewFadeSeconds);

  // A walk may have met something meanwhile, whose message now holds the lock.
  if (system().touch_status() == TouchStatus::None) system().ScreenTouchOff();
}

void StageViews::ButtonClick_ChangeStageScreen() {
  if (stage_.battle.IsFighting()) return system().ShowMessage("Stage_Manager_72");
  // During the countdown, and from the deciding blow until GoMap, the tap is dropped without a
  // message.
  if (IsBattleUnderWay()) return;
  if (stage_.map.Screen_Map().visible()) return ChangeStageScreen(StageView::Battle);

  StopAiming();
  ChangeStageScreen(StageView::Map);
  system().CloseAllSystemMessage();
}

void StageViews::ShowMapView() {
  // A fade to the battle view that has not yet swapped would hide the map again after this.
  Stop(kViewRoutine);
  StopAiming();
  stage_.map.Screen_Map().Show();
  stage_.bars.SetViewIcon(true);
  stage_.battle.skill_menu().CloseSkilMenu();
}

void StageViews::StopAiming() {
  stage_.battle.TargetMarkOnOff(Side::Player, false);
  stage_.artifact_use.Cancel();
}

}  // namespace tormalune

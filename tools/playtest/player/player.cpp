/*
 * Plays the game turn by turn: a turn answers a popup if there is one, or else hands over to the
 * routine for the scene on show, and then lets a glance of time pass. Turns keep no state of their
 * own. The loops around them decide when to stop, one at a battle, the other after a number of
 * floors, with the tally as its measure of progress.
 */
#include "playtest/player/player.h"

#include "app/stage_scene.h"
#include "core/keys.h"
#include "platform/format.h"

namespace tormalune {
namespace {

constexpr double kMostSecondsWithoutNews = 600;
constexpr int kMostRunsWithoutAFloor = 20;
constexpr int kMostVisitsWithoutNews = 20;

// Questions that it says yes to, by the start of their type. It buys no retry and gives up only when out of steps.
constexpr std::string_view kWelcomeQuestions[] = {"GoNextFloor", "Open",          "GetArtifact",  "Pit-camp",
                                                  "ArtifactUse", "StageContinue", "EnterDungeon", "SellWeapon",
                                                  "StarUpgrade", "FireTempUnit",  "Supply_"};

bool SaysYes(Playtest& game, const std::string& type) {
  // Decided ahead of the list, as it depends on the steps left in the store.
  if (type == "GiveUp") return keys::WalkCount().Get(game.store()) < 1;
  return std::ranges::any_of(kWelcomeQuestions,
                             [&type](std::string_view welcome) { return type.starts_with(welcome); });
}

void PlayRun(Playtest& game, Stage_Manager_Cntr& stage) {
  // The order is a ranking: open overlays are closed before anything else, and the map is what
  // remains when nothing else applies.
  if (game.IsShown("Screen_Option") || game.IsShown("SetInfo") || game.IsShown("Screen_SkillDesc")) return game.Back();
  if (stage.battle.IsFighting()) return PlayBattle(game, stage);
  if (game.TryTap("Btn_Get")) return;
  if (game.IsShown("Screen_Event")) return PlayEvent(game, stage);
  PlayMap(game, stage);
}

}  // namespace

bool AnswerPopup(Playtest& game) {
  // The scene has to be a ShellScene, since the cast to a reference throws std::bad_cast for any
  // other.
  const System_Manager_Cntr& system = game.SceneAs<ShellScene>().shell().system;
  if (system.IsTipOpen() && game.TryTap("Popup_Tip/Btn_Ok")) return true;
  if (const std::string& type = system.ConfirmPopupType(); !type.empty()) {
    if (game.TryTap(SaysYes(game, type) ? "Btn_Yes" : "Btn_No")) return true;
  }
  if (system.IsTouchLocked()) {
    game.TryTap("Btn_TouchLock");
    // True even if the tap failed, so that the turn tries nothing else while touch is locked.
    return true;
  }
  return game.TryTap("Popup_Input/Btn_No") || game.TryTap("Popup_SkillUpgrade/Btn_Close") ||
         game.TryTap("Screen_Advert/Card/Btn_Close");
}

bool PlayTurn(Playtest& game) {
  bool visited = false;
  if (!AnswerPopup(game)) {
    if (auto* run = dynamic_cast<StageScene*>(&game.scene())) {
      PlayRun(game, run->stage);
    } else if (game.scene().name() == "Home") {
      visited = PlayLobby(game);
    } else if (!game.TryTap("Btn_Start") && game.IsShown("Screen_Option")) {
      game.Back();
    }
  }
  game.Wait(kGlanceSeconds);
  return visited;
}

bool PlayToABattle(Playtest& game, int most_turns) {
  // One look more than there are turns: with 3 turns it looks 4 times, so a battle begun by the
  // last turn is still seen.
  for (int turn = 0; turn <= most_turns; ++turn) {
    const auto* run = dynamic_cast<StageScene*>(&game.scene());
    if (run && run->battle.IsFighting()) return true;
    if (turn < most_turns) PlayTurn(game);
  }
  return false;
}

void PlayFloors(Playtest& game, int floors) {
  const Tally& tally = game.tally();
  const int start = tally.floors;
  // A copy to compare with, while the reference above follows the live counts.
  Tally last = tally;
  double last_news = game.clock().RealSeconds();
  const int runs_at_start = tally.runs_ended;
  int visits = 0;
  while (tally.floors - start < floors) {
    const double turn_start = game.clock().RealSeconds();
    const bool visited = PlayTurn(game);
    if (tally.floors != last.floors || tally.battles_won != last.battles_won || tally.runs_ended != last.runs_ended) {
      last = tally;
      last_news = game.clock().RealSeconds();
      visits = 0;
    } else if (visited) {
      // With much to sell and upgrade a visit to the lobby takes long, but each of its errands is bounded: it counts
      // by visits, and only the time of the runs counts against the patience.
      last_news += game.clock().RealSeconds() - turn_start;
      ++visits;
    }
    if (game.clock().RealSeconds() - last_news > kMostSecondsWithoutNews || visits > kMostVisitsWithoutNews ||
        std::min(tally.runs_since_a_floor, tally.runs_ended - runs_at_start) > kMostRunsWithoutAFloor) {
      throw PlaytestFailure(Format("stuck in the scene {0} on floor {1}, after going down {2}", game.scene().name(),
                                   keys::Dungeon_Floor().Get(game.store()), tally.floors - start));
    }
  }
}

}  // namespace tormalune

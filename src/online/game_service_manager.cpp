/*
 * Carries the store's saved-state text to and from one saved game of the games service, and opens
 * the service's score and achievement windows. A request runs as a chain of callbacks: the saved
 * game is opened, then read or committed. Step_1 methods ask the player to confirm, and Step_2
 * methods act. The CloudUnread_YN key ties loading to saving: the load of a first start sets it, a
 * successful read or write clears it, and silent saves hold back while it stands.
 */
#include "online/game_service_manager.h"

#include <chrono>
#include <ctime>

#include "core/keys.h"
#include "online/saved_state.h"
#include "online/screens/service_windows.h"
#include "platform/log.h"
#include "shell/system_manager.h"

namespace tormalune {
namespace {

constexpr char kSavedGameName[] = "tormalune";
constexpr std::string_view kTestDataKey = "TestData";

// The played time is the time since 1970, so that of two copies in conflict the later wins.
SavedGameUpdate StampedUpdate(std::string bytes) {
  using std::chrono::system_clock;
  const system_clock::time_point now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  char description[64];
  std::strftime(description, sizeof description, "Saved game at %F %T", localtime_r(&seconds, &local));
  return {std::move(bytes), duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count(), description};
}

/// One save. It holds only what outlives a scene, since the save at the end of a run must.
struct CloudSave {
  GamesService& games;
  Store& store;
  /// Told whether it worked; empty for a save that the player did not ask for.
  std::function<void(bool)> report;

  void Begin() const {
    // The callback takes a copy of the whole struct, since the one that SaveToCloud_Step_2()
    // builds on its stack is gone once that method returns.
    games.OpenSavedGame(kSavedGameName, [*this](const auto& opened) { OnSavedGameOpenedToSave(opened); });
  }

  void OnSavedGameOpenedToSave(const CloudAnswer<SavedGame>& opened) const {
    if (!opened.ok()) return Fail(opened.error);
    // Only a silent save can stop here. One with a report goes on and overwrites an unread copy,
    // and an empty copy has nothing to lose.
    if (!report && !opened.value.empty && keys::CloudUnread_YN().Get(store)) {
      return Fail("the cloud holds a copy that this device has never read");
    }
    // Built only now, so that the copy holds the store as it is when the saved game is open.
    SaveGame(opened.value, BuildSavedState(store));
  }

  void SaveGame(const SavedGame& game, std::string savedData) const {
    games.CommitSavedGame(game, StampedUpdate(std::move(savedData)),
                          [*this](const auto& written) { OnSavedGameWritten(written); });
  }

  void OnSavedGameWritten(const CloudAnswer<CloudDone>& written) const {
    if (!written.ok()) return Fail(written.error);
    // The cloud now holds this device's own state, so later silent saves need not hold back.
    keys::CloudUnread_YN().Delete(store);
    if (report) report(true);
  }

  void Fail(const std::string& reason) const {
    LogWarning("The game was not saved to the cloud: " + reason);
    if (report) report(false);
  }
};

}  // namespace

GameService_Manager_Cntr::GameService_Manager_Cntr(Scene& scene, System_Manager_Cntr& system, GamesService& games)
    : Actor(scene), system_(system), games_(games) {
  // These names must match those that the Step_1 methods give to OpenConfirm().
  system_.OnConfirm("SaveToCloud", [this] { SaveToCloud_Step_2(); });
  system_.OnConfirm("LoadFromCloud", [this] { LoadFromCloud_Step_2(true); });
}

// True only if the player is signed in at the moment of the call. Otherwise it returns false even
// if the sign-in it starts succeeds later, so callers simply stop. `failure` is captured as a view
// and must outlive the sign-in; the callers here pass literals.
bool GameService_Manager_Cntr::RequireLogin(std::string_view failure) {
  if (CheckLogin()) return true;
  LogIn();
  // The player repeats the action once signed in; a server that cannot be reached must not leave them waiting for it.
  if (!failure.empty() && games_.IsSigningIn()) {
    games_.AfterSignIn(WhileAlive(*this, [this, failure] {
      if (!CheckLogin()) system_.ShowMessage(failure);
    }));
  }
  return false;
}

bool GameService_Manager_Cntr::InLobby() const { return scene().name() == "Home"; }

void GameService_Manager_Cntr::SaveToCloud_Step_1() {
  if (RequireLogin(InLobby() ? "GameService_Manager_3" : ""))
    system_.OpenConfirm("SaveToCloud", ui::TextOf(*this, "Add_102"));
}

void GameService_Manager_Cntr::SaveToCloud_Step_2() {
  if (!RequireLogin()) return;
  CloudSave save{games_, store()};
  if (InLobby()) {
    system_.ShowMessage("GameService_Manager_1");
    // Only the report is tied to this actor: if the scene ends first, the save still goes on and
    // just the message is dropped.
    save.report = WhileAlive(
        *this, [this](bool saved) { system_.ShowMessage(saved ? "GameService_Manager_5" : "GameService_Manager_3"); });
  }
  save.Begin();
}

void GameService_Manager_Cntr::LoadFromCloud_Step_1() {
  if (RequireLogin("GameService_Manager_9"))
    system_.OpenConfirm("LoadFromCloud", ui::TextOf(*this, "GameService_Manager_7"));
}

void GameService_Manager_Cntr::LoadFromCloud_Step_2(bool Message_YN) {
  // Set before anything can fail, so that a first load that fails or is given up leaves the mark
  // standing and silent saves keep off the cloud copy.
  if (!Message_YN) keys::CloudUnread_YN().Set(store(), true);
  if (!Message_YN && games_.IsSigningIn()) {
    // A quick tap on the title must not cost a returning player their saved game.
    ++loads_;
    // The wait counts as a load, so IsLoading() is already true. The callback takes that count
    // back before OpenToRead() adds its own, and after a failed sign-in the load ends there.
    return games_.AfterSignIn(ForThisLoad([this] {
      --loads_;
      if (CheckLogin()) OpenToRead();
    }));
  }
  if (!RequireLogin()) return;
  if (Message_YN) system_.ShowMessage("GameService_Manager_8");
  OpenToRead();
}

void GameService_Manager_Cntr::OpenToRead() {
  ++loads_;
  games_.OpenSavedGame(kSavedGameName, ForThisLoad([this](auto& opened) { OnSavedGameOpenedToRead(opened); }));
}

void GameService_Manager_Cntr::OnSavedGameOpenedToRead(const CloudAnswer<SavedGame>& opened) {
  // A failed open leaves the same way as a failed read, so that the count raised in OpenToRead()
  // is lowered in one place.
  if (!opened.ok()) return OnSavedGameDataRead({.status = opened.status, .error = opened.error});
  LoadGameData(opened.value);
}

void GameService_Manager_Cntr::LoadGameData(const SavedGame& game) {
  games_.ReadSavedGame(game, ForThisLoad([this](auto& read) { OnSavedGameDataRead(read); }));
}

void GameService_Manager_Cntr::GiveUpLoading() {
  if (!IsLoading()) return;
  // Handlers from ForThisLoad() keep the round they were made in. With two loads open in round 0,
  // this leaves round 1 and a count of 0; the late answers of round 0 are then ignored instead of
  // taking the count to -2.
  ++load_round_;
  loads_ = 0;
  ReportFailure("GameService_Manager_9", "no answer came in time");
}

void GameService_Manager_Cntr::OnSavedGameDataRead(const CloudAnswer<std::string>& read) {
  --loads_;
  if (!read.ok()) return ReportFailure("GameService_Manager_9", read.error);
  // An empty text is what DeleteGame() commits. It counts as read, so the mark is cleared, but the
  // store stays as it is and no scene changes.
  const bool empty = read.value.empty();
  if (!empty && !RestoreSavedState(store(), read.value)) {
    return ReportFailure("GameService_Manager_9", "the cloud copy is not a saved game");
  }
  keys::CloudUnread_YN().Delete(store());
  if (empty) return;
  if (GameStart) GameStart();
  if (InLobby()) {
    system_.ShowMessage("GameService_Manager_10");
    system_.FadeToScene("Title");
  }
}

void GameService_Manager_Cntr::DeleteToCloud_Step_2() {
  if (!RequireLogin()) return;
  system_.ShowMessage("GameService_Manager_2");
  games_.OpenSavedGame(kSavedGameName, WhileAlive(*this, [this](auto& opened) { OnSavedGameOpenedToDelete(opened); }));
}

void GameService_Manager_Cntr::OnSavedGameOpenedToDelete(const CloudAnswer<SavedGame>& opened) {
  if (!opened.ok()) return ReportFailure("GameService_Manager_4", opened.error);
  DeleteGame(opened.value);
}

void GameService_Manager_Cntr::DeleteGame(const SavedGame& game) {
  games_.CommitSavedGame(game, StampedUpdate(""),
                         WhileAlive(*this, [this](auto& written) { OnDeleteGameWritten(written); }));
}

void GameService_Manager_Cntr::OnDeleteGameWritten(const CloudAnswer<CloudDone>& written) {
  if (!written.ok()) return ReportFailure("GameService_Manager_4", written.error);
  system_.ShowMessage("GameService_Manager_6");
  system_.FadeToScene("Title");
  store().DeleteAll();
}

void GameService_Manager_Cntr::ReportFailure(std::string_view message_key, const std::string& error) {
  LogWarning("A request for the saved game failed: " + error);
  system_.ShowMessage(message_key);
}

void GameService_Manager_Cntr::ShowLeaderBoard() {
  if (!RequireLogin()) return;
  if (!leaderboard_) leaderboard_ = &AddLeaderboardWindow(system_);
  leaderboard_->Open(games_.player());
  games_.LoadScores(WhileAlive(*this, [this](const auto& scores) { leaderboard_->ShowScores(scores); }));
}

void GameService_Manager_Cntr::ShowAchievement() {
  if (!RequireLogin()) return;
  if (!achievements_) achievements_ = &AddAchievementWindow(system_, games_.player());
  achievements_->Show();
}

// While signed out the score is dropped, and unlike the other requests this starts no sign-in.
void GameService_Manager_Cntr::SendBoardScore(std::string BoardID, int Score) {
  if (CheckLogin()) games_.ReportScore(std::move(BoardID), Score);
}

std::string GameService_Manager_Cntr::getDataString() const { return BuildSavedState(store()); }

void GameService_Manager_Cntr::TestSave() { store().SetString(kTestDataKey, getDataString()); }

// A copy, since the text may name its own key.
void GameService_Manager_Cntr::TestLoad() { ApplySavedState(store(), std::string(store().GetString(kTestDataKey))); }

}  // namespace tormalune

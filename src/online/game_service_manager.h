#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/actor.h"
#include "platform/cloud/games_service.h"

namespace tormalune {

class LeaderboardWindow;
class Node;
class System_Manager_Cntr;

/// A scene's way to the games service: the sign-in, the cloud copy of the lasting state, and the service's screens.
/// Whatever needs the player signed in only starts a sign-in while they are not.
/// The games service's board of the deepest floor each player has reached, of all languages.
inline constexpr std::string_view kDeepestFloorBoard = "DeepestFloor";

class GameService_Manager_Cntr : public Actor {
 public:
  GameService_Manager_Cntr(Scene& scene, System_Manager_Cntr& system, GamesService& games);

  /// Goes on from the title when a cloud copy has been loaded there.
  Action GameStart;

  bool CheckLogin() const { return games_.IsSignedIn(); }
  void LogIn() { games_.SignIn(); }
  /// Empty while signed out.
  std::string IdToken() const { return games_.IdToken(); }
  CloudUser Player() const { return games_.player(); }

  void SaveToCloud_Step_1();
  /// In the lobby the player has asked for it, and is told how it went. Anywhere else it is silent, goes on when the
  /// scene ends, and spares a copy that this device has never read.
  void SaveToCloud_Step_2();

  void LoadFromCloud_Step_1();
  /// Without the message it is the load of a first start.
  void LoadFromCloud_Step_2(bool Message_YN);
  bool IsLoading() const { return loads_ > 0; }
  /// Says that the load failed and drops its answers.
  void GiveUpLoading();

  /// Empties the cloud copy and, only if that worked, the store; then restarts at the title.
  void DeleteToCloud_Step_2();

  void ShowLeaderBoard();
  void ShowAchievement();
  void SendBoardScore(std::string BoardID, int Score);
  /// The game has no achievements to award.
  void SendAchievement(std::string_view /*AchievementName*/) {}

  std::string getDataString() const;
  /// Keep the saved-state text in the store itself, and apply it from there.
  void TestSave();
  void TestLoad();

 private:
  /// Shows `failure` if the sign-in that it starts fails.
  bool RequireLogin(std::string_view failure = {});
  bool InLobby() const;

  void OpenToRead();
  void OnSavedGameOpenedToRead(const CloudAnswer<SavedGame>& opened);
  void LoadGameData(const SavedGame& game);
  void OnSavedGameDataRead(const CloudAnswer<std::string>& read);
  void OnSavedGameOpenedToDelete(const CloudAnswer<SavedGame>& opened);
  /// Commits an empty text.
  void DeleteGame(const SavedGame& game);
  void OnDeleteGameWritten(const CloudAnswer<CloudDone>& written);
  void ReportFailure(std::string_view message_key, const std::string& error);

  /// A handler of the load's answers that falls silent once that load has been given up.
  template <typename Handler>
  auto ForThisLoad(Handler handler) {
    return WhileAlive(*this, [this, round = load_round_, handler = std::move(handler)](const auto&... answer) {
      if (round == load_round_) handler(answer...);
    });
  }

  System_Manager_Cntr& system_;
  GamesService& games_;
  int loads_ = 0;
  int load_round_ = 0;  // Counts the loads given up.
  LeaderboardWindow* leaderboard_ = nullptr;
  Node* achievements_ = nullptr;
};

}  // namespace tormalune

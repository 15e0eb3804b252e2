#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/cloud_link.h"

namespace tormalune {

/// The player's account, saved games and leaderboard scores. A sign-in lasts until the game ends; without one, the
/// requests that concern the account fail.
class GamesService {
 public:
  GamesService(CloudLink& link, std::optional<std::string> profile) : link_(link), profile_(std::move(profile)) {}

  /// Does nothing while the player is signed in or being signed in.
  void SignIn();
  bool IsSignedIn() const { return account_.has_value(); }
  bool IsSigningIn() const { return signing_in_; }
  /// Runs `action` when the sign-in that is under way has ended, well or not.
  void AfterSignIn(Action action) { after_sign_in_.push_back(std::move(action)); }
  /// Empty while signed out.
  CloudUser player() const { return account_ ? account_->user : CloudUser{}; }
  /// Proves the account to the cloud database; empty while signed out. It is a secret.
  std::string IdToken() const { return account_ ? account_->secret : ""; }

  void OpenSavedGame(std::string name, CloudHandler<SavedGame> handler);
  void ReadSavedGame(const SavedGame& game, CloudHandler<std::string> handler);
  /// Also fails when it loses a conflict with a copy of a longer played time.
  void CommitSavedGame(SavedGame game, SavedGameUpdate update, CloudHandler<> handler);

  void ReportScore(std::string board_id, int score);
  void LoadScores(CloudHandler<std::vector<BoardScore>> handler);

 private:
  struct Account {
    CloudUser user;
    std::string secret;
  };

  void OnSignInEnded(const CloudAnswer<Account>& answer);

  CloudLink& link_;
  std::optional<std::string> profile_;
  std::optional<Account> account_;
  bool signing_in_ = false;
  std::vector<Action> after_sign_in_;
};

}  // namespace tormalune

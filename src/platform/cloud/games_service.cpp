/*
 * Turns the player's requests into jobs for the cloud link, each with a function to run on the
 * backend and a handler for the answer. Account requests copy the secret when they are called, so
 * one made before the sign-in has ended carries an empty secret even if it runs later; AfterSignIn
 * is the way to wait.
 */
#include "platform/cloud/games_service.h"

#include <stdexcept>

#include "platform/cloud/account_secret.h"
#include "platform/log.h"

namespace tormalune {

void GamesService::SignIn() {
  if (IsSignedIn() || signing_in_) return;
  // Set before Ask, so a second call finds the sign-in under way and starts no other.
  signing_in_ = true;
  link_.Ask<Account>(
      CloudRequest::SignIn,
      [profile = profile_](CloudBackend& backend) {
        const std::string secret = LoadAccountSecret(profile);
        return Account{backend.Register(secret), secret};
      },
      [this](const CloudAnswer<Account>& answer) { OnSignInEnded(answer); });
}

void GamesService::OnSignInEnded(const CloudAnswer<Account>& answer) {
  signing_in_ = false;
  if (answer.ok()) {
    account_ = answer.value;
  } else {
    LogWarning("The sign-in to the games service failed: " + answer.error);
  }
  // The account and the flag are settled first, so an action sees the outcome and may call SignIn
  // again after a failure. The exchange empties the list before the loop: an action that calls
  // AfterSignIn adds to a fresh list, not to the one being walked.
  for (const Action& action : std::exchange(after_sign_in_, {})) action();
}

void GamesService::OpenSavedGame(std::string name, CloudHandler<SavedGame> handler) {
  link_.Ask<SavedGame>(
      CloudRequest::OpenSavedGame,
      [secret = IdToken(), name = std::move(name)](CloudBackend& backend) {
        return backend.OpenSavedGame(secret, name);
      },
      std::move(handler));
}

void GamesService::ReadSavedGame(const SavedGame& game, CloudHandler<std::string> handler) {
  link_.Ask<std::string>(
      CloudRequest::ReadSavedGame,
      [secret = IdToken(), name = game.name](CloudBackend& backend) { return backend.ReadSavedGame(secret, name); },
      std::move(handler));
}

void GamesService::CommitSavedGame(SavedGame game, SavedGameUpdate update, CloudHandler<> handler) {
  link_.Ask<CloudDone>(
      CloudRequest::CommitSavedGame,
      [secret = IdToken(), game = std::move(game), update = std::move(update)](CloudBackend& backend) {
        // The backend reports a lost conflict as false; throwing makes it a failure like the
        // others for the handler.
        if (!backend.CommitSavedGame(secret, game, update)) throw std::runtime_error("a newer copy was kept");
        return CloudDone{};
      },
      std::move(handler));
}

// The handler is empty, so the caller does not learn whether the score arrived.
void GamesService::ReportScore(std::string board_id, int score) {
  link_.Ask<CloudDone>(CloudRequest::ReportScore,
                       [secret = IdToken(), board_id = std::move(board_id), score](CloudBackend& backend) {
                         backend.ReportScore(secret, board_id, score);
                         return CloudDone{};
                       },
                       {});
}

// Takes no secret, so it needs no sign-in.
void GamesService::LoadScores(CloudHandler<std::vector<BoardScore>> handler) {
  link_.Ask<std::vector<BoardScore>>(CloudRequest::LoadScores, &CloudBackend::TopScores, std::move(handler));
}

}  // namespace tormalune

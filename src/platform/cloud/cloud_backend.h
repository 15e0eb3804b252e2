#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tormalune {

/// An account, known by its number. The game names its players itself, in its own language.
struct CloudUser {
  std::string id;
};

/// A saved game as it stood when it was opened.
struct SavedGame {
  std::string name;
  /// Counts the commits; 0 before the first.
  std::int64_t revision = 0;
  bool empty = true;
};

struct SavedGameUpdate {
  std::string bytes;
  std::int64_t played_milliseconds = 0;
  std::string description;
};

struct BoardScore {
  std::string board_id;
  int place = 0;
  CloudUser player;
  int score = 0;
};

/// Written to a node, it is replaced by the database's own clock, in milliseconds since 1970.
inline constexpr char kServerTimePlaceholder[] = R"({"server_time":true})";

/// Where the online services keep their data. Every call may take long, and throws std::runtime_error when it fails.
/// The two back ends keep the same rules; docs/online.md lists them.
class CloudBackend {
 public:
  virtual ~CloudBackend() = default;

  /// Checks what the back end needs on this device; it does not use the network.
  virtual void CheckDependencies() = 0;

  /// The account of a secret, made if there is none.
  virtual CloudUser Register(const std::string& secret) = 0;
  /// The account of a secret that has one.
  virtual CloudUser Identify(const std::string& secret) = 0;
  /// Fails when the address is taken.
  virtual CloudUser RegisterEmail(const std::string& email, const std::string& password_hash) = 0;

  virtual SavedGame OpenSavedGame(const std::string& secret, const std::string& name) = 0;
  virtual std::string ReadSavedGame(const std::string& secret, const std::string& name) = 0;
  /// Another commit since the opening is a conflict, in which the longer played time wins. False when this one lost.
  virtual bool CommitSavedGame(const std::string& secret, const SavedGame& game, const SavedGameUpdate& update) = 0;

  /// Keeps an account's best score on each of the game's boards ("DeepestFloor" alone); fails for any other.
  virtual void ReportScore(const std::string& secret, const std::string& board_id, int score) = 0;
  /// The best ten of each of the game's boards, board by board.
  virtual std::vector<BoardScore> TopScores() = 0;

  /// A node's JSON text; nothing when there is no such node, or it is not the game's to read.
  virtual std::optional<std::string> ReadNode(const std::string& path) = 0;
  /// Only the time stamp and a ranking slot can be written; false for all else. A post must have the shape of a slot,
  /// a deeper floor than the slot holds, and the ranking id of the account of `secret`: the first id that an account
  /// posts becomes its own, until it posts another that is no other account's.
  virtual bool WriteNode(const std::string& secret, const std::string& path, const std::string& json) = 0;
  /// Removes a one-time code and answers with its JSON text, in one step, so that of any number of callers only one
  /// ever gets it. Nothing when there is no such code, or it is not a one-time code.
  virtual std::optional<std::string> TakeNode(const std::string& path) = 0;
};

/// The user that an account's number stands for.
CloudUser UserOfAccount(const std::string& account_no);

/// The back end of a database location: a PostgreSQL connection string, the path of an SQLite file, or empty for a file
/// in the profile (or, with no profile, for memory). Nothing is opened until the first call.
std::unique_ptr<CloudBackend> MakeCloudBackend(const std::string& location, const std::optional<std::string>& profile);

}  // namespace tormalune

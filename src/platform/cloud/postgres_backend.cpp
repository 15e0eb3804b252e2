/*
 * Forwards the CloudBackend calls to functions in the server's tormalune schema, which decide
 * about accounts, conflicts and posts. Calls with a single result go through Value or Holds, those
 * with rows or no result use Query directly, and all share one connection. Query carries bare
 * bytes of text or bytea, so numbers and booleans cross as text in both directions.
 */
#include "platform/cloud/postgres_backend.h"

#include "platform/cloud/postgres_connection.h"

namespace tormalune {
namespace {

class PostgresBackend : public CloudBackend {
 public:
  explicit PostgresBackend(std::string location) : server_(std::move(location)) {}

  // Parses the location without connecting, so an unreachable server shows only at the first
  // query.
  void CheckDependencies() override { server_.CheckLocation(); }

  CloudUser Register(const std::string& secret) override {
    // Without the cast to text a number would arrive as its raw binary bytes, not as digits.
    return UserOfAccount(Value("SELECT tormalune.register($1)::text", {secret}));
  }

  CloudUser Identify(const std::string& secret) override {
    return UserOfAccount(Value("SELECT tormalune.identify($1)::text", {secret}));
  }

  CloudUser RegisterEmail(const std::string& email, const std::string& password_hash) override {
    return UserOfAccount(Value("SELECT tormalune.register_email($1, $2)::text", {email, password_hash}));
  }

  SavedGame OpenSavedGame(const std::string& secret, const std::string& name) override {
    const auto rows =
        server_.Query("SELECT revision::text, empty::text FROM tormalune.open_saved_game($1, $2)", {secret, name});
    // No row means that the game was never saved; the other fields keep their defaults.
    if (rows.empty()) return {.name = name};
    return {.name = name, .revision = std::stoll(rows[0].at(0)), .empty = rows[0].at(1) == "true"};
  }

  std::string ReadSavedGame(const std::string& secret, const std::string& name) override {
    return Value("SELECT tormalune.read_saved_game($1, $2)", {secret, name});
  }

  bool CommitSavedGame(const std::string& secret, const SavedGame& game, const SavedGameUpdate& update) override {
    // The first cast fixes the parameter's type as text, the second reads its digits. With
    // $3::bigint alone the server would expect eight binary bytes.
    return Holds("SELECT tormalune.commit_saved_game($1, $2, $3::text::bigint, $4::text::bigint, $5, $6)::text",
                 {secret, game.name, std::to_string(game.revision), std::to_string(update.played_milliseconds),
                  update.description, update.bytes});
  }

  void ReportScore(const std::string& secret, const std::string& board_id, int score) override {
    server_.Query("SELECT tormalune.report_score($1, $2, $3::text::integer)",
                  {secret, board_id, std::to_string(score)});
  }

  std::vector<BoardScore> TopScores() override {
    std::vector<BoardScore> scores;
    for (const auto& row : server_.Query("SELECT board, place::text, account::text, score::text "
                                         "FROM tormalune.top_scores()")) {
      // The values follow the field order of BoardScore: board, place, player, score.
      scores.push_back({row.at(0), std::stoi(row.at(1)), UserOfAccount(row.at(2)), std::stoi(row.at(3))});
    }
    return scores;
  }

  std::optional<std::string> ReadNode(const std::string& path) override {
    std::string json = Value("SELECT tormalune.read_node($1)::text", {path});
    // JSON text has at least one character, and even an empty JSON string has its two quotes, so
    // an empty result can only stand for NULL.
    if (json.empty()) return std::nullopt;
    return json;
  }

  bool WriteNode(const std::string& secret, const std::string& path, const std::string& json) override {
    return Holds("SELECT tormalune.write_node($1, $2, $3)::text", {secret, path, json});
  }

  std::optional<std::string> TakeNode(const std::string& path) override {
    std::string json = Value("SELECT tormalune.take_node($1)::text", {path});
    if (json.empty()) return std::nullopt;
    return json;
  }

 private:
  /// What a function returns; empty for NULL.
  std::string Value(const char* sql, std::initializer_list<std::string_view> parameters) {
    // A plain function call in SELECT gives one row with one column; at() throws if the server
    // returns none. The move takes the string out of the temporary result.
    return std::move(server_.Query(sql, parameters).at(0).at(0));
  }

  bool Holds(const char* sql, std::initializer_list<std::string_view> parameters) {
    // A boolean cast to text reads 'true' or 'false', not the 't' of PostgreSQL's usual output.
    // NULL arrives empty and counts as false.
    return Value(sql, parameters) == "true";
  }

  PostgresConnection server_;
};

}  // namespace

std::unique_ptr<CloudBackend> MakePostgresBackend(std::string location) {
  return std::make_unique<PostgresBackend>(std::move(location));
}

}  // namespace tormalune

/*
 * Answers the CloudBackend calls from one SQLite file that holds accounts, saved games, scores and
 * JSON nodes. Each call reaches the file through Prepare and Database, which opens it and brings
 * its tables up to date the first time. Calls that carry a secret turn it into an account number
 * with AccountOf, which throws for an unknown one, so Register has to come first. The accounts
 * table holds a digest of the secret, while a second digest of it is the key to the saved games.
 * Statements that return one value go through OnlyValue, which also finishes them.
 */
#include "platform/cloud/embedded_backend.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "platform/storage/cipher.h"
#include "platform/storage/sqlite.h"

namespace tormalune {
namespace {

// The counterpart of server/setup.sql.
constexpr char kSchema[] = R"sql(
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, secret_hash BLOB UNIQUE, email TEXT UNIQUE,
                                       password_hash TEXT);
  CREATE TABLE IF NOT EXISTS saved_games (account INTEGER, name TEXT, revision INTEGER NOT NULL, played_ms INTEGER NOT NULL,
                                          description TEXT NOT NULL, bytes BLOB NOT NULL, PRIMARY KEY (account, name));
  CREATE TABLE IF NOT EXISTS scores (board TEXT, account INTEGER, score INTEGER NOT NULL, PRIMARY KEY (board, account));
  CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY, value TEXT NOT NULL CHECK (json_valid(value)));

  WITH RECURSIVE slot(no) AS (VALUES (1) UNION ALL SELECT no + 1 FROM slot WHERE no < 50),
                 ranking(name) AS (VALUES ('Rank'), ('Rank-EN'), ('Rank-JP'), ('Rank-CH'))
  INSERT OR IGNORE INTO nodes
  SELECT name || '/Data' || no,
         json_object('CODE', 'Data' || no, 'FLOOR', 0, 'ID', '', 'Name', '', 'UNIT1_SkinType', '', 'UNIT1_Grade', 0,
                     'UNIT2_SkinType', '', 'UNIT2_Grade', 0, 'UNIT3_SkinType', '', 'UNIT3_Grade', 0)
  FROM ranking, slot;
  INSERT OR IGNORE INTO nodes VALUES
    ('BlackList/ID', '""'),
    ('Info/GameInfo', json_object('Game_Version', '70', 'Beta_Version', '70', 'GoogleFree_Version', '70',
                                  'Apple_Version', '70', 'AppleFree_Version', '70'));
  PRAGMA user_version = 1;
  COMMIT;
)sql";

// Files made before ranking ids were kept get their table when they are next opened.
constexpr char kRankingIds[] = R"sql(
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS ranking_ids (account INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE);
  PRAGMA user_version = 2;
  COMMIT;
)sql";
constexpr int kSchemaVersion = 2;

// What a ranking post must look like: these fields and no others, short texts, and whole numbers that fit.
constexpr char kSlotShape[] = R"({"CODE":"","FLOOR":0,"ID":"","Name":"","UNIT1_SkinType":"","UNIT1_Grade":0,)"
                              R"("UNIT2_SkinType":"","UNIT2_Grade":0,"UNIT3_SkinType":"","UNIT3_Grade":0})";

// The games service's one board.
constexpr std::string_view kBoard = "DeepestFloor";

/// Runs a statement that answers with at most one row to its end, where SQLite commits it and may still fail.
std::optional<std::string> OnlyValue(SqliteStatement& statement) {
  if (!statement.Step()) return std::nullopt;
  // Copied before the next Step, because SQLite keeps a column's bytes only until the statement
  // moves on.
  std::string value(statement.Blob(0));
  statement.Step();
  return value;
}

// A file that several profiles share may have been edited by hand, and SQLite keeps whatever it is given.
int WithinInt(std::int64_t number) {
  using Limits = std::numeric_limits<int>;
  // The clamp works in 64 bits, before the cast: 3000000000 becomes 2147483647, where a bare cast
  // would give -1294967296.
  return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

// The prefix differs from the one in SavedGameCipher, so the digest stored in the accounts table
// is not the one that opens the saved games. Changing either prefix cuts existing files off from
// their accounts or their saves.
std::string SecretHash(const std::string& secret) { return Digest("account " + secret); }

// The file lies beside the store, so a saved game in it gets the same protection.
Cipher SavedGameCipher(const std::string& secret) { return Cipher(Digest("saved game " + secret)); }

class EmbeddedBackend : public CloudBackend {
 public:
  explicit EmbeddedBackend(std::string file) : file_(std::move(file)) {}

  // Opening the file and running the pending scripts is the check itself; whatever that throws
  // reaches the caller.
  void CheckDependencies() override { Database(); }

  // Registering the same secret again changes nothing: the UNIQUE hash makes the insert a no-op,
  // and Identify finds the row of the first time.
  CloudUser Register(const std::string& secret) override {
    Prepare("INSERT OR IGNORE INTO accounts (secret_hash) VALUES (?1)").BindBlob(1, SecretHash(secret)).Step();
    return Identify(secret);
  }

  CloudUser Identify(const std::string& secret) override { return UserOfAccount(std::to_string(AccountOf(secret))); }

  // A taken address breaks the UNIQUE rule and fails the statement, as there is no OR IGNORE here;
  // otherwise RETURNING yields the one row that value() relies on. The row's secret_hash stays
  // NULL, which SQLite allows many times in a UNIQUE column.
  CloudUser RegisterEmail(const std::string& email, const std::string& password_hash) override {
    auto insert = Prepare("INSERT INTO accounts (email, password_hash) VALUES (lower(?1), ?2) RETURNING id");
    return UserOfAccount(OnlyValue(insert.BindText(1, email).BindText(2, password_hash)).value());
  }

  // Reads only the length of the bytes, so nothing is unsealed. The revision is what
  // CommitSavedGame later compares to see whether the copy has changed since.
  SavedGame OpenSavedGame(const std::string& secret, const std::string& name) override {
    auto copy = Prepare("SELECT revision, length(bytes) FROM saved_games WHERE account = ?1 AND name = ?2");
    if (!copy.BindInteger(1, AccountOf(secret)).BindText(2, name).Step()) return {.name = name};
    return {.name = name, .revision = copy.Integer(0), .empty = copy.Integer(1) == 0};
  }

  std::string ReadSavedGame(const std::string& secret, const std::string& name) override {
    auto copy = Prepare("SELECT bytes FROM saved_games WHERE account = ?1 AND name = ?2");
    // A missing game and an empty one both read as an empty string. Empty bytes must not reach
    // Unseal, because CommitSavedGame stores them unsealed.
    if (!copy.BindInteger(1, AccountOf(secret)).BindText(2, name).Step() || copy.Blob(0).empty()) return {};
    std::optional<std::string> bytes = SavedGameCipher(secret).Unseal(copy.Blob(0), name);
    if (!bytes) throw std::runtime_error("the saved game is damaged");
    return std::move(*bytes);
  }

  bool CommitSavedGame(const std::string& secret, const SavedGame& game, const SavedGameUpdate& update) override {
    // A first commit is stored as revision 1. Later ones win if they build on the stored revision
    // or have played at least as long. With revision 4 and 60000 ms stored, a commit based on
    // revision 3 with 50000 ms changes no row and returns false, while one with 60000 ms is stored
    // as revision 5.
    auto commit = Prepare(R"sql(
      INSERT INTO saved_games VALUES (?1, ?2, 1, ?4, ?5, ?6)
      ON CONFLICT DO UPDATE SET revision = revision + 1, played_ms = ?4, description = ?5, bytes = ?6
      WHERE revision = ?3 OR played_ms <= ?4
      RETURNING revision)sql");
    commit.BindInteger(1, AccountOf(secret)).BindText(2, game.name).BindInteger(3, game.revision);
    commit.BindInteger(4, update.played_milliseconds).BindText(5, update.description);
    // Empty bytes are stored as they are, which is how OpenSavedGame can tell an empty game by its
    // length.
    commit.BindBlob(6, update.bytes.empty() ? "" : SavedGameCipher(secret).Seal(update.bytes, game.name));
    return OnlyValue(commit).has_value();
  }

  void ReportScore(const std::string& secret, const std::string& board_id, int score) override {
    if (board_id != kBoard) throw std::runtime_error("unknown board");
    // In the conflict branch a bare score is the stored one, so the best result stays: 12 stored
    // and 9 reported leaves 12.
    auto report = Prepare("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = max(score, ?3)");
    report.BindText(1, board_id).BindInteger(2, AccountOf(secret)).BindInteger(3, score).Step();
  }

  // Equal scores get separate places, the lower account number first: accounts 7 and 2 with 30
  // each take places 2 and 1. The ranking sits in a subquery because a WHERE clause cannot test a
  // window function of its own SELECT.
  std::vector<BoardScore> TopScores() override {
    auto rows = Prepare(R"sql(
      SELECT board, place, account, score
      FROM (SELECT *, row_number() OVER (PARTITION BY board ORDER BY score DESC, account) AS place FROM scores
            WHERE board = ?1)
      WHERE place <= 10 ORDER BY board, place LIMIT 200)sql");
    rows.BindText(1, kBoard);
    std::vector<BoardScore> scores;
    while (rows.Step()) {
      scores.push_back({.board_id = std::string(rows.Blob(0)),
                        .place = static_cast<int>(rows.Integer(1)),
                        .player = UserOfAccount(std::to_string(rows.Integer(2))),
                        .score = WithinInt(rows.Integer(3))});
    }
    return scores;
  }

  // The first half finds a single node, the second gathers a whole ranking into one object. For
  // 'Rank' the key of 'Rank/Data7' starts at character 4 + 2 = 6, which leaves 'Data7'. Without
  // HAVING the aggregate would return an empty object even when no node matches.
  std::optional<std::string> ReadNode(const std::string& path) override {
    auto read = Prepare(R"sql(
      SELECT value FROM nodes WHERE path = ?1
      UNION ALL
      SELECT json_group_object(substr(path, length(?1) + 2), json(value)) FROM nodes
      WHERE ?1 IN ('Rank', 'Rank-EN', 'Rank-JP', 'Rank-CH') AND path GLOB ?1 || '/*' HAVING count(*) > 0)sql");
    return OnlyValue(read.BindText(1, path));
  }

  // A post replaces an existing slot only with a higher floor: 13 beats a held 12, another 12 does
  // not. CODE must name the slot, so 'Rank-EN/Data7' needs 'Data7'. The FULL JOIN finds missing,
  // extra and wrongly typed fields; the equal counts catch a key given twice, which the join would
  // let pass.
  bool WriteNode(const std::string& secret, const std::string& path, const std::string& json) override {
    if (path == "TimeStampTest/TimeStampValue" && json == kServerTimePlaceholder) {
      Prepare("REPLACE INTO nodes VALUES (?1, unixepoch() * 1000)").BindText(1, path).Step();
      return true;
    }
    if (!IsObject(json)) return false;
    // Looked up before BEGIN, so an unknown account throws while there is no transaction to undo.
    const std::int64_t player = AccountOf(secret);
    // A slot whose floor is no sound number, which only a hand that edits the file can leave, is open to any post.
    auto post = Prepare(R"sql(
      UPDATE nodes SET value = json(?3)
      WHERE path = ?2 AND path GLOB 'Rank*/Data*'
        AND ?3 ->> 'CODE' = substr(path, instr(path, '/') + 1) AND ?3 ->> 'ID' <> ''
        AND (SELECT count(*) FROM json_each(?3)) = (SELECT count(*) FROM json_each(?4))
        AND NOT EXISTS (
          SELECT 1 FROM json_each(?3) AS posted FULL JOIN json_each(?4) AS held ON posted.key = held.key
          WHERE posted.type IS NOT held.type OR length(posted.atom) > 64
             OR (posted.type = 'integer' AND posted.atom NOT BETWEEN 0 AND 999999999))
        AND ?3 ->> 'FLOOR' > CASE WHEN json_type(value, '$.FLOOR') = 'integer'
                                   AND value ->> 'FLOOR' BETWEEN 0 AND 999999999
                                  THEN value ->> 'FLOOR' ELSE -1 END
        AND NOT EXISTS (SELECT 1 FROM ranking_ids WHERE id = ?3 ->> 'ID' AND account <> ?1)
      RETURNING path)sql");
    // Takes the write lock at once, so no other connection can claim the ID between the check in
    // the UPDATE and the insert below.
    Database().Execute("BEGIN IMMEDIATE");
    try {
      post.BindInteger(1, player).BindText(2, path).BindText(3, json).BindText(4, kSlotShape);
      // OnlyValue must finish the UPDATE here, because SQLite refuses a COMMIT while a writing
      // statement is still under way.
      const bool posted = OnlyValue(post).has_value();
      if (posted) {
        // An account holds one ID at a time: posting under a new one overwrites the old, which
        // others may then use.
        auto claim = Prepare(
            "INSERT INTO ranking_ids VALUES (?1, ?2 ->> 'ID') ON CONFLICT (account) DO UPDATE SET id = excluded.id");
        claim.BindInteger(1, player).BindText(2, json).Step();
      }
      Database().Execute("COMMIT");
      return posted;
    } catch (...) {
      // Undoes the post together with the claim, and ends the transaction, without which the next
      // BEGIN on this connection would fail.
      Database().Execute("ROLLBACK");
      throw;
    }
  }

  // Reading and deleting are one statement, so two callers cannot both receive the same node.
  // Nodes outside the two folders, or without the 'Y' mark, stay and give nullopt.
  std::optional<std::string> TakeNode(const std::string& path) override {
    auto take = Prepare(R"sql(
      DELETE FROM nodes WHERE path = ?1 AND (path GLOB 'BugFix/*' OR path GLOB 'Coupon/*') AND value ->> 'ONLY_YN' = 'Y'
      RETURNING value)sql");
    return OnlyValue(take.BindText(1, path));
  }

 private:
  SqliteDatabase& Database() {
    if (!database_) {
      SqliteDatabase database(file_, SqliteDatabase::Mode::Create);
      auto read_version = database.Prepare("PRAGMA user_version");
      const int version = std::stoi(OnlyValue(read_version).value_or("0"));
      // A new file reports version 0 and runs both scripts, a file at 1 runs only the second, and
      // one at 2 runs neither.
      if (version < 1) database.Execute(kSchema);
      if (version < kSchemaVersion) database.Execute(kRankingIds);
      // Kept only after the scripts have succeeded; if one throws, database_ stays empty and the
      // next call starts over.
      database_ = std::move(database);
    }
    return *database_;
  }

  SqliteStatement Prepare(const char* sql) { return Database().Prepare(sql); }

  // SQLite's JSON functions fail on malformed text, wherever it stands in a statement.
  bool IsObject(const std::string& json) {
    // CASE reaches json_type only once json_valid has passed, so malformed text yields 0 instead
    // of an error. Arrays and bare numbers are valid JSON but yield 0 too.
    auto check = Prepare("SELECT CASE WHEN json_valid(?1) THEN json_type(?1) = 'object' ELSE 0 END");
    return OnlyValue(check.BindText(1, json)) == "1";
  }

  // Throws instead of returning a marker, so callers can bind the result straight into their
  // statements.
  std::int64_t AccountOf(const std::string& secret) {
    auto account = Prepare("SELECT id FROM accounts WHERE secret_hash = ?1");
    if (!account.BindBlob(1, SecretHash(secret)).Step()) throw std::runtime_error("unknown account");
    return account.Integer(0);
  }

  std::string file_;
  std::optional<SqliteDatabase> database_;
};

}  // namespace

std::unique_ptr<CloudBackend> MakeEmbeddedBackend(std::string file) {
  return std::make_unique<EmbeddedBackend>(std::move(file));
}

}  // namespace tormalune

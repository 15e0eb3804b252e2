#include "platform/storage/journal.h"

#include <filesystem>
#include <optional>

#include "platform/storage/durable_file.h"
#include "platform/storage/sqlite.h"

namespace tormalune {
namespace {

constexpr int kFormatVersion = 1;
constexpr int kHeadRow = 0;
constexpr std::string_view kHeadLabel = "head";
constexpr std::size_t kFileIdBytes = 16;

/// Row 0. It counts the records, and each record's label is the head as it was when that record was added, so no
/// record can be dropped, moved or brought in from another file.
struct Head {
  std::string file_id;
  int records = 0;

  std::string Bytes() const { return file_id + std::to_string(records); }
};

std::optional<std::string> UnsealRow(SqliteDatabase& database, const Cipher& cipher, int number,
                                     std::string_view label) {
  SqliteStatement select = database.Prepare("SELECT sealed FROM records WHERE number = ?");
  if (!select.BindInteger(1, number).Step()) throw DamagedJournal("a record is missing");
  return cipher.Unseal(select.Blob(0), label);
}

std::string ReadRow(SqliteDatabase& database, const Cipher& cipher, int number, std::string_view label) {
  std::optional<std::string> plain = UnsealRow(database, cipher, number, label);
  if (!plain) throw DamagedJournal("a record does not match the profile's key");
  return std::move(*plain);
}

void WriteRow(SqliteDatabase& database, int number, std::string_view sealed) {
  database.Prepare("INSERT OR REPLACE INTO records VALUES (?, ?)").BindInteger(1, number).BindBlob(2, sealed).Step();
}

Head ReadHead(SqliteDatabase& database, const Cipher& cipher) {
  const std::optional<std::string> bytes = UnsealRow(database, cipher, kHeadRow, kHeadLabel);
  // Where the file is whole, that is most likely another key.
  if (!bytes) throw ForeignKey("its head does not open with the profile's key");
  return {bytes->substr(0, kFileIdBytes), std::stoi(bytes->substr(kFileIdBytes))};
}

void AddRecord(SqliteDatabase& database, const Cipher& cipher, Head& head, std::string_view log) {
  ++head.records;
  WriteRow(database, head.records, cipher.Seal(log, head.Bytes()));
  WriteRow(database, kHeadRow, cipher.Seal(head.Bytes(), kHeadLabel));
}

void CheckFile(SqliteDatabase& database) {
  SqliteStatement version = database.Prepare("PRAGMA user_version");
  if (version.Step() && version.Integer(0) > kFormatVersion) {
    throw std::runtime_error("it was written by a newer version of the game");
  }
  // Finds damage in the pages that only a later write would visit.
  SqliteStatement check = database.Prepare("PRAGMA quick_check(1)");
  if (!check.Step() || check.Blob(0) != "ok") throw DamagedJournal("the file's structure is broken");
}

/// Runs a use of an existing file, telling the damage of the file, or its loss, from a refusal of the disk.
template <typename Use>
auto OnExisting(const std::string& file, Use use) {
  try {
    SqliteDatabase database(file, SqliteDatabase::Mode::Existing);
    return use(database);
  } catch (const SqliteError& error) {
    if (error.IsDamage()) throw DamagedJournal(error.what());
    if (!std::filesystem::exists(file)) throw DamagedJournal("the file is missing");
    throw;
  }
}

}  // namespace

std::string Journal::Read() const {
  return OnExisting(file_, [this](SqliteDatabase& database) {
    database.Execute("BEGIN");
    CheckFile(database);
    const Head head = ReadHead(database, cipher_);
    std::string log;
    for (int number = 1; number <= head.records; ++number) {
      log += ReadRow(database, cipher_, number, Head{head.file_id, number}.Bytes());
    }
    return log;
  });
}

void Journal::Check() const {
  OnExisting(file_, [](SqliteDatabase& database) {
    database.Execute("BEGIN");
    CheckFile(database);
  });
}

int Journal::Append(std::string_view log) {
  return OnExisting(file_, [this, log](SqliteDatabase& database) {
    database.Execute("BEGIN IMMEDIATE");
    Head head = ReadHead(database, cipher_);
    AddRecord(database, cipher_, head, log);
    database.Execute("COMMIT");
    return head.records;
  });
}

void Journal::Replace(std::string_view log) {
  const std::string draft = file_ + ".new";
  std::filesystem::remove(draft);
  {
    SqliteDatabase database(draft, SqliteDatabase::Mode::Create);
    // Nobody reads the draft until it is whole, so it needs no rollback journal.
    database.Execute("PRAGMA journal_mode = OFF; BEGIN");
    database.Execute(("PRAGMA user_version = " + std::to_string(kFormatVersion)).c_str());
    database.Execute("CREATE TABLE records (number INTEGER PRIMARY KEY, sealed BLOB NOT NULL)");
    Head head{SecureRandomBytes(kFileIdBytes)};
    AddRecord(database, cipher_, head, log);
    database.Execute("COMMIT");
  }
  // A rollback journal left by the file being replaced would be played back into the new one.
  std::filesystem::remove(file_ + "-journal");
  RenameDurably(draft, file_);
}

}  // namespace tormalune

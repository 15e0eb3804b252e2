#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tormalune {

class SqliteError : public std::runtime_error {
 public:
  explicit SqliteError(sqlite3* database);

  /// Whether the file's content is at fault, as opposed to the disk or the permissions.
  bool IsDamage() const;

 private:
  int code_;
};

/// One prepared statement. Parameters count from 1 and columns from 0; failures throw SqliteError.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* database, const char* sql);

  SqliteStatement& BindInteger(int parameter, std::int64_t value);
  SqliteStatement& BindBlob(int parameter, std::string_view bytes);
  SqliteStatement& BindText(int parameter, std::string_view text);
  /// Runs up to the next row; false when there is none.
  bool Step();
  std::int64_t Integer(int column) const;
  /// Valid until the next Step().
  std::string_view Blob(int column) const;

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// An open database, for one thread at a time. Closing it rolls back an unfinished transaction.
class SqliteDatabase {
 public:
  enum class Mode { Existing, Create };

  SqliteDatabase(const std::string& file, Mode mode);

  void Execute(const char* sql);
  SqliteStatement Prepare(const char* sql) { return {database_.get(), sql}; }

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

/// The heap that SQLite holds for all the databases of the process, such as a database kept in memory.
std::int64_t SqliteHeapBytes();

}  // namespace tormalune

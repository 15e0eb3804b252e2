/*
 * Wraps SQLite's C handles in owning objects and turns failing result codes into SqliteError. A
 * SqliteDatabase opens the file and hands out statements through Prepare(); parameters are bound
 * first, then Step() is called for as long as it gives true, with the columns read in between. The
 * error takes its text and code from the connection, so it must be built before another call there
 * replaces them.
 */
#include "platform/storage/sqlite.h"

#include <sqlite3.h>

namespace tormalune {
namespace {

constexpr int kBusyTimeoutMs = 1000;

}  // namespace

SqliteError::SqliteError(sqlite3* database)
    : std::runtime_error(sqlite3_errmsg(database)), code_(sqlite3_errcode(database)) {}

// SQLITE_ERROR is what a missing table or column gives.
bool SqliteError::IsDamage() const {
  return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
}

SqliteStatement::SqliteStatement(sqlite3* database, const char* sql) : statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) throw SqliteError(database);
  statement_.reset(statement);
}

SqliteStatement& SqliteStatement::BindInteger(int parameter, std::int64_t value) {
  Check(sqlite3_bind_int64(statement_.get(), parameter, value));
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int parameter, std::string_view bytes) {
  const char* data = bytes.empty() ? "" : bytes.data();  // A null pointer would bind NULL.
  // SQLITE_TRANSIENT has SQLite copy the bytes, so the view need not outlive this call.
  Check(sqlite3_bind_blob64(statement_.get(), parameter, data, bytes.size(), SQLITE_TRANSIENT));
  return *this;
}

SqliteStatement& SqliteStatement::BindText(int parameter, std::string_view text) {
  const char* data = text.empty() ? "" : text.data();
  Check(sqlite3_bind_text64(statement_.get(), parameter, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  return *this;
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(statement_.get());
  if (result == SQLITE_ROW) return true;
  if (result != SQLITE_DONE) Check(result);
  return false;
}

std::int64_t SqliteStatement::Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::string_view SqliteStatement::Blob(int column) const {
  const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
  // A blob of no bytes comes as a null pointer with size 0, which makes a valid empty view.
  return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

void SqliteStatement::Check(int result) const {
  if (result != SQLITE_OK) throw SqliteError(sqlite3_db_handle(statement_.get()));
}

// sqlite3_close_v2 puts off the real close until the last statement is finalized, so statements
// may outlive this object.
SqliteDatabase::SqliteDatabase(const std::string& file, Mode mode) : database_(nullptr, sqlite3_close_v2) {
  sqlite3* database = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
  const int result = sqlite3_open_v2(file.c_str(), &database, flags, nullptr);
  // Owned before the result is looked at: a failed open usually still gives a handle, which holds
  // the error and must be closed.
  database_.reset(database);
  if (result != SQLITE_OK) throw SqliteError(database);
  sqlite3_busy_timeout(database, kBusyTimeoutMs);
}

void SqliteDatabase::Execute(const char* sql) {
  if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw SqliteError(database_.get());
}

std::int64_t SqliteHeapBytes() { return sqlite3_memory_used(); }

}  // namespace tormalune

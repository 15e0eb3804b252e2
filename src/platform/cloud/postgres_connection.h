#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;

namespace tormalune {

/// A connection to a PostgreSQL server that is made when it is needed and made again when it is lost. No call waits
/// for a silent server for more than 25 seconds, which outlasts the server's own limit of a call. Failures throw
/// std::runtime_error, and never quote the location.
class PostgresConnection {
 public:
  using Row = std::vector<std::string>;

  explicit PostgresConnection(std::string location);

  /// Throws when the location is not a connection string.
  void CheckLocation() const;
  /// Parameters and columns travel as bare bytes, so the statement must give each the type text or bytea.
  std::vector<Row> Query(const char* sql, std::initializer_list<std::string_view> parameters = {});

 private:
  void Connect();
  void Send(const char* sql, std::initializer_list<std::string_view> parameters);
  void AwaitServer(short events);
  /// Throws, and drops the connection, whose state is no longer known.
  [[noreturn]] void Fail(const std::string& reason);

  std::string location_;
  std::unique_ptr<pg_conn, void (*)(pg_conn*)> connection_;
};

}  // namespace tormalune

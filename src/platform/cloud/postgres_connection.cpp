#include "platform/cloud/postgres_connection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <cerrno>
#include <stdexcept>

namespace tormalune {
namespace {

constexpr int kLongestSilenceMs = 8000;
constexpr int kBinaryFormat = 1;

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

std::string FirstLine(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

bool Poll(const PGconn* connection, short events, int timeout_ms) {
  pollfd socket{.fd = PQsocket(connection), .events = events};
  int ready = 0;
  do {
    ready = poll(&socket, 1, timeout_ms);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

std::vector<PostgresConnection::Row> RowsOf(const PGresult* result) {
  std::vector<PostgresConnection::Row> rows(PQntuples(result));
  for (int row = 0; row < PQntuples(result); ++row) {
    for (int column = 0; column < PQnfields(result); ++column) {
      rows[row].emplace_back(PQgetvalue(result, row, column), PQgetlength(result, row, column));
    }
  }
  return rows;
}

}  // namespace

PostgresConnection::PostgresConnection(std::string location)
    : location_(std::move(location)), connection_(nullptr, PQfinish) {}

// The parser's own message would quote the location, password and all.
void PostgresConnection::CheckLocation() const {
  PQconninfoOption* options = PQconninfoParse(location_.c_str(), nullptr);
  if (!options) throw std::runtime_error("the database location is not a PostgreSQL connection string");
  PQconninfoFree(options);
}

std::vector<PostgresConnection::Row> PostgresConnection::Query(const char* sql,
                                                               std::initializer_list<std::string_view> parameters) {
  // An idle server says nothing, unless it is goodbye.
  if (!connection_ || Poll(connection_.get(), POLLIN, 0)) Connect();
  Send(sql, parameters);

  // Only the end of the results says that the statement's transaction has been committed.
  std::vector<Row> rows;
  for (;;) {
    while (PQisBusy(connection_.get())) AwaitServer(POLLIN);
    const Result result(PQgetResult(connection_.get()), PQclear);
    if (!result) return rows;
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) Fail(PQresultErrorMessage(result.get()));
    rows = RowsOf(result.get());
  }
}

void PostgresConnection::Connect() {
  CheckLocation();
  // The location may override what stands before it. Account secrets travel here, so a server must prove itself
  // unless the location says otherwise; a local socket needs no proof.
  const char* names[] = {"connect_timeout", "keepalives_idle", "sslmode", "dbname", "client_encoding", nullptr};
  const char* values[] = {"5", "60", "verify-full", location_.c_str(), "UTF8", nullptr};
  connection_.reset(PQconnectdbParams(names, values, /*expand_dbname=*/1));
  if (PQstatus(connection_.get()) != CONNECTION_OK || PQsetnonblocking(connection_.get(), 1) != 0) {
    Fail(PQerrorMessage(connection_.get()));
  }
}

void PostgresConnection::Send(const char* sql, std::initializer_list<std::string_view> parameters) {
  std::vector<const char*> values;
  std::vector<int> lengths;
  for (const std::string_view parameter : parameters) {
    values.push_back(parameter.empty() ? "" : parameter.data());  // A null pointer would send NULL.
    lengths.push_back(static_cast<int>(parameter.size()));
  }
  const std::vector<int> formats(values.size(), kBinaryFormat);
  if (!PQsendQueryParams(connection_.get(), sql, static_cast<int>(values.size()), nullptr, values.data(),
                         lengths.data(), formats.data(), kBinaryFormat)) {
    Fail(PQerrorMessage(connection_.get()));
  }
  while (const int unsent = PQflush(connection_.get())) {
    if (unsent < 0) Fail(PQerrorMessage(connection_.get()));
    AwaitServer(POLLIN | POLLOUT);
  }
}

void PostgresConnection::AwaitServer(short events) {
  if (!Poll(connection_.get(), events, kLongestSilenceMs)) Fail("the server does not answer");
  if (!PQconsumeInput(connection_.get())) Fail(PQerrorMessage(connection_.get()));
}

void PostgresConnection::Fail(const std::string& reason) {
  connection_.reset();
  throw std::runtime_error(FirstLine(reason));
}

}  // namespace tormalune

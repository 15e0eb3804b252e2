#include "platform/cloud/postgres_connection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <cerrno>
#include <stdexcept>

#include "platform/shared_library.h"

namespace tormalune {
namespace {

// The client library is loaded on first use. It brings two dozen libraries of its own, which would otherwise all be
// loaded and linked before the game could open its window.
#define TORMALUNE_PQ_FUNCTIONS(X) \
  X(PQclear)                      \
  X(PQconnectdbParams)            \
  X(PQconninfoFree)               \
  X(PQconninfoParse)              \
  X(PQconsumeInput)               \
  X(PQerrorMessage)               \
  X(PQfinish)                     \
  X(PQflush)                      \
  X(PQgetResult)                  \
  X(PQgetlength)                  \
  X(PQgetvalue)                   \
  X(PQisBusy)                     \
  X(PQnfields)                    \
  X(PQntuples)                    \
  X(PQresultErrorMessage)         \
  X(PQresultStatus)               \
  X(PQsendQueryParams)            \
  X(PQsetnonblocking)             \
  X(PQsocket)                     \
  X(PQstatus)

struct ClientLibrary {
  SharedLibrary library{"libpq.so.5", "the PostgreSQL client library"};
  TORMALUNE_PQ_FUNCTIONS(TORMALUNE_LIBRARY_FUNCTION)
};

// Loaded once and kept: a failure is tried again at the next connection.
const ClientLibrary& Pq() { return Loaded<ClientLibrary>(); }

// Longer than the server's limit of a call (docs/online.md), so that a slow statement's end is heard, and with it
// whether it was committed: a call given up earlier might land after the player was told that it failed.
constexpr int kLongestSilenceMs = 25000;
constexpr int kBinaryFormat = 1;

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

std::string FirstLine(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

bool Poll(const PGconn* connection, short events, int timeout_ms) {
  pollfd socket{.fd = Pq().PQsocket(connection), .events = events};
  int ready = 0;
  do {
    ready = poll(&socket, 1, timeout_ms);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

std::vector<PostgresConnection::Row> RowsOf(const PGresult* result) {
  std::vector<PostgresConnection::Row> rows(Pq().PQntuples(result));
  for (int row = 0; row < Pq().PQntuples(result); ++row) {
    for (int column = 0; column < Pq().PQnfields(result); ++column) {
      rows[row].emplace_back(Pq().PQgetvalue(result, row, column), Pq().PQgetlength(result, row, column));
    }
  }
  return rows;
}

}  // namespace

PostgresConnection::PostgresConnection(std::string location)
    : location_(std::move(location)), connection_(nullptr, [](PGconn* connection) { Pq().PQfinish(connection); }) {}

// The parser's own message would quote the location, password and all.
void PostgresConnection::CheckLocation() const {
  PQconninfoOption* options = Pq().PQconninfoParse(location_.c_str(), nullptr);
  if (!options) throw std::runtime_error("the database location is not a PostgreSQL connection string");
  Pq().PQconninfoFree(options);
}

std::vector<PostgresConnection::Row> PostgresConnection::Query(const char* sql,
                                                               std::initializer_list<std::string_view> parameters) {
  // An idle server says nothing, unless it is goodbye.
  if (!connection_ || Poll(connection_.get(), POLLIN, 0)) Connect();
  Send(sql, parameters);

  // Only the end of the results says that the statement's transaction has been committed.
  std::vector<Row> rows;
  for (;;) {
    while (Pq().PQisBusy(connection_.get())) AwaitServer(POLLIN);
    const Result result(Pq().PQgetResult(connection_.get()), [](PGresult* done) { Pq().PQclear(done); });
    if (!result) return rows;
    if (Pq().PQresultStatus(result.get()) != PGRES_TUPLES_OK) Fail(Pq().PQresultErrorMessage(result.get()));
    rows = RowsOf(result.get());
  }
}

void PostgresConnection::Connect() {
  CheckLocation();
  // The location may override what stands before it. Account secrets travel here, so a server must prove itself
  // unless the location says otherwise; a local socket needs no proof.
  const char* names[] = {"connect_timeout", "keepalives_idle", "sslmode", "dbname", "client_encoding", nullptr};
  const char* values[] = {"5", "60", "verify-full", location_.c_str(), "UTF8", nullptr};
  connection_.reset(Pq().PQconnectdbParams(names, values, /*expand_dbname=*/1));
  if (Pq().PQstatus(connection_.get()) != CONNECTION_OK || Pq().PQsetnonblocking(connection_.get(), 1) != 0) {
    Fail(Pq().PQerrorMessage(connection_.get()));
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
  if (!Pq().PQsendQueryParams(connection_.get(), sql, static_cast<int>(values.size()), nullptr, values.data(),
                              lengths.data(), formats.data(), kBinaryFormat)) {
    Fail(Pq().PQerrorMessage(connection_.get()));
  }
  while (const int unsent = Pq().PQflush(connection_.get())) {
    if (unsent < 0) Fail(Pq().PQerrorMessage(connection_.get()));
    AwaitServer(POLLIN | POLLOUT);
  }
}

void PostgresConnection::AwaitServer(short events) {
  if (!Poll(connection_.get(), events, kLongestSilenceMs)) Fail("the server does not answer");
  if (!Pq().PQconsumeInput(connection_.get())) Fail(Pq().PQerrorMessage(connection_.get()));
}

void PostgresConnection::Fail(const std::string& reason) {
  connection_.reset();
  throw std::runtime_error(FirstLine(reason));
}

}  // namespace tormalune

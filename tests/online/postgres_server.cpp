/*
 * Runs a private PostgreSQL server out of a scratch folder by starting the installed programs as
 * child processes. Construction creates the data folder, starts the server, waits until it answers
 * and then applies the setup script, in that order because each step needs the one before. Spawn
 * launches the server as well as the short-lived tools; Succeeds waits for a tool's exit code, and
 * Run adds its output, read back from a log file. A separate function talks to the client library
 * directly, for a call that psql cannot make.
 */
#include "online/postgres_server.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>

#include "platform/files.h"
#include "platform/shared_library.h"

namespace tormalune {
namespace {

// Debian keeps the server's programs off the search path.
std::string Program(const std::string& name) {
  std::error_code absent;
  // With the error code passed in, a missing folder gives an empty loop instead of an exception,
  // and the bare name is then looked up on the search path.
  for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", absent)) {
    if (exists(version.path() / "bin" / "postgres")) return version.path() / "bin" / name;
  }
  return name;
}

// PostgreSQL refuses to run as root.
const passwd* StandInForRoot() { return geteuid() == 0 ? getpwnam("nobody") : nullptr; }

}  // namespace

PostgresServer::PostgresServer() {
  const passwd* user = StandInForRoot();
  // When the tests run as root, the children run as another user, who must own the folder to
  // create data and logs in it.
  if (user && chown(folder_.path().c_str(), user->pw_uid, user->pw_gid) != 0) throw std::runtime_error("chown failed");
  Run({"initdb", "--no-sync", "--auth=trust", "--username=operator", "--encoding=UTF8", "--no-locale", "data"});
  Start();
  RunSetup();
}

std::string PostgresServer::Location() const {
  return "postgresql://tormalune_game@:5432/postgres?host=" + folder_.path();
}

void PostgresServer::RunSetup() const { Sql(ReadFile(TORMALUNE_SERVER_SETUP).value()); }

std::string PostgresServer::Sql(const std::string& statements, const std::string& role) const {
  // Both -c commands run in one session, so the search path set by the first holds for the second.
  // The flags skip the user's psqlrc and leave bare values without headers or notices of success.
  std::string output = Run({"psql", "-XqAt", "-h", folder_.path(), "-p", "5432", "-U", role, "-d", "postgres", "-c",
                            "SET search_path = tormalune", "-c", statements});
  if (output.ends_with('\n')) output.pop_back();
  return output;
}

void PostgresServer::Start() {
  // An empty -h turns TCP off. The port then only names the socket file inside the folder, so
  // servers in different folders can share the number 5432.
  process_ =
      Spawn({"postgres", "-D", "data", "-F", "-h", "", "-k", folder_.path(), "-p", "5432", "-c", "shared_buffers=8MB"},
            "server.log");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!Succeeds({"pg_isready", "-h", folder_.path(), "-p", "5432", "-U", "operator", "-d", "postgres"})) {
    if (std::chrono::steady_clock::now() > deadline) {
      // Start also runs inside the constructor, where an exception means that the destructor is
      // not called, so the child has to be stopped here.
      Crash();
      throw std::runtime_error("PostgreSQL did not start: " + ReadFile(folder_.File("server.log")).value_or(""));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void PostgresServer::Crash() {
  // Zero stands for no process and must not reach kill, which would signal the whole process group
  // of the tests. Swapping it in first makes a second call, such as the destructor's after a
  // test's own Crash, do nothing.
  if (const pid_t process = std::exchange(process_, 0)) {
    kill(process, SIGQUIT);
    // Waiting reaps the child and makes sure that the server is gone before a restart or the
    // removal of its folder.
    waitpid(process, nullptr, 0);
  }
}

pid_t PostgresServer::Spawn(std::vector<std::string> command, const std::string& log) const {
  command[0] = Program(command[0]);
  std::vector<char*> arguments;
  // The pointers lead into the strings of command, which must stay unchanged until execvp has run.
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  const passwd* user = StandInForRoot();

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child > 0) return child;
  // The groups go first, because after setuid the process no longer has the right to change them.
  if (user && (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)) _exit(1);
  if (chdir(folder_.path().c_str()) != 0) _exit(1);
  // This comes after the change of user, since Linux clears the setting when a process changes its
  // credentials.
  prctl(PR_SET_PDEATHSIG, SIGQUIT);
  // The name is relative to the folder entered above. Truncation leaves only the latest command's
  // output for Run to read.
  const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  execvp(arguments[0], arguments.data());
  // Reached only if execvp fails. _exit keeps the child from running the test program's exit
  // handlers or flushing its copied buffers.
  _exit(1);
}

bool PostgresServer::Succeeds(std::vector<std::string> command) const {
  int status = -1;
  waitpid(Spawn(std::move(command), "output.log"), &status, 0);
  // Zero means a normal exit with code 0; death by a signal counts as failure too.
  return status == 0;
}

std::string PostgresServer::Run(std::vector<std::string> command) const {
  const bool succeeded = Succeeds(command);
  const std::string output = ReadFile(folder_.File("output.log")).value_or("");
  if (!succeeded) throw std::runtime_error(command[0] + " failed (is PostgreSQL installed?): " + output);
  return output;
}

std::string SleepInAFunctionCall(const std::string& location, double seconds) {
  // The few pieces of the client library that this needs, which the game itself never uses.
  struct Argument {
    int length;
    int is_integer;
    const void* bytes;
  };
  using Connection = void*;
  using Result = void*;
  const SharedLibrary pq("libpq.so.5", "the PostgreSQL client library");
  const auto connect = pq.Find<Connection (*)(const char*)>("PQconnectdb");
  const auto finish = pq.Find<void (*)(Connection)>("PQfinish");
  const auto exec = pq.Find<Result (*)(Connection, const char*)>("PQexec");
  const auto value = pq.Find<char* (*)(Result, int, int)>("PQgetvalue");
  const auto call = pq.Find<Result (*)(Connection, int, int*, int*, int, const Argument*, int)>("PQfn");
  const auto status = pq.Find<int (*)(Result)>("PQresultStatus");
  const auto error = pq.Find<char* (*)(Result)>("PQresultErrorMessage");
  const auto clear = pq.Find<void (*)(Result)>("PQclear");
  constexpr int kCommandOk = 1;

  // Declared after the library, so the connection is closed before the library goes, even if stoi
  // throws below.
  const std::unique_ptr<void, void (*)(Connection)> connection(connect(location.c_str()), finish);
  clear(exec(connection.get(), "SET statement_timeout = 0"));
  Result found = exec(connection.get(), "SELECT 'pg_sleep(float8)'::regprocedure::oid");
  const int function = std::stoi(value(found, 0, 0));
  clear(found);
  // The protocol wants a binary float8 in network byte order: 1.0 is 3FF0000000000000 in
  // hexadecimal and must leave with the byte 3F first.
  const std::uint64_t big_endian = __builtin_bswap64(std::bit_cast<std::uint64_t>(seconds));
  const Argument argument{.length = sizeof big_endian, .is_integer = 0, .bytes = &big_endian};
  int answer = 0;
  int answer_length = 0;
  Result done = call(connection.get(), function, &answer, &answer_length, 0, &argument, 1);
  // The error text belongs to the result, so it is copied into the string before clear frees it.
  std::string outcome = status(done) == kCommandOk ? "it slept" : error(done);
  clear(done);
  return outcome;
}

}  // namespace tormalune

#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace tormalune {

/// A throwaway PostgreSQL server, prepared with server/setup.sql. It listens only on a socket in its own folder, so any
/// number can run side by side, and it dies with this process. Failures throw std::runtime_error.
class PostgresServer {
 public:
  PostgresServer();
  ~PostgresServer() { Crash(); }

  /// As the game's role.
  std::string Location() const;
  /// Runs statements as the operator, or another role, and returns what they print.
  std::string Sql(const std::string& statements, const std::string& role = "operator") const;
  void RunSetup() const;

  /// Stops it at once, in the middle of whatever it does.
  void Crash();
  void Start();

 private:
  pid_t Spawn(std::vector<std::string> command, const std::string& log) const;
  bool Succeeds(std::vector<std::string> command) const;
  /// Returns what it prints.
  std::string Run(std::vector<std::string> command) const;

  ScratchFolder folder_;
  pid_t process_ = 0;
};

/// Lifts the session's limit and calls pg_sleep as a bare function call of the protocol, outside any statement, as any
/// client may. Answers with the server's error, or "it slept".
std::string SleepInAFunctionCall(const std::string& location, double seconds);

}  // namespace tormalune

#pragma once

#include <iosfwd>
#include <string_view>

#include "platform/random.h"
#include "playtest/playtest.h"

namespace tormalune {

/// Carries out the playtest's commands (see docs/playtest.md) on a game.
class CommandRunner {
 public:
  CommandRunner(Playtest& game, std::ostream& out, std::uint64_t seed) : game_(game), out_(out), monkey_chance_(seed) {}

  /// Runs one line. Throws, with the reason, when it fails.
  void Run(std::string_view line);

 private:
  void TapAt(std::string_view arguments);
  void Set(std::string_view arguments);
  void PrintTree();
  void PrintStats();

  Playtest& game_;
  std::ostream& out_;
  Random monkey_chance_;
};

}  // namespace tormalune

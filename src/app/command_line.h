#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

namespace tormalune {

enum class Program { Game, Playtest };

struct CommandLine {
  EngineOptions options;
  std::string script;  ///< The playtest's file of commands; empty for standard input.
};

/// Nothing when only the help was asked for, which is then printed.
/// Throws std::runtime_error with one line that names a bad option or a broken settings file.
std::optional<CommandLine> ParseCommandLine(Program program, int argc, char** argv);

}  // namespace tormalune

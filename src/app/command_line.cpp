/*
 * Turns the arguments of the game or the playtest into engine options. Defaults that depend on the
 * program are set first, then CLI11 fills in what was given. Seed and size are read as plain text
 * and checked only after parsing, so a request for help returns before either can fail.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <limits>
#include <random>

#include "platform/format.h"
#include "platform/paths.h"

namespace tormalune {
namespace {

// Splits at the first 'x': "1280x720" gives 1280 and 720. A side that is not a number counts as 0,
// which the lower limit then refuses, so one check covers bad text and bad sizes.
Vec2 ParseSize(std::string_view text) {
  constexpr int kLeast = 180;
  constexpr int kMost = 8192;
  const std::size_t cross = text.find('x');
  const int width = ParseInt(text.substr(0, cross)).value_or(0);
  // Without this test a text with no 'x' would be read twice, because npos + 1 wraps to 0: "720"
  // would pass as 720 by 720.
  const int height = cross == std::string_view::npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < kLeast || std::max(width, height) > kMost) {
    throw std::runtime_error(Format("--size: \"{0}\" is not WIDTHxHEIGHT, each from {1} to {2}", text, kLeast, kMost));
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

std::uint64_t ParseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const char* end = text.data() + text.size();
  // Unlike CLI11's own reading, this takes no sign, no empty text and nothing past 64 bits.
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  // from_chars stops at the first character it cannot use, so "12x" reads as 12 without an error;
  // only comparing stop with the end refuses it.
  if (text.empty() || error != std::errc() || stop != end) {
    throw std::runtime_error(Format("--seed: \"{0}\" is not a whole number from 0 to {1}", text,
                                    std::to_string(std::numeric_limits<std::uint64_t>::max())));
  }
  return seed;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(Program program, int argc, char** argv) {
  const bool is_game = program == Program::Game;
  CommandLine line;
  line.options.seed = is_game ? std::random_device()() : 1;
  line.options.audio = is_game ? AudioOutput::DeviceLater : AudioOutput::Silent;
  std::string size = "1280x720";
  // Stays empty unless --seed is given, which keeps the default seed set above.
  std::optional<std::string> seed;
  std::string settings_file;

  CLI::App app(is_game ? "Tormalune, a dungeon role-playing game" : "Plays Tormalune from commands, with no window");
  app.add_option("--profile", line.options.profile,
                 is_game ? "The folder of the saved game (default: the user's data folder)"
                         : "The folder of the saved game (default: nothing is kept)")
      ->type_name("DIR");
  app.add_option("--seed", seed, "The seed of all chance")->type_name("N");
  app.add_option("--size", size, "The size of the window")->type_name("WxH");
  app.add_option("--settings", settings_file, "A JSON file of build settings")->type_name("FILE");
  if (!is_game) app.add_option("script", line.script, "The commands (default: standard input)")->type_name("FILE");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return std::nullopt;
  }

  if (seed) line.options.seed = ParseSeed(*seed);
  line.options.window_size = ParseSize(size);
  if (!settings_file.empty()) line.options.settings = LoadSettings(settings_file);
  // Filled in last, so the game's caller can dereference the profile. The playtest may leave it
  // empty.
  if (is_game && !line.options.profile) line.options.profile = DefaultProfileFolder();
  return line;
}

}  // namespace tormalune

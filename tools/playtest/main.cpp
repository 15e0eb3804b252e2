/*
 * Plays a script against a game that starts in its title scene, one line at a time from a file or
 * standard input. The first exception ends the run with a message and a failure status.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "platform/store.h"
#include "playtest/commands.h"

int main(int argc, char** argv) {
  using namespace tormalune;
  // Declared outside the try so that the handler can say which line failed.
  std::string place;
  try {
    const std::optional<CommandLine> options = ParseCommandLine(Program::Playtest, argc, argv);
    if (!options) return EXIT_SUCCESS;
    // No script name, or "-", means standard input; the stream opened below then goes unused.
    const bool from_file = !options->script.empty() && options->script != "-";
    std::ifstream file(options->script);
    if (from_file && !file) throw std::runtime_error("Cannot read " + options->script);

    Playtest game(options->options);
    game.LoadScene("Title");
    CommandRunner runner(game, std::cout, options->options.seed);
    int number = 0;
    for (std::string line; std::getline(from_file ? file : std::cin, line);) {
      place = "line " + std::to_string(++number) + " (" + line + "): ";
      runner.Run(line);
    }
    // A failed flush belongs to no line, so the last one must not be named in its message.
    place.clear();
    if (!game.store().Flush()) throw std::runtime_error("The latest progress could not be written to the disk.");
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << place << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

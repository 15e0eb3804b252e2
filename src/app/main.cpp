#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/command_line.h"
#include "app/game.h"
#include "platform/store.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  using namespace tormalune;
  std::optional<Window> window;
  try {
    const std::optional<CommandLine> line = ParseCommandLine(Program::Game, argc, argv);
    if (!line) return EXIT_SUCCESS;
    window.emplace("Tormalune", line->options.window_size);
    Game game(line->options, *window, CloudPacing::Live);
    game.engine().LoadScene("Title");
    window->Run(game.engine());
    if (!game.services().store.Flush())
      throw std::runtime_error("The latest progress could not be written to the disk.");
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "tormalune: " << error.what() << '\n';
    if (window) window->ShowFailure(error.what());
    return EXIT_FAILURE;
  }
}

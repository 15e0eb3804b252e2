#include <cstdlib>
#include <future>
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
    EngineOptions options = line->options;
    // The window opens while the title's pictures are made, and if the saved game is still being read by then, the
    // display is connected meanwhile.
    window.emplace("Tormalune", options.window_size);
    options.store_being_read =
        std::async(std::launch::async, [profile = *options.profile, settings = options.settings] {
          return ReadProfileStore(profile, settings);
        }).share();
    options.while_store_is_read = [&window] { window->OpenDisplay(); };
    Game game(options, *window, CloudPacing::Live);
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

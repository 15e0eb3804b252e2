#include "platform/paths.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace tormalune {
namespace {

std::string TakePath(char* path, const char* what) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
  if (!path) throw std::runtime_error(std::string("Cannot find ") + what + ": " + SDL_GetError());
  return path;
}

}  // namespace

std::string DataFolder() {
  const std::filesystem::path program_folder = TakePath(SDL_GetBasePath(), "the program's folder");
  for (const char* place : {".", "../share/tormalune"}) {
    const std::filesystem::path folder = (program_folder / place).lexically_normal();
    if (std::filesystem::is_directory(folder / "assets")) return folder.string();
  }
  throw std::runtime_error("Cannot find the assets folder near " + program_folder.string());
}

std::string DefaultProfileFolder() { return TakePath(SDL_GetPrefPath("", "tormalune"), "the user's data folder"); }

}  // namespace tormalune

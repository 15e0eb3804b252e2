/*
 * Finds the data folder by looking around the program, and the player's folder from the
 * environment. ProfileFolderIn only reads its arguments and answers nothing on failure; the other
 * functions throw.
 */
#include "platform/paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace tormalune {
namespace {

std::string TakePath(char* path, const char* what) {
  // Owned before the null check, since SDL's string must go back through SDL_free; the returned
  // std::string is copied out before that happens.
  const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
  if (!path) throw std::runtime_error(std::string("Cannot find ") + what + ": " + SDL_GetError());
  return path;
}

}  // namespace

std::string DataFolder() {
  const std::filesystem::path program_folder = TakePath(SDL_GetBasePath(), "the program's folder");
  // Tried in order, so assets beside the program win. From /opt/game/bin/ the second place is
  // /opt/game/share/tormalune once the dots are folded away.
  for (const char* place : {".", "../share/tormalune"}) {
    const std::filesystem::path folder = (program_folder / place).lexically_normal();
    if (std::filesystem::is_directory(folder / "assets")) return folder.string();
  }
  throw std::runtime_error("Cannot find the assets folder near " + program_folder.string());
}

std::string DefaultProfileFolder() {
  // SDL takes an empty XDG_DATA_HOME for the root.
  std::optional<std::string> folder = ProfileFolderIn(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder) throw std::runtime_error("Cannot find the user's data folder: HOME names no absolute folder");
  return std::move(*folder);
}

std::optional<std::string> ProfileFolderIn(const char* xdg_data_home, const char* home) {
  const auto absolute = [](const char* path) { return path && std::filesystem::path(path).is_absolute(); };
  if (absolute(xdg_data_home)) return (std::filesystem::path(xdg_data_home) / "tormalune").string();
  if (absolute(home)) return (std::filesystem::path(home) / ".local/share/tormalune").string();
  return std::nullopt;
}

}  // namespace tormalune

#pragma once

#include <optional>
#include <string>

namespace tormalune {

/// The folder that holds assets/ and the extracted icons: beside the program in a build, or where it was installed.
/// Throws std::runtime_error when there is none.
std::string DataFolder();

/// The user's own folder for this game's data. Throws std::runtime_error when the environment names none.
std::string DefaultProfileFolder();
/// The same, from the values of XDG_DATA_HOME and HOME (null when unset). As the XDG rules say, an empty or relative
/// XDG_DATA_HOME counts as unset; an empty or relative HOME gives nothing.
std::optional<std::string> ProfileFolderIn(const char* xdg_data_home, const char* home);

}  // namespace tormalune

#pragma once

#include <string>

namespace tormalune {

/// The folder that holds assets/ and the extracted icons: beside the program in a build, or where it was installed.
/// Throws std::runtime_error when there is none.
std::string DataFolder();

/// The user's own folder for this game's data.
std::string DefaultProfileFolder();

}  // namespace tormalune

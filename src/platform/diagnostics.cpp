/*
 * Gathers what goes wrong while the game runs: faulty content by name in sets, so that a repeat is
 * kept once, and errors as a count that rises each time.
 */
#include "platform/diagnostics.h"

#include <exception>

#include "platform/log.h"

namespace tormalune {
namespace {

void Note(Diagnostics::Names& names, std::string_view name) {
  // The lookup takes the view itself, so a name already noted builds no string.
  if (!names.contains(name)) names.emplace(name);
}

}  // namespace

void Diagnostics::MissingAsset(std::string_view path) { Note(missing_assets_, path); }
void Diagnostics::MissingText(std::string_view key) { Note(missing_texts_, key); }
void Diagnostics::ClippedText(std::string_view object_path) { Note(clipped_texts_, object_path); }
void Diagnostics::BrokenWord(std::string_view object_path) { Note(broken_words_, object_path); }

void Diagnostics::Error(std::string_view message) {
  ++errors_;
  LogError(message);
}

// Only what derives from std::exception is caught; anything else passes through to the caller.
void Diagnostics::Guard(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Error(error.what());
  }
}

}  // namespace tormalune

#pragma once

#include <string>
#include <vector>

#include "platform/sound/orchestra.h"

namespace tormalune {

/// A key going down, or with velocity 0 coming up.
struct NoteEvent {
  long sample = 0;
  int player = 0;  ///< An index of Score::players.
  int key = 0;
  int velocity = 0;
};

/// A piece of music, written out note by note.
struct Score {
  static constexpr int kMostPlayers = 16;

  std::vector<Instrument> players;
  /// In order of time, all before `samples`.
  std::vector<NoteEvent> events;
  long samples = 0;
  float gain = 1;
};

/// Reads a score file and arranges it. Throws std::runtime_error naming the file, line and word at fault.
Score ReadScore(const std::string& file, const Orchestra& orchestra);

}  // namespace tormalune

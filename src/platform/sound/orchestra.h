#pragma once

#include <string>
#include <vector>

#include "platform/string_map.h"

namespace tormalune {

struct SoundTableLine;

/// A General MIDI instrument as the scores use it.
struct Instrument {
  static constexpr int kDrumKit = -1;

  int program = 0;   ///< From 0, or kDrumKit.
  int volume = 100;  ///< 0 to 127, like the next two.
  int pan = 64;
  int reverb = 60;
  int shift = 0;        ///< Semitones by which it moves a tune into its own range.
  int lowest_key = 48;  ///< The bottom of the octave in which it takes a chord's root.
};

/// One item of a tune or a figure: what sounds together (nothing, for a rest), and for how many eighth notes.
struct PhraseStep {
  std::vector<std::string> symbols;
  float eighths = 1;
};
using Phrase = std::vector<PhraseStep>;

/// Reads the steps that follow the first two words of a line. Fails unless all its bars are equally long, and gives
/// that length in `eighths_per_bar`.
Phrase ParsePhrase(const SoundTableLine& line, float& eighths_per_bar);

/// What all scores share: the instruments, the drums' keys, and the accompanying figures.
struct Orchestra {
  StringMap<Instrument> instruments;
  StringMap<int> drum_keys;
  StringMap<Phrase> figures;
};

/// Throws std::runtime_error naming the file, line and word at fault.
Orchestra ReadOrchestra(const std::string& file);

}  // namespace tormalune

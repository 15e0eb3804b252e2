#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the files under assets/Sound have in common: lines of words, and note names. See docs/sound.md.

namespace tormalune {

inline constexpr int kSampleRate = 44100;

/// A word cut at its first separator: "len=0.5" is {"len", "0.5"}, and "flute" is {"flute", ""}.
struct CutWord {
  std::string_view head;
  std::string_view tail;
};
CutWord CutAt(std::string_view word, char separator);

/// The non-empty pieces between separators.
std::vector<std::string_view> SplitCells(std::string_view text, char separator);

/// Takes a note letter and its "#" or "b" off the front of the text, and gives its semitones above C.
std::optional<int> TakePitchClass(std::string_view& text);
/// The MIDI key of a note name such as "F#4" (middle C is "C4", key 60).
std::optional<int> KeyOfNote(std::string_view name);

/// One line that is neither blank nor a comment.
struct SoundTableLine {
  std::string place;  ///< "file:line"
  std::vector<std::string> words;

  /// Throws std::runtime_error with the place, the problem and the word at fault.
  [[noreturn]] void Fail(std::string_view problem, std::string_view word) const;
  /// These fail when the line is too short, or the text is not a number within the limits.
  const std::string& Word(std::size_t index) const;
  float Number(std::string_view text, float lowest, float highest) const;
};

/// Throws std::runtime_error when the file cannot be read.
std::vector<SoundTableLine> ReadSoundTable(const std::string& file);

}  // namespace tormalune

/*
 * Turns a text file into lines of words that remember their place, and reads note names.
 * ReadSoundTable cuts the text with CutAt and SplitCells, and the lines it returns report a bad
 * word through Fail.
 */
#include "platform/sound/sound_table.h"

#include <stdexcept>

#include "platform/files.h"
#include "platform/format.h"

namespace tormalune {

CutWord CutAt(std::string_view word, char separator) {
  const std::size_t at = word.find(separator);
  if (at == std::string_view::npos) return {word, {}};
  return {word.substr(0, at), word.substr(at + 1)};
}

// The pieces point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitCells(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const auto [piece, rest] = CutAt(text, separator);
    if (!piece.empty()) pieces.push_back(piece);
    text = rest;
  }
  return pieces;
}

std::optional<int> TakePitchClass(std::string_view& text) {
  // A letter's position is its semitone: C is 0, E is 4, F is 5 and B is 11.
  constexpr std::string_view kLetters = "C.D.EF.G.A.B";
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
  const int natural = static_cast<int>(kLetters.find(text[0]));
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  // Not wrapped into one octave: "Cb" gives -1 and "B#" gives 12, so that "Cb4" becomes key 59,
  // just below "C4".
  return natural + accidental;
}

// TakePitchClass shortens this copy of the name, which must leave just the octave digit. "F#4"
// gives 6, then (4 + 1) * 12 + 6 = 66.
std::optional<int> KeyOfNote(std::string_view name) {
  const std::optional<int> pitch_class = TakePitchClass(name);
  if (!pitch_class || name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
  return (name[0] - '0' + 1) * 12 + *pitch_class;
}

void SoundTableLine::Fail(std::string_view problem, std::string_view word) const {
  throw std::runtime_error(Format("{0}: {1}: \"{2}\"", place, problem, word));
}

const std::string& SoundTableLine::Word(std::size_t index) const {
  // words.back() needs at least one word, which ReadSoundTable ensures by skipping empty lines.
  if (index >= words.size()) Fail("the line ends too soon", words.back());
  return words[index];
}

float SoundTableLine::Number(std::string_view text, float lowest, float highest) const {
  const std::optional<float> number = ParseFloat(text);
  if (!number || *number < lowest || *number > highest) Fail(Format("expected {0} to {1}", lowest, highest), text);
  return *number;
}

std::vector<SoundTableLine> ReadSoundTable(const std::string& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error(file + ": cannot be read");
  std::vector<SoundTableLine> lines;
  std::string_view rest = *text;
  // Skipped lines count too, so the place matches the line number in an editor.
  for (int number = 1; !rest.empty(); ++number) {
    const auto [line, after] = CutAt(rest, '\n');
    rest = after;
    // Cutting at '\r' keeps a Windows line ending out of the last word.
    const std::vector<std::string_view> words = SplitCells(CutAt(line, '\r').head, ' ');
    if (words.empty() || words[0].starts_with('#')) continue;
    // The words are copied into strings, as the text they point into dies with this function.
    lines.push_back({file + ":" + NumberText(number), {words.begin(), words.end()}});
  }
  return lines;
}

}  // namespace tormalune

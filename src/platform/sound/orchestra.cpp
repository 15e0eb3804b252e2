/*
 * Reads the table of instruments, drum keys and figures, one to a line, with the kind in word 0
 * and the name in word 1. ParsePhrase() also serves the tunes of the scores, which are written in
 * the same way. If a kind has the same name twice, the last line wins.
 */
#include "platform/sound/orchestra.h"

#include <span>

#include "platform/sound/sound_table.h"

namespace tormalune {
namespace {

constexpr float kHighestMidiValue = 127;

int MidiValue(const SoundTableLine& line, std::size_t word) {
  return static_cast<int>(line.Number(line.Word(word), 0, kHighestMidiValue));
}

Instrument ParseInstrument(const SoundTableLine& line) {
  const std::optional<int> lowest_key = KeyOfNote(line.Word(7));
  if (!lowest_key) line.Fail("not a note", line.Word(7));
  // A kit is marked by -1, which cannot be mistaken for a program from 0 to 127.
  return {.program = line.Word(2) == "kit" ? Instrument::kDrumKit : MidiValue(line, 2),
          .volume = MidiValue(line, 3),
          .pan = MidiValue(line, 4),
          .reverb = MidiValue(line, 5),
          .shift = static_cast<int>(line.Number(line.Word(6), -36, 36)),
          .lowest_key = *lowest_key};
}

}  // namespace

Phrase ParsePhrase(const SoundTableLine& line, float& eighths_per_bar) {
  Phrase phrase;
  float in_bar = 0;
  eighths_per_bar = 0;
  const auto end_bar = [&] {
    // The first bar sets the length for the rest: "c:4 r:4 | c:8" gives 8.
    if (eighths_per_bar == 0) eighths_per_bar = in_bar;
    // The test for 0 catches an empty bar, such as the one after a closing "|".
    if (in_bar == 0 || in_bar != eighths_per_bar) line.Fail("a bar of the wrong length", line.Word(1));
    in_bar = 0;
  };
  line.Word(2);
  for (const std::string& word : std::span(line.words).subspan(2)) {
    if (word == "|") {
      end_bar();
      continue;
    }
    const auto [sound, length] = CutAt(word, ':');
    PhraseStep& step = phrase.emplace_back();
    if (!length.empty()) step.eighths = line.Number(length, 0.25f, 32);
    if (sound != "r") {
      for (std::string_view symbol : SplitCells(sound, '+')) step.symbols.emplace_back(symbol);
    }
    in_bar += step.eighths;
  }
  end_bar();
  return phrase;
}

Orchestra ReadOrchestra(const std::string& file) {
  Orchestra orchestra;
  for (const SoundTableLine& line : ReadSoundTable(file)) {
    const std::string& kind = line.words[0];
    if (kind == "instrument") {
      orchestra.instruments[line.Word(1)] = ParseInstrument(line);
    } else if (kind == "drum") {
      orchestra.drum_keys[line.Word(1)] = MidiValue(line, 2);
    } else if (kind == "figure") {
      float eighths_per_bar = 0;
      // The bar length is dropped, since a figure repeats without regard to the score's bars.
      orchestra.figures[line.Word(1)] = ParsePhrase(line, eighths_per_bar);
    } else {
      line.Fail("unknown kind of line", kind);
    }
  }
  return orchestra;
}

}  // namespace tormalune

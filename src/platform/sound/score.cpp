/*
 * Compiles a score file into a list of timed note events. The Arranger takes the lines in order:
 * some set the tempo, bar or gain, some add chords and tunes to named sections, and a play line
 * writes a section out for each instrument and moves the end of the score on. A line sees only
 * what earlier ones left, so settings and sections must come before the lines that use them.
 * Musical time runs in eighths from the start of a section and becomes samples only when a note is
 * added.
 */
#include "platform/sound/score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <span>
#include <stdexcept>

#include "platform/sound/sound_table.h"

namespace tormalune {
namespace {

constexpr int kOctave = 12;
constexpr int kTuneVelocity = 92;
constexpr int kFigureVelocity = 72;
/// Three keys at once must still stay behind the tune.
constexpr int kChordVelocity = 50;
constexpr int kBarAccent = 8;
constexpr int kOffBeatDrop = 10;
/// Velocities stray by up to this much, so that a repeated figure does not sound like a machine.
constexpr int kLooseness = 4;
/// The share of its time that a key stays down; the gap lets the same key be struck again.
constexpr float kLegato = 0.95f;

using Triad = std::array<int, 3>;
// Semitones above the root, keyed by what is left of a chord's name once its root is taken off;
// nothing left means a major chord.
constexpr std::pair<std::string_view, Triad> kTriads[] = {
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"dim", {0, 3, 6}}, {"sus", {0, 5, 7}}};

/// Times here are in eighth notes from the start of the section.
struct Chord {
  int root = 0;
  Triad intervals{};
  // A chord starts where the one before it ends, so only the end is kept.
  float end = 0;
};

struct Section {
  std::vector<Chord> chords;
  Phrase tune;

  // Needs at least one chord, which Play() checks before it uses a section.
  float Eighths() const { return chords.back().end; }
};

/// The lowest key of that pitch class that is not below `lowest_key`.
int KeyFrom(int lowest_key, int pitch_class) {
  // The remainder of a negative number is negative in C++, hence the second one. For key 48 and
  // pitch class 7, -41 % 12 is -5, which becomes 7 and gives key 55.
  return lowest_key + ((pitch_class - lowest_key) % kOctave + kOctave) % kOctave;
}

template <typename Value>
const Value& Named(const StringMap<Value>& table, std::string_view name, const SoundTableLine& line) {
  const auto found = table.find(name);
  if (found == table.end()) line.Fail("unknown name", name);
  return found->second;
}

class Arranger {
 public:
  explicit Arranger(const Orchestra& orchestra) : orchestra_(orchestra) {}

  void Read(const SoundTableLine& line) {
    const std::string& kind = line.words[0];
    if (kind == "tempo") {
      // A beat is two eighths, so an eighth lasts 30 / tempo seconds: 0.25 at 120 beats a minute,
      // which is also the default.
      samples_per_eighth_ = kSampleRate * 30.0 / line.Number(line.Word(1), 30, 300);
    } else if (kind == "bar") {
      eighths_per_bar_ = line.Number(line.Word(1), 2, 16);
    } else if (kind == "gain") {
      // The file gives decibels: -20 becomes a factor of 0.1, and 0 leaves the gain at 1.
      score_.gain = std::pow(10.0f, line.Number(line.Word(1), -20, 20) / 20);
    } else if (kind == "chords") {
      ReadChords(line);
    } else if (kind == "tune") {
      ReadTune(line);
    } else if (kind == "play") {
      Play(line);
    } else {
      line.Fail("unknown kind of line", kind);
    }
  }

  Score Finish() {
    // Events were added player by player and section by section, but the synthesiser walks them
    // once in order of time. Those on the same sample keep the order in which they were added.
    std::ranges::stable_sort(score_.events, {}, [](const NoteEvent& event) { return event.sample; });
    return std::move(score_);
  }

 private:
  void ReadChords(const SoundTableLine& line) {
    std::vector<Chord>& chords = sections_[line.Word(1)].chords;
    for (const std::string& bar : std::span(line.words).subspan(2)) {
      const std::vector<std::string_view> names = SplitCells(bar, ',');
      for (std::string_view name : names) {
        const std::optional<int> root = TakePitchClass(name);
        const auto triad = std::ranges::find(kTriads, name, [](const auto& row) { return row.first; });
        if (!root || triad == std::end(kTriads)) line.Fail("not a chord", bar);
        const float start = chords.empty() ? 0 : chords.back().end;
        // The chords of a bar share it equally. In a bar of 8 that starts at 16, two chords end at
        // 20 and 24.
        chords.push_back({*root, triad->second, start + eighths_per_bar_ / float(names.size())});
      }
    }
  }

  void ReadTune(const SoundTableLine& line) {
    float eighths_per_bar = 0;
    const Phrase phrase = ParsePhrase(line, eighths_per_bar);
    // Only the bars are checked here. The whole length is compared in PlayTune(), as more chords
    // or tune may still follow.
    if (eighths_per_bar != eighths_per_bar_) line.Fail("a bar of the wrong length", line.Word(1));
    Phrase& tune = sections_[line.Word(1)].tune;
    tune.insert(tune.end(), phrase.begin(), phrase.end());
  }

  void Play(const SoundTableLine& line) {
    const Section& section = Named(sections_, line.Word(1), line);
    if (section.chords.empty()) line.Fail("a section without chords", line.Word(1));
    for (const std::string& word : std::span(line.words).subspan(2)) {
      // "name=figure" accompanies with that figure, while a name alone plays the section's tune.
      const auto [instrument, figure] = CutAt(word, '=');
      const int player = PlayerOf(instrument, line);
      if (figure.empty()) {
        PlayTune(player, section, line);
      } else {
        PlayFigure(player, section, Named(orchestra_.figures, figure, line), line);
      }
    }
    // Moved on only after the last player, because SampleAt() counts from here and all players
    // must start together.
    score_.samples = SampleAt(section.Eighths());
  }

  void PlayTune(int player, const Section& section, const SoundTableLine& line) {
    float time = 0;
    for (const PhraseStep& step : section.tune) {
      for (const std::string& note : step.symbols) {
        const std::optional<int> key = KeyOfNote(note);
        if (!key) line.Fail("the tune holds something that is not a note", note);
        // The shift applies to tunes alone; figures are placed by the instrument's lowest key.
        AddNote(player, *key + score_.players[player].shift, time, time + step.eighths, kTuneVelocity);
      }
      time += step.eighths;
    }
    if (time != section.Eighths()) line.Fail("the tune is not as long as its chords", line.Word(1));
  }

  /// Repeats the figure through the section. A step that lasts into the next chord is struck again there.
  void PlayFigure(int player, const Section& section, const Phrase& figure, const SoundTableLine& line) {
    // This reference stays valid because score_.players grows only in PlayerOf(), which Play()
    // calls beforehand.
    const Instrument& instrument = score_.players[player];
    auto chord = section.chords.begin();
    float time = 0;
    for (std::size_t index = 0; time < section.Eighths(); ++index) {
      const PhraseStep& step = figure[index % figure.size()];
      // The last step is cut at the end of the section: steps of 3 in a section of 8 run 0 to 3, 3
      // to 6 and 6 to 8. If the chord changes at 4, the middle one is struck at 3 and again at 4.
      const float step_end = std::min(time + step.eighths, section.Eighths());
      for (bool first = true; time < step_end; first = false) {
        while (chord->end <= time) ++chord;
        const float end = std::min(step_end, chord->end);
        // Drums do not follow the chords, so they are struck only at the start of a step; the loop
        // still runs on to advance the time.
        if (first || instrument.program != Instrument::kDrumKit) {
          const std::vector<int> keys = KeysOf(step, instrument, *chord, line);
          const int velocity = keys.size() < chord->intervals.size() ? kFigureVelocity : kChordVelocity;
          for (int key : keys) AddNote(player, key, time, end, velocity);
        }
        time = end;
      }
    }
  }

  std::vector<int> KeysOf(const PhraseStep& step, const Instrument& instrument, const Chord& chord,
                          const SoundTableLine& line) const {
    std::vector<int> keys;
    for (const std::string& symbol : step.symbols) {
      if (instrument.program == Instrument::kDrumKit) {
        keys.push_back(Named(orchestra_.drum_keys, symbol, line));
      } else if (symbol == "c") {
        // Keeping every chord within one octave makes each voice move by the smallest step.
        for (int interval : chord.intervals) keys.push_back(KeyFrom(instrument.lowest_key, chord.root + interval));
      } else {
        // Tones count up the chord and go on in the next octave. On a major chord with its root at
        // key 55, tone 4 is the third an octave up: 55 + 4 + 12 = 71.
        const auto tone = static_cast<std::size_t>(line.Number(symbol, 0, 9));
        const int octaves = static_cast<int>(tone / chord.intervals.size());
        keys.push_back(KeyFrom(instrument.lowest_key, chord.root) + chord.intervals[tone % chord.intervals.size()] +
                       kOctave * octaves);
      }
    }
    return keys;
  }

  void AddNote(int player, int key, float start, float end, int velocity) {
    if (std::fmod(start, eighths_per_bar_) == 0) velocity += kBarAccent;
    if (std::fmod(start, 1.0f) != 0) velocity -= kOffBeatDrop;
    // The generator keeps its default seed, so a score comes out the same each time. Velocities
    // stay between 36 and 104 after all adjustments, so a strike never becomes 0, which means
    // release.
    velocity += static_cast<int>(random_() % (2 * kLooseness + 1)) - kLooseness;
    score_.events.push_back({SampleAt(start), player, key, velocity});
    score_.events.push_back({SampleAt(start + (end - start) * kLegato), player, key, 0});
  }

  int PlayerOf(std::string_view instrument, const SoundTableLine& line) {
    // Numbers are given in order of first use and match the indices of score_.players. An
    // instrument that is already known keeps its number, also in later sections.
    const auto [entry, added] = players_.emplace(instrument, static_cast<int>(players_.size()));
    if (entry->second >= Score::kMostPlayers) line.Fail("too many instruments", instrument);
    if (added) score_.players.push_back(Named(orchestra_.instruments, instrument, line));
    return entry->second;
  }

  /// The sample of a time in the section being played.
  long SampleAt(float eighths) const { return score_.samples + std::lround(eighths * samples_per_eighth_); }

  const Orchestra& orchestra_;
  double samples_per_eighth_ = kSampleRate / 4.0;
  float eighths_per_bar_ = 8;
  StringMap<Section> sections_;
  StringMap<int> players_;
  std::minstd_rand random_;
  Score score_;
};

}  // namespace

Score ReadScore(const std::string& file, const Orchestra& orchestra) {
  Arranger arranger(orchestra);
  for (const SoundTableLine& line : ReadSoundTable(file)) arranger.Read(line);
  Score score = arranger.Finish();
  // Without a play line the length stays 0, however many chords and tunes were read.
  if (score.samples == 0) throw std::runtime_error(file + ": nothing is played");
  return score;
}

}  // namespace tormalune

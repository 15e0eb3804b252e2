/*
 * Reads a text table of sound effects into recipes and works out how long each clip lasts. A clip
 * line opens a recipe, and the layer lines after it add to that recipe until the next clip line.
 * Settings are looked up by name in constant tables that also hold their limits, so a bad word or
 * number stops the reading with an error that points at its line.
 */
#include "platform/sound/clip_recipe.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/sound/sound_table.h"

namespace tormalune {
namespace {

constexpr float kRoomTailSeconds = 0.55f;
// Bounds single settings, not the whole clip: a late start and many spaced notes can add up to
// more.
constexpr float kLongestSeconds = 10;

constexpr std::pair<std::string_view, Waveform> kWaveforms[] = {
    {"sine", Waveform::Sine},     {"triangle", Waveform::Triangle}, {"saw", Waveform::Saw},
    {"square", Waveform::Square}, {"bell", Waveform::Bell},         {"metal", Waveform::Metal},
    {"noise", Waveform::Noise},   {"crackle", Waveform::Crackle},
};

// FilterKind::None has no word here; a layer stays unfiltered by naming no filter.
constexpr std::pair<std::string_view, FilterKind> kFilters[] = {
    {"low", FilterKind::Low}, {"band", FilterKind::Band}, {"high", FilterKind::High}};

template <typename Owner>
struct NumberField {
  std::string_view name;
  float Owner::*member;
  float lowest;
  float highest;
};

// Since a written loop must be at least 0.05, a clip that does not loop leaves the setting out and
// keeps the default of 0.
constexpr NumberField<ClipRecipe> kClipFields[] = {
    {"level", &ClipRecipe::level, -60, 0},
    {"room", &ClipRecipe::room, 0, 1},
    {"loop", &ClipRecipe::loop, 0.05f, kLongestSeconds},
};

// The lowest len, attack and q are above 0 because the synthesis divides by them.
constexpr NumberField<ClipLayer> kLayerFields[] = {
    {"at", &ClipLayer::start, 0, kLongestSeconds},
    {"len", &ClipLayer::length, 0.005f, kLongestSeconds},
    {"gain", &ClipLayer::gain, 0, 4},
    {"attack", &ClipLayer::attack, 0.0005f, kLongestSeconds},
    {"decay", &ClipLayer::decay, 0, 20},
    {"drive", &ClipLayer::drive, 0, 20},
    {"q", &ClipLayer::resonance, 0.3f, 30},
    {"vibrato", &ClipLayer::vibrato, 0, 24},
    {"tremolo", &ClipLayer::tremolo, 0, 1},
    {"rate", &ClipLayer::rate, 0.1f, 200},
    {"step", &ClipLayer::step, 0, 2},
    {"scatter", &ClipLayer::scatter, 0, 24},
};

template <typename Owner>
void SetNumber(Owner& owner, const auto& fields, const SoundTableLine& line, CutWord setting) {
  const auto field = std::ranges::find(fields, setting.head, &NumberField<Owner>::name);
  // Fail has to throw, as the next line would otherwise read past the end of the table.
  if (field == std::end(fields)) line.Fail("unknown setting", setting.head);
  owner.*field->member = line.Number(setting.tail, field->lowest, field->highest);
}

float ParseFrequency(const SoundTableLine& line, std::string_view text) {
  constexpr int kKeyOfA440 = 69;
  // Each 12 keys double the frequency: key 81 gives 440 * 2^(12/12) = 880 Hz, and key 57 gives
  // 220. Text that is no note is read as hertz, above 0 because a glide divides by its starting
  // frequency.
  if (const std::optional<int> key = KeyOfNote(text)) return 440 * std::exp2(float(*key - kKeyOfA440) / 12);
  return line.Number(text, 1, 16000);
}

FrequencySweep ParseSweep(const SoundTableLine& line, std::string_view text) {
  const auto [from, to] = CutAt(text, '>');
  // A single value fills both ends, which makes a steady tone.
  return {ParseFrequency(line, from), ParseFrequency(line, to.empty() ? from : to)};
}

// A layer has one filter and one list of notes, so a later filter word replaces an earlier one,
// and so do repeat and notes.
void SetLayerField(ClipLayer& layer, const SoundTableLine& line, CutWord setting) {
  const auto filter = std::ranges::find(kFilters, setting.head, [](const auto& row) { return row.first; });
  if (filter != std::end(kFilters)) {
    layer.filter = filter->second;
    layer.cutoff = ParseSweep(line, setting.tail);
  } else if (setting.head == "pitch") {
    layer.pitch = ParseSweep(line, setting.tail);
  } else if (setting.head == "repeat") {
    // A fraction is cut off, so 2.7 gives two soundings at the layer's own pitch.
    layer.notes.assign(static_cast<std::size_t>(line.Number(setting.tail, 1, 100)), 0);
  } else if (setting.head == "notes") {
    layer.notes.clear();
    for (std::string_view note : SplitCells(setting.tail, ',')) layer.notes.push_back(line.Number(note, -48, 48));
    // Length subtracts 1 from the unsigned count of notes, which would wrap round if there were
    // none.
    if (layer.notes.empty()) line.Fail("no notes", setting.head);
  } else {
    SetNumber(layer, kLayerFields, line, setting);
  }
}

ClipLayer ParseLayer(const SoundTableLine& line) {
  const auto waveform = std::ranges::find(kWaveforms, line.words[0], [](const auto& row) { return row.first; });
  if (waveform == std::end(kWaveforms)) line.Fail("unknown waveform", line.words[0]);
  ClipLayer layer;
  layer.waveform = waveform->second;
  for (const std::string& word : std::span(line.words).subspan(1)) SetLayerField(layer, line, CutAt(word, '='));
  return layer;
}

}  // namespace

float ClipRecipe::Length() const {
  if (loop > 0) return loop;
  float end = 0;
  for (const ClipLayer& layer : layers) {
    // The last note starts step * (count - 1) after the first. With start 0.1, three notes 0.08
    // apart and length 0.2, the layer ends at 0.1 + 0.16 + 0.2 = 0.46 seconds, or 1.01 with the
    // room's tail.
    end = std::max(end, layer.start + layer.step * static_cast<float>(layer.notes.size() - 1) + layer.length);
  }
  return room > 0 ? end + kRoomTailSeconds : end;
}

StringMap<ClipRecipe> ReadClipRecipes(const std::string& file) {
  StringMap<ClipRecipe> recipes;
  ClipRecipe* clip = nullptr;
  for (const SoundTableLine& line : ReadSoundTable(file)) {
    if (line.words[0] == "clip") {
      // An existing entry is left untouched and reported through added, so a repeated name is an
      // error rather than an overwrite.
      const auto [entry, added] = recipes.try_emplace(line.Word(1));
      if (!added) line.Fail("a second clip of this name", line.Word(1));
      clip = &entry->second;
      for (const std::string& word : std::span(line.words).subspan(2)) {
        SetNumber(*clip, kClipFields, line, CutAt(word, '='));
      }
    } else {
      if (!clip) line.Fail("a layer before the first clip", line.words[0]);
      clip->layers.push_back(ParseLayer(line));
    }
  }
  return recipes;
}

}  // namespace tormalune

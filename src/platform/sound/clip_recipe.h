#pragma once

#include <string>
#include <vector>

#include "platform/string_map.h"

namespace tormalune {

enum class Waveform { Sine, Triangle, Saw, Square, Bell, Metal, Noise, Crackle };
enum class FilterKind { None, Low, Band, High };

/// A frequency in hertz that glides, evenly to the ear, over the length of a layer.
struct FrequencySweep {
  float from = 440;
  float to = 440;
};

/// One ingredient of a clip. Times are in seconds, intervals in semitones; docs/sound.md explains each field.
struct ClipLayer {
  Waveform waveform = Waveform::Sine;
  FrequencySweep pitch;
  FilterKind filter = FilterKind::None;
  FrequencySweep cutoff;
  float resonance = 0.8f;
  float start = 0;
  float length = 0.2f;
  float gain = 1;
  float attack = 0.003f;
  float decay = 4;
  float drive = 0;
  float vibrato = 0;
  float tremolo = 0;
  float rate = 6;
  /// The layer sounds once for each of these, `step` apart, moved by that interval.
  std::vector<float> notes = {0};
  float step = 0.08f;
  float scatter = 0;
};

/// How to synthesise one sound effect.
struct ClipRecipe {
  std::vector<ClipLayer> layers;
  /// The loudness of its loudest moment, in decibels of full scale.
  float level = -18;
  float room = 0;
  /// Above 0, the clip is exactly this long and what rings on past its end wraps round to its start.
  float loop = 0;

  float Length() const;
};

/// The recipes of a table file, by clip name. Throws std::runtime_error naming the file, line and word at fault.
StringMap<ClipRecipe> ReadClipRecipes(const std::string& file);

}  // namespace tormalune

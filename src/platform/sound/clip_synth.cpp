#include "platform/sound/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <span>

#include "platform/sound/clip_recipe.h"
#include "platform/sound/sound_table.h"

namespace tormalune {
namespace {

using Samples = std::vector<float>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHighestHz = 0.45f * kSampleRate;
/// Pitch and cutoff move too slowly to need working out at every sample.
constexpr std::size_t kSamplesPerUpdate = 16;

/// An overtone of a struck thing: its frequency and level beside the lowest one's, and how much sooner it dies.
struct Partial {
  float ratio, level, decay;
};
constexpr Partial kSinePartials[] = {{1, 1, 0}};
constexpr Partial kBellPartials[] = {{1, 1, 0}, {2, 0.4f, 2}, {3.01f, 0.2f, 5}, {4.2f, 0.16f, 9}, {5.43f, 0.08f, 14}};
constexpr Partial kMetalPartials[] = {{1, 0.8f, 0},     {1.47f, 1, 1},    {2.09f, 0.7f, 2}, {2.56f, 0.8f, 2},
                                      {3.39f, 0.5f, 4}, {4.11f, 0.5f, 6}, {5.43f, 0.3f, 8}};

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

/// Uniform from -1 to 1. The standard distributions differ between libraries; this does not.
float Signed(std::minstd_rand& random) { return 2.0f * float(random()) / float(std::minstd_rand::max()) - 1; }

float Wobble(const ClipLayer& layer, std::size_t sample) {
  return std::sin(2 * kPi * layer.rate * float(sample) / kSampleRate);
}

/// One sounding of a layer.
struct Strike {
  const ClipLayer& layer;
  float semitones;
  std::size_t size = SampleCount(layer.length);

  float Glide(FrequencySweep sweep, std::size_t sample, float bend = 0) const {
    const float hertz = sweep.from * std::pow(sweep.to / sweep.from, float(sample) / float(size));
    return std::min(hertz * std::exp2((semitones + bend) / 12), kHighestHz);
  }
  float CyclesPerSample(std::size_t sample) const {
    return Glide(layer.pitch, sample, layer.vibrato * Wobble(layer, sample)) / kSampleRate;
  }
};

Samples Ring(const Strike& strike, std::span<const Partial> partials) {
  Samples samples(strike.size);
  for (const Partial& partial : partials) {
    const float fade = std::exp(-partial.decay / float(strike.size));
    std::complex<float> phasor = partial.level;
    std::complex<float> turn;
    for (std::size_t i = 0; i < strike.size; ++i) {
      if (i % kSamplesPerUpdate == 0) {
        const float cycles = partial.ratio * strike.CyclesPerSample(i);
        if (cycles * kSampleRate > kHighestHz) break;
        turn = std::polar(fade, 2 * kPi * cycles);
      }
      samples[i] += phasor.imag();
      phasor *= turn;
    }
  }
  return samples;
}

/// A sawtooth whose edge is rounded over one sample each way, which keeps it from aliasing.
float SmoothSaw(float phase, float advance) {
  const float after_edge = std::max(0.0f, 1 - phase / advance);
  const float before_edge = std::max(0.0f, 1 - (1 - phase) / advance);
  return 2 * phase - 1 + after_edge * after_edge - before_edge * before_edge;
}

float WaveAt(Waveform waveform, float phase, float advance, std::minstd_rand& random) {
  switch (waveform) {
    case Waveform::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Waveform::Saw: return SmoothSaw(phase, advance);
    case Waveform::Square: return SmoothSaw(phase, advance) - SmoothSaw(std::fmod(phase + 0.5f, 1.0f), advance);
    case Waveform::Crackle: return std::abs(Signed(random)) < advance ? Signed(random) : 0;
    default: return Signed(random);
  }
}

Samples Oscillate(const Strike& strike, std::minstd_rand& random) {
  const Waveform waveform = strike.layer.waveform;
  if (waveform == Waveform::Sine) return Ring(strike, kSinePartials);
  if (waveform == Waveform::Bell) return Ring(strike, kBellPartials);
  if (waveform == Waveform::Metal) return Ring(strike, kMetalPartials);
  Samples samples(strike.size);
  float phase = 0.25f;
  float advance = 0;
  for (std::size_t i = 0; i < strike.size; ++i) {
    if (i % kSamplesPerUpdate == 0) advance = strike.CyclesPerSample(i);
    samples[i] = WaveAt(waveform, phase, advance, random);
    phase += advance;
    if (phase >= 1) phase -= 1;
  }
  return samples;
}

/// A state-variable filter, in the trapezoidal form that stays stable however fast the cutoff moves.
void Filter(Samples& samples, const Strike& strike) {
  const ClipLayer& layer = strike.layer;
  if (layer.filter == FilterKind::None) return;
  const float damping = 1 / layer.resonance;
  float warp = 0, band_state = 0, low_state = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % kSamplesPerUpdate == 0) warp = std::tan(kPi * strike.Glide(layer.cutoff, i) / kSampleRate);
    const float high = (samples[i] - (damping + warp) * band_state - low_state) / (1 + warp * (damping + warp));
    const float band = warp * high + band_state;
    const float low = warp * band + low_state;
    band_state = warp * high + band;
    low_state = warp * band + low;
    samples[i] = layer.filter == FilterKind::Low ? low : layer.filter == FilterKind::Band ? band : high;
  }
}

float Peak(const Samples& samples) {
  float peak = 1e-9f;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// Falls from 1 to 0 as `progress` nears 1, so that nothing ends in a click.
float Release(float progress) { return 1 - progress * progress * progress * progress; }

/// Brings the raw wave to the layer's gain, whatever the filter left of it, and gives it its course in time.
void Shape(Samples& samples, const ClipLayer& layer) {
  const float scale = 1 / Peak(samples);
  const float attack = std::min(layer.attack / layer.length, 0.98f);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float progress = float(i) / float(samples.size());
    const float rise = std::min(progress / attack, 1.0f);
    const float fall = std::max(progress - attack, 0.0f) / (1 - attack);
    float level = rise * rise * std::exp(-layer.decay * fall) * Release(fall);
    if (layer.tremolo > 0) level *= 1 - layer.tremolo * (1 - Wobble(layer, i)) / 2;
    const float wave = samples[i] * scale;
    samples[i] = layer.gain * level * (layer.drive > 0 ? std::tanh(wave * (1 + layer.drive)) : wave);
  }
}

void AddLayer(Samples& clip, const ClipLayer& layer, std::minstd_rand& random) {
  for (std::size_t note = 0; note < layer.notes.size(); ++note) {
    const Strike strike{layer, layer.notes[note] + layer.scatter * Signed(random)};
    Samples samples = Oscillate(strike, random);
    Filter(samples, strike);
    Shape(samples, layer);
    std::size_t at = SampleCount(layer.start + layer.step * float(note));
    for (float sample : samples) clip[at++ % clip.size()] += sample;
  }
}

/// A small stone room: damped echoes side by side, then smeared.
void AddRoom(Samples& clip, float amount) {
  constexpr std::size_t kEchoDelays[] = {1123, 1307, 1489, 1693, 1871, 2053};
  constexpr std::size_t kSmearDelays[] = {557, 347, 113};
  constexpr float kFeedback = 0.74f, kBrightness = 0.55f, kSmear = 0.5f;

  Samples wet(clip.size());
  for (std::size_t delay : kEchoDelays) {
    Samples line(delay);
    float damped = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
      float& echo = line[i % delay];
      wet[i] += echo / std::size(kEchoDelays);
      damped += kBrightness * (echo - damped);
      echo = clip[i] + kFeedback * damped;
    }
  }
  for (std::size_t delay : kSmearDelays) {
    Samples line(delay);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      const float delayed = line[i % delay];
      line[i % delay] = wet[i] + kSmear * delayed;
      wet[i] = delayed - kSmear * line[i % delay];
    }
  }
  for (std::size_t i = 0; i < clip.size(); ++i) clip[i] += amount * wet[i] * Release(float(i) / float(clip.size()));
}

/// Takes out the offset that drive leaves on a lopsided wave, with a high-pass far below hearing. A loop goes through
/// the filter twice, so that it is settled where the clip wraps round.
void RemoveOffset(Samples& clip, bool loops) {
  constexpr float kKeep = 1 - 2 * kPi * 5.0f / kSampleRate;
  float previous = 0, held = 0;
  const auto filter = [&](float sample) {
    held = sample - previous + kKeep * held;
    previous = sample;
    return held;
  };
  if (loops) std::ranges::for_each(clip, filter);
  for (float& sample : clip) sample = filter(sample);
}

/// The root mean square of the loudest tenth of a second, which is about how loud a short sound seems.
float Loudness(const Samples& clip) {
  const std::size_t window = SampleCount(0.1f);
  double energy = 0, most = 1e-12;
  for (std::size_t i = 0; i < clip.size(); ++i) {
    energy += clip[i] * clip[i];
    if (i >= window) energy -= clip[i - window] * clip[i - window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / double(window)));
}

}  // namespace

std::vector<float> SynthesiseClip(const ClipRecipe& recipe) {
  Samples clip(SampleCount(recipe.Length()));
  std::minstd_rand random;
  for (const ClipLayer& layer : recipe.layers) AddLayer(clip, layer, random);
  if (recipe.room > 0) AddRoom(clip, recipe.room);
  RemoveOffset(clip, recipe.loop > 0);
  const float gain = std::min(std::pow(10.0f, recipe.level / 20) / Loudness(clip), kClipPeakLimit / Peak(clip));
  for (float& sample : clip) sample *= gain;
  return clip;
}

}  // namespace tormalune

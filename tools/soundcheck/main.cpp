// Renders clips and tracks to WAV files and measures them, for whoever edits assets/Sound.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "platform/sound/clip_recipe.h"
#include "platform/sound/clip_synth.h"
#include "platform/sound/music_synth.h"
#include "platform/sound/sound_library.h"
#include "platform/sound/sound_table.h"

namespace tormalune {
namespace {

constexpr long kRingOutSamples = 2 * kSampleRate;
/// Quieter than this is silence.
constexpr float kSilence = 0.001f;
/// An edge louder than this has no fade, and is heard as a click.
constexpr float kClickLevel = 0.01f;

struct Recording {
  std::vector<float> samples;
  int channels = 1;
  /// Where a looping sound begins again, in frames; 0 for one that does not loop.
  std::size_t seam = 0;
  /// The level that the recipe asks for, in decibels; 0 for a track.
  float asked = 0;
};

float Decibels(double amplitude) { return static_cast<float>(20 * std::log10(std::max(amplitude, 1e-7))); }

/// The root mean square of the loudest tenth of a second, as the synthesiser measures it: a shorter sound counts
/// the silence after it.
double LoudestTenth(std::span<const float> samples, int channels) {
  const std::size_t window = static_cast<std::size_t>(channels * kSampleRate / 10);
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / double(window));
}

/// The largest step from one sample to the next of a channel in a stretch of frames.
float LargestStep(std::span<const float> samples, int channels, std::size_t from, std::size_t to) {
  float largest = 0;
  for (std::size_t frame = std::max<std::size_t>(from, 1); frame < to; ++frame) {
    for (int channel = 0; channel < channels; ++channel) {
      const std::size_t i = frame * channels + channel;
      largest = std::max(largest, std::abs(samples[i] - samples[i - channels]));
    }
  }
  return largest;
}

struct Measures {
  float seconds, peak, loudness, mean, dc, lead_ms, first, last, seam_step, usual_step;
  std::size_t clipped;
};

/// Levels are of the sound's own length: a track's ring-out, or what plays after its seam, is left out.
Measures Measure(const Recording& recording) {
  const int channels = recording.channels;
  const std::span<const float> all = recording.samples;
  const std::span<const float> own = recording.seam > 0 ? all.first(recording.seam * channels) : all;
  const auto [lowest, highest] = std::ranges::minmax(own);
  const double energy = std::inner_product(own.begin(), own.end(), own.begin(), 0.0);
  const double sum = std::accumulate(own.begin(), own.end(), 0.0);
  const auto count = static_cast<double>(own.size());
  const auto heard = std::ranges::find_if(own, [](float sample) { return std::abs(sample) > kSilence; });
  const std::size_t frames = own.size() / channels;
  Measures measures{
      .seconds = float(count / channels / kSampleRate),
      .peak = Decibels(std::max(-lowest, highest)),
      .loudness = Decibels(LoudestTenth(own, channels)),
      .mean = Decibels(std::sqrt(energy / count)),
      .dc = Decibels(std::abs(sum / count)),
      .lead_ms = float(1000.0 * double(heard - own.begin()) / channels / kSampleRate),
      .first = Decibels(std::abs(own.front())),
      .last = Decibels(std::abs(own.back())),
      .seam_step = -140,
      .usual_step = Decibels(LargestStep(own, channels, 0, frames)),
      .clipped = std::size_t(std::ranges::count_if(own, [](float sample) { return std::abs(sample) >= 1; })),
  };
  if (recording.seam > 0) {
    // The step across the seam, beside the largest anywhere in the sound.
    const std::size_t seam = recording.seam;
    measures.seam_step = Decibels(LargestStep(all, channels, seam, std::min(seam + 1, all.size() / channels)));
    measures.last = Decibels(std::abs(all[seam * channels - 1]));
  }
  return measures;
}

Recording RecordClip(const ClipRecipe& recipe) {
  std::vector<float> samples = SynthesiseClip(recipe);
  const std::size_t seam = recipe.loop > 0 ? samples.size() : 0;
  // A loop is heard twice over, so that its seam can be measured; the mixer fades its first start in.
  if (seam > 0) samples.insert(samples.end(), samples.begin(), samples.end());
  return {std::move(samples), 1, seam, recipe.level};
}

Recording RecordTrack(Score score, bool loop) {
  const auto frames = static_cast<std::size_t>(score.samples + kRingOutSamples);
  Recording recording{std::vector<float>(2 * frames), 2, loop ? static_cast<std::size_t>(score.samples) : 0};
  MusicSynth synth;
  synth.Start(std::move(score), loop);
  synth.Render(recording.samples);
  return recording;
}

void WriteWav(const std::filesystem::path& file, const Recording& recording) {
  constexpr std::size_t kHeaderBytes = 36, kFormatBytes = 16, kPcm = 1, kSampleBytes = 2;
  std::ofstream out(file, std::ios::binary);
  const auto put = [&](std::size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i));
  };
  const std::size_t data_bytes = recording.samples.size() * kSampleBytes;
  const std::size_t frame_bytes = recording.channels * kSampleBytes;
  out << "RIFF";
  put(kHeaderBytes + data_bytes, 4);
  out << "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPcm, 2);
  put(recording.channels, 2);
  put(kSampleRate, 4);
  put(kSampleRate * frame_bytes, 4);
  put(frame_bytes, 2);
  put(8 * kSampleBytes, 2);
  out << "data";
  put(data_bytes, 4);
  for (float sample : recording.samples) put(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX), kSampleBytes);
  if (!out.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

/// What a listener would hear amiss.
std::string Faults(const Recording& recording, const Measures& measures) {
  std::vector<std::string> faults;
  if (measures.clipped > 0) faults.push_back(fmt::format("{} clipped", measures.clipped));
  if (measures.first > Decibels(kClickLevel) && recording.seam == 0) faults.emplace_back("starts with a click");
  if (measures.last > Decibels(kClickLevel)) faults.emplace_back(recording.seam ? "" : "ends with a click");
  if (recording.seam > 0 && measures.seam_step > measures.usual_step) faults.emplace_back("clicks at its seam");
  if (measures.dc > -40) faults.emplace_back("off centre");
  // A swell takes a while to be heard at all; a tenth of a second of nothing is a wait.
  if (measures.lead_ms > 100) faults.emplace_back("starts late");
  // The loudness is held to its recipe's level, unless the peak limit had to give way.
  if (recording.asked != 0 && measures.loudness < recording.asked - 1.5f) faults.emplace_back("quieter than asked");
  std::erase(faults, "");
  std::string text;
  for (const std::string& fault : faults) text += (text.empty() ? "" : ", ") + fault;
  return text;
}

void Report(const std::string& path, const Recording& recording, const std::filesystem::path& folder) {
  const Measures m = Measure(recording);
  const std::string asked = recording.asked != 0 ? fmt::format("{:5.1f}", recording.asked) : "     ";
  fmt::print("{:32} {:6.2f} {:6.1f} {} {:6.1f} {:6.1f} {:6.1f} {:5.0f} {:6.1f} {:6.1f} {:6.1f} {:6.1f}  {}\n", path,
             m.seconds, m.peak, asked, m.loudness, m.mean, m.dc, m.lead_ms, m.first, m.last, m.seam_step, m.usual_step,
             Faults(recording, m));
  WriteWav(folder / (std::filesystem::path(path).filename() += ".wav"), recording);
}

void Check(const std::string& assets_root, const std::filesystem::path& folder, std::string_view prefix) {
  const SoundLibrary library(assets_root);
  create_directories(folder);
  fmt::print("{:32} {:>6} {:>6} {:>5} {:>6} {:>6} {:>6} {:>5} {:>6} {:>6} {:>6} {:>6}  {}\n", "all levels in dB", "sec",
             "peak", "asked", "loud", "mean", "dc", "lead", "first", "last", "seam", "step", "faults");
  for (const std::string& path : library.ClipPaths()) {
    const SoundLibrary::Clip& clip = *library.FindClip(path);
    if (path.starts_with(prefix) && clip.wav_file.empty()) Report(path, RecordClip(clip.recipe), folder);
  }
  for (const std::string& path : library.TrackPaths()) {
    if (path.starts_with(prefix)) Report(path, RecordTrack(library.ReadTrack(path), true), folder);
  }
}

}  // namespace
}  // namespace tormalune

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    fmt::print(stderr, "usage: soundcheck ASSETS_DIR OUTPUT_DIR [START_OF_PATH]\n");
    return 2;
  }
  try {
    tormalune::Check(argv[1], argv[2], argc == 4 ? argv[3] : "");
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

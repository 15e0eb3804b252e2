// Renders clips and tracks to WAV files and prints their levels, for whoever edits assets/Sound.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "platform/sound/clip_synth.h"
#include "platform/sound/music_synth.h"
#include "platform/sound/sound_library.h"
#include "platform/sound/sound_table.h"

namespace tormalune {
namespace {

constexpr long kRingOutSamples = 2 * kSampleRate;

struct Recording {
  std::vector<float> samples;
  int channels = 1;
};

Recording RecordTrack(Score score) {
  Recording recording{std::vector<float>(2 * (score.samples + kRingOutSamples)), 2};
  MusicSynth synth;
  synth.Start(std::move(score), false);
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

void Report(const std::string& path, const Recording& recording, const std::filesystem::path& folder) {
  const std::vector<float>& samples = recording.samples;
  const auto [lowest, highest] = std::ranges::minmax(samples);
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  const auto count = static_cast<double>(samples.size());
  fmt::print("{:36} {:6.2f} s  peak {:5.1f} dB  mean {:5.1f} dB\n", path, count / recording.channels / kSampleRate,
             20 * std::log10(std::max(-lowest, highest)), 10 * std::log10(energy / count));
  WriteWav(folder / (std::filesystem::path(path).filename() += ".wav"), recording);
}

void Check(const std::string& assets_root, const std::filesystem::path& folder, std::string_view prefix) {
  const SoundLibrary library(assets_root);
  create_directories(folder);
  for (const std::string& path : library.ClipPaths()) {
    const SoundLibrary::Clip& clip = *library.FindClip(path);
    if (path.starts_with(prefix) && clip.wav_file.empty()) Report(path, {SynthesiseClip(clip.recipe)}, folder);
  }
  for (const std::string& path : library.TrackPaths()) {
    if (path.starts_with(prefix)) Report(path, RecordTrack(library.ReadTrack(path)), folder);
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

/*
 * Lists the clips and scores under the Sound folder once, in the constructor, and afterwards only
 * looks them up. Recipes and recordings share one map, where a recipe has an empty wav_file. A
 * score is kept as a file path and read afresh, with the orchestra, on each ReadTrack call.
 */
#include "platform/sound/sound_library.h"

#include <SDL.h>

#include <filesystem>
#include <stdexcept>

namespace tormalune {
namespace {

namespace fs = std::filesystem;

float WavSeconds(const std::string& file) {
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) throw std::runtime_error(file + ": " + SDL_GetError());
  SDL_FreeWAV(samples);
  // At 44100 Hz, 2 channels and 16 bits this is 176400, so 352800 bytes last 2 seconds.
  const int bytes_per_second = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
  return static_cast<float>(bytes) / static_cast<float>(bytes_per_second);
}

}  // namespace

SoundLibrary::SoundLibrary(const std::string& assets_root) : orchestra_file_(assets_root + "/Sound/orchestra.txt") {
  const fs::path folder = fs::path(assets_root) / "Sound";
  if (!fs::is_directory(folder)) return;

  if (const fs::path table = folder / "effects.txt"; fs::exists(table)) {
    for (auto& [name, recipe] : ReadClipRecipes(table)) {
      // Measured first, because the next statement moves the recipe away.
      const float seconds = recipe.Length();
      clips_["Sound/Effect/" + name] = {"", std::move(recipe), seconds};
    }
  }
  // Runs after the recipes, so a recording Effect/x.wav replaces the recipe x.
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    const std::string path = "Sound/" + file.lexically_relative(folder).replace_extension().generic_string();
    if (file.extension() == ".wav") clips_[path] = {file, {}, WavSeconds(file)};
    if (file.extension() == ".score") score_files_[path] = file;
  }
}

const SoundLibrary::Clip* SoundLibrary::FindClip(std::string_view path) const {
  const auto found = clips_.find(path);
  return found == clips_.end() ? nullptr : &found->second;
}

// An unknown path makes at() throw std::out_of_range, so ask HasTrack first.
Score SoundLibrary::ReadTrack(const std::string& path) const {
  return ReadScore(score_files_.at(path), ReadOrchestra(orchestra_file_));
}

std::vector<std::string> SoundLibrary::ClipPaths() const { return SortedKeys(clips_); }

std::vector<std::string> SoundLibrary::TrackPaths() const { return SortedKeys(score_files_); }

}  // namespace tormalune

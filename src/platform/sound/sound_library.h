#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/clip_recipe.h"
#include "platform/sound/score.h"

namespace tormalune {

/// Every clip and track under the assets root, by resource path. Only what it listed there can be reached, so no path
/// leads out of the root. It never changes, and any thread may use it.
class SoundLibrary {
 public:
  /// A recording, or else a recipe.
  struct Clip {
    std::string wav_file;
    ClipRecipe recipe;
    float seconds = 0;
  };

  /// Throws std::runtime_error with a line that names a broken file.
  explicit SoundLibrary(const std::string& assets_root);

  /// Null when there is none.
  const Clip* FindClip(std::string_view path) const;
  bool HasTrack(std::string_view path) const { return score_files_.contains(path); }
  /// Reads and arranges a track that exists. Throws std::runtime_error when its score is broken.
  Score ReadTrack(const std::string& path) const;

  /// Sorted.
  std::vector<std::string> ClipPaths() const;
  std::vector<std::string> TrackPaths() const;

 private:
  std::string orchestra_file_;
  StringMap<Clip> clips_;
  StringMap<std::string> score_files_;
};

}  // namespace tormalune

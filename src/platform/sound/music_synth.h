#pragma once

#include <memory>
#include <span>

#include "platform/sound/score.h"

namespace tormalune {

/// Plays scores on a General MIDI sound font. For one thread at a time.
class MusicSynth {
 public:
  /// Loads the sound font, which takes a moment. Throws std::runtime_error when it cannot.
  MusicSynth();
  ~MusicSynth();

  /// Plays a score from its start, in the place of the last one. An empty score is silence.
  void Start(Score score, bool loop);
  /// Writes the next samples, left and right by turns.
  void Render(std::span<float> stereo);

 private:
  /// Sends the notes that are due, and returns the number of samples to the next one.
  long Advance();

  struct Engine;
  std::unique_ptr<Engine> engine_;
  Score score_;
  bool loop_ = false;
  std::size_t next_event_ = 0;
  long position_ = 0;
};

}  // namespace tormalune

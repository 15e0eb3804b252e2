/*
 * Tests sound from the text tables up to the samples that a device receives. SmallAssets writes a
 * minimal set of tables, which SoundLibrary reads into clips and scores; the synths turn those
 * into samples, and Audio mixes and plays them. The device tests let SDL write its output to a
 * file and poll that file, since playback runs alongside the test. The last group runs the assets
 * that ship with the game through the same steps and checks their loudness.
 */
#include "platform/audio.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "failure_matcher.h"
#include "platform/diagnostics.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/sound/clip_synth.h"
#include "platform/sound/limiter.h"
#include "platform/sound/music_synth.h"
#include "platform/sound/sound_library.h"
#include "platform/sound/sound_table.h"
#include "support/scratch_folder.h"

namespace tormalune {
namespace {

using testing::ElementsAre;

std::string ShippedAssets() { return DataFolder() + "/assets"; }

/// Infinite when a sample is not a number.
float Peak(std::span<const float> samples) {
  float peak = 0;
  // The explicit test is needed because std::max(peak, NaN) returns peak and would hide the bad
  // sample. Once infinite, the peak stays so.
  for (float sample : samples) peak = std::isnan(sample) ? INFINITY : std::max(peak, std::abs(sample));
  return peak;
}

/// A tiny set of assets: a steady tone, and a bar of flute.
struct SmallAssets : ScratchFolder {
  SmallAssets() {
    Write("Sound/effects.txt", "clip Tone level=-6 loop=0.5\n  sine pitch=A4 len=0.5 decay=0\n");
    Write("Sound/orchestra.txt", "instrument flute 73 100 64 0 -12 C4\nfigure both 0+4:6 c:2\n");
    // Lengths count eighths, so this bar of eight at tempo 240 lasts exactly one second, which the
    // looping test relies on.
    Write("Sound/BGM/Air.score", "tempo 240\nchords A C\ntune A C6:8\nplay A flute\n");
  }

  Score Arrange(std::string_view score) const {
    Write("Sound/BGM/Test.score", score);
    // A new library is built for each score, and errors in the score come out of ReadTrack as
    // exceptions.
    return SoundLibrary(path()).ReadTrack("Sound/BGM/Test");
  }
};

TEST(AudioTest, SilentPlayStillChecksAndRemembersRequests) {
  const SmallAssets assets;
  Diagnostics diagnostics;
  Audio audio(assets.path(), diagnostics, AudioOutput::Silent);

  const SoundId loop = audio.Play("Sound/Effect/Tone", {.volume = 3, .loop = true});
  // The volume of 3 asked for above is limited to 1.
  EXPECT_EQ(audio.History().back().volume, 1);
  EXPECT_EQ(audio.ClipLength("Sound/Effect/Tone"), 0.5f);
  EXPECT_TRUE(audio.IsLooping("Sound/Effect/Tone"));
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsLooping("Sound/Effect/Tone"));

  EXPECT_EQ(audio.Play("Sound/Effect/Archer/Human/Archer_Die", {.optional = true}), SoundId::None);
  // The path would lead to the existing Tone, but it is refused as written and listed as missing.
  EXPECT_EQ(audio.Play("Sound/Effect/../Effect/Tone"), SoundId::None);
  audio.PlayMusic("Sound/BGM/Air");
  EXPECT_EQ(audio.Music(), "Sound/BGM/Air");
  audio.PlayMusic("Sound/BGM/Lost");
  // Asking for a missing track also ends the one before.
  EXPECT_EQ(audio.Music(), "");
  // The optional sound is absent from the list, since a caller who marks it so expects that it may
  // not exist.
  EXPECT_THAT(diagnostics.missing_assets(), ElementsAre("Sound/BGM/Lost", "Sound/Effect/../Effect/Tone"));
}

TEST(AudioTest, AScoreBecomesNotesOfItsTuneAndChords) {
  // At tempo 60 an eighth lasts half a second. The rest of two puts F#5 at second 1, and the
  // flute's -12 lowers its key from 78 to 66. The second play starts after the four-second bar;
  // its figure holds two notes for six eighths, up to second 7, but the chord changes from Am to F
  // at second 6, so they are struck anew there.
  const Score score =
      SmallAssets().Arrange("tempo 60\nchords A Am,F\ntune A r:2 F#5:6\nplay A flute\nplay A flute=both\n");
  std::vector<std::pair<long, int>> struck;
  for (const NoteEvent& event : score.events) {
    // Only the starts of notes have a velocity above zero; the other half of the events end them,
    // hence the doubled count below.
    if (event.velocity > 0) struck.emplace_back(event.sample / kSampleRate, event.key);
  }
  // The second and the key: the tune an octave down; root and tenth, struck again at the new chord; the close chord.
  const std::vector<std::pair<long, int>> expected = {{1, 66}, {4, 69}, {4, 84}, {6, 65},
                                                      {6, 81}, {7, 65}, {7, 69}, {7, 60}};
  EXPECT_EQ(struck, expected);
  EXPECT_EQ(score.events.size(), 2 * expected.size());
  EXPECT_EQ(score.samples, 8 * kSampleRate);
}

TEST(AudioTest, ABrokenTableNamesItsLineAndWord) {
  const SmallAssets assets;
  // Blank lines count towards the line number, as the kazoo case shows. The short bar has seven
  // eighths instead of eight, and the short tune has one bar against two chords.
  const std::pair<const char*, const char*> kScores[] = {
      {"chords A C H", "Test.score:1: not a chord: \"H\""},
      {"chords A C C\ntune A C5:8 | C5:7", "Test.score:2: a bar of the wrong length"},
      {"chords A C C\ntune A C5:8\nplay A flute", "Test.score:3: the tune is not as long as its chords"},
      {"chords A C\n\nplay A kazoo=both", "Test.score:3: unknown name: \"kazoo\""},
      {"tempo", "Test.score:1: the line ends too soon"},
      {"# empty", "nothing is played"},
  };
  for (const auto& [score, message] : kScores) EXPECT_THAT([&] { assets.Arrange(score); }, FailsSaying(message));

  assets.Write("Sound/effects.txt", "clip Tone\n  sine len=-1\n");
  // Constructing the library is enough to fail here: the effects are checked at once, a score only
  // when its track is read.
  EXPECT_THAT([&] { SoundLibrary library(assets.path()); }, FailsSaying("effects.txt:2: expected 0.005 to 10: \"-1\""));
}

TEST(AudioTest, MusicStartsAgainOnlyWhenItLoops) {
  const Score one_second = SoundLibrary(SmallAssets().path()).ReadTrack("Sound/BGM/Air");
  MusicSynth synth;
  for (bool loop : {false, true}) {
    synth.Start(one_second, loop);
    // Three seconds of two channels for a track of one second, so the last two seconds hold sound
    // only if it started again.
    std::vector<float> stereo(2 * 3 * kSampleRate);
    synth.Render(stereo);
    EXPECT_GT(Peak(std::span(stereo).first(2 * kSampleRate)), 0.01f);
    EXPECT_EQ(Peak(std::span(stereo).last(2 * kSampleRate)) > 0.01f, loop);
  }
}

/// SDL's "disk" device, which writes to a file what a loudspeaker would get.
class AudioDeviceTest : public testing::Test {
 protected:
  AudioDeviceTest() {
    // SDL reads these variables when it opens the device, so they must be set before a test
    // creates its Audio.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
  }
  ~AudioDeviceTest() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  std::vector<float> Output() const {
    const std::string bytes = ReadFile(output_).value_or("");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
  }

  /// Waits, for a long while if need be, until the latest tenth of a second peaks within these limits.
  bool ComesToPeakBetween(float lowest, float highest) const {
    // A tenth of a second in samples of both channels. A thousand tries 20 ms apart give a slow
    // machine at least 20 seconds.
    constexpr std::size_t kWindow = 2 * kSampleRate / 10;
    for (int tries = 0; tries < 1000; ++tries, usleep(20'000)) {
      const std::vector<float> samples = Output();
      // The pause sits in the loop's step, so continue also waits before the next try.
      if (samples.size() < kWindow) continue;
      const float peak = Peak(std::span(samples).last(kWindow));
      if (peak >= lowest && peak <= highest) return true;
    }
    return false;
  }

  // Must stay above output_, whose initial value asks it for a path.
  const SmallAssets assets_;
  const std::string output_ = assets_.File("output.raw");
  Diagnostics diagnostics_;
};

TEST_F(AudioDeviceTest, SoundsAndMusicReachTheDeviceAndAPileOfThemDoesNotClip) {
  Audio audio(assets_.path(), diagnostics_, AudioOutput::Device);
  const SoundId quiet = audio.Play("Sound/Effect/Tone", {.volume = 0.25f, .loop = true});
  EXPECT_TRUE(ComesToPeakBetween(0.1f, 0.2f));
  audio.Stop(quiet);
  // Both limits are zero, so the stopped sound has to fade to exact silence.
  EXPECT_TRUE(ComesToPeakBetween(0, 0));

  // Forty copies at full volume add up to far more than full scale, so only the limiter can keep
  // the peak below 1.
  for (int i = 0; i < 40; ++i) audio.Play("Sound/Effect/Tone", {.loop = true});
  EXPECT_TRUE(ComesToPeakBetween(0.9f, 1));
  audio.StopSounds();
  EXPECT_TRUE(ComesToPeakBetween(0, 0));
  // Looks at everything written so far, because a short overshoot at the onset could slip past the
  // polled window.
  EXPECT_LE(Peak(Output()), Limiter::kCeiling + 0.001f);

  audio.PlayMusic("Sound/BGM/Air");
  EXPECT_TRUE(ComesToPeakBetween(0.01f, 1));
  audio.SetMusicVolume(0);
  EXPECT_TRUE(ComesToPeakBetween(0, 0));
}

TEST_F(AudioDeviceTest, ADeviceOpenedLaterPlaysWhatWasAskedForBefore) {
  Audio audio(assets_.path(), diagnostics_, AudioOutput::DeviceLater);
  audio.PlayMusic("Sound/BGM/Air");
  audio.Play("Sound/Effect/Tone", {.volume = 0.25f, .loop = true});
  // Leaves time for a device opened too early to write something that the next line would notice.
  usleep(100'000);
  EXPECT_TRUE(Output().empty()) << "the device opened before it was asked to";
  audio.OpenDevice();
  EXPECT_TRUE(ComesToPeakBetween(0.1f, 1));
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGamePlaysOn) {
  // The disk driver exists but cannot create its file in a missing folder, and the second driver
  // does not exist at all: two different ways for opening to fail.
  setenv("SDL_DISKAUDIOFILE", assets_.File("no/such/folder").c_str(), 1);
  for (const char* driver : {"disk", "no-such-driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio audio(assets_.path(), diagnostics_, AudioOutput::Device);
    audio.PlayMusic("Sound/BGM/Air");
    // Requests still get a real id without a device, so callers need no special case.
    EXPECT_NE(audio.Play("Sound/Effect/Tone"), SoundId::None);
  }
  EXPECT_EQ(diagnostics_.errors(), 0);
}

TEST(ShippedSoundsTest, EveryClipIsAudibleUnclippedCentredAndEndsWithoutAClick) {
  const SoundLibrary library(ShippedAssets());
  ASSERT_FALSE(library.ClipPaths().empty());
  for (const std::string& path : library.ClipPaths()) {
    const SoundLibrary::Clip& clip = *library.FindClip(path);
    // Clips that come from a recording have no recipe to synthesise.
    if (!clip.wav_file.empty()) continue;
    const std::vector<float> samples = SynthesiseClip(clip.recipe);
    EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.75f))) << path;
    // The mean of the samples is their constant offset, which wastes headroom and can click when a
    // sound starts or stops.
    const double offset = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
    EXPECT_LT(std::abs(offset), 0.002) << path;
    // A looping clip runs from its end into its start, so only the others must begin and end close
    // to zero.
    if (clip.recipe.loop == 0) {
      EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002f) << path;
    }
  }
}

TEST(ShippedSoundsTest, EveryTrackThatTheGameAsksForCanBeArranged) {
  const SoundLibrary library(ShippedAssets());
  std::vector<std::string> names = {"Title", "Home", "Dungeon",     "Event",        "Event_Battle",
                                    "Win",   "Loss", "Battle_Boss", "Battle_Event", "Battle_Princess"};
  // The numbered battle tracks run from Battle_0 to Battle_12.
  for (int number = 0; number < 13; ++number) names.push_back("Battle_" + std::to_string(number));
  for (const std::string& name : names) EXPECT_NO_THROW(library.ReadTrack("Sound/BGM/" + name)) << name;
}

TEST(ShippedSoundsSoak, EveryTrackIsAudibleThroughoutAndNeverClips) {
  const SoundLibrary library(ShippedAssets());
  MusicSynth synth;
  // Two channels times two seconds; the loop below counts samples per channel and so steps by half
  // this size.
  std::vector<float> two_seconds(2 * 2 * kSampleRate);
  for (const std::string& path : library.TrackPaths()) {
    const Score score = library.ReadTrack(path);
    // Looping fills the rest of the last window with the start of the track, where silence could
    // fail the lower limit.
    synth.Start(score, true);
    for (long sample = 0; sample < score.samples; sample += 2 * kSampleRate) {
      synth.Render(two_seconds);
      ASSERT_THAT(Peak(two_seconds), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.9f)))
          << path << " at " << sample / kSampleRate << " s";
    }
  }
}

}  // namespace
}  // namespace tormalune

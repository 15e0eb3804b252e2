/*
 * Turns a Score into interleaved stereo samples with FluidSynth. Start() swaps in a score and
 * gives each player a MIDI channel; Render() then alternates between Advance(), which strikes the
 * notes due at position_, and the synthesiser, which writes the frames up to the next event. So a
 * note begins on its own frame, however large the buffer is. Both methods change position_ and
 * next_event_ without a lock, so callers must keep them apart.
 */
#include "platform/sound/music_synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/shared_library.h"
#include "platform/sound/sound_table.h"

namespace tormalune {
namespace {

// The synthesiser, with the libraries that it brings, is loaded with the first music, on the mixer's thread.
#define TORMALUNE_FLUID_FUNCTIONS(X) \
  X(delete_fluid_settings)           \
  X(delete_fluid_synth)              \
  X(fluid_is_soundfont)              \
  X(fluid_settings_setint)           \
  X(fluid_settings_setnum)           \
  X(fluid_synth_all_sounds_off)      \
  X(fluid_synth_cc)                  \
  X(fluid_synth_noteon)              \
  X(fluid_synth_program_select)      \
  X(fluid_synth_set_gain)            \
  X(fluid_synth_sfload)              \
  X(fluid_synth_write_float)         \
  X(new_fluid_settings)              \
  X(new_fluid_synth)

struct SynthLibrary {
  SharedLibrary library{"libfluidsynth.so.3", "the music synthesiser"};
  TORMALUNE_FLUID_FUNCTIONS(TORMALUNE_LIBRARY_FUNCTION)
};

const SynthLibrary& Fluid() { return Loaded<SynthLibrary>(); }

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr float kBaseGain = 0.5f;
constexpr int kPolyphony = 96;
constexpr int kDrumBank = 128;
constexpr int kAllChannels = -1;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;

fluid_settings_t* NewSettings() {
  fluid_settings_t* settings = Fluid().new_fluid_settings();
  Fluid().fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  Fluid().fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
  Fluid().fluid_settings_setint(settings, "synth.lock-memory", 0);
  Fluid().fluid_settings_setint(settings, "synth.chorus.active", 0);
  Fluid().fluid_settings_setnum(settings, "synth.reverb.room-size", 0.7);
  Fluid().fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
  Fluid().fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
  Fluid().fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
  return settings;
}

}  // namespace

// Members are destroyed in reverse order, so the synthesiser goes before the settings that it was
// built from.
struct MusicSynth::Engine {
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{NewSettings(), Fluid().delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{Fluid().new_fluid_synth(settings.get()),
                                                                 Fluid().delete_fluid_synth};
  int font = FLUID_FAILED;
};

MusicSynth::MusicSynth() : engine_(std::make_unique<Engine>()) {
  if (engine_->synth && Fluid().fluid_is_soundfont(kSoundFont)) {
    engine_->font = Fluid().fluid_synth_sfload(engine_->synth.get(), kSoundFont, 0);
  }
  // The font is still FLUID_FAILED if an earlier step fell through, so one test covers a missing
  // synthesiser, a missing file and a failed load.
  if (engine_->font == FLUID_FAILED) throw std::runtime_error(std::string(kSoundFont) + ": cannot be loaded");
}

MusicSynth::~MusicSynth() = default;

void MusicSynth::Start(Score score, bool loop) {
  score_ = std::move(score);
  loop_ = loop;
  next_event_ = 0;
  position_ = 0;

  fluid_synth_t* synth = engine_->synth.get();
  // Without this, held notes of the last score would ring on, as their releases are dropped with
  // it.
  Fluid().fluid_synth_all_sounds_off(synth, kAllChannels);
  Fluid().fluid_synth_set_gain(synth, kBaseGain * score_.gain);
  // The channel is the player's index, which is also what the events carry as their player.
  for (int channel = 0; const Instrument& player : score_.players) {
    const bool drums = player.program == Instrument::kDrumKit;
    // kDrumKit is -1 and no real program: a kit is program 0 of the drum bank instead.
    Fluid().fluid_synth_program_select(synth, channel, engine_->font, drums ? kDrumBank : 0,
                                       drums ? 0 : player.program);
    Fluid().fluid_synth_cc(synth, channel, kVolumeControl, player.volume);
    Fluid().fluid_synth_cc(synth, channel, kPanControl, player.pan);
    Fluid().fluid_synth_cc(synth, channel, kReverbControl, player.reverb);
    ++channel;
  }
}

void MusicSynth::Render(std::span<float> stereo) {
  while (stereo.size() >= 2) {
    // Advance() never returns 0, so each pass makes progress. With 1024 frames to fill and the
    // only event 300 ahead, this writes 300, strikes the note and writes the other 724.
    const long frames = std::min(Advance(), static_cast<long>(stereo.size() / 2));
    // Left and right share one buffer, at offsets 0 and 1 with a step of 2, which interleaves
    // them.
    Fluid().fluid_synth_write_float(engine_->synth.get(), static_cast<int>(frames), stereo.data(), 0, 2, stereo.data(),
                                    1, 2);
    position_ += frames;
    stereo = stereo.subspan(static_cast<std::size_t>(2 * frames));
  }
}

long MusicSynth::Advance() {
  const bool loops = loop_ && score_.samples > 0;
  if (loops && position_ >= score_.samples) {
    position_ = 0;
    next_event_ = 0;
  }
  for (; next_event_ < score_.events.size(); ++next_event_) {
    const NoteEvent& event = score_.events[next_event_];
    if (event.sample > position_) return event.sample - position_;
    // A velocity of 0 releases the key, so releases take the same path as strikes.
    Fluid().fluid_synth_noteon(engine_->synth.get(), event.player, event.key, event.velocity);
  }
  return loops ? score_.samples - position_ : std::numeric_limits<long>::max();
}

}  // namespace tormalune
